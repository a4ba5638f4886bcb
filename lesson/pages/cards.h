// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// 練習１－１３: the vocabulary cards.
class CardsPage : public QObject
{
    Q_OBJECT

public:
    explicit CardsPage(TLesson1& window);
};

} // namespace lesson::pages
