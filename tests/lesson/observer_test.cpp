// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lessonfakes.h"
#include "pagestest.h"

#include "lesson/content/assetnames.h"
#include "lesson/questionstate.h"

#include <QAbstractButton>

// What the learner does on the pages reaches one observer of the window, each
// item by its Unicode text.
namespace {

using namespace pagestest;

// Every report of the window as a line: "asked lesson1.lips 마",
// "judged lesson1.lips 마 right first own", "cell 가".
testsupport::FakeObserver reportLines()
{
    testsupport::FakeObserver observer;
    observer.askedLine
        = [](const lesson::QuestionAsked& q) { return "asked " + q.quiz + " " + q.item; };
    observer.judgedLine = [](const lesson::AnswerJudged& a) {
        const char* context[] = { "own", "other", "none" };
        return std::string("judged ") + a.quiz + " " + a.chosen + (a.right ? " right" : " wrong")
            + (a.first ? " first " : " again ") + context[int(a.context)];
    };
    observer.exposureLine = [](const lesson::Exposure& e) {
        const char* kinds[]
            = { "demonstration", "word", "row", "cell", "similar", "meaning", "card-sound" };
        return std::string(kinds[int(e.kind)]) + " " + e.item;
    };
    return observer;
}

class ObserverTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        lesson->questions().addObserver(&reports);
    }
    void TearDown() override
    {
        // Unregisters before the base class tears down, while lesson still points to a live window
        // and reports still exists.
        lesson->questions().removeObserver(&reports);
        PagesTest::TearDown();
    }
    void press(const char* name) { control<QAbstractButton>(name)->click(); }

    testsupport::FakeObserver reports = reportLines();
};

TEST_F(ObserverTest, QuestionsAnswersAndPlaysOfEveryKindOfPage)
{
    press("BitBtn1"); // before any question: judged against 0
    nextPick = 1; // 마
    press("Button113");
    press("BitBtn3");
    press("BitBtn2");
    press("Button11"); // the vowel quiz's first answer, against 唇音's question
    nextPick = 44;
    press("Button165");
    press("Button166");
    press("BitBtn131");
    press("SpeedButton1");
    press("BitBtn119");
    testsupport::writeBmp(slashed(lesson::content::BlankPicture));
    for (int n = 1; n <= lesson::content::StrokeFrameCount; ++n)
        testsupport::writeBmp(slashed(lesson::content::strokeFramePath("i", n).c_str()));
    press("Button6");
    EXPECT_TRUE(errorBoxes.isEmpty()) << errorBoxes.join(' ').toStdString();
    EXPECT_EQ(reports.lines,
        (std::vector<std::string> {
            "judged lesson1.lips 미 right again none",
            "asked lesson1.lips 마",
            "judged lesson1.lips 매 wrong first own",
            "judged lesson1.lips 마 right again own",
            "judged lesson1.vowels 아 wrong again other",
            "asked lesson1.cards 피아노",
            "meaning 피아노",
            "card-sound 피아노",
            "word 아이",
            "similar 저리 처리 조리",
            "demonstration ㅣ",
        }));
}

TEST_F(ObserverTest, AChartRowReportsItselfThenEachCell)
{
    press("BitBtn105");
    // One line for the row plus eight for its cells; the assertion stops the test before the
    // indexing below can run past a shorter list.
    ASSERT_EQ(reports.lines.size(), 9u);
    EXPECT_EQ(reports.lines.front(), "row ㄱ");
    EXPECT_EQ(reports.lines[1], "cell 가");
    EXPECT_EQ(reports.lines.back(), "cell 기");
}

} // namespace
