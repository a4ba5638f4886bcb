// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/items.h"

#include "hangul/utf8.h"

#include <optional>

namespace lesson::content::lesson2 {

bool startsHigh(std::string_view utf8)
{
    std::size_t at = 0;
    const std::optional<char32_t> first = hangul::nextUtf8(utf8, at);
    if (!first || *first < 0xAC00 || *first > 0xD7A3)
        return false;
    const char32_t c = *first;
    // Initials in Unicode order: ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ.
    constexpr bool High[19] = { false, true, false, false, true, false, false, false, true, false,
        true, false, false, true, true, true, true, true, true };
    return High[(c - 0xAC00) / (21 * 28)];
}

} // namespace lesson::content::lesson2
