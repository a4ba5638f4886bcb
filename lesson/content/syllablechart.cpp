// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/syllablechart.h"

#include "lesson/content/assetnames.h"

namespace lesson::content {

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

const std::array<ChartRow, 14> ChartRows = { {
    { "BitBtn105", "PaintBox15", 13, '\x5F', "g", "Images\\g.bmp" },
    { "BitBtn106", "PaintBox15", 53, '\x7B', "n", "Images\\n.bmp" },
    { "BitBtn107", "PaintBox15", 93, '\x7D', "d", "Images\\d.bmp" },
    { "BitBtn108", "PaintBox15", 133, '\xA1', "r", "Images\\r.bmp" },
    { "BitBtn109", "PaintBox15", 173, '\xA2', "m", "Images\\m.bmp" },
    { "BitBtn110", "PaintBox15", 213, '\xA3', "b", "Images\\b.bmp" },
    { "BitBtn111", "PaintBox15", 253, '\xA5', "s", "Images\\s.bmp" },
    { "BitBtn112", "PaintBox16", 13, '\xA7', "", "Images\\q.bmp" },
    { "BitBtn113", "PaintBox16", 53, '\xA8', "j", "Images\\j.bmp" },
    { "BitBtn114", "PaintBox16", 93, '\xAA', "c", "Images\\c.bmp" },
    { "BitBtn115", "PaintBox16", 133, '\xAB', "k", "Images\\k.bmp" },
    { "BitBtn116", "PaintBox16", 173, '\xAC', "t", "Images\\t.bmp" },
    { "BitBtn117", "PaintBox16", 213, '\xAD', "p", "Images\\p.bmp" },
    { "BitBtn118", "PaintBox16", 253, '\xAE', "h", "Images\\h.bmp" },
} };

std::string chartCell(const ChartRow& row, const ChartColumn& column)
{
    return { row.leadCode, column.code };
}

std::string chartRecording(const ChartRow& row, const ChartColumn& column)
{
    return recordingPath(std::string(row.stem) + column.stem);
}

} // namespace lesson::content
