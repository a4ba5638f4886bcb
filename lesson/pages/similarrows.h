// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// 練習１－１１: rows of similar words and their speaker buttons.
class SimilarRowsPage : public QObject
{
    Q_OBJECT

public:
    explicit SimilarRowsPage(TLesson1& window);
};

} // namespace lesson::pages
