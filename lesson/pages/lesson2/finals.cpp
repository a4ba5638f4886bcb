// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/finals.h"

#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"

#include <QLabel>
#include <QStringList>

#include <span>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::FinalsLayout;
using content::lesson2::FinalSound;
using content::lesson2::FinalTables;
using lesson::content::Item;

// Builds the page on final sounds in one pass from top to bottom: the sounds, the lines by kana,
// the letter groups and the double finals. A running y carries the layout; heading and text move
// it on themselves, while the code that places boards and the labels beside them has to do so by
// hand. Measures and headings come from the FinalsLayout row, the contents from FinalTables.
// Syllables and words go on ItemBoard objects, which board makes and m_boards keeps.
std::string named(const char* kind, std::size_t n)
{
    return kind + std::to_string(n);
}

// The finals a Japanese ear takes for the same kana, one line per kana in
// the order of the table: "「っ」に聞こえるパッチム：ㄱ ㄷ ㅂ".
QStringList soundsLikeKana(std::span<const FinalSound> sounds)
{
    // Two lists in step: lines[k] belongs to kana[k], and a kana's first appearance fixes its
    // place. The sounds っ ㄱ, ん ㄴ, っ ㄷ give one line for っ with ㄱ ㄷ and a second for ん with ㄴ.
    QStringList kana;
    QStringList lines;
    for (const FinalSound& sound : sounds) {
        const QString like = QString::fromUtf8(sound.likeJapanese);
        qsizetype k = kana.indexOf(like);
        if (k < 0) {
            kana << like;
            lines << QStringLiteral("「%1」に聞こえるパッチム：").arg(like);
            k = kana.size() - 1;
        }
        lines[k] += QString::fromUtf8(sound.letter) + QLatin1Char(' ');
    }
    // Each letter was added with a blank after it, so the last one leaves a blank to cut.
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

// onlyPage runs before the body, which then takes pages.front() without a check of its own.
FinalsPage::FinalsPage(PageHost& host, const content::SheetPages<FinalTables>& pages)
    : QObject(&host.sheet(onlyPage(pages).sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("FinalsPage"));
    const char* const sheet = pages.front().sheet;
    const content::lesson2::Page& about = *pages.front().about;
    const FinalTables& finals = pages.front().table;
    const FinalsLayout& row = finals.layout;
    const std::string prefix = row.controls;
    StartedPage started(host.sheet(sheet), prefix, row.texts, &about);
    QWidget& page = started.surface();
    const int left = row.texts.at.x;
    const int width = row.texts.width;
    int y = started.top();
    // Moves y by the height the finished label has, so a taller heading pushes down whatever
    // follows.
    auto heading = [&](const content::lesson2::Titled& title) {
        y += addText(
                 page, title.name, { left, y }, width, QString::fromUtf8(title.caption), 12, true)
                 ->height()
            + row.gap;
    };
    // The indent is taken off the width too, so the right edge stays where it is.
    auto text = [&](const std::string& name, const QString& caption, int indent = 0) {
        y += addText(page, name.c_str(), { left + indent, y }, width - indent, caption)->height()
            + row.gap;
    };
    // Items perLine to a line, pitch apart, from the board's inset.
    auto itemLines = [&](ItemBoard& board, std::span<const Item> items, int perLine, int pitch,
                         int itemWidth) {
        // Item w stands in column w % perLine of line w / perLine: with 3 to a line, item 4 is
        // second on the second line. perLine must not be 0, and y is left for the caller to move.
        for (std::size_t w = 0; w < items.size(); ++w)
            board.add(items[w],
                { row.inset + int(w % std::size_t(perLine)) * pitch,
                    row.inset + int(w / std::size_t(perLine)) * row.line },
                itemWidth, SaidForm::Bracketed);
    };
    auto linesOf = [](std::size_t count, int perLine) {
        // Rounds up, so 7 items at 3 to a line need (7 + 2) / 3 = 3 lines, and no items need none.
        return int((count + std::size_t(perLine) - 1) / std::size_t(perLine));
    };

    heading(row.soundsHeading);
    for (std::size_t i = 0; i < finals.sounds.size(); ++i) {
        const FinalSound& sound = finals.sounds[i];
        // The letter, its kana and the board share one line, so y stays put until all three are
        // placed.
        addText(page, named(row.letter, i).c_str(),
            { left + row.letterBox.left, y + row.letterBox.top }, row.letterBox.width,
            QString::fromUtf8(sound.letter), 16, true, false);
        addText(page, named(row.like, i).c_str(), { left + row.likeBox.left, y + row.likeBox.top },
            row.likeBox.width, QStringLiteral("「%1」").arg(QString::fromUtf8(sound.likeJapanese)),
            12, false, false);
        // soundBoardLeft counts from the page's edge, unlike the label boxes, which count from
        // left. The width therefore ends the board at left + width: with left 8, width 500 and the
        // board at 200 it is 308.
        ItemBoard& words = board(page, named(row.soundBoard, i),
            { row.soundBoardLeft, y, width - row.soundBoardLeft + left, row.line },
            row.boardLayout);
        // Matched to the slots by index, the syllable first; the layout may have three slots at
        // most, since a fourth would read past this array.
        const Item* items[] = { &sound.syllable, &sound.words[0], &sound.words[1] };
        for (std::size_t s = 0; s < row.soundSlots.size(); ++s)
            words.add(*items[s], { row.soundSlots[s].left, row.inset }, row.soundSlots[s].width,
                SaidForm::Bracketed);
        y += row.line + row.belowSound;
        text(named(row.how, i), QString::fromUtf8(sound.explanation), row.howIndent);
        y += row.belowHow;
    }

    heading(row.kanaHeading);
    const QStringList kana = soundsLikeKana(finals.sounds);
    for (qsizetype k = 0; k < kana.size(); ++k)
        text(named(row.kanaSounds, std::size_t(k)), kana[k]);
    text(row.kanaNote.name, QString::fromUtf8(row.kanaNote.caption));
    y += row.belowKana;

    heading(row.groupsHeading);
    for (std::size_t g = 0; g < finals.groups.size(); ++g) {
        const auto& group = finals.groups[g];
        // Both texts go in with a single arg call, so a percent sign in the letters is not taken
        // for a place marker.
        text(named(row.groupLetters, g),
            QStringLiteral("%1 → すべて「%2」の音")
                .arg(QString::fromUtf8(group.letters), QString::fromUtf8(group.sound)));
        // The same count sets the board's height and the step of y after it, which keeps the next
        // group clear of this one.
        const int lines = linesOf(group.words.size(), row.groupPerLine);
        ItemBoard& words = board(
            page, named(row.groupBoard, g), { left, y, width, lines * row.line }, row.boardLayout);
        itemLines(words, group.words, row.groupPerLine, row.groupPitch, row.groupWidth);
        y += lines * row.line + row.belowGroup;
    }

    heading(row.doublesHeading);
    text(row.doublesHow, QString::fromUtf8(finals.doublesExplanation));
    const int lines = linesOf(finals.doubleWords.size(), row.doublesPerLine);
    ItemBoard& doubles
        = board(page, row.doublesBoard, { left, y, width, lines * row.line }, row.boardLayout);
    itemLines(doubles, finals.doubleWords, row.doublesPerLine, row.doublesPitch, row.doublesWidth);
    // Comes last, when every label and board is in place.
    started.fit();
}

ItemBoard& FinalsPage::board(
    QWidget& parent, const std::string& name, QRect geometry, const content::BoardLayout& layout)
{
    // The board is held by pointer, so the reference handed out stays good when m_boards grows.
    return *m_boards.emplace_back(
        std::make_unique<ItemBoard>(m_host, parent, name.c_str(), geometry, layout));
}

} // namespace lesson::pages::lesson2
