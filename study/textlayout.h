// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "study/readingsession.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Where each word of a reading stands in one tall view, so that the view
// draws only the lines in sight. Plain C++: text that the program's font
// does not draw is measured by the caller. Plain C++, no Qt.
namespace study {

struct LayoutStyle
{
    int width = 600; // of the view, in pixels
    int scale = 1; // 1, 2, 3: the font's 16-pixel cells drawn 16, 32, 48 pixels
    bool showSaid = true;
    bool showGuide = true;
    // The width of text that is not a Hangul syllable (Latin, kana, brackets,
    // punctuation) at scale, drawn in the window's own font.
    std::function<int(std::string_view)> textWidth;
    // The width and line height of a kana guide.
    std::function<int(std::string_view)> guideWidth;
    int guideHeight = 14;

    int cell() const { return 16 * scale; }
    int gap() const { return 6 * scale; } // between words, and under a line
};

// A word's box. Its rows from the top: the written word (cell() high), the
// said form in brackets (cell() high, where shown), the guide (guideHeight).
struct WordBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    std::size_t line = 0;
};

struct LayoutLine
{
    int top = 0;
    int height = 0;
    std::size_t first = 0; // its words: [first, end)
    std::size_t end = 0;
};

class TextLayout
{
public:
    // Lays words out in lines no wider than style.width, breaking at spaces
    // and where a line break was; a word wider than the view stands alone.
    TextLayout(const std::vector<Word>& words, LayoutStyle style);

    const LayoutStyle& style() const { return m_style; }
    const std::vector<WordBox>& boxes() const { return m_boxes; }
    const std::vector<LayoutLine>& lines() const { return m_lines; }
    int height() const { return m_height; }

    // The lines that [top, bottom) shows any of: [first, end).
    std::pair<std::size_t, std::size_t> linesIn(int top, int bottom) const;

    // The x of each Hangul syllable of word w from its box's left, and the
    // width of its written text; the said row starts at saidX().
    std::vector<int> syllableXs(std::size_t w) const;
    int saidTop() const { return m_style.cell(); }
    int guideTop() const { return m_style.cell() * (m_style.showSaid ? 2 : 1) + 2; }

    // The width of text drawn in the program's font where it is Hangul and
    // in the window's font elsewhere.
    int textWidth(std::string_view text) const;

    // The word and syllable under a point; a point on a word but off its
    // syllables (its said form, its guide, its punctuation) is the word's
    // first syllable. None off every word with Hangul.
    std::optional<Position> hit(int x, int y) const;

    // The word with Hangul on the line above or below word w, nearest in x.
    std::optional<std::size_t> wordAbove(std::size_t w) const;
    std::optional<std::size_t> wordBelow(std::size_t w) const;

private:
    std::optional<std::size_t> nearestOn(std::size_t line, int x) const;

    const std::vector<Word>& m_words;
    LayoutStyle m_style;
    std::vector<WordBox> m_boxes;
    std::vector<LayoutLine> m_lines;
    int m_height = 0;
};

} // namespace study
