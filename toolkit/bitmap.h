// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QImage>

#include <string>

namespace toolkit {

// Reads the bitmap at an asset path as the tables write it ("Images\a.bmp"),
// resolved against the current directory. Throws platform::FileOpenError with
// the path as resolved ("Images/a.bmp") when the file is missing or is not a
// readable picture.
QImage loadBitmap(const std::string& tablePath);

// Reads only the header of the bitmap at an asset path, decoding none of its
// pixels, and throws as loadBitmap does when the file is missing or its
// header is no readable picture. A file that passes may still fail to load
// when its pixels are damaged.
void checkBitmapHeader(const std::string& tablePath);

// The bitmap with every pixel of its bottom-left pixel's colour made
// transparent: how picture controls and button glyphs mark their background.
// Premultiplied ARGB, the format that painting and raster pixmaps use, so
// neither makes a converted copy of it.
QImage withTransparentBackground(const QImage& bitmap);

} // namespace toolkit
