// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/lessonframe.h"

namespace lesson {

// 第２課: fourteen tab pages over the replay player, made the first time the
// learner asks for it and kept to the end.
class TLesson2 : public LessonFrame
{
    Q_OBJECT

public:
    // Creates the window inside area, visible and maximised at page 0, and
    // runs FormCreate.
    explicit TLesson2(QMdiArea* area);

private:
    void createPages();
};

} // namespace lesson
