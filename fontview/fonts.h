// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QPushButton;

namespace toolkit {
class PaintBox;
}

namespace fontview {

// One chart of the font display window: the syllables of every initial with
// the vowels firstVowel..lastVowel.
struct Chart
{
    const char* caption; // the chart button's own caption
    int firstVowel;
    int lastVowel;
};

// The charts in button order (Button1, Button3, Button4). Every chart takes
// two pages: initials 1-10, then 11-19. All three split 10 + 9, so that
// initial 11 of the horizontal and compound charts is not drawn at y = 300,
// below the drawing area, where nobody could see it.
inline constexpr std::array<Chart, 3> Charts { {
    { "縦長母音字", 1, 9 },
    { "横長母音字", 10, 14 },
    { "合成母音字", 15, 21 },
} };
inline constexpr int PageOneLastInitial = 10;

// The chart row of initial i (1-19): for each vowel, InitialCodes[i] and the
// vowel's byte, syllables separated by one blank. Example: ChartRow(1, 1, 9)
// is "_\xB0 _\xB1 _\xB2 _\xB3 _\xB4 _\xB5 _\xB6 _\xB7 _\xC4".
std::string ChartRow(int initial, int firstVowel, int lastVowel);

// The font display window: a child window of the main window showing the
// syllable charts white on navy.
class TFonts : public QWidget
{
    Q_OBJECT
public:
    explicit TFonts(QWidget* parent = nullptr);

    // The design size of the whole child window, frame included.
    static constexpr QSize DesignSize { 544, 375 };

    void Button2Click();
    void Button1Click();
    // Runs when the window is shown (not when it comes back from minimised):
    // every chart starts over, so the counters, the chart buttons' captions
    // and the drawing area (navy) go back to their first state together.
    void FormShow();
    void Button3Click();
    void Button4Click();

    // The page counter of a chart (0, 1), in Charts order (tests).
    int pageCounter(int chart) const { return m_pages[chart]; }

    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;
    toolkit::PaintBox* PaintBox1;
    QPushButton* Button3;
    QPushButton* Button4;

signals:
    // "終了": the main window closes, which ends the program.
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void chartButtonClick(int chart);
    QPushButton* chartButton(int chart) const;

    std::array<int, 3> m_pages {};
    bool m_hiddenByMinimise = false;
};

} // namespace fontview
