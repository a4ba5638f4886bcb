// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/similarrows.h"

#include "hangul/codedtext.h"
#include "lesson/content/similarwords.h"
#include "lesson/helpers.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace lesson::pages {

namespace {

// Lays out pages of similar words and plays them row by row. addPage goes through a table twice:
// by column for the paint boxes, their screen reader text and the meaning labels, then by row for
// the speaker buttons. drawColumn repaints a column from the table, and playRow reports a row to
// QuestionState before playing its words with this pause between them. Handlers hold references
// into the tables, which must outlive the controls.
constexpr std::uint32_t WordPauseMs = 700;

// The row's words in Unicode, one blank apart ("저리 처리 조리").
QString rowText(const content::SimilarRow& row)
{
    QStringList words;
    // Takes the words from the left up to wordCount(), the same ones playRow plays.
    for (int w = 0; w < row.wordCount(); ++w)
        words << QString::fromUtf8(row.words[w].word.hangul);
    return words.join(QLatin1Char(' '));
}

} // namespace

// The first page's sheet is the QObject parent, so at least one page is needed.
SimilarRowsPage::SimilarRowsPage(
    PageHost& host, const content::SheetPages<content::SimilarRowsTable>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("SimilarRowsPage"));
    for (const auto& page : pages)
        addPage(host.sheet(page.sheet), page.table);
}

void SimilarRowsPage::addPage(QWidget& page, const content::SimilarRowsTable& table)
{
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        toolkit::PaintBox* box = makePaintBox(page, table.columns[c]);
        box->setPaintHandler([box, &table, c] { drawColumn(*box, table, c); });
        // Needed only while the column is built: the text stays behind as the box's accessible
        // name.
        ShownText shown(*box);
        int line = 0;
        for (const content::SimilarRow& row : table.rows) {
            const content::SimilarWord& word = row.words[c];
            // A row with no word in this column gets no label and takes up no line. drawColumn
            // skips it likewise, so the spoken positions match the drawn ones.
            if (!word.word.hangul)
                continue;
            shown.show({ 2, line }, QString::fromUtf8(word.word.hangul));
            line += table.rowPitch;
            // A copy, because the table is const: the label keeps its place and look and takes the
            // word's meaning as its caption.
            content::Control meaning = word.label;
            meaning.caption = word.word.meaning;
            makeLabel(page, meaning);
        }
    }

    std::vector<QWidget*> order;
    for (const content::SimilarRow& row : table.rows) {
        toolkit::PictureButton* button = makePictureButton(page, row.button);
        m_host.addPicture(*button, row.picture);
        // Twelve buttons read "発音": the row's words tell them apart
        // ("発音 저리 처리 조리").
        button->setAccessibleName(QStringLiteral("発音 ") + rowText(row));
        // row refers to the table's own element, so the captured reference stays good after the
        // loop.
        onClick(button, [this, &row] { playRow(row); });
        order.push_back(button);
    }
    setTabChain(order);
}

void SimilarRowsPage::drawColumn(
    toolkit::PaintBox& box, const content::SimilarRowsTable& table, std::size_t column)
{
    // The third column has words in its first rows only: they follow one
    // another from the top like the others.
    hangul::Point at { 2, 0 };
    // The position moves on only after a drawn word: with a pitch of 30, three words stand at 0,
    // 30 and 60 however many empty rows follow.
    for (const content::SimilarRow& row : table.rows) {
        if (const content::Item& word = row.words[column].word; word.hangul) {
            hangul::DrawCodedAt(box, at, word.coded, hangul::clBlack);
            at.y += table.rowPitch;
        }
    }
}

void SimilarRowsPage::playRow(const content::SimilarRow& row)
{
    m_host.questions().expose(ExposureKind::SimilarRow, rowText(row).toStdString());
    for (int w = 0; w < row.wordCount(); ++w) {
        // The pause comes between words, not before the first: three words have two pauses.
        if (w > 0)
            WaitMs(WordPauseMs);
        m_host.sound().playRecording(row.words[w].word.recording);
    }
}

} // namespace lesson::pages
