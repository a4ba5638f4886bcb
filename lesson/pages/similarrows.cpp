// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/similarrows.h"

#include "hangul/codedtext.h"
#include "lesson/content/similarwords.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace lesson::pages {

namespace {

struct WordColumn
{
    toolkit::PaintBox* SimilarRowsPage::*member;
    const char* name;
    QRect geometry;
    int labelLeft; // the meanings beside the words
};

const std::array<WordColumn, 3> WordColumns = { {
    { &SimilarRowsPage::PaintBox20, "PaintBox20", QRect(32, 8, 49, 281), 88 },
    { &SimilarRowsPage::PaintBox21, "PaintBox21", QRect(200, 8, 57, 281), 264 },
    { &SimilarRowsPage::PaintBox22, "PaintBox22", QRect(368, 8, 41, 281), 416 },
} };

constexpr int RowPitch = 24;
constexpr std::uint32_t WordPauseMs = 700;

// This row's button follows the page's hint setting, which is off: its hint
// never shows.
constexpr const char* HintlessButton = "BitBtn129";

} // namespace

SimilarRowsPage::SimilarRowsPage(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
{
    setObjectName(QStringLiteral("SimilarRowsPage"));
    QWidget* page = sheet(window, "TabSheet16");

    for (std::size_t c = 0; c < WordColumns.size(); ++c) {
        const WordColumn& column = WordColumns[c];
        toolkit::PaintBox* box = makePaintBox(page, column.name, column.geometry);
        this->*column.member = box;
        QStringList words;
        for (std::size_t r = 0; r < content::SimilarRows.size(); ++r) {
            const content::SimilarWord& word = content::SimilarRows[r].words[c];
            if (!word.coded)
                continue;
            words << hangulText(word.coded);
            QLabel* label = toolkit::makeLabel(page,
                { word.label, QRect(column.labelLeft, 8 + RowPitch * static_cast<int>(r), 0, 13),
                    QString::fromUtf8(word.meaning), 12, true, hangul::clNavy });
            QFont font = label->font();
            font.setUnderline(word.underlined);
            label->setFont(font);
        }
        setShownText(*box, words.join(QLatin1Char('\n')));
    }
    PaintBox20->setPaintHandler([this] { PaintBox20Paint(); });
    PaintBox21->setPaintHandler([this] { PaintBox21Paint(); });
    PaintBox22->setPaintHandler([this] { PaintBox22Paint(); });
#define HANMIRE_SIMILAR_BIND_LABEL(name) name = page->findChild<QLabel*>(QStringLiteral(#name));
    HANMIRE_SIMILAR_LABELS(HANMIRE_SIMILAR_BIND_LABEL)
#undef HANMIRE_SIMILAR_BIND_LABEL

    std::vector<QWidget*> order;
    const auto connectRow = [&](toolkit::PictureButton* button, std::size_t row, auto handler) {
        const content::SimilarRow& entry = content::SimilarRows.at(row);
        if (button->objectName() != QLatin1String(entry.button))
            throw std::logic_error("speaker buttons out of step with their table");
        if (button->objectName() != QLatin1String(HintlessButton))
            button->setToolTip(QStringLiteral("横一列の発音が聞けます"));
        // Twelve buttons read "発音": the row's words tell them apart
        // ("発音 저리 처리 조리").
        QStringList spoken { QStringLiteral("発音") };
        for (int w = 0; w < entry.wordCount(); ++w)
            spoken << hangulText(entry.words[w].coded);
        button->setAccessibleName(spoken.join(QLatin1Char(' ')));
        onClick(button, handler);
        order.push_back(button);
    };
#define HANMIRE_SIMILAR_CONNECT(button, row)                                                       \
    connectRow(window.button, row, [this] { button##Click(); });
    HANMIRE_SIMILAR_ROW_BUTTONS(HANMIRE_SIMILAR_CONNECT)
#undef HANMIRE_SIMILAR_CONNECT
    setTabChain(order);
}

void SimilarRowsPage::PaintBox20Paint()
{
    drawColumn(*PaintBox20, 0);
}
void SimilarRowsPage::PaintBox21Paint()
{
    drawColumn(*PaintBox21, 1);
}
void SimilarRowsPage::PaintBox22Paint()
{
    drawColumn(*PaintBox22, 2);
}

#define HANMIRE_SIMILAR_ROW_HANDLER(button, row)                                                   \
    void SimilarRowsPage::button##Click()                                                          \
    {                                                                                              \
        playRow(content::SimilarRows[row]);                                                        \
    }
HANMIRE_SIMILAR_ROW_BUTTONS(HANMIRE_SIMILAR_ROW_HANDLER)
#undef HANMIRE_SIMILAR_ROW_HANDLER

void SimilarRowsPage::drawColumn(toolkit::PaintBox& box, std::size_t column)
{
    // The third column has words in its first rows only: they follow one
    // another from the top like the others.
    hangul::DrawX = 2;
    hangul::DrawY = 0;
    bool first = true;
    for (const content::SimilarRow& row : content::SimilarRows) {
        const char* coded = row.words[column].coded;
        if (!coded)
            continue;
        if (!first)
            hangul::NextLine(2, RowPitch);
        hangul::DrawHangulText(box, coded, hangul::clBlack);
        first = false;
    }
}

void SimilarRowsPage::playRow(const content::SimilarRow& row)
{
    QStringList words;
    for (int w = 0; w < row.wordCount(); ++w)
        words << hangulText(row.words[w].coded);
    m_questions.expose(ExposureKind::SimilarRow, words.join(QLatin1Char(' ')).toStdString());
    for (int w = 0; w < row.wordCount(); ++w) {
        if (w > 0)
            WaitMs(WordPauseMs);
        PlaySoundFile(row.words[w].recording);
    }
}

} // namespace lesson::pages
