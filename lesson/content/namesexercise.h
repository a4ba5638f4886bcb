// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>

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
extern const std::array<NameEntry, 18> Names;

inline constexpr const char* NamesSheet = "TabSheet15";
inline constexpr Look NamesHint { 12, true, false, hangul::clNavy };
extern const std::array<Control, 2> NamesLabels;
extern const std::array<Control, 3> NamesPaintBoxes;

} // namespace lesson::content
