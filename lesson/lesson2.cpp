// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson2.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/pages/lesson2/charts.h"
#include "lesson/pages/lesson2/finals.h"
#include "lesson/pages/lesson2/letterpages.h"
#include "lesson/pages/lesson2/listeningquiz.h"
#include "lesson/pages/lesson2/soundchanges.h"
#include "lesson/pages/lesson2/streetcards.h"
#include "lesson/pages/lesson2/wordlists.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

namespace lesson {

namespace {

// The sheets of a family that has N pages; another number is a fault of the
// tables.
template <std::size_t N> std::array<const char*, N> sheetsOf(const std::vector<const char*>& named)
{
    if (named.size() != N)
        throw std::logic_error("a family of 第２課 with another number of pages");
    std::array<const char*, N> sheets {};
    std::copy(named.begin(), named.end(), sheets.begin());
    return sheets;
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
    // in tab order.
    using content::lesson2::Family;
    std::map<Family, std::vector<const char*>> sheets;
    const std::vector<content::Sheet> names = content::lesson2Sheets();
    for (std::size_t i = 0; i < content::lesson2::Pages.size(); ++i)
        sheets[content::lesson2::Pages[i].family].push_back(names.at(i).name);
    new pages::lesson2::LetterPages(*this, sheetsOf<3>(sheets[Family::Demonstration]));
    new pages::lesson2::FinalsPage(*this, sheetsOf<1>(sheets[Family::Finals])[0]);
    new pages::lesson2::SoundChangesPage(*this, sheetsOf<1>(sheets[Family::SoundChanges])[0]);
    new pages::lesson2::WordListPages(*this, sheetsOf<3>(sheets[Family::Words]));
    new pages::lesson2::CellChartPages(*this, sheetsOf<2>(sheets[Family::Chart]));
    new pages::lesson2::ListeningQuizPages(*this, sheetsOf<3>(sheets[Family::Quiz]));
    new pages::lesson2::StreetCardsPage(*this, sheetsOf<1>(sheets[Family::Cards])[0]);
}

} // namespace lesson
