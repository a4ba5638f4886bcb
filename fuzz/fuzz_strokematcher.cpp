// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any list of points judged against any stroke of a letter or syllable, in
// any frame (the strokes before it written anywhere, of any size), at any
// strictness: no crash, no undefined behaviour, and always a verdict that
// names the stroke due or, out of order, a later one.
#include "strokes/matcher.h"
#include "strokes/syllable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Letters alone, and syllables of every layout with and without finals.
constexpr char32_t Cells[] = { U'ㅇ', U'ㅎ', U'ㅃ', U'ㅆ', U'ㅘ', U'ㅞ', U'ㅢ', U'가', U'고', U'과',
    U'뭬', U'의', U'닭', U'뺐', U'흙', U'쭹' };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    static const std::vector<std::vector<strokes::Stroke>> expected = [] {
        std::vector<std::vector<strokes::Stroke>> all;
        for (const char32_t c : Cells)
            all.push_back(strokes::cellStrokes(c));
        return all;
    }();
    const auto& strokes = expected[data[0] % std::size(Cells)];
    const std::size_t next = data[1] % strokes.size();
    // The three settings, and extreme ones.
    constexpr strokes::Tolerances Extremes[] = { { 1e-9, 1e-9, 1e-9, 1 }, { 50, 50, 50, -1 } };
    const std::size_t setting = data[2] % 5;
    strokes::JudgeOptions options;
    options.cellSize = 300;
    options.tolerances = setting < 3 ? strokes::tolerancesFor(strokes::Strictness(setting))
                                     : Extremes[setting - 3];
    options.anchor = data[2] & 0x40 ? 1.0 : 0.05;
    // The points: raw doubles (any bit pattern, NaN and infinities included)
    // when the flag is set, else pairs of 16-bit pixels in a 300-pixel cell.
    const bool raw = data[2] & 0x80;
    std::vector<strokes::Point> pen;
    std::size_t at = 3;
    if (raw) {
        for (; at + 2 * sizeof(double) <= size; at += 2 * sizeof(double)) {
            strokes::Point p;
            std::memcpy(&p.x, data + at, sizeof(double));
            std::memcpy(&p.y, data + at + sizeof(double), sizeof(double));
            pen.push_back(p);
        }
    } else {
        for (; at + 4 <= size; at += 4) {
            std::int16_t x, y;
            std::memcpy(&x, data + at, 2);
            std::memcpy(&y, data + at + 2, 2);
            pen.push_back({ x / 100.0, y / 100.0 });
        }
    }
    // The expected strokes in the same pixels, and the strokes before the one
    // due written as the pen's points moved and scaled by the first bytes,
    // so that the frame fitted to them is as wild as the points.
    std::vector<strokes::Stroke> scaled = strokes;
    for (auto& s : scaled)
        for (auto& p : s)
            p = { p.x * 300, p.y * 300 };
    std::vector<std::vector<strokes::Point>> written;
    for (std::size_t k = 0; k < next; ++k) {
        const double shift = (data[1] & 0x80) ? pen.empty() ? 0 : pen[k % pen.size()].x : 0;
        const double size = 0.2 + (data[0] & 0x0F) / 8.0;
        std::vector<strokes::Point> w;
        for (const strokes::Point& p : scaled[k])
            w.push_back({ p.x * size + shift, p.y * size });
        written.push_back(std::move(w));
    }
    const strokes::Judgement j = strokes::judgeStroke(pen, scaled, next, written, options);
    switch (j.verdict) {
    case strokes::Verdict::OutOfOrder:
        if (j.stroke <= next || j.stroke >= scaled.size())
            std::abort();
        break;
    case strokes::Verdict::Accepted:
    case strokes::Verdict::WrongStart:
    case strokes::Verdict::WrongEnd:
    case strokes::Verdict::WrongDirection:
    case strokes::Verdict::TooShort:
    case strokes::Verdict::TooLong:
    case strokes::Verdict::TooSmall:
    case strokes::Verdict::WrongShape:
        if (j.stroke != next)
            std::abort();
        break;
    default:
        std::abort();
    }
    return 0;
}
