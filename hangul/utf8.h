// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hangul {

// Appends the UTF-8 form of code point c: "한" (U+D55C) -> ED 95 9C.
inline void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 sequence at text[pos] and moves pos past it. Refuses,
// leaving pos where it was, every sequence that is not the one shortest form
// of a Unicode scalar value: a stray continuation byte or a lead byte that
// starts none (C0, C1, F5 to FF), a sequence cut short by the end or by a
// byte that does not continue it, an overlong form (C0 80 for U+0000), a
// surrogate (ED A0 80 for U+D800) and anything above U+10FFFF (F4 90 80 80).
// The whole program reads UTF-8 through here, so that no reader lets pass
// what another refuses.
inline std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = lead < 0x80 ? 1
        : lead >> 5 == 0x6         ? 2
        : lead >> 4 == 0xE         ? 3
        : lead >> 3 == 0x1E        ? 4
                                   : 0;
    if (length == 0 || text.size() - pos < static_cast<std::size_t>(length))
        return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if (next >> 6 != 0x2)
            return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    constexpr char32_t Smallest[5] { 0, 0, 0x80, 0x800, 0x10000 };
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    pos += static_cast<std::size_t>(length);
    return c;
}

// The UTF-8 form of one code point: U+D55C -> "한".
inline std::string utf8Of(char32_t c)
{
    std::string out;
    appendUtf8(out, c);
    return out;
}

// The code points of text, passing over every byte that starts no sequence
// nextUtf8 takes, for text already checked or where a stray byte is noise.
inline std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::optional<char32_t> c = nextUtf8(text, pos))
            out += *c;
        else
            ++pos;
    }
    return out;
}

} // namespace hangul
