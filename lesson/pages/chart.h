// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <map>

namespace lesson {
class QuestionState;
class TLesson1;
} // namespace lesson

namespace lesson::content {
struct ChartRow;
}

namespace toolkit {
class PaintBox;
}

// The row buttons of the chart pages, each with its row of content::ChartRows.
// clang-format off
#define HANMIRE_CHART_ROW_BUTTONS(X) \
    X(BitBtn105, 0) X(BitBtn106, 1) X(BitBtn107, 2) X(BitBtn108, 3) X(BitBtn109, 4) \
    X(BitBtn110, 5) X(BitBtn111, 6) X(BitBtn112, 7) X(BitBtn113, 8) X(BitBtn114, 9) \
    X(BitBtn115, 10) X(BitBtn116, 11) X(BitBtn117, 12) X(BitBtn118, 13)
// clang-format on

namespace lesson::pages {

// 反切表（前半） and 反切表（後半）: the syllable chart built row by row. A row
// button draws its row cell by cell, each cell green while its recording is
// opened and started, then blue, 700 ms apart. What is drawn stays on the
// paint box; pressing a row again redraws it in place.
class ChartPages : public QObject
{
    Q_OBJECT

public:
    explicit ChartPages(TLesson1& window);

    toolkit::PaintBox* PaintBox15 = nullptr;
    toolkit::PaintBox* PaintBox16 = nullptr;

#define HANMIRE_CHART_ROW_HANDLER(button, row) void button##Click();
    HANMIRE_CHART_ROW_BUTTONS(HANMIRE_CHART_ROW_HANDLER)
#undef HANMIRE_CHART_ROW_HANDLER

private:
    // The syllables shown on one paint box, line by line (by DrawY), so that
    // a screen reader reads the chart as far as it is built.
    using ShownLines = std::map<int, std::array<QString, 8>>;

    void buildRow(const content::ChartRow& row);
    void announce(const content::ChartRow& row, std::size_t column, const QString& syllable);

    std::map<const toolkit::PaintBox*, ShownLines> m_shown;

    QuestionState& m_questions;
};

} // namespace lesson::pages
