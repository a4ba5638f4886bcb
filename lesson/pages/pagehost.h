// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>

class QWidget;

namespace lesson {
class QuestionState;
class LessonSound;
} // namespace lesson

namespace toolkit {
class PictureButton;
}

namespace lesson::pages {

// What a lesson window gives the families of pages it holds: its tab sheets,
// its sound and its shared question. Families see
// nothing else of the window.
class PageHost
{
public:
    virtual ~PageHost() = default;

    // The tab sheet with this object name ("TabSheet3"); throws
    // std::logic_error naming it when the window has none.
    virtual QWidget& sheet(std::string_view name) = 0;

    // The replay player and the feedback sounds.
    virtual LessonSound& sound() = 0;

    // The current question of the window's quiz and card pages.
    virtual QuestionState& questions() = 0;

    // Loads the picture at path ("Images\\g.bmp") into button as its glyph
    // when the window loads its own pictures, after theirs: one error box
    // names every file that failed, the window's and the families' alike.
    virtual void addGlyph(toolkit::PictureButton& button, const char* path) = 0;
};

} // namespace lesson::pages
