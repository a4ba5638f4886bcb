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
class Picture;
class PictureButton;
} // namespace toolkit

namespace lesson::pages {

// What a lesson window gives the families of pages it holds: its tab sheets,
// its sound, its shared question and the loading of pictures. Families see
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

    // Pictures and picture buttons filled from asset paths ("Images\\a.bmp")
    // when the window is created. The window checks each file then and
    // reports every one it cannot load in one box; a control whose file is
    // bad stays empty while the others show theirs.
    virtual void addPicture(toolkit::Picture& picture, std::string path) = 0;
    virtual void addGlyph(toolkit::PictureButton& button, std::string path) = 0;
};

} // namespace lesson::pages
