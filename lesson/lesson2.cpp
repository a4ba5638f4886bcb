// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson2.h"

#include "lesson/content/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/chart.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/lesson2/finals.h"
#include "lesson/pages/lesson2/soundchanges.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/wordpage.h"

namespace lesson {

TLesson2::TLesson2(QMdiArea* area)
    : LessonFrame(QStringLiteral("Lesson2"), QStringLiteral("第２課"), content::lesson2Sheets())
{
    createPages();
    place(area);
}

void TLesson2::createPages()
{
    // Each family owns its controls and handlers, on the sheets of its pages
    // in tab order, each page's table named in its row.
    using content::lesson2Pages;
    using namespace content::lesson2;
    new pages::DemonstrationPages(*this, lesson2Pages<content::DemonstrationPage>());
    new pages::lesson2::FinalsPage(*this, lesson2Pages<FinalTables>());
    new pages::lesson2::SoundChangesPage(*this, lesson2Pages<SoundChangeList>());
    new pages::WordPages(*this, lesson2Pages<content::WordPage>());
    new pages::ChartPages(*this, lesson2Pages<content::Chart>());
    new pages::QuizPages(*this, lesson2Pages<content::ListeningQuiz>());
    pages::CardsPage::makePages(*this, lesson2Pages<content::CardDeck>());
}

} // namespace lesson
