// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/textlayout.h"

#include "study/hangulruns.h"

#include <algorithm>

namespace study {

// Lays words out greedily in one pass and answers position queries from the result. The
// constructor fills m_boxes, one box per word in the same order, and m_lines, whose half-open word
// ranges follow one another without gaps. Line tops rise by one constant height, which the binary
// searches in linesIn() rely on; hit() goes through linesIn() to a line and then scans its words,
// while wordAbove() and wordBelow() step line by line through nearestOn(). The words are held by
// reference, so the caller's vector must outlive the layout and stay unchanged.
TextLayout::TextLayout(const std::vector<Word>& words, LayoutStyle style)
    : m_words(words)
    , m_style(std::move(style))
{
    // At scale 1 with both extra rows and a 14-pixel guide, this is 16 * 2 + (14 + 2) + 6 = 54
    // pixels.
    const int lineHeight = m_style.cell() * (m_style.showSaid ? 2 : 1)
        + (m_style.showGuide ? m_style.guideHeight + 2 : 0) + m_style.gap();
    m_boxes.reserve(words.size());
    int x = 0;
    int top = 0;
    const auto newLine = [&](std::size_t first) {
        if (!m_lines.empty())
            top += lineHeight;
        m_lines.push_back({ top, lineHeight, first, first });
        x = 0;
    };
    for (std::size_t w = 0; w < words.size(); ++w) {
        const Word& word = words[w];
        int width = textWidth(word.text);
        if (m_style.showSaid && word.saidDiffers())
            width = std::max(width, textWidth("[" + word.said + "]"));
        if (m_style.showGuide && word.hasHangul())
            width = std::max(width, m_style.guideWidth(word.kana));
        // The x > 0 test keeps an overwide word from wrapping again when it already starts a line.
        // With a 600-pixel view, a 48-pixel word at x = 560 would end at 608, so it wraps.
        if (m_lines.empty() || word.startsLine || (x > 0 && x + width > m_style.width))
            newLine(w);
        m_boxes.push_back({ x, top, width, m_lines.size() - 1 });
        m_lines.back().end = w + 1;
        x += width + m_style.gap();
    }
    m_height = m_lines.empty() ? 0 : top + lineHeight;
}

int TextLayout::textWidth(std::string_view text) const
{
    int width = 0;
    forEachHangulRun(
        text, [&](char32_t, std::size_t, std::size_t) { width += m_style.cell(); },
        [&](std::string_view run) { width += m_style.textWidth(run); });
    return width;
}

std::vector<int> TextLayout::syllableXs(std::size_t w) const
{
    std::vector<int> xs;
    const std::string_view text = m_words.at(w).text;
    forEachHangulSyllable(text, [&](char32_t, std::size_t start, std::size_t) {
        // A syllable's x is the width of the text before it, so punctuation in the window's font
        // shifts it correctly.
        xs.push_back(textWidth(text.substr(0, start)));
    });
    return xs;
}

std::pair<std::size_t, std::size_t> TextLayout::linesIn(int top, int bottom) const
{
    const auto first = std::partition_point(m_lines.begin(), m_lines.end(),
        [top](const LayoutLine& line) { return line.top + line.height <= top; });
    const auto end = std::partition_point(
        first, m_lines.end(), [bottom](const LayoutLine& line) { return line.top < bottom; });
    return { static_cast<std::size_t>(first - m_lines.begin()),
        static_cast<std::size_t>(end - m_lines.begin()) };
}

std::optional<Position> TextLayout::hit(int x, int y) const
{
    const auto [first, end] = linesIn(y, y + 1);
    if (first == end)
        return std::nullopt;
    const LayoutLine& line = m_lines[first];
    for (std::size_t w = line.first; w < line.end; ++w) {
        const WordBox& box = m_boxes[w];
        if (x < box.x || x >= box.x + box.width || !m_words[w].hasHangul())
            continue;
        std::size_t syllable = 0;
        if (y < box.y + m_style.cell()) {
            const std::vector<int> xs = syllableXs(w);
            for (std::size_t s = 0; s < xs.size(); ++s)
                if (x - box.x >= xs[s] && x - box.x < xs[s] + m_style.cell())
                    syllable = s;
        }
        return Position { w, syllable };
    }
    return std::nullopt;
}

std::optional<std::size_t> TextLayout::nearestOn(std::size_t line, int x) const
{
    std::optional<std::size_t> best;
    int bestDistance = 0;
    for (std::size_t w = m_lines[line].first; w < m_lines[line].end; ++w) {
        if (!m_words[w].hasHangul())
            continue;
        const WordBox& box = m_boxes[w];
        // The right edge is exclusive, hence the + 1: for a box from 10 to 50, x = 9 and x = 50
        // are both at distance 1.
        const int distance = x < box.x ? box.x - x
            : x >= box.x + box.width   ? x - box.x - box.width + 1
                                       : 0;
        // The strict comparison lets the left word win a tie.
        if (!best || distance < bestDistance) {
            best = w;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::size_t> TextLayout::wordAbove(std::size_t w) const
{
    const WordBox& box = m_boxes.at(w);
    for (std::size_t line = box.line; line-- > 0;)
        if (const auto found = nearestOn(line, box.x))
            return found;
    return std::nullopt;
}

std::optional<std::size_t> TextLayout::wordBelow(std::size_t w) const
{
    const WordBox& box = m_boxes.at(w);
    for (std::size_t line = box.line + 1; line < m_lines.size(); ++line)
        if (const auto found = nearestOn(line, box.x))
            return found;
    return std::nullopt;
}

} // namespace study
