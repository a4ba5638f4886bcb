// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any bytes as a picture file, loaded as picture controls and button glyphs
// load theirs: a picture or the platform's error, and the transparent copy.
#include "platform/errors.h"
#include "scratch.h"
#include "toolkit/bitmap.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::enterScratchRunFolder();
    // Qt refuses a picture above its allocation limit; a lower limit than
    // the usual 256 MB keeps each run quick.
    QImageReader::setAllocationLimit(64);
    fuzz::writeFile("Images/Fuzz.bmp", data, size);
    try {
        const QImage picture = toolkit::loadBitmap("Images\\fuzz.bmp");
        const QImage transparent = toolkit::withTransparentBackground(picture);
        if (transparent.size() != picture.size())
            std::abort();
    } catch (const platform::Error&) { }
    return 0;
}
