// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson2.h"

#include "lesson/content/lessonsheets.h"

namespace lesson {

TLesson2::TLesson2(QMdiArea* area)
    : LessonFrame(QStringLiteral("Lesson2"), QStringLiteral("第２課"), content::lesson2Sheets())
{
    createPages();
    place(area);
}

void TLesson2::createPages()
{
    // Each family owns its controls and handlers.
    // l2pages: new pages::lesson2::FinalsPage(*this);
    // l2pages: new pages::lesson2::SoundChangesPage(*this);
    // l2pages: new pages::lesson2::WordListPages(*this);
    // l2pages: new pages::lesson2::ChartPages(*this);
}

} // namespace lesson
