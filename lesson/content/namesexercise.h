// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>

namespace lesson::content {

// 練習１－10: a button captioned with a Japanese name draws the name in
// Hangul at (2, drawY) of the paint box beside it. No recordings.
struct NameEntry
{
    const char* button;
    const char* caption;
    const char* paintBox;
    int drawY;
    const char* coded;
};
extern const std::array<NameEntry, 18> Names;

} // namespace lesson::content
