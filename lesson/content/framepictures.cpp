// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/framepictures.h"

#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"

namespace lesson::content {

namespace {

// Flattens the lesson tables into one list that pairs each control with the page or sheet it
// stands on. The order is fixed by the walk: demonstrations, listening quizzes, charts, similar
// words, then the cards' speaker. Controls go in as their tables give them, except those
// withPicture completes on its own copy.
Control withPicture(Control control, const char* picture)
{
    control.kind = Kind::PictureButton;
    control.picture = picture;
    return control;
}

} // namespace

std::vector<FramePicture> lessonPictures()
{
    std::vector<FramePicture> rows;
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons)
            rows.push_back({ page.page, d.letter });
    // An answer whose picture has a null name has no separate picture control, so its button goes
    // in instead.
    for (const ListeningQuiz& quiz : ListeningQuizzes)
        for (const QuizAnswer& answer : quiz.answers)
            rows.push_back({ quiz.page, answer.picture.name ? answer.picture : answer.button });
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows)
            rows.push_back({ page.sheet, row.button });
    // These rows keep the picture beside the button, so the two are joined here.
    for (const SimilarRow& row : SimilarWordsExercise.rows)
        rows.push_back({ SimilarWordsExercise.page, withPicture(row.button, row.picture) });
    rows.push_back({ CardsPage.page, CardsPage.speaker });
    return rows;
}

} // namespace lesson::content
