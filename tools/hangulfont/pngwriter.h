// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/pixelgrid.h"

#include <string>

namespace tools {

// Writes the grid as a compressed 8-bit greyscale PNG (libpng), set pixels
// black on white, each pixel as a K x K block. Throws std::runtime_error when
// the file cannot be written, and leaves no partial file behind.
void writePng(const std::string& path, const hangul::PixelGrid& grid, int scale);

} // namespace tools
