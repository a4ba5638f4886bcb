// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/quizpages.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/quizzes.h"

#include <string_view>

namespace lesson::content {

// Builds a fresh list of the pages that ask questions, the first lesson's quizzes before the
// second's, pairing each quiz's key with its tab caption and the older form of its key.
std::vector<QuizPage> quizPages()
{
    std::vector<QuizPage> pages;
    for (const ListeningQuiz& quiz : ListeningQuizzes) {
        std::string caption;
        // Names are compared as text, not as pointers; with no matching sheet the caption stays
        // empty.
        for (const Sheet& sheet : Lesson1Sheets)
            if (std::string_view(sheet.name) == quiz.page)
                caption = sheet.caption;
        pages.push_back({ quiz.key, caption, std::string("lesson1.") + quiz.page });
    }
    for (const SheetPage<ListeningQuiz>& page : lesson2Pages<ListeningQuiz>())
        pages.push_back(
            { page.table.key, page.about->caption, std::string("lesson2.") + page.table.controls });
    return pages;
}

} // namespace lesson::content
