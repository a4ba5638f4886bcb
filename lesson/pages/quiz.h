// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// The listening quizzes of 母音の聞き分け and the four consonant pages.
class QuizPages : public QObject
{
    Q_OBJECT

public:
    explicit QuizPages(TLesson1& window);
};

} // namespace lesson::pages
