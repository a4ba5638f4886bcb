// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any coded string drawn with a font whose rows take any value, and decoded:
// no crash, no undefined behaviour, the cursor moves by whole cells. The same
// bytes read as UTF-8: every code point the reader accepts is written back as
// the very bytes it was read from (no overlong form, no surrogate passes), and
// the jamo coder takes or refuses them without harm.
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/jamounicode.h"
#include "hangul/pixelgrid.h"
#include "hangul/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace hangul;
    // The first bytes become the rows of some glyphs, unmasked.
    std::size_t used = 0;
    auto nextRow = [&]() -> GlyphRow {
        GlyphRow row = 0;
        if (used + sizeof row <= size) {
            std::memcpy(&row, data + used, sizeof row);
            used += sizeof row;
        }
        return row;
    };
    ClearHangulFont();
    CompoundToLv = { 0, 1, 2, 9, 5, 6, 9, 9, 0 };
    CompoundToStroke = { 0, 1, 1, 1, 2, 2, 2, 3, 0 };
    for (auto& row : InitialLv[1])
        row = nextRow();
    for (auto& row : VowelLv[1])
        row = nextRow();
    for (auto& row : HalfFinalGlyphs[6])
        row = nextRow();
    for (auto& row : VowelWvF[1])
        row = nextRow();

    const std::string_view coded(reinterpret_cast<const char*>(data) + used, size - used);
    PixelGrid grid(64, 32);
    DrawX = 0;
    DrawY = 0;
    DrawHangulText(grid, coded, clBlack);
    if (DrawX % 16 != 0 || DrawX > static_cast<int>(coded.size()) * 32)
        std::abort();
    try {
        decodeJamo(coded);
    } catch (const ConversionError&) { }

    for (std::size_t pos = 0; pos < coded.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = nextUtf8(coded, pos);
        if (!c) {
            if (pos != start)
                std::abort();
            ++pos;
            continue;
        }
        std::string again;
        appendUtf8(again, *c);
        if (again != coded.substr(start, pos - start))
            std::abort();
    }
    try {
        encodeJamo(coded);
    } catch (const ConversionError&) { }
    return 0;
}
