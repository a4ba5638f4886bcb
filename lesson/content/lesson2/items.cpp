// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/items.h"

namespace lesson::content::lesson2 {

bool startsHigh(std::string_view utf8)
{
    // A precomposed syllable U+AC00-U+D7A3 is three bytes of UTF-8.
    if (utf8.size() < 3 || (static_cast<unsigned char>(utf8[0]) & 0xF0) != 0xE0)
        return false;
    const char32_t c = (static_cast<unsigned char>(utf8[0]) & 0x0F) << 12
        | (static_cast<unsigned char>(utf8[1]) & 0x3F) << 6
        | (static_cast<unsigned char>(utf8[2]) & 0x3F);
    if (c < 0xAC00 || c > 0xD7A3)
        return false;
    // Initials in Unicode order: ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ.
    constexpr bool High[19] = { false, true, false, false, true, false, false, false, true, false,
        true, false, false, true, true, true, true, true, true };
    return High[(c - 0xAC00) / (21 * 28)];
}

} // namespace lesson::content::lesson2
