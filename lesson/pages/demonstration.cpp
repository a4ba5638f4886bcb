// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/demonstration.h"

#include "hangul/codedtext.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/letters.h"
#include "lesson/helpers.h"
#include "lesson/pages/itemboard.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lesson::pages {

namespace {

using lesson::content::ChoiceGroup;
using lesson::content::Item;

// A control the page's name names: "TenseLetters" + "Speaker" + 0.
std::string named(const char* name, const char* what)
{
    return name + std::string(what);
}

std::string named(const char* name, const char* what, std::size_t n)
{
    return named(name, what) + std::to_string(n);
}

// The syllables of a group in Unicode, one blank apart ("가 카 까").
QString groupText(const ChoiceGroup& group)
{
    QStringList syllables;
    for (int c = 0; c < group.size(); ++c)
        syllables << QString::fromUtf8(group.choices[std::size_t(c)].item.hangul);
    return syllables.join(QLatin1Char(' '));
}

// Reports the word as heard before its recording is started, as playGroup does for its syllables.
void playExample(QuestionState& questions, LessonSound& sound, const Item& item)
{
    questions.expose(ExposureKind::Word, item.hangul);
    sound.playRecording(item.recording);
}

// Reports the group as one exposure, its syllables joined by blanks, and then plays them one by
// one. The pause comes before each syllable but the first, so three syllables take two pauses.
void playGroup(
    QuestionState& questions, LessonSound& sound, const ChoiceGroup& group, std::uint32_t pauseMs)
{
    questions.expose(ExposureKind::SimilarRow, groupText(group).toStdString());
    for (int c = 0; c < group.size(); ++c) {
        if (c > 0)
            WaitMs(pauseMs);
        sound.playRecording(group.choices[std::size_t(c)].item.recording);
    }
}

} // namespace

// pages must not be empty, since the first page's sheet becomes the parent. The question state and
// player are kept by reference and must outlive this object.
DemonstrationPages::DemonstrationPages(
    PageHost& host, const content::SheetPages<content::DemonstrationPage>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
    , m_questions(host.questions())
    , m_sound(host.sound())
{
    setObjectName(QStringLiteral("DemonstrationPages"));
    for (const auto& page : pages)
        makePage(host, host.sheet(page.sheet), page.table, page.about);
}

void DemonstrationPages::makePage(PageHost& host, QWidget& sheet,
    const content::DemonstrationPage& row, const content::lesson2::Page* about)
{
    // makeRows reads the left edge and width of its caption through row.texts, so a row without
    // texts is stopped here before that pointer is used.
    if (row.rows && !row.texts)
        throw std::logic_error(std::string("rows without texts to stand under: ") + row.stage.name);
    // A null name becomes an empty string, as a std::string cannot be made from null. StartedPage
    // then throws if the texts have a width or scroll, because their widgets are named from it.
    StartedPage started(
        sheet, row.name ? row.name : "", row.texts ? *row.texts : content::PageTexts {}, about);
    QWidget* page = &started.surface();
    // The top of the next stacked button. It advances only where the row has a column; otherwise
    // the controls keep the places their own rows give them.
    int y = started.top();

    auto& stage = make<toolkit::Picture>(host, *page, row.stage);
    if (*row.stage.caption)
        stage.setAccessibleName(QString::fromUtf8(row.stage.caption));
    const int buttonsTop = y;
    std::vector<QWidget*> order;
    for (const content::Demonstration& shown : row.buttons) {
        auto& button = make<QPushButton>(host, *page, shown.button);
        QWidget& letter = make(host, *page, shown.letter);
        letter.setAccessibleName(letterText(shown.stem));
        // Holds references to the page's table rows, which must therefore outlive the button.
        onClick(&button, [this, &row, &stage, &shown] { demonstrate(row, stage, shown); });
        order.push_back(&button);
        if (const content::ButtonColumn* column = row.column) {
            const QString caption = QString::fromUtf8(shown.button.caption);
            // Wrapped to the button's width less its horizontal padding, so that the text keeps
            // clear of the edges.
            const QString lines
                = wrapped(caption, button.font(), column->buttonWidth - column->padding.x);
            button.setText(lines);
            // As tall as the wrapped lines need, but at least minHeight: three lines spaced 16
            // apart with a padding of 8 make 56.
            const int height = std::max(column->minHeight,
                int(lines.count(QLatin1Char('\n')) + 1) * QFontMetrics(button.font()).lineSpacing()
                    + column->padding.y);
            button.setGeometry(column->buttonLeft, y, column->buttonWidth, height);
            // The name takes the unwrapped caption, so the line breaks put in for the layout are
            // not part of what is read.
            button.setAccessibleName(letterText(shown.stem) + QLatin1Char(' ') + caption);
            // Centres the letter beside its button: a letter of 32 beside a height of 56 starts 12
            // below the button's top.
            letter.setGeometry(column->letterLeft, y + (height - column->letterSize) / 2,
                column->letterSize, column->letterSize);
            y += height + column->gap;
        }
    }
    if (const content::ButtonColumn* column = row.column) {
        const int size = row.stage.box.height;
        // Centres the picture on the stack of buttons; when the picture is the taller, max keeps
        // it level with the first button. With buttonsTop 40, y 240 and a size of 100, it stands
        // at 90.
        stage.move(row.stage.box.left, buttonsTop + std::max(0, (y - buttonsTop - size) / 2));
        // What follows must clear both the buttons and the picture. QRect's bottom() is the last
        // row of pixels inside, hence the 1 added.
        y = std::max(y, stage.geometry().bottom() + 1) + column->gap;
    }
    for (const content::Control& label : row.labels)
        make(host, *page, label);
    if (row.rows)
        makeRows(host, *page, row, *row.rows, y, order);
    // Set after makeRows, which appends its speakers to order, so that Tab reaches them after the
    // description buttons.
    setTabChain(order);
    started.fit();
}

void DemonstrationPages::makeRows(PageHost& host, QWidget& page,
    const content::DemonstrationPage& row, const content::DemonstrationRows& rows, int y,
    std::vector<QWidget*>& order)
{
    // Examples and comparisons share one row numbering, examples first. With neither, not even the
    // caption is made.
    const std::size_t rowCount = rows.examples.size() + rows.comparisons.size();
    if (rowCount == 0)
        return;
    // Moves y below the caption by its wrapped height, so a caption of several lines pushes the
    // rows down.
    y += addText(page, named(row.name, "RowsCaption").c_str(), { row.texts->at.x, y },
             row.texts->width, QString::fromUtf8(rows.caption), rows.look.pixels, rows.look.bold,
             true, rows.look.colour)
             ->height()
        + rows.captionGap;
    // What the rows draw, and the widest of them.
    struct Drawing
    {
        hangul::Point at;
        std::string coded;
    };
    std::vector<Drawing> drawings;
    QStringList shown;
    int drawnWidth = 0;
    // Makes the speaker of row r, centred on its line: a size of 16 on a line of 24 starts 4 down.
    // It also adds the button to the Tab order and the spoken text to shown, so it must be called
    // in row order.
    auto speaker = [&](std::size_t r, const QString& spoken, const char* hint) {
        const std::string name = named(row.name, "Speaker", r);
        auto* button = makePictureButton(page,
            { .name = name.c_str(),
                .box
                = { rows.speakerLeft, y + int(r) * rows.line + (rows.line - rows.speakerSize) / 2,
                    rows.speakerSize, rows.speakerSize },
                .hint = hint });
        host.addPicture(*button, content::SpeakerPicture);
        button->setAccessibleName(QStringLiteral("発音 ") + spoken);
        order.push_back(button);
        shown << spoken;
        return button;
    };
    for (std::size_t r = 0; r < rows.examples.size(); ++r) {
        const Item& item = rows.examples[r];
        const std::string coded = ItemBoard::drawnCode(item, SaidForm::Bracketed);
        drawings.push_back({ { rows.inset.x, rows.inset.y + int(r) * rows.line }, coded });
        drawnWidth = std::max(drawnWidth, hangul::codedWidth(coded));
        onClick(speaker(r, ItemBoard::spokenText(item), rows.exampleHint),
            [this, &item] { playExample(m_questions, m_sound, item); });
    }
    for (std::size_t g = 0; g < rows.comparisons.size(); ++g) {
        const ChoiceGroup& group = rows.comparisons[g];
        // Continues after the examples: with 3 of them, the first group stands on row 3.
        const std::size_t r = rows.examples.size() + g;
        for (int c = 0; c < group.size(); ++c)
            drawings.push_back(
                { { rows.inset.x + c * rows.pitch, rows.inset.y + int(r) * rows.line },
                    group.choices[std::size_t(c)].item.coded });
        // Groups are counted by the fixed pitch and not measured: three syllables at a pitch of 30
        // count as 90.
        drawnWidth = std::max(drawnWidth, group.size() * rows.pitch);
        onClick(speaker(r, groupText(group), rows.comparisonHint),
            [this, &group, &rows] { playGroup(m_questions, m_sound, group, rows.pauseMs); });
    }

    // Known only once every row has been measured; the meanings are placed from it and so line up
    // to the right of the widest drawing.
    const int boxWidth = rows.inset.x + drawnWidth + rows.boxMargin;
    const std::string boxName = named(row.name, "Rows");
    toolkit::PaintBox* box = makePaintBox(page,
        { .name = boxName.c_str(),
            .box = { rows.boxLeft, y, boxWidth, int(rowCount) * rows.line } });
    // A said form's brackets are text cells, filled with the brush: silver, as the page.
    box->SetBrushColour(hangul::clSilver);
    // The handler takes its own copy of drawings, because the local vector is gone when the box is
    // repainted later.
    box->setPaintHandler(toolkit::guarded([box, drawings] {
        for (const Drawing& drawing : drawings)
            hangul::DrawCodedAt(*box, drawing.at, drawing.coded, hangul::clBlack);
    }));
    box->setAccessibleName(shown.join(QLatin1Char('\n')));
    box->update();
    for (std::size_t r = 0; r < rows.examples.size(); ++r) {
        const std::string name = named(row.name, "Meaning", r);
        toolkit::makeLabel(&page,
            { name.c_str(),
                QRect(rows.boxLeft + boxWidth + rows.meaningGap,
                    y + int(r) * rows.line + rows.meaningTop, 0, rows.meaningHeight),
                QString::fromUtf8(rows.examples[r].meaning) });
    }
}

QString DemonstrationPages::wrapped(const QString& caption, const QFont& font, int width)
{
    QStringList sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The end of the caption closes a sentence too, so text after the last 。 is kept.
        if (caption[i] == u'。' || i + 1 == caption.size()) {
            sentences << caption.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& sentence : sentences) {
        // Joins whole sentences while they fit. With room for ten equally wide characters,
        // sentences of 6, 3 and 4 characters give one line of 9 and one of 4.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + sentence) <= width) {
            line += sentence;
            continue;
        }
        // A sentence wider than a line breaks where Japanese text may break;
        // its last piece stays open for the next sentence.
        QTextLayout layout(sentence, font);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // The width must be set before the piece is read: it decides where the piece ends and
            // where the next createLine() starts.
            piece.setLineWidth(width);
            if (!line.isEmpty())
                lines << line;
            line = sentence.mid(piece.textStart(), piece.textLength());
        }
        layout.endLayout();
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

void DemonstrationPages::demonstrate(const content::DemonstrationPage& page,
    toolkit::Picture& stage, const content::Demonstration& row)
{
    // An empty recording name in the table stands for no recording and is passed on as nullopt.
    std::optional<std::string> recording;
    if (*row.sound.recording)
        recording = row.sound.recording;
    demonstrateLetter(
        m_questions, m_sound, stage, row.stem, letterText(row.stem), recording, page.autoSize);
}

} // namespace lesson::pages
