// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Text of a reading as the program draws it: each Hangul syllable in a cell
// of its own font, everything else in runs of the window's font. Plain C++.
namespace study {

// Calls syllable(c, start, end) for each Hangul syllable of text (its bytes
// [start, end)) and other(run) for each run of other characters between
// them, in order. A byte that is not UTF-8 stays in the run it stands in.
template <typename Syllable, typename Other>
void forEachHangulRun(std::string_view text, Syllable syllable, Other other)
{
    std::size_t pos = 0;
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        if (end > runStart)
            other(text.substr(runStart, end - runStart));
    };
    while (pos < text.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = hangul::nextUtf8(text, pos);
        if (!c) {
            ++pos;
            continue;
        }
        if (hangul::isSyllable(*c)) {
            flush(start);
            syllable(*c, start, pos);
            runStart = pos;
        }
    }
    flush(text.size());
}

// forEachHangulRun for a caller that wants the syllables alone.
template <typename Syllable> void forEachHangulSyllable(std::string_view text, Syllable syllable)
{
    forEachHangulRun(text, syllable, [](std::string_view) {});
}

} // namespace study
