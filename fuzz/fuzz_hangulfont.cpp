// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any bytes as Data/HnglFont.txt: InitHangulFont fills the font or throws the
// platform's error, and a line of every layout drawn with whatever the font
// then holds stays inside its cells.
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"
#include "platform/errors.h"
#include "scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Syllables of every layout: vertical, horizontal and compound vowels, without
// a final, with one and with a double final; a lone consonant at the end.
constexpr const char* Line = "\xAE\xB0\xC8_\xC2\xCC\xA7\xB0\xA7\xC4\xA3\xBD\xA2\xB8}\xB0\xCD"
                             "_\xBA\xC8\xAA\xB0\xCA\xA7\xC3\xA5\xB0\xA2\xBE\xA6\xB0\xD9\xAB\xC1"
                             "\xAC\xBB\xC5\xAD\xC0\xD4\xA7\xC2\xC7_";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace hangul;
    fuzz::enterScratchRunFolder();
    fuzz::writeFile("Data/HnglFont.txt", data, size);
    ClearHangulFont();
    try {
        InitHangulFont();
    } catch (const platform::Error&) { }
    PixelGrid grid(16 * 20, 18);
    DrawX = 0;
    DrawY = 0;
    DrawHangulText(grid, Line, clBlack);
    if (DrawX != 16 * 18) // 18 cells, whatever the font holds
        std::abort();
    return 0;
}
