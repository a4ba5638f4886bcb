// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

namespace lesson {
class TLesson1;
}

namespace lesson::pages {

// 反切表（前半） and 反切表（後半）: the syllable chart built row by row.
class ChartPages : public QObject
{
    Q_OBJECT

public:
    explicit ChartPages(TLesson1& window);
};

} // namespace lesson::pages
