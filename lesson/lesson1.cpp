// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson1.h"

#include "lesson/content/lessonsheets.h"
#include "lesson/content/letters.h"
#include "lesson/content/namesexercise.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/chart.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/names.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/similarrows.h"
#include "lesson/pages/wordpage.h"

namespace lesson {

// Builds the first lesson's window on top of LessonFrame, which supplies the sheets, the player
// and the question state. The constructor fills the sheets through createPages and then calls
// place, which runs FormCreate. The pages must exist by then, because FormCreate checks the
// pictures they have added. The global pointer follows the window's lifetime.
TLesson1* Lesson1 = nullptr;

TLesson1::TLesson1(QMdiArea* area)
    : LessonFrame(QStringLiteral("Lesson1"), QStringLiteral("第１課"), content::Lesson1Sheets)
{
    createPages();
    Lesson1 = this;
    place(area);
}

TLesson1::~TLesson1()
{
    // Cleared only while it still points here, so destroying one window cannot drop the pointer to
    // another.
    if (Lesson1 == this)
        Lesson1 = nullptr;
}

void TLesson1::createPages()
{
    // Each family owns its controls and handlers; the quizzes come after the
    // demonstrations, whose pages they share and whose buttons they order.
    using content::lesson1Pages;
    new pages::DemonstrationPages(*this, lesson1Pages(content::DemonstrationPages));
    // Must stay after the demonstration pages, since it works on buttons they have made.
    new pages::QuizPages(*this, lesson1Pages(content::ListeningQuizzes));
    new pages::WordPages(*this, lesson1Pages(content::WordPages));
    new pages::ChartPages(*this, lesson1Pages(content::Lesson1Charts));
    new pages::NamesPage(*this, lesson1Pages(content::NamesExercise));
    new pages::SimilarRowsPage(*this, lesson1Pages(content::SimilarWordsExercise));
    pages::CardsPage::makePages(*this, lesson1Pages(content::VocabularyDeck));
}

} // namespace lesson
