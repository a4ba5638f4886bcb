// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/syllablechart.h"

#include "lesson/content/assetnames.h"

namespace lesson::content {

// Describes a syllable chart as two independent axes, so that 14 rows and 8 columns yield 112
// cells without a table of cells. A row brings the first byte, the start of the recording's stem
// and the y position; a column brings the second byte, the end of the stem and the x position, 40
// px apart from 2 to 282. chartCell() and chartRecording() join the two halves.
const std::array<ChartColumn, 8> ChartColumns = { {
    { 2, '\xB0', "a" },
    { 42, '\xB1', "ae" },
    { 82, '\xB4', "eo" },
    { 122, '\xB5', "e" },
    { 162, '\xB8', "o" },
    { 202, '\xBD', "u" },
    { 242, '\xC2', "eu" },
    { 282, '\xC4', "i" },
} };

// Rows find their box by its name, so a name changed here must change in ChartRows too. The first
// seven rows name PaintBox15 and the last seven PaintBox16, where drawY starts again at 13.
const std::array<ChartBox, 2> ChartBoxes = { {
    { "TabSheet13", { "PaintBox15", { 72, 6, 385, 283 } } },
    { "TabSheet14", { "PaintBox16", { 64, 6, 401, 281 } } },
} };

namespace {
// Shared by all fourteen row buttons.
constexpr const char* ShowsTheRow = "文字と発音が示されます";
}

// clang-format off
const std::array<ChartRow, 14> ChartRows = { {
    { { "BitBtn105", { 8, 8, 45, 38 }, "", ShowsTheRow }, "Images\\g.bmp", "PaintBox15", 13, '\x5F', "g" },
    { { "BitBtn106", { 8, 48, 45, 38 }, "", ShowsTheRow }, "Images\\n.bmp", "PaintBox15", 53, '\x7B', "n" },
    { { "BitBtn107", { 8, 88, 45, 38 }, "", ShowsTheRow }, "Images\\d.bmp", "PaintBox15", 93, '\x7D', "d" },
    { { "BitBtn108", { 8, 128, 45, 38 }, "", ShowsTheRow }, "Images\\r.bmp", "PaintBox15", 133, '\xA1', "r" },
    { { "BitBtn109", { 8, 168, 45, 38 }, "", ShowsTheRow }, "Images\\m.bmp", "PaintBox15", 173, '\xA2', "m" },
    { { "BitBtn110", { 8, 208, 45, 38 }, "", ShowsTheRow }, "Images\\b.bmp", "PaintBox15", 213, '\xA3', "b" },
    { { "BitBtn111", { 8, 248, 45, 38 }, "", ShowsTheRow }, "Images\\s.bmp", "PaintBox15", 253, '\xA5', "s" },
    { { "BitBtn112", { 8, 8, 45, 38 }, "", ShowsTheRow }, "Images\\q.bmp", "PaintBox16", 13, '\xA7', "" },
    { { "BitBtn113", { 8, 48, 45, 38 }, "", ShowsTheRow }, "Images\\j.bmp", "PaintBox16", 53, '\xA8', "j" },
    { { "BitBtn114", { 8, 88, 45, 38 }, "", ShowsTheRow }, "Images\\c.bmp", "PaintBox16", 93, '\xAA', "c" },
    { { "BitBtn115", { 8, 128, 45, 38 }, "", ShowsTheRow }, "Images\\k.bmp", "PaintBox16", 133, '\xAB', "k" },
    { { "BitBtn116", { 8, 168, 45, 38 }, "", ShowsTheRow }, "Images\\t.bmp", "PaintBox16", 173, '\xAC', "t" },
    { { "BitBtn117", { 8, 208, 45, 38 }, "", ShowsTheRow }, "Images\\p.bmp", "PaintBox16", 213, '\xAD', "p" },
    { { "BitBtn118", { 8, 248, 45, 38 }, "", ShowsTheRow }, "Images\\h.bmp", "PaintBox16", 253, '\xAE', "h" },
} };
// clang-format on

std::string chartCell(const ChartRow& row, const ChartColumn& column)
{
    // The braces make a string of these two bytes. In parentheses the first would be taken as a
    // count: '\x5F' would give 95 copies of the column byte.
    return { row.leadCode, column.code };
}

// Row "g" and column "ae" give the stem "gae"; the row with the empty stem gives "ae".
std::string chartRecording(const ChartRow& row, const ChartColumn& column)
{
    // One operand must be a std::string, since two char pointers cannot be added.
    return recordingPath(std::string(row.stem) + column.stem);
}

} // namespace lesson::content
