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

namespace lesson::pages {

// What a lesson window gives the families of pages it holds: its tab sheets,
// its sound, its shared question and the pictures of its pages. Families see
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

    // Has a picture or picture button on a sheet show the bitmap at path
    // ("Images\\a.bmp") from the first time its sheet is shown. Until the
    // window is created only the file's header is read, so that a missing or
    // unreadable file is reported at start-up without decoding any.
    virtual void addPicture(QWidget& control, std::string path) = 0;
};

} // namespace lesson::pages
