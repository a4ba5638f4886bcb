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
// The pictures the lesson window loads at its creation, in load order; the
// chart's row buttons and the speakers of the similar rows follow from their
// own rows.
extern const std::array<FramePicture, 134> FramePictures;
} // namespace lesson::content
