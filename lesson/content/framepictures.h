// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
#include <vector>

namespace lesson::content {

// A picture button that the window makes on a sheet for the family that
// binds it: the chart rows' letters and the similar-words rows' speakers.
struct FramePicture
{
    const char* sheet;
    Control button;
};
extern const std::array<FramePicture, 26> FramePictures;

// Every control of the lesson window's rows that shows a picture, with its
// sheet: the letters, the quizzes' pictures and syllable buttons, the chart
// rows' letters and the speakers.
std::vector<FramePicture> lessonPictures();

} // namespace lesson::content
