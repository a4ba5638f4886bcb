// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/syllablechart.h"
#include "lesson/pages/chart.h"
#include "toolkit/eventpump.h"
#include "toolkit/picturebutton.h"

#include <QEvent>
#include <QPushButton>

namespace {

using lesson::content::Chart;
using lesson::content::ChartRow;
using namespace pagestest;

// Both halves share their columns.
const Chart& FirstChart = lesson::content::Lesson1Charts[0].chart;
const Chart& SecondChart = lesson::content::Lesson1Charts[1].chart;

constexpr const char* FirstHalf = "TabSheet13";
constexpr const char* SecondHalf = "TabSheet14";

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class ChartPagesTest : public PagesTest
{
protected:
    toolkit::PaintBox& box(const char* name) { return *control<toolkit::PaintBox>(name); }
    void press(const char* button) { control<QPushButton>(button)->click(); }

    // Cells first to last - 1 of a row, in one colour.
    static void addCells(Expected& expected, const ChartRow& row, std::size_t first,
        std::size_t last, hangul::Colour colour)
    {
        for (std::size_t c = first; c < last; ++c) {
            expected.texts.push_back({ FirstChart.columns[c].drawX, row.drawY,
                lesson::content::chartCell(FirstChart, row, c).coded, colour });
        }
    }
    static Expected blueRows(std::initializer_list<const ChartRow*> rows)
    {
        Expected expected;
        for (const ChartRow* row : rows)
            addCells(expected, *row, 0, FirstChart.columns.size(), hangul::clBlue);
        return expected;
    }
};

TEST_F(ChartPagesTest, RowBuildsCellByCellGreenWhileItsRecordingStartsThenBlue)
{
    showPage(FirstHalf);
    toolkit::PaintBox& chart = box("PaintBox15");
    const ChartRow& g = FirstChart.rows[0];
    PaintCounter counter(&chart);
    int paintsBefore = 0;
    // What is on the canvas, and whether it reached the screen, as each recording opens.
    std::vector<std::string> problems;
    onOpen = [&](const std::string& path) {
        const std::size_t c = opens.size() - 1;
        Expected sofar;
        addCells(sofar, g, 0, c, hangul::clBlue);
        addCells(sofar, g, c, c + 1, hangul::clGreen);
        if (!drawsExactly(chart, sofar))
            problems.push_back(path + ": " + drawsExactly(chart, sofar).message());
        if (counter.paints == paintsBefore)
            problems.push_back(path + ": the green cell was not painted on screen");
        paintsBefore = counter.paints;
    };
    const std::uint64_t start = now();
    press("BitBtn105");

    EXPECT_EQ(problems, Log {});
    EXPECT_TRUE(drawsExactly(chart, blueRows({ &g })));
    showPage(SecondHalf);
    EXPECT_TRUE(drawsExactly(box("PaintBox16"), {}));
    const Log paths = opened();
    EXPECT_EQ(paths,
        (Log { "Sounds\\ga.wav", "Sounds\\gae.wav", "Sounds\\geo.wav", "Sounds\\ge.wav",
            "Sounds\\go.wav", "Sounds\\gu.wav", "Sounds\\geu.wav", "Sounds\\gi.wav" }));
    EXPECT_TRUE(allSpeechInManifest(paths));
    // A wait of just over 700 ms between cells, none before the first or after the last.
    EXPECT_EQ(opens.front().at, start);
    for (std::size_t c = 1; c < opens.size(); ++c) {
        const std::uint64_t gap = opens[c].at - opens[c - 1].at;
        EXPECT_GT(gap, 700u) << c;
        EXPECT_LT(gap, 710u) << c;
    }
    EXPECT_EQ(now(), opens.back().at);
    EXPECT_EQ(chart.accessibleName(), QStringLiteral("가 개 거 게 고 구 그 기"));
    EXPECT_TRUE(errorBoxes.isEmpty());

    // Pressed again, the row is drawn over itself: nothing shifts or doubles.
    onOpen = nullptr;
    press("BitBtn105");
    EXPECT_TRUE(drawsExactly(chart, blueRows({ &g })));
}

TEST_F(ChartPagesTest, RowPressedDuringAWaitRunsToItsEndThenTheFirstGoesOnOnItsOwnLine)
{
    showPage(FirstHalf);
    const ChartRow& g = FirstChart.rows[0];
    const ChartRow& b = FirstChart.rows[5];
    onOpen = [&](const std::string& path) {
        if (path == "Sounds\\geo.wav")
            QTimer::singleShot(0, [this] { press("BitBtn110"); });
    };
    press("BitBtn105");

    const Log paths = opened();
    EXPECT_EQ(paths,
        (Log { "Sounds\\ga.wav", "Sounds\\gae.wav", "Sounds\\geo.wav", "Sounds\\ba.wav",
            "Sounds\\bae.wav", "Sounds\\beo.wav", "Sounds\\be.wav", "Sounds\\bo.wav",
            "Sounds\\bu.wav", "Sounds\\beu.wav", "Sounds\\bi.wav", "Sounds\\ge.wav",
            "Sounds\\go.wav", "Sounds\\gu.wav", "Sounds\\geu.wav", "Sounds\\gi.wav" }));
    EXPECT_TRUE(drawsExactly(box("PaintBox15"), blueRows({ &g, &b })));
    EXPECT_EQ(box("PaintBox15").accessibleName(),
        QStringLiteral("가 개 거 게 고 구 그 기\n바 배 버 베 보 부 브 비"));
}

// Whatever other drawing leaves in the shared drawing cursor while a row
// waits between its cells, the row's cells stay in their places, and the row
// leaves the cursor as it found it.
TEST_F(ChartPagesTest, RowKeepsItsPlaceWhateverMovesTheSharedCursorDuringItsWaits)
{
    showPage(FirstHalf);
    onOpen = [](const std::string&) {
        hangul::DrawX = 300;
        hangul::DrawY = 250;
    };
    hangul::DrawX = 7;
    hangul::DrawY = 9;
    press("BitBtn110");
    EXPECT_EQ(hangul::DrawX, 300) << "the row drew through the shared cursor";
    EXPECT_EQ(hangul::DrawY, 250);
    EXPECT_TRUE(drawsExactly(box("PaintBox15"), blueRows({ &FirstChart.rows[5] })));
}

// Twenty rows pressed quickly, each during the wait after the last one's first
// cell, then the learner quits: every row still runs to its end, drawn in
// full, but no wait sleeps and no recording opens after the quit, so the
// program does not talk on for minutes after its windows are gone.
TEST_F(ChartPagesTest, QuitWithTwentyRowsQueuedEndsEveryRowAtOnceAndSilently)
{
    showPage(FirstHalf);
    constexpr std::size_t Rows = 20;
    constexpr std::size_t RowsOnPage = 7;
    std::size_t pressed = 1;
    std::uint64_t quitAt = 0;
    onOpen = [&](const std::string&) {
        if (pressed < Rows) {
            const char* next = FirstChart.rows[pressed++ % RowsOnPage].button.name;
            QTimer::singleShot(0, [this, next] { press(next); });
        } else if (quitAt == 0) {
            QTimer::singleShot(0, [&] {
                quitAt = now();
                toolkit::requestQuit();
            });
        }
    };
    press(FirstChart.rows[0].button.name);

    ASSERT_NE(quitAt, 0u) << "the quit never came";
    EXPECT_EQ(now(), quitAt) << "a wait went on after the quit";
    EXPECT_EQ(opens.size(), Rows) << "recordings opened after the quit";
    EXPECT_EQ(playerLog->back(), "play");
    Expected all;
    for (std::size_t r = 0; r < RowsOnPage; ++r)
        addCells(all, FirstChart.rows[r], 0, FirstChart.columns.size(), hangul::clBlue);
    EXPECT_TRUE(drawsExactly(box("PaintBox15"), all));
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(ChartPagesTest, MissingRecordingStopsTheRowAtAGreenCellAndTheWindowGoesOn)
{
    showPage(FirstHalf);
    usePlayer({ "Sounds\\neo.wav" });
    press("BitBtn106");

    const ChartRow& n = FirstChart.rows[1];
    Expected stopped;
    addCells(stopped, n, 0, 2, hangul::clBlue);
    addCells(stopped, n, 2, 3, hangul::clGreen);
    EXPECT_TRUE(drawsExactly(box("PaintBox15"), stopped));
    EXPECT_EQ(*playerLog,
        (Log { "open Sounds\\na.wav", "play", "close", "open Sounds\\nae.wav", "play", "close",
            "open Sounds\\neo.wav" }));
    ASSERT_EQ(errorBoxes.size(), 1);

    // The next press starts the row from its first cell, on the other page too.
    showPage(SecondHalf);
    press("BitBtn118");
    EXPECT_EQ(opens.back().path, "Sounds\\hi.wav");
    EXPECT_TRUE(drawsExactly(box("PaintBox16"), blueRows({ &SecondChart.rows[6] })));
    EXPECT_EQ(errorBoxes.size(), 1);
}

TEST_F(ChartPagesTest, RowButtonsReadAsTheirConsonantAndTabFromTopToBottom)
{
    const std::vector<std::pair<const char*, const char*>> named = {
        { "BitBtn105", "ㄱ" },
        { "BitBtn111", "ㅅ" },
        { "BitBtn112", "ㅇ" },
        { "BitBtn118", "ㅎ" },
    };
    for (const auto& [button, consonant] : named) {
        EXPECT_EQ(control<QPushButton>(button)->accessibleName(), QString::fromUtf8(consonant));
        EXPECT_EQ(
            control<QPushButton>(button)->toolTip(), QStringLiteral("文字と発音が示されます"));
    }
    EXPECT_EQ(nextTabStop(control<QPushButton>("BitBtn105")), control<QPushButton>("BitBtn106"));
    EXPECT_EQ(nextTabStop(control<QPushButton>("BitBtn112")), control<QPushButton>("BitBtn113"));
}

} // namespace
