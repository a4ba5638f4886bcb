// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <vector>

namespace lesson::content {

// A tab sheet of a lesson window: its object name and its tab's caption.
struct Sheet
{
    const char* name;
    const char* caption;
};

// 第１課 in tab order.
extern const std::array<Sheet, 16> Lesson1Sheets;

// 第２課 in tab order: "Lesson2Sheet1" onwards, captioned as lesson2::Pages.
std::vector<Sheet> lesson2Sheets();

} // namespace lesson::content
