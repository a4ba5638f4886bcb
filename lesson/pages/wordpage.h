// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QObject>

class QLabel;
class QToolButton;

namespace lesson {
class QuestionState;
class TLesson1;
} // namespace lesson

namespace toolkit {
class PaintBox;
}

// The columns of the word pages: X(paint box, page, column), indexing
// lesson::content::WordPages and its columns.
// clang-format off
#define HANMIRE_WORD_COLUMNS(X) \
    X(PaintBox11, 0, 0) X(PaintBox12, 0, 1) X(PaintBox8, 1, 0) X(PaintBox9, 1, 1) \
    X(PaintBox10, 1, 2) X(PaintBox5, 2, 0) X(PaintBox6, 2, 1) X(PaintBox7, 2, 2) \
    X(PaintBox2, 3, 0) X(PaintBox3, 3, 1) X(PaintBox4, 3, 2) X(PaintBox1, 4, 0) \
    X(PaintBox13, 4, 1) X(PaintBox14, 4, 2)

// The word buttons: X(name, page, column, row), row from the top of the column.
#define HANMIRE_WORD_BUTTONS(X) \
    X(SpeedButton1, 0, 0, 0) X(SpeedButton2, 0, 0, 1) X(SpeedButton3, 0, 0, 2) \
    X(SpeedButton4, 0, 0, 3) X(SpeedButton5, 0, 0, 4) X(SpeedButton6, 0, 0, 5) \
    X(SpeedButton7, 0, 1, 0) X(SpeedButton8, 0, 1, 1) X(SpeedButton9, 0, 1, 2) \
    X(SpeedButton10, 0, 1, 3) X(SpeedButton11, 0, 1, 4) X(SpeedButton12, 1, 0, 0) \
    X(SpeedButton13, 1, 0, 1) X(SpeedButton14, 1, 0, 2) X(SpeedButton15, 1, 0, 3) \
    X(SpeedButton16, 1, 0, 4) X(SpeedButton17, 1, 0, 5) X(SpeedButton18, 1, 1, 0) \
    X(SpeedButton19, 1, 1, 1) X(SpeedButton20, 1, 1, 2) X(SpeedButton21, 1, 1, 3) \
    X(SpeedButton22, 1, 1, 4) X(SpeedButton23, 1, 1, 5) X(SpeedButton24, 1, 2, 0) \
    X(SpeedButton25, 1, 2, 1) X(SpeedButton26, 1, 2, 2) X(SpeedButton27, 1, 2, 3) \
    X(SpeedButton28, 1, 2, 4) X(SpeedButton29, 1, 2, 5) X(SpeedButton30, 2, 0, 0) \
    X(SpeedButton31, 2, 0, 1) X(SpeedButton32, 2, 0, 2) X(SpeedButton33, 2, 0, 3) \
    X(SpeedButton34, 2, 0, 4) X(SpeedButton35, 2, 0, 5) X(SpeedButton36, 2, 0, 6) \
    X(SpeedButton37, 2, 0, 7) X(SpeedButton38, 2, 0, 8) X(SpeedButton39, 2, 0, 9) \
    X(SpeedButton40, 2, 1, 0) X(SpeedButton41, 2, 1, 1) X(SpeedButton42, 2, 1, 2) \
    X(SpeedButton43, 2, 1, 3) X(SpeedButton44, 2, 1, 4) X(SpeedButton45, 2, 1, 5) \
    X(SpeedButton46, 2, 1, 6) X(SpeedButton47, 2, 1, 7) X(SpeedButton48, 2, 1, 8) \
    X(SpeedButton49, 2, 1, 9) X(SpeedButton50, 2, 2, 0) X(SpeedButton51, 2, 2, 1) \
    X(SpeedButton52, 2, 2, 2) X(SpeedButton53, 2, 2, 3) X(SpeedButton54, 2, 2, 4) \
    X(SpeedButton55, 2, 2, 5) X(SpeedButton56, 2, 2, 6) X(SpeedButton57, 2, 2, 7) \
    X(SpeedButton58, 2, 2, 8) X(SpeedButton59, 3, 0, 0) X(SpeedButton60, 3, 0, 1) \
    X(SpeedButton61, 3, 0, 2) X(SpeedButton62, 3, 0, 3) X(SpeedButton63, 3, 0, 4) \
    X(SpeedButton64, 3, 0, 5) X(SpeedButton65, 3, 0, 6) X(SpeedButton66, 3, 0, 7) \
    X(SpeedButton67, 3, 0, 8) X(SpeedButton68, 3, 1, 0) X(SpeedButton69, 3, 1, 1) \
    X(SpeedButton70, 3, 1, 2) X(SpeedButton71, 3, 1, 3) X(SpeedButton72, 3, 1, 4) \
    X(SpeedButton73, 3, 1, 5) X(SpeedButton74, 3, 1, 6) X(SpeedButton75, 3, 1, 7) \
    X(SpeedButton76, 3, 1, 8) X(SpeedButton77, 3, 2, 0) X(SpeedButton78, 3, 2, 1) \
    X(SpeedButton79, 3, 2, 2) X(SpeedButton80, 3, 2, 3) X(SpeedButton81, 3, 2, 4) \
    X(SpeedButton82, 3, 2, 5) X(SpeedButton83, 3, 2, 6) X(SpeedButton84, 3, 2, 7) \
    X(SpeedButton85, 3, 2, 8) X(SpeedButton86, 4, 0, 0) X(SpeedButton87, 4, 0, 1) \
    X(SpeedButton88, 4, 0, 2) X(SpeedButton89, 4, 0, 3) X(SpeedButton90, 4, 0, 4) \
    X(SpeedButton91, 4, 0, 5) X(SpeedButton92, 4, 0, 6) X(SpeedButton93, 4, 0, 7) \
    X(SpeedButton94, 4, 0, 8) X(SpeedButton95, 4, 1, 0) X(SpeedButton96, 4, 1, 1) \
    X(SpeedButton97, 4, 1, 2) X(SpeedButton98, 4, 1, 3) X(SpeedButton99, 4, 1, 4) \
    X(SpeedButton100, 4, 1, 5) X(SpeedButton101, 4, 1, 6) X(SpeedButton102, 4, 1, 7) \
    X(SpeedButton103, 4, 1, 8) X(SpeedButton104, 4, 2, 0) X(SpeedButton105, 4, 2, 1) \
    X(SpeedButton106, 4, 2, 2) X(SpeedButton107, 4, 2, 3) X(SpeedButton108, 4, 2, 4) \
    X(SpeedButton109, 4, 2, 5) X(SpeedButton110, 4, 2, 6) X(SpeedButton111, 4, 2, 7) \
    X(SpeedButton112, 4, 2, 8)
// clang-format on

namespace lesson::pages {

// The five word pages: columns of words drawn in Hangul in black on paint
// boxes, each word under a flat, transparent button captioned with its gloss
// that plays the word's recording.
class WordPages : public QObject
{
    Q_OBJECT

public:
    explicit WordPages(TLesson1& window);

#define HANMIRE_DECLARE_COLUMN(name, page, column)                                                 \
    toolkit::PaintBox* name = nullptr;                                                             \
    void name##Paint();
#define HANMIRE_DECLARE_WORD(name, page, column, row)                                              \
    QToolButton* name = nullptr;                                                                   \
    void name##Click();
    HANMIRE_WORD_COLUMNS(HANMIRE_DECLARE_COLUMN)
    HANMIRE_WORD_BUTTONS(HANMIRE_DECLARE_WORD)
#undef HANMIRE_DECLARE_COLUMN
#undef HANMIRE_DECLARE_WORD

    QLabel* Label1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;

private:
    // Sets the drawing cursor to the column's first line and draws its words
    // one line apart, whatever other drawing left in the cursor.
    void paintColumn(toolkit::PaintBox& box, int page, int column);
    void playWord(int page, int column, int row);

    QuestionState& m_questions;
};

} // namespace lesson::pages
