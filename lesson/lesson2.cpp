// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson2.h"

#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/chart.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/lesson2/finals.h"
#include "lesson/pages/lesson2/soundchanges.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/wordpage.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace lesson {

namespace {

// The sheet of a family of one page; another number is a fault of the tables.
const char* onlySheet(const std::vector<const char*>& named)
{
    if (named.size() != 1)
        throw std::logic_error("a family of 第２課 of one page with another number of pages");
    return named.front();
}

} // namespace

TLesson2::TLesson2(QMdiArea* area)
    : LessonFrame(QStringLiteral("Lesson2"), QStringLiteral("第２課"), content::lesson2Sheets())
{
    createPages();
    place(area);
}

void TLesson2::createPages()
{
    // Each family owns its controls and handlers, on the sheets of its pages
    // in tab order; a family of several pages finds their tables in the
    // pages' rows.
    using content::lesson2::Family;
    std::map<Family, std::vector<const char*>> sheets;
    const std::vector<content::Sheet> names = content::lesson2Sheets();
    for (std::size_t i = 0; i < content::lesson2::Pages.size(); ++i)
        sheets[content::lesson2::Pages[i].family].push_back(names.at(i).name);
    new pages::DemonstrationPages(*this, sheets[Family::Demonstration]);
    new pages::lesson2::FinalsPage(*this, onlySheet(sheets[Family::Finals]));
    new pages::lesson2::SoundChangesPage(*this, onlySheet(sheets[Family::SoundChanges]));
    new pages::WordPages(*this, sheets[Family::Words]);
    new pages::ChartPages(*this, content::lesson2::chartPages(sheets[Family::Chart]));
    new pages::QuizPages(*this, pages::lesson2Quizzes(sheets[Family::Quiz]));
    for (const auto& [name, deck, page] : content::lesson2::tablesOf<content::CardDeck>())
        new pages::CardsPage(*this, deck, onlySheet(sheets[Family::Cards]), &page);
}

} // namespace lesson
