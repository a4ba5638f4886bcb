// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/lessonframe.h"

namespace lesson {

// 第１課: sixteen tab pages over the replay player. It exists from start-up
// to the end.
class TLesson1 : public LessonFrame
{
    Q_OBJECT

public:
    // Creates the window inside area, visible and maximised at page 0, and
    // runs FormCreate. Sets the global Lesson1.
    explicit TLesson1(QMdiArea* area);
    ~TLesson1() override;

private:
    void createPages();
};

// The one lesson window, from its creation to its destruction.
extern TLesson1* Lesson1;

} // namespace lesson
