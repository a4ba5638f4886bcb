// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/letterpages.h"

#include "hangul/codedtext.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/helpers.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagehost.h"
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
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::ChoiceGroup;
using content::lesson2::LetterDemonstration;
using content::lesson2::LetterPage;

// Builds the letter pages and plays what their buttons ask for. The constructor pairs tables with
// tab sheets by position, and makePage lays out each page: texts, a description button per letter
// beside one shared stage picture, then any example and comparison rows, drawn together in one
// paint box. Clicks lead to demonstrate, playExample or playGroup, which work through the host's
// question state and sound. The handlers refer to rows of the tables instead of copying them, so
// the tables must outlive the pages.
constexpr int Left = 8;
constexpr int Width = ScrolledPage::ContentWidth - 2 * Left;
constexpr int StageSize = 105;
constexpr int StageLeft = ScrolledPage::ContentWidth - Left - StageSize;
constexpr int LetterSize = 24;
constexpr int ButtonLeft = Left + LetterSize + 8;
// Ends 12 pixels short of the stage, which is why captions have to be wrapped to this width.
constexpr int ButtonWidth = StageLeft - 12 - ButtonLeft;
// What the style keeps free around a push button's caption, across and down.
constexpr int ButtonPaddingX = 16;
constexpr int ButtonPaddingY = 10;
constexpr int Line = 24;
constexpr int SpeakerSize = 17;
constexpr int RowsLeft = Left + SpeakerSize + 8;
// Where a row's Korean stands in its line of the paint box.
constexpr hangul::Point RowInset { 4, 4 };
// A syllable of a group, and the gap after it.
constexpr int GroupPitch = 32;
constexpr std::uint32_t GroupPauseMs = 500;

std::string named(const char* prefix, const char* what, std::size_t n)
{
    // Two plain character pointers cannot be added, so one of them has to become a string first.
    return prefix + std::string(what) + std::to_string(n);
}

std::string named(const char* prefix, const char* what)
{
    return prefix + std::string(what);
}

QString jamoOf(const char* stem)
{
    // An unknown stem gives null here. makePage asks for every letter's jamo, so a wrong stem in
    // the tables shows up while the page is built and not at a click.
    const content::lesson2::NewLetter* letter = content::lesson2::findNewLetter(stem);
    if (!letter)
        throw std::logic_error(std::string("no letter ") + stem);
    return QString::fromUtf8(letter->jamo);
}

// The syllables of a group in Unicode, one blank apart ("가 카 까").
QString groupText(const ChoiceGroup& group)
{
    // Serves both as the name of the group's speaker and as the text playGroup reports, so the two
    // agree.
    QStringList syllables;
    for (int c = 0; c < group.size(); ++c)
        syllables << QString::fromUtf8(group.choices[std::size_t(c)].item.hangul);
    return syllables.join(QLatin1Char(' '));
}

} // namespace

// Needs at least one sheet: at(0) throws on an empty list. The first sheet owns this object.
LetterPages::LetterPages(PageHost& host, const std::vector<const char*>& sheets)
    : QObject(&host.sheet(sheets.at(0)))
    , m_host(host)
{
    setObjectName(QStringLiteral("LetterPages"));
    const auto tables = content::lesson2::tablesOf<LetterPage>();
    // Pages are matched to sheets by index, so the counts have to agree before the first page is
    // made.
    if (tables.size() != sheets.size())
        throw std::logic_error("第２課 has another number of letter pages");
    for (std::size_t p = 0; p < tables.size(); ++p)
        makePage(tables[p].table.controls, host.sheet(sheets[p]), tables[p].page, tables[p].table);
}

// y is the top of the next free line throughout, and each section moves it down. prefix begins the
// object names, so it has to differ from page to page for the names to be unique.
void LetterPages::makePage(const char* prefix, QWidget& sheet,
    const content::lesson2::Page& pageRow, const LetterPage& table)
{
    ScrolledPage scrolled(sheet, named(prefix, "Scroll").c_str());
    QWidget& page = scrolled.content();
    std::vector<QWidget*> order;

    int y = addPageTexts(page, prefix, { Left, 6 }, Width, pageRow) + 8;

    const int lettersTop = y;
    const std::string stageName = named(prefix, "Stage");
    // Made before the buttons because their handlers refer to it; its height on the page is
    // settled only after the last button.
    auto& stage = make<toolkit::Picture>(m_host, page,
        { .name = stageName.c_str(),
            .box = { StageLeft, y, StageSize, StageSize },
            .kind = content::Kind::Stage });
    stage.setAccessibleName(QStringLiteral("筆順"));
    for (std::size_t i = 0; i < table.letters.size(); ++i) {
        const LetterDemonstration& row = table.letters[i];
        const QString caption = QString::fromUtf8(row.caption);
        const std::string buttonName = named(prefix, "Button", i);
        auto& button = make<QPushButton>(m_host, page,
            { .name = buttonName.c_str(),
                .box = { ButtonLeft, y, ButtonWidth, 25 },
                .hint = "筆順と発音を示す" });
        // A push button does not wrap its caption by itself, so the line breaks are put in
        // beforehand, measured with the button's own font.
        const QString lines = wrapped(caption, button.font(), ButtonWidth - ButtonPaddingX);
        button.setText(lines);
        // Line breaks plus one is the number of lines: two lines at a spacing of 15 need 2 * 15 +
        // 10 = 40 pixels, while a short caption keeps the least height of 25.
        const int height = std::max(25,
            int(lines.count(QLatin1Char('\n')) + 1) * QFontMetrics(button.font()).lineSpacing()
                + ButtonPaddingY);
        button.resize(ButtonWidth, height);
        // Takes the caption as it was before wrapping, so that no line breaks get into the spoken
        // name.
        button.setAccessibleName(jamoOf(row.stem) + QLatin1Char(' ') + caption);
        onClick(&button, [this, &stage, &row] { demonstrate(stage, row); });
        order.push_back(&button);

        const std::string letterName = named(prefix, "Letter", i);
        const std::string picture = content::picturePath(row.stem);
        // The letter is centred on its button: beside one 40 high it starts (40 - 24) / 2 = 8
        // below the button's top.
        make(m_host, page,
            { .name = letterName.c_str(),
                .box = { Left, y + (height - LetterSize) / 2, LetterSize, LetterSize },
                .kind = content::Kind::Picture,
                .picture = picture.c_str() })
            .setAccessibleName(jamoOf(row.stem));
        y += height + 6;
    }
    // The stage stands halfway down the buttons, in view whichever is clicked.
    stage.move(StageLeft, lettersTop + std::max(0, (y - lettersTop - StageSize) / 2));
    // QRect::bottom() is the last row of pixels inside, hence the + 1. What follows starts below
    // the buttons or the stage, whichever reaches lower.
    y = std::max(y, stage.geometry().bottom() + 1) + 6;

    // Examples and comparisons share one numbering, examples first: after 3 examples the first
    // comparison is row 3. Without either, the whole section is left out.
    const std::size_t rowCount = table.examples.size() + table.comparisons.size();
    if (rowCount > 0) {
        y += addText(page, named(prefix, "RowsCaption").c_str(), { Left, y }, Width,
                 QString::fromUtf8(table.examplesCaption), 12, true, true, hangul::clNavy)
                 ->height()
            + 4;
        // What the rows draw, and the widest of them.
        struct Drawing
        {
            hangul::Point at;
            std::string coded;
        };
        // Collected before the box is made, since the box's width depends on the widest row.
        std::vector<Drawing> drawings;
        QStringList shown;
        int drawnWidth = 0;
        // Besides making the button it adds to the tab order and to the box's spoken text, so it
        // must be called once per row and from the top down.
        auto speaker = [&](std::size_t r, const QString& spoken, const char* hint) {
            const std::string name = named(prefix, "Speaker", r);
            auto* button = makePictureButton(page,
                { .name = name.c_str(),
                    .box = { Left, y + int(r) * Line + (Line - SpeakerSize) / 2, SpeakerSize,
                        SpeakerSize },
                    .hint = hint });
            m_host.addPicture(*button, content::SpeakerPicture);
            button->setAccessibleName(QStringLiteral("発音 ") + spoken);
            order.push_back(button);
            shown << spoken;
            return button;
        };
        for (std::size_t r = 0; r < table.examples.size(); ++r) {
            const content::lesson2::Item& item = table.examples[r];
            const std::string coded = ItemBoard::drawnCode(item, SaidForm::Bracketed);
            drawings.push_back({ { RowInset.x, RowInset.y + int(r) * Line }, coded });
            drawnWidth = std::max(drawnWidth, hangul::codedWidth(coded));
            onClick(speaker(r, ItemBoard::spokenText(item), "発音が聞けます"),
                [this, &item] { playExample(item); });
        }
        for (std::size_t g = 0; g < table.comparisons.size(); ++g) {
            const ChoiceGroup& group = table.comparisons[g];
            const std::size_t r = table.examples.size() + g;
            // Each syllable is a drawing of its own at a fixed pitch; the third starts at 4 + 2 *
            // 32 = 68.
            for (int c = 0; c < group.size(); ++c)
                drawings.push_back({ { RowInset.x + c * GroupPitch, RowInset.y + int(r) * Line },
                    group.choices[std::size_t(c)].item.coded });
            drawnWidth = std::max(drawnWidth, group.size() * GroupPitch);
            onClick(speaker(r, groupText(group), "横一列の発音が聞けます"),
                [this, &group] { playGroup(group); });
        }

        const int boxWidth = RowInset.x + drawnWidth + 4;
        const std::string boxName = named(prefix, "Rows");
        toolkit::PaintBox* box = makePaintBox(page,
            { .name = boxName.c_str(), .box = { RowsLeft, y, boxWidth, int(rowCount) * Line } });
        // A said form's brackets are text cells, filled with the brush: silver, as the page.
        box->SetBrushColour(hangul::clSilver);
        // The handler keeps its own copy of drawings, because it paints again long after the local
        // list is gone.
        box->setPaintHandler(toolkit::guarded([box, drawings] {
            for (const Drawing& drawing : drawings)
                hangul::DrawCodedAt(*box, drawing.at, drawing.coded, hangul::clBlack);
        }));
        // Drawn text is only pixels to a screen reader, so the box is named with its rows, one to
        // a line.
        box->setAccessibleName(shown.join(QLatin1Char('\n')));
        box->update();
        // Comparisons have no meaning to show. As the examples come first, r is also their row in
        // the box.
        for (std::size_t r = 0; r < table.examples.size(); ++r) {
            const std::string name = named(prefix, "Meaning", r);
            toolkit::makeLabel(&page,
                { name.c_str(), QRect(RowsLeft + boxWidth + 8, y + int(r) * Line + 5, 0, 16),
                    QString::fromUtf8(table.examples[r].meaning) });
        }
    }
    setTabChain(order);
    scrolled.fitContent();
}

// Works in two steps: the caption is cut after each 。, then the sentences are put on lines, with
// line holding the one still open. An empty caption gives an empty string.
QString LetterPages::wrapped(const QString& caption, const QFont& font, int width)
{
    QStringList sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The second condition closes a last sentence that has no 。 of its own. A caption that
        // ends in 。 meets both at once and so leaves no empty sentence behind.
        if (caption[i] == u'。' || i + 1 == caption.size()) {
            sentences << caption.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& sentence : sentences) {
        // The open line is measured together with the sentence, not as a sum of two widths. The
        // first sentence finds no open line and goes to the layout below.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + sentence) <= width) {
            line += sentence;
            continue;
        }
        // A sentence wider than a line breaks where Japanese text may break;
        // its last piece stays open for the next sentence.
        QTextLayout layout(sentence, font);
        layout.beginLayout();
        // createLine gives an invalid line once the text is used up, which ends the loop.
        // setLineWidth has to come before textLength, since the width decides how much text the
        // piece takes.
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            piece.setLineWidth(width);
            // A new piece pushes out the line before it: with P open and a sentence broken into A
            // and B, lines gets P and A, and B stays open.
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

// The jamo lookup cannot be the first to meet a bad stem, as makePage has already made it for the
// button's name.
void LetterPages::demonstrate(toolkit::Picture& stage, const LetterDemonstration& row)
{
    demonstrateLetter(m_host.questions(), m_host.sound(), stage, row.stem, jamoOf(row.stem),
        std::string(row.sound.recording));
}

void LetterPages::playExample(const content::lesson2::Item& item)
{
    // Reported before playing, so the word counts as shown even if the recording fails with an
    // exception.
    m_host.questions().expose(ExposureKind::Word, item.hangul);
    m_host.sound().playRecording(item.recording);
}

void LetterPages::playGroup(const ChoiceGroup& group)
{
    // The group is reported once as a whole, not syllable by syllable, and before the first sound.
    m_host.questions().expose(ExposureKind::SimilarRow, groupText(group).toStdString());
    for (int c = 0; c < group.size(); ++c) {
        // The pause stands between syllables and not before the first or after the last: a group
        // of three has two, 1000 ms together.
        if (c > 0)
            WaitMs(GroupPauseMs);
        m_host.sound().playRecording(group.choices[std::size_t(c)].item.recording);
    }
}

} // namespace lesson::pages::lesson2
