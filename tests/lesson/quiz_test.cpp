// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/helpers.h"
#include "lesson/pages/quiz.h"
#include "lesson/questionstate.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using namespace pagestest;

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

using QuizTest = PagesTest;

struct JudgementRow
{
    std::string name;
    const char* question; // clicked first with pick, or null: nothing asked yet
    int pick;
    const char* recording; // what the question plays
    std::vector<const char*> right; // answers judged right
    std::vector<const char*> wrong;
    const char* feedback; // the label of the answers' page
    friend void PrintTo(const JudgementRow& row, std::ostream* os) { *os << row.name; }
};

class Judgement : public QuizTest, public ::testing::WithParamInterface<JudgementRow>
{
};

// An answer is right exactly when the current question is its number,
// whichever page set it: the quizzes share one question.
TEST_P(Judgement, AnswersAreJudgedAgainstTheSharedQuestion)
{
    const JudgementRow& row = GetParam();
    if (row.question) {
        nextPick = row.pick;
        control<QAbstractButton>(row.question)->click();
        EXPECT_EQ(opened(), std::vector<std::string> { row.recording });
        EXPECT_TRUE(allSpeechInManifest({ row.recording }));
    }
    QLabel* feedback = control<QLabel>(row.feedback);
    for (const char* answer : row.right) {
        control<QAbstractButton>(answer)->click();
        EXPECT_EQ(feedback->text(), QStringLiteral("正解！")) << answer;
        EXPECT_EQ(textColour(feedback), QColor(0, 0x80, 0)) << answer;
        EXPECT_EQ(feedbackSounds.back(), "Sounds\\Tada.wav");
    }
    for (const char* answer : row.wrong) {
        control<QAbstractButton>(answer)->click();
        EXPECT_EQ(feedback->text(), QStringLiteral("間違い！")) << answer;
        EXPECT_EQ(textColour(feedback), QColor(0xFF, 0, 0)) << answer;
        EXPECT_EQ(feedbackSounds.back(), "Sounds\\Chord.wav");
    }
    EXPECT_EQ(feedbackSounds.size(), row.right.size() + row.wrong.size());
    // Answering neither asks again nor touches the player.
    EXPECT_EQ(opened().size(), row.question ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Judgement,
    ::testing::Values(
        JudgementRow { "NothingAskedVowels", nullptr, 0, nullptr, { "Button11" },
            { "Button12", "Button13", "Button14", "Button15", "Button16", "Button17", "Button18" },
            "Label5" },
        JudgementRow { "NothingAskedLabials", nullptr, 0, nullptr, { "BitBtn1" },
            { "BitBtn2", "BitBtn24" }, "Label20" },
        JudgementRow { "NothingAskedAlveolars", nullptr, 0, nullptr, { "BitBtn25" },
            { "BitBtn26", "BitBtn56" }, "Label15" },
        JudgementRow { "NothingAskedPalatals", nullptr, 0, nullptr, { "BitBtn57" }, { "BitBtn80" },
            "Label21" },
        JudgementRow {
            "NothingAskedVelars", nullptr, 0, nullptr, { "BitBtn81" }, { "BitBtn82" }, "Label26" },
        JudgementRow { "VowelI", "Button10", 5, "Sounds\\i.wav", { "Button16" },
            { "Button11", "Button12", "Button13", "Button14", "Button15", "Button17", "Button18" },
            "Label5" },
        JudgementRow { "AlveolarReo", "Button116", 27, "Sounds\\reo.wav", { "BitBtn52" },
            { "BitBtn25", "BitBtn51", "BitBtn53", "BitBtn44" }, "Label15" },
        JudgementRow { "LabialPeHoldsOnThePalatalPage", "Button113", 20, "Sounds\\pe.wav",
            { "BitBtn77" }, { "BitBtn57", "BitBtn76" }, "Label21" },
        JudgementRow { "LabialPeMakesEveryVowelWrong", "Button113", 20, "Sounds\\pe.wav", {},
            { "Button11", "Button12", "Button13", "Button14", "Button15", "Button16", "Button17",
                "Button18" },
            "Label5" },
        JudgementRow { "VelarHu", "Button128", 23, "Sounds\\hu.wav", { "BitBtn104", "BitBtn104" },
            { "BitBtn103" }, "Label26" },
        JudgementRow { "PalatalJi", "Button117", 8, "Sounds\\ji.wav", { "BitBtn65" },
            { "BitBtn57" }, "Label21" }),
    RowName());

// Each click empties the page's feedback, retitles only its own button, draws
// from a fresh seed over all of its questions (the same one may come again)
// and plays it.
TEST_F(QuizTest, QuestionButtonEmptiesTheVerdictAndPlaysEachTime)
{
    control<QPushButton>("Button11")->click();
    ASSERT_EQ(control<QLabel>("Label5")->text(), QStringLiteral("正解！"));

    nextPick = 3;
    control<QPushButton>("Button10")->click();
    EXPECT_EQ(control<QLabel>("Label5")->text(), QString());
    EXPECT_EQ(lesson->questions().currentQuestion(), 3);
    control<QPushButton>("Button14")->click();
    control<QPushButton>("Button10")->click();
    EXPECT_EQ(control<QLabel>("Label5")->text(), QString());
    EXPECT_EQ(opened(), (std::vector<std::string> { "Sounds\\u.wav", "Sounds\\u.wav" }));
    EXPECT_EQ(control<QPushButton>("Button10")->text(), QStringLiteral("次の問題"));
    for (QPushButton* other :
        { control<QPushButton>("Button113"), control<QPushButton>("Button116"),
            control<QPushButton>("Button117"), control<QPushButton>("Button128") })
        EXPECT_EQ(other->text(), QStringLiteral("出題"));

    for (QPushButton* question :
        { control<QPushButton>("Button113"), control<QPushButton>("Button116"),
            control<QPushButton>("Button117"), control<QPushButton>("Button128") })
        question->click();
    EXPECT_EQ(pickBounds, (std::vector<std::int32_t> { 8, 8, 24, 32, 24, 24 }));
    // The player replays the last question.
    EXPECT_EQ(lesson->MediaPlayer1->fileName(), "Sounds\\geo.wav"); // g + eo
}

// A question whose recording cannot be opened is still set: the error box
// tells, and the answers are judged against it.
TEST_F(QuizTest, UnopenableQuestionIsStillTheQuestion)
{
    usePlayer({ "Sounds\\beu.wav" });
    nextPick = 13; // b + eu
    control<QPushButton>("Button113")->click();
    EXPECT_EQ(errorBoxes, QStringList { QStringLiteral("原因不明のエラー.") });
    EXPECT_EQ(control<QPushButton>("Button113")->text(), QStringLiteral("次の問題"));
    EXPECT_EQ(lesson->questions().currentQuestion(), 13);
    control<QAbstractButton>("BitBtn14")->click();
    EXPECT_EQ(control<QLabel>("Label20")->text(), QStringLiteral("正解！"));
}

struct EnterRow
{
    std::string name;
    const char* page;
    const char* receiver; // the widget the key goes to; null: the page's tab bar
    const char* question; // expected to be asked, or null
    const char* judged; // the answer expected to be judged, or null
    friend void PrintTo(const EnterRow& row, std::ostream* os) { *os << row.name; }
};

class QuizEnterKey : public QuizTest, public ::testing::WithParamInterface<EnterRow>
{
};

// Enter presses the shown page's question button, as a default button does,
// unless the key reaches a focused button of the page, which it presses.
TEST_P(QuizEnterKey, PressesTheQuestionUnlessOnAnotherButton)
{
    const EnterRow& row = GetParam();
    showPage(row.page);
    QWidget* receiver = row.receiver ? control<QWidget>(row.receiver)
                                     : static_cast<QWidget*>(lesson->PageControl1->tabBar());
    receiver->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(receiver->window()));
    receiver->setFocus();
    QTest::keyClick(receiver, Qt::Key_Return);
    if (row.question) {
        EXPECT_EQ(control<QAbstractButton>(row.question)->text(), QStringLiteral("次の問題"));
    }
    EXPECT_EQ(opened().size(), row.question ? 1u : 0u);
    EXPECT_EQ(feedbackSounds.size(), row.judged ? 1u : 0u);
    for (const char* q : { "Button10", "Button113", "Button116", "Button117", "Button128" }) {
        if (!row.question || std::string(q) != row.question) {
            EXPECT_EQ(control<QAbstractButton>(q)->text(), QStringLiteral("出題")) << q;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, QuizEnterKey,
    ::testing::Values(EnterRow { "TabBarOnVowelQuiz", "TabSheet2", nullptr, "Button10", nullptr },
        EnterRow { "PageItselfOnAlveolars", "TabSheet6", "TabSheet6", "Button116", nullptr },
        EnterRow { "InstructionOnVelars", "TabSheet10", "Label23", "Button128", nullptr },
        EnterRow { "QuestionItself", "TabSheet8", "Button117", "Button117", nullptr },
        EnterRow { "AnswerButton", "TabSheet3", "BitBtn5", nullptr, "BitBtn5" },
        EnterRow { "VowelAnswerButton", "TabSheet2", "Button12", nullptr, "Button12" },
        EnterRow { "PageWithoutQuiz", "TabSheet4", nullptr, nullptr, nullptr }),
    RowName());

// The question button comes first in its page's keyboard order, then the
// page's description buttons, then the answers in grid order; the answers are
// named for a screen reader by the syllable or vowel they stand for.
TEST_F(QuizTest, KeyboardOrderAndSpokenNames)
{
    auto order = [](QWidget* page, QWidget* first) { return testsupport::tabOrder(first, page); };
    std::vector<QString> labial
        = order(control<QWidget>("TabSheet3"), control<QPushButton>("Button113"));
    ASSERT_EQ(labial.size(), 28u);
    EXPECT_EQ(std::vector<QString>(labial.begin(), labial.begin() + 5),
        (std::vector<QString> { "Button113", "Button29", "Button30", "Button31", "BitBtn1" }));
    EXPECT_EQ(labial.back(), QStringLiteral("BitBtn24"));
    std::vector<QString> vowels
        = order(control<QWidget>("TabSheet2"), control<QPushButton>("Button10"));
    EXPECT_EQ(vowels.front(), QStringLiteral("Button10"));
    EXPECT_EQ(vowels.back(), QStringLiteral("Button18"));

    EXPECT_EQ(control<QAbstractButton>("BitBtn1")->accessibleName(), QStringLiteral("미"));
    EXPECT_EQ(control<QAbstractButton>("BitBtn52")->accessibleName(), QStringLiteral("러"));
    EXPECT_EQ(control<QAbstractButton>("BitBtn104")->accessibleName(), QStringLiteral("후"));
    EXPECT_EQ(control<QPushButton>("Button16")->text(), QStringLiteral("これかな？"));
    EXPECT_EQ(control<QPushButton>("Button16")->accessibleDescription(), QStringLiteral("이"));
    QStringList vowelAnswers;
    for (QPushButton* answer : { control<QPushButton>("Button11"), control<QPushButton>("Button12"),
             control<QPushButton>("Button13"), control<QPushButton>("Button14"),
             control<QPushButton>("Button15"), control<QPushButton>("Button16"),
             control<QPushButton>("Button17"), control<QPushButton>("Button18") })
        vowelAnswers << answer->accessibleName();
    EXPECT_EQ(vowelAnswers.join('/').toStdString(),
        "ㅏ これかな？/ㅓ これかな？/ㅗ これかな？/ㅜ これかな？/"
        "ㅡ これかな？/ㅣ これかな？/ㅐ これかな？/ㅔ これかな？");
    EXPECT_EQ(control<QPushButton>("Button10")->geometry(), QRect(432, 16, 73, 25));
    EXPECT_EQ(control<QPushButton>("Button10")->toolTip(), QStringLiteral("聞き取り問題の出題"));
    EXPECT_TRUE(control<QPushButton>("Button116")->isDefault());
    EXPECT_EQ(control<QLabel>("Label4")->text(),
        QStringLiteral("聞こえた母音の下のボタンをクリックすると正誤が判定されます。"));
    EXPECT_EQ(control<QLabel>("Label25")->text(),
        QStringLiteral("聞こえた音のボタンをクリックすると正誤が判定されます"));
    EXPECT_FALSE(control<QLabel>("Label26")->font().bold());
    EXPECT_TRUE(control<QLabel>("Label20")->font().bold());
}

} // namespace
