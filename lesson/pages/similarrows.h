// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

#include <cstddef>

namespace lesson::content {
struct SimilarRow;
}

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
    explicit SimilarRowsPage(PageHost& host);

private:
    static void drawColumn(toolkit::PaintBox& box, std::size_t column);
    void playRow(const content::SimilarRow& row);

    PageHost& m_host;
};

} // namespace lesson::pages
