// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once
#include <array>
namespace lesson::content {
struct FramePicture
{
    const char*
        control; // object name of the picture control or picture button: "Image2", "BitBtn1"
    const char* path; // as the tables write it: "Images\\a.bmp"
    bool button; // true: a picture button's glyph; false: a picture control
};
// The 160 loads of the lesson window's creation, in load order.
extern const std::array<FramePicture, 160> FramePictures;
} // namespace lesson::content
