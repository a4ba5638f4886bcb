// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/chart.h"

#include "lesson/content/syllablechart.h"
#include "lesson/helpers.h"
#include "lesson/pages/chartrow.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lesson::pages {

ChartPages::ChartPages(PageHost& host)
    : QObject(&host.sheet(content::ChartBoxes.front().sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("ChartPages"));
    for (const content::ChartBox& chart : content::ChartBoxes) {
        QWidget& sheet = host.sheet(chart.sheet);
        toolkit::PaintBox* box = makePaintBox(sheet, chart.paintBox);
        m_boards.try_emplace(chart.paintBox.name, Board { box, ShownText(*box) });

        // The page's row buttons, top to bottom in the keyboard order.
        std::vector<QWidget*> order;
        for (const content::ChartRow& row : content::ChartRows) {
            if (std::string_view(row.paintBox) != chart.paintBox.name)
                continue;
            toolkit::PictureButton* button = makePictureButton(sheet, row.button);
            host.addPicture(*button, row.picture);
            button->setAccessibleName(hangulText(std::string(1, row.leadCode)));
            Board& board = m_boards.at(row.paintBox);
            onClick(button, [this, &row, &board] { buildRow(row, board); });
            order.push_back(button);
        }
        setTabChain(order);
    }
}

void ChartPages::buildRow(const content::ChartRow& row, Board& board)
{
    std::vector<ChartCell> cells;
    for (const content::ChartColumn& column : content::ChartColumns) {
        std::string coded = content::chartCell(row, column);
        std::string syllable = hangulText(coded).toStdString();
        cells.push_back({ { column.drawX, row.drawY }, std::move(coded), std::move(syllable),
            content::chartRecording(row, column) });
    }
    playChartRow(m_host, *board.box, board.shown,
        hangulText(std::string(1, row.leadCode)).toStdString(), cells);
}

} // namespace lesson::pages
