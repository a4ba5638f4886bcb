// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <vector>

namespace lesson::content {

// A page that asks questions, as the practice record knows it.
struct QuizPage
{
    std::string key; // from the quiz's row: "lesson1.lips"
    std::string caption; // its tab's caption: "唇音"
    // The key a record stored before quizzes had keys of their own: the
    // lesson and the asking page's control name ("lesson1.TabSheet3",
    // "lesson2.ConsonantQuiz").
    std::string formerKey;
};

// Every listening quiz of 第１課 and 第２課, in tab order.
std::vector<QuizPage> quizPages();

} // namespace lesson::content
