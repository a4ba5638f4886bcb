// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// 練習１－10: Japanese names drawn in Hangul beside their buttons.
class NamesPage : public QObject
{
    Q_OBJECT

public:
    explicit NamesPage(TLesson1& window);
};

} // namespace lesson::pages
