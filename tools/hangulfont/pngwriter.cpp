// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pngwriter.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tools {
namespace {

// libpng reports errors by longjmp back here, so this frame holds no object
// with a destructor: everything it touches is owned by the caller.
bool writeRows(
    png_structp png, png_infop info, std::FILE* file, png_bytepp rows, int width, int height)
{
    // The direct call yields zero and falls through; a libpng error in a call below lands here
    // again with a nonzero value, so this must come before them.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
        PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    // Only stores the row pointers; png_write_png reads the pixels through them.
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace

void writePng(const std::string& path, const hangul::PixelGrid& grid, int scale)
{
    const int width = grid.width() * scale;
    const int height = grid.height() * scale;
    // One byte per pixel, rows packed without padding. The cast makes the product a size_t rather
    // than an int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[y] = &pixels[static_cast<std::size_t>(y) * width];
        // Integer division repeats each cell: at scale 3, x 0 to 2 read column 0 and x 3 to 5 read
        // column 1.
        for (int x = 0; x < width; ++x)
            rows[y][x] = grid.isSet(x / scale, y / scale) ? 0 : 255;
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error(path + ": cannot write");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = png && info && writeRows(png, info, file, rows.data(), width, height);
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that it runs even after a failed write; its result counts because
    // buffered data may fail to reach the disk only here.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(path.c_str()); // no half-written picture left behind
        throw std::runtime_error(path + ": cannot write");
    }
}

} // namespace tools
