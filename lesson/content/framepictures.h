// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <vector>

namespace lesson::content {

// A control that shows a picture, with the sheet its row puts it on.
struct FramePicture
{
    const char* sheet;
    Control button;
};

// Every control of the lesson window's rows that shows a picture, with its
// sheet: the letters, the quizzes' pictures and syllable buttons, the chart
// rows' letters and the speakers.
std::vector<FramePicture> lessonPictures();

} // namespace lesson::content
