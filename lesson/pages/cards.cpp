// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/cards.h"

#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"

namespace lesson::pages {

CardsPage::CardsPage(TLesson1& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("CardsPage"));
}

} // namespace lesson::pages
