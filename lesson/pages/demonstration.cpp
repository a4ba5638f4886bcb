// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/demonstration.h"

#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"

namespace lesson::pages {

DemonstrationPages::DemonstrationPages(TLesson1& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("DemonstrationPages"));
}

} // namespace lesson::pages
