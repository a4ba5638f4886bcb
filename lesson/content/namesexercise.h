// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>

namespace lesson::content {

// 練習１－10: a button captioned with a Japanese name draws the name in
// Hangul at (2, drawY) of the paint box beside it. No recordings.
struct NameEntry
{
    Control button; // captioned with the name in kanji
    const char* paintBox;
    int drawY;
    Item name; // as written in Hangul; no meaning and no recording
};

// A names page's row: its sheet, its labels, the paint boxes its names are
// drawn in and the names' buttons, column by column.
struct NamesTable
{
    const char* page; // the tab sheet
    std::span<const Control> labels;
    std::span<const Control> paintBoxes;
    std::span<const NameEntry> names;
};
// 練習１－10.
extern const NamesTable NamesExercise;

} // namespace lesson::content
