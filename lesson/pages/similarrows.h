// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

#include <cstddef>

class QLabel;

namespace lesson {
class QuestionState;
class TLesson1;
} // namespace lesson

namespace lesson::content {
struct SimilarRow;
}

namespace toolkit {
class PaintBox;
}

// The speaker buttons of 練習１－１１, each with its row of content::SimilarRows.
// clang-format off
#define HANMIRE_SIMILAR_ROW_BUTTONS(X) \
    X(BitBtn119, 0) X(BitBtn120, 1) X(BitBtn121, 2) X(BitBtn122, 3) X(BitBtn123, 4) \
    X(BitBtn124, 5) X(BitBtn125, 6) X(BitBtn126, 7) X(BitBtn127, 8) X(BitBtn128, 9) \
    X(BitBtn129, 10) X(BitBtn130, 11)

// The meaning labels: column 1 rows 0-11, column 2 rows 0-11, column 3 rows 0-3.
#define HANMIRE_SIMILAR_LABELS(X) \
    X(Label29) X(Label30) X(Label31) X(Label32) X(Label33) X(Label34) X(Label35) X(Label36) \
    X(Label37) X(Label38) X(Label39) X(Label40) X(Label41) X(Label42) X(Label43) X(Label44) \
    X(Label45) X(Label46) X(Label47) X(Label48) X(Label49) X(Label50) X(Label51) X(Label52) \
    X(Label53) X(Label54) X(Label55) X(Label56)
// clang-format on

namespace lesson::pages {

// 練習１－１１: rows of similar words, always drawn, with their meanings beside
// them; a row's speaker button plays the row's recordings left to right,
// 700 ms apart.
class SimilarRowsPage : public QObject
{
    Q_OBJECT

public:
    explicit SimilarRowsPage(TLesson1& window);

    toolkit::PaintBox* PaintBox20 = nullptr;
    toolkit::PaintBox* PaintBox21 = nullptr;
    toolkit::PaintBox* PaintBox22 = nullptr;

    void PaintBox20Paint();
    void PaintBox21Paint();
    void PaintBox22Paint();

#define HANMIRE_SIMILAR_LABEL_MEMBER(name) QLabel* name = nullptr;
    HANMIRE_SIMILAR_LABELS(HANMIRE_SIMILAR_LABEL_MEMBER)
#undef HANMIRE_SIMILAR_LABEL_MEMBER

#define HANMIRE_SIMILAR_ROW_HANDLER(button, row) void button##Click();
    HANMIRE_SIMILAR_ROW_BUTTONS(HANMIRE_SIMILAR_ROW_HANDLER)
#undef HANMIRE_SIMILAR_ROW_HANDLER

private:
    void drawColumn(toolkit::PaintBox& box, std::size_t column);
    void playRow(const content::SimilarRow& row);

    QuestionState& m_questions;
};

} // namespace lesson::pages
