// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lessonfakes.h"

#include "lesson/questionstate.h"

#include "platform/mediaerrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The shared question judged without any window: a recording fake for the
// sound and chosen picks.
namespace {

using lesson::AnswerContext;
using lesson::QuestionKind;
using lesson::QuestionSet;
using lesson::QuestionState;

using FakeSound = testsupport::FakeSound;
using Listener = testsupport::FakeObserver;

const QuestionSet Lips { "lesson1.lips", QuestionKind::Listening,
    { { "미", "Sounds\\mi.wav" }, { "마", "Sounds\\ma.wav" }, { "매", "Sounds\\mae.wav" } } };
// One entry shorter than Lips, so a current number of 2 drawn from Lips has no question here,
// while 0 and 1 exist in both sets.
const QuestionSet Vowels { "lesson1.vowels", QuestionKind::Listening,
    { { "아", "Sounds\\qa.wav" }, { "어", "Sounds\\qeo.wav" } } };
const QuestionSet Cards { "lesson1.cards", QuestionKind::Card,
    { { "아이", "" }, { "오이", "" }, { "우유", "" }, { "여우", "" } } };

class QuestionStateTest : public ::testing::Test
{
protected:
    // The body runs after every member is constructed, so the listener already exists here
    // although it is declared last.
    QuestionStateTest() { state.addObserver(&listener); }

    FakeSound sound;
    std::int32_t nextPick = 0;
    std::vector<std::int32_t> bounds;
    // Declared after the sound, nextPick and bounds because it is built from the sound and its
    // pick uses the other two. The pick returns nextPick whatever the bound, so a test must keep
    // nextPick below the number of questions it draws from.
    QuestionState state { sound, [this](std::int32_t bound) {
                             bounds.push_back(bound);
                             return nextPick;
                         } };
    Listener listener;
};

TEST_F(QuestionStateTest, AskDrawsFromTheWholeSetAndPlaysTheQuestion)
{
    nextPick = 2;
    EXPECT_EQ(state.ask(Lips), 2);
    EXPECT_EQ(state.currentQuestion(), 2);
    // One pick only, bounded by the three questions of Lips.
    EXPECT_EQ(bounds, std::vector<std::int32_t> { 3 });
    EXPECT_EQ(sound.log, std::vector<std::string> { "play Sounds\\mae.wav" });
    ASSERT_EQ(listener.asked.size(), 1u);
    EXPECT_EQ(listener.asked[0].quiz, "lesson1.lips");
    EXPECT_EQ(listener.asked[0].item, "매");
    EXPECT_EQ(listener.asked[0].number, 2);
    // Serials start at 1, which leaves 0 to mean that nothing was asked; the judgement cases below
    // rely on that.
    EXPECT_EQ(listener.asked[0].serial, 1u);
}

TEST_F(QuestionStateTest, ACardIsDrawnSilently)
{
    // The last valid index of the four cards.
    nextPick = 3;
    state.ask(Cards);
    EXPECT_TRUE(sound.log.empty());
    EXPECT_EQ(state.currentOf(Cards).item, "여우");
    EXPECT_EQ(listener.asked.at(0).kind, QuestionKind::Card);
}

// A deck draws every question once before any comes again, and never one
// twice in a row: not even where a pass ends on the question the next one
// would start with. The picks here are the platform's own, reseeded each time.
TEST(QuestionDeck, EachPassDrawsEveryQuestionOnceAndNoneTwiceInARow)
{
    // Stands outside the fixture, whose pick returns a constant; without a pick argument the state
    // uses the platform's.
    FakeSound sound;
    QuestionState state { sound };
    QuestionSet cards { "lesson2.street", QuestionKind::Card, {} };
    for (int k = 0; k < 28; ++k)
        cards.questions.push_back({ std::to_string(k), "" });
    lesson::Deck deck;
    // Matches no index, so the first draw passes the check. It is not reset between passes, so the
    // check also covers the step from one pass to the next.
    int last = -1;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> drawn;
        for (int n = 0; n < 28; ++n) {
            const int k = state.askFromDeck(cards, deck);
            EXPECT_NE(k, last) << "pass " << pass << ", draw " << n;
            last = k;
            drawn.push_back(k);
        }
        // Sorted, 28 draws must read 0 to 27; a repeated question would leave another one out and
        // break the sequence.
        std::sort(drawn.begin(), drawn.end());
        for (int k = 0; k < 28; ++k)
            EXPECT_EQ(drawn[std::size_t(k)], k) << "pass " << pass;
    }
}

TEST_F(QuestionStateTest, ADeckNeverStartsAPassWithTheQuestionThatEndedTheLast)
{
    lesson::Deck deck;
    // A pick is a position among the questions still left, not a question number: position 0 of
    // {0, 1, 2}, then of {1, 2}, then of {2} gives 0, 1, 2.
    nextPick = 0;
    EXPECT_EQ(state.askFromDeck(Lips, deck), 0);
    EXPECT_EQ(state.askFromDeck(Lips, deck), 1);
    EXPECT_EQ(state.askFromDeck(Lips, deck), 2);
    nextPick = 2; // 매 again, just drawn: the next one is taken
    EXPECT_EQ(state.askFromDeck(Lips, deck), 0);
    // The bound shrinks with the deck and returns to 3 for the new pass. Stepping from the
    // repeated 2 round to 0 costs no second pick.
    EXPECT_EQ(bounds, (std::vector<std::int32_t> { 3, 2, 1, 3 }));
    EXPECT_EQ(listener.asked.back().item, "미");
}

TEST_F(QuestionStateTest, AQuestionWhoseRecordingFailsStaysDrawnAndReported)
{
    // The number is stored and the observer told even though the exception reaches the caller, so
    // answers can still be judged against 마.
    sound.failing = "Sounds\\ma.wav";
    nextPick = 1;
    EXPECT_THROW(state.ask(Lips), platform::DeviceError);
    EXPECT_EQ(state.currentQuestion(), 1);
    EXPECT_EQ(listener.asked.size(), 1u);
}

// The judgement compares the button with the current number, whichever page
// drew it; what is reported says against what it was judged.
struct JudgeCase
{
    const char* name;
    const QuestionSet* askedOn; // null: nothing asked
    // Unused when nothing is asked.
    std::int32_t pick;
    // Must be 0 to 2, because the test also uses it to look up the chosen item in Lips.
    int answer; // on Lips
    bool right;
    AnswerContext context;
    const char* asked;
};

// In AnotherQuizsNumber, Vowels draws 1 (어) and button 1 of Lips (마) is judged right because 1
// equals 1; only the context tells that the question was another quiz's. With nothing asked the
// current number is 0, so button 0 is right.
const JudgeCase JudgeCases[] = {
    { "RightOnItsOwnPage", &Lips, 1, 1, true, AnswerContext::OwnQuestion, "마" },
    { "WrongOnItsOwnPage", &Lips, 1, 2, false, AnswerContext::OwnQuestion, "마" },
    { "AnotherQuizsNumber", &Vowels, 1, 1, true, AnswerContext::OtherQuestion, "어" },
    { "TheCardsNumber", &Cards, 0, 0, true, AnswerContext::OtherQuestion, "아이" },
    { "NothingAskedJudgesAgainstZero", nullptr, 0, 0, true, AnswerContext::NoQuestion, "" },
    { "NothingAskedOtherButton", nullptr, 0, 2, false, AnswerContext::NoQuestion, "" },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JudgeCase.
void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface rather than TestWithParam, which would bring in a second testing::Test base
// beside the fixture's.
class Judgement : public QuestionStateTest, public ::testing::WithParamInterface<JudgeCase>
{
};

TEST_P(Judgement, VerdictSoundAndReport)
{
    const JudgeCase& c = GetParam();
    nextPick = c.pick;
    if (c.askedOn)
        state.ask(*c.askedOn);
    // Asking a listening question has logged its recording; clearing leaves only the feedback
    // sound to compare.
    sound.log.clear();

    const lesson::Verdict verdict = state.judge(Lips, c.answer);
    EXPECT_EQ(verdict.right, c.right);
    EXPECT_EQ(sound.log,
        std::vector<std::string> {
            std::string("feedback ") + (c.right ? "Sounds\\Tada.wav" : "Sounds\\Chord.wav") });
    ASSERT_EQ(listener.judged.size(), 1u);
    const lesson::AnswerJudged& judged = listener.judged[0];
    EXPECT_EQ(judged.right, c.right);
    EXPECT_EQ(judged.context, c.context);
    EXPECT_EQ(judged.asked, c.asked);
    // The chosen item comes from the set whose button was pressed, the asked item from the set
    // that drew the question.
    EXPECT_EQ(judged.chosen, Lips.questions[std::size_t(c.answer)].item);
    EXPECT_EQ(judged.question, c.askedOn ? 1u : 0u);
    // Only an answer to its own page's question can be a review.
    EXPECT_EQ(judged.first, c.context == AnswerContext::OwnQuestion);
}

// GoogleTest needs these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Judgement, ::testing::ValuesIn(JudgeCases),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionStateTest, OnlyTheFirstOwnAnswerIsAReviewUntilTheNextQuestion)
{
    // Both questions are 미, number 0. The click on Vowels does not use up the first answer, so the
    // wrong answer 2 on Lips is the review and the right answer 0 after it is not. Asking again
    // makes the next answer a first one, even though the same item was drawn.
    nextPick = 0;
    state.ask(Lips);
    state.judge(Vowels, 0); // another page's button first: a click
    state.judge(Lips, 2);
    state.judge(Lips, 0);
    state.ask(Lips);
    state.judge(Lips, 0);
    std::vector<bool> first;
    for (const lesson::AnswerJudged& judged : listener.judged)
        first.push_back(judged.first);
    EXPECT_EQ(first, (std::vector<bool> { false, true, false, true }));
    EXPECT_EQ(listener.judged.back().question, 2u);
}

TEST_F(QuestionStateTest, ANumberPastTheSetIsAnErrorNotARead)
{
    // Number 2 is valid in Lips, but Vowels ends at 1, so looking it up there must throw.
    nextPick = 2;
    state.ask(Lips);
    EXPECT_THROW(state.currentOf(Vowels), std::out_of_range);
}

TEST_F(QuestionStateTest, ARemovedObserverHearsNothing)
{
    // Undoes the registration made by the fixture's constructor; asking and exposing still work
    // with no observer left.
    state.removeObserver(&listener);
    state.ask(Lips);
    state.expose(lesson::ExposureKind::Word, "아이");
    EXPECT_TRUE(listener.asked.empty());
    EXPECT_TRUE(listener.exposures.empty());
}

} // namespace
