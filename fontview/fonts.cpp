// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fontview/fonts.h"

#include "hangul/codedtext.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <array>
#include <utility>

namespace fontview {

namespace {

// Upper end of page two. ChartRow indexes the code table without a bounds check, so this must not
// exceed the number of initials in it.
constexpr int LastInitial = 19;
// Ten rows start at y = 0, 30, ... 270, which all fall inside the 289-pixel drawing area.
constexpr int RowStep = 30;
const QString NextPageCaption = QStringLiteral("次の文字");

} // namespace

// Indices are 1-based, hence the - 1 on both tables; a range with lastVowel below firstVowel gives
// an empty row. The blank does more than space the syllables: DrawHangulText tests the byte two
// places after an initial for a final, so without it the next syllable's initial could be drawn as
// this one's final.
std::string ChartRow(int initial, int firstVowel, int lastVowel)
{
    std::string row;
    for (int v = firstVowel; v <= lastVowel; ++v) {
        if (v != firstVowel)
            row += ' ';
        row += hangul::InitialCodes[initial - 1];
        row += hangul::VowelCodes[v - 1];
    }
    return row;
}

TFonts::TFonts(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Fonts"));
    setWindowTitle(QStringLiteral("ハングルフォントの表示"));
    setFont(toolkit::formFont());
    toolkit::setBackground(this, hangul::clNavy);

    // Created in the window's declared order: Button1, Button2, Label1,
    // PaintBox1, Button3, Button4.
    Button1 = toolkit::makeButton(
        this, { "Button1", { 8, 48, 75, 25 }, QString::fromUtf8(Charts[0].caption) });
    Button2 = toolkit::makeButton(this, { "Button2", { 8, 256, 75, 25 }, QStringLiteral("終了") });
    Label1 = toolkit::makeLabel(this,
        { "Label1", { 128, 8, 264, 16 }, QStringLiteral("＜ハングルのフォントを表示します＞"), 16,
            true, hangul::clYellow });
    PaintBox1 = new toolkit::PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(120, 48, 393, 289);
    // Until the first chart the box shows the window's navy, as a transparent
    // box over the window would.
    PaintBox1->setBackgroundColour(hangul::clNavy);
    Button3 = toolkit::makeButton(
        this, { "Button3", { 8, 88, 75, 25 }, QString::fromUtf8(Charts[1].caption) });
    Button4 = toolkit::makeButton(
        this, { "Button4", { 8, 128, 75, 25 }, QString::fromUtf8(Charts[2].caption) });

    // Focus follows the button numbers, not the layout: Button2 comes second although it sits
    // lowest in the column.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);

    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, toolkit::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, toolkit::guarded([this] { Button4Click(); }));
}

void TFonts::Button2Click()
{
    emit quitRequested();
}

void TFonts::Button1Click()
{
    chartButtonClick(0);
}

void TFonts::FormShow()
{
    m_pages.fill(0);
    for (int chart = 0; chart < static_cast<int>(Charts.size()); ++chart)
        chartButton(chart)->setText(QString::fromUtf8(Charts[chart].caption));
    PaintBox1->clear(hangul::clNavy);
}

void TFonts::Button3Click()
{
    chartButtonClick(1);
}

void TFonts::Button4Click()
{
    chartButtonClick(2);
}

void TFonts::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A child window minimised inside the main window hides its contents and
    // shows them again when brought back; that is no new show, and starting
    // the charts over there would leave the learner on a page the next click
    // merely redraws.
    if (event->spontaneous())
        return;
    // The exchange uses the flag up, so one return from minimised skips one reset and the next
    // ordinary show starts the charts over.
    if (!std::exchange(m_hiddenByMinimise, false))
        toolkit::runHandler([this] { FormShow(); });
}

void TFonts::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Recomputed at every hide that the program itself causes, so a plain close clears a flag left
    // from earlier. Without a parent it is false.
    if (!event->spontaneous())
        m_hiddenByMinimise = parentWidget() && parentWidget()->isMinimized();
}

// Maps an index into Charts to its button, skipping Button2, which quits. The index is not checked
// and must be 0 to 2; a new chart needs an entry here and a counter in m_pages as well.
QPushButton* TFonts::chartButton(int chart) const
{
    const std::array<QPushButton*, 3> buttons { Button1, Button3, Button4 };
    return buttons[chart];
}

// The counter goes 0 to 1 on the first click, which draws initials 1-10; the second click makes it
// 2, draws 11-19 and puts it back to 0, so a third click shows page one again.
void TFonts::chartButtonClick(int chart)
{
    ++m_pages[chart];
    // Leaving a chart forgets its page, so coming back to it begins at initial 1.
    for (int other = 0; other < static_cast<int>(Charts.size()); ++other) {
        if (other == chart)
            continue;
        chartButton(other)->setText(QString::fromUtf8(Charts[other].caption));
        m_pages[other] = 0;
    }

    // The drawing cursor is global and stays wherever the last text ended, so each page must set
    // it to the top left corner first.
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    const int w = PaintBox1->width();
    const int h = PaintBox1->height();
    // Pen and brush share the background colour, so the polygon over the whole box wipes the
    // previous page without leaving an outline.
    PaintBox1->SetBrushColour(hangul::clNavy);
    PaintBox1->SetPenColour(hangul::clNavy);
    const std::array<hangul::Point, 4> corners { { { 0, 0 }, { 0, h }, { w, h }, { w, 0 } } };
    PaintBox1->Polygon(corners);

    int first = 1;
    int last = PageOneLastInitial;
    if (m_pages[chart] == 1) {
        chartButton(chart)->setText(NextPageCaption);
    } else {
        first = PageOneLastInitial + 1;
        last = LastInitial;
        m_pages[chart] = 0;
    }
    const Chart& c = Charts[chart];
    for (int initial = first; initial <= last; ++initial) {
        hangul::DrawHangulText(
            *PaintBox1, ChartRow(initial, c.firstVowel, c.lastVowel), hangul::clWhite);
        // Drawing a row moves DrawX right, by 17 cells of 16 pixels (272) for nine vowels and
        // eight blanks, so x returns to 0 along with the step down.
        if (initial != last)
            hangul::NextLine(0, RowStep);
    }
}

} // namespace fontview
