// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/chart.h"

#include "hangul/codedtext.h"
#include "lesson/content/syllablechart.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lesson::pages {

namespace {

struct ChartBox
{
    toolkit::PaintBox* ChartPages::*member;
    const char* name;
    const char* sheet;
    QRect geometry;
};

const std::array<ChartBox, 2> ChartBoxes = { {
    { &ChartPages::PaintBox15, "PaintBox15", "TabSheet13", QRect(72, 6, 385, 283) },
    { &ChartPages::PaintBox16, "PaintBox16", "TabSheet14", QRect(64, 6, 401, 281) },
} };

constexpr std::uint32_t CellPauseMs = 700;

} // namespace

ChartPages::ChartPages(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
{
    setObjectName(QStringLiteral("ChartPages"));
    for (const ChartBox& box : ChartBoxes)
        this->*box.member = makePaintBox(sheet(window, box.sheet), box.name, box.geometry);

    std::vector<QWidget*> order;
    const auto connectRow = [&](toolkit::PictureButton* button, std::size_t row, auto handler) {
        const content::ChartRow& entry = content::ChartRows.at(row);
        if (button->objectName() != QLatin1String(entry.button))
            throw std::logic_error("chart row buttons out of step with their table");
        button->setToolTip(QStringLiteral("文字と発音が示されます"));
        button->setAccessibleName(hangulText(std::string(1, entry.leadCode)));
        onClick(button, handler);
        order.push_back(button);
    };
#define HANMIRE_CHART_CONNECT(button, row)                                                         \
    connectRow(&control<toolkit::PictureButton>(window, #button), row, [this] { button##Click(); });
    HANMIRE_CHART_ROW_BUTTONS(HANMIRE_CHART_CONNECT)
#undef HANMIRE_CHART_CONNECT
    // Each page's seven row buttons, top to bottom.
    setTabChain(std::vector<QWidget*>(order.begin(), order.begin() + 7));
    setTabChain(std::vector<QWidget*>(order.begin() + 7, order.end()));
}

#define HANMIRE_CHART_ROW_HANDLER(button, row)                                                     \
    void ChartPages::button##Click()                                                               \
    {                                                                                              \
        buildRow(content::ChartRows[row]);                                                         \
    }
HANMIRE_CHART_ROW_BUTTONS(HANMIRE_CHART_ROW_HANDLER)
#undef HANMIRE_CHART_ROW_HANDLER

void ChartPages::buildRow(const content::ChartRow& row)
{
    toolkit::PaintBox& box = control<toolkit::PaintBox>(*parent(), row.paintBox);
    m_questions.expose(
        ExposureKind::ChartRow, hangulText(std::string(1, row.leadCode)).toStdString());
    for (std::size_t c = 0; c < content::ChartColumns.size(); ++c) {
        const content::ChartColumn& column = content::ChartColumns[c];
        const std::string cell = content::chartCell(row, column);
        // Both coordinates every time: a handler that ran inside the last wait
        // may have moved the shared cursor to another line.
        hangul::DrawX = column.drawX;
        hangul::DrawY = row.drawY;
        drawCodedNow(box, cell, hangul::clGreen);
        const QString syllable = hangulText(cell);
        announce(row, c, syllable);
        m_questions.expose(ExposureKind::ChartCell, syllable.toStdString());
        // A recording that cannot be opened ends the row here, its cell green.
        PlaySoundFile(content::chartRecording(row, column));
        hangul::DrawX = column.drawX;
        hangul::DrawY = row.drawY;
        drawCodedNow(box, cell, hangul::clBlue);
        if (c + 1 < content::ChartColumns.size())
            WaitMs(CellPauseMs);
    }
}

void ChartPages::announce(const content::ChartRow& row, std::size_t column, const QString& syllable)
{
    toolkit::PaintBox& box = control<toolkit::PaintBox>(*parent(), row.paintBox);
    ShownLines& lines = m_shown[&box];
    lines[row.drawY][column] = syllable;
    QStringList text;
    for (const auto& [drawY, cells] : lines) {
        QStringList shown;
        for (const QString& cell : cells) {
            if (!cell.isEmpty())
                shown << cell;
        }
        text << shown.join(QLatin1Char(' '));
    }
    setShownText(box, text.join(QLatin1Char('\n')));
}

} // namespace lesson::pages
