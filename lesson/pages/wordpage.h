// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// The five word pages: columns of words drawn in Hangul under gloss buttons.
class WordPages : public QObject
{
    Q_OBJECT

public:
    explicit WordPages(TLesson1& window);
};

} // namespace lesson::pages
