// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"

#include <QObject>

#include <cstddef>

class QWidget;

namespace lesson::content {
struct SimilarRow;
struct SimilarRowsTable;
} // namespace lesson::content

namespace toolkit {
class PaintBox;
}

namespace lesson::pages {

class PageHost;

// 練習１－１１: rows of similar words, always drawn, with their meanings beside
// them; a row's speaker button plays the row's recordings left to right,
// 700 ms apart.
class SimilarRowsPage : public QObject
{
    Q_OBJECT

public:
    SimilarRowsPage(PageHost& host, const content::SheetPages<content::SimilarRowsTable>& pages);

private:
    void addPage(QWidget& page, const content::SimilarRowsTable& table);
    static void drawColumn(
        toolkit::PaintBox& box, const content::SimilarRowsTable& table, std::size_t column);
    void playRow(const content::SimilarRow& row);

    PageHost& m_host;
};

} // namespace lesson::pages
