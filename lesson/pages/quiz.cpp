// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/quiz.h"

#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"

namespace lesson::pages {

QuizPages::QuizPages(TLesson1& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("QuizPages"));
}

} // namespace lesson::pages
