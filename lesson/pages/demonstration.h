// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// The letter demonstrations of 単母音字 and the four consonant pages.
class DemonstrationPages : public QObject
{
    Q_OBJECT

public:
    explicit DemonstrationPages(TLesson1& window);
};

} // namespace lesson::pages
