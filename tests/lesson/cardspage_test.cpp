// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/vocabularycards.h"
#include "lesson/helpers.h"
#include "lesson/questionstate.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <optional>

namespace {

using lesson::content::VocabularyCards;
using namespace pagestest;

// Checks the vocabulary card page by pressing its buttons and reading what it draws, shows and
// plays. The question button picks a card and draws its word, and the meaning and speaker buttons
// then act on the current question. That question is shared with the quizzes, so a card can be
// current here before this page has picked one. The tests choose the card through nextPick, and
// read back the limits of the picks from pickBounds and the player's commands from playerLog.
constexpr const char* CardsSheet = "TabSheet17";

class CardsPageTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        showPage(CardsSheet);
    }

    QPushButton* question() { return control<QPushButton>("Button165"); }
    QPushButton* meaning() { return control<QPushButton>("Button166"); }
    QPushButton* speaker() { return control<QPushButton>("BitBtn131"); }
    QLabel* shownMeaning() { return control<QLabel>("Label59"); }
    toolkit::PaintBox& word() { return *control<toolkit::PaintBox>("PaintBox23"); }
};

struct CardCase
{
    const char* name;
    std::int32_t leftByAQuiz; // drawn by 歯茎音's quiz before the page is used (0: none)
    // Optional, because 0 is a real card and could not stand for no press.
    std::optional<std::int32_t> picked; // 出題 pressed, picking this card
    const char* meaning;
    const char* recording;
    friend void PrintTo(const CardCase& row, std::ostream* os) { *os << row.name; }
};

// The fixture joins the page set-up with the row parameter through WithParamInterface, because
// PagesTest already brings in the test base class and TestWithParam would add a second one.
class CardButtons : public CardsPageTest, public ::testing::WithParamInterface<CardCase>
{
};

TEST_P(CardButtons, MeaningAndSpeakerActOnTheCurrentQuestion)
{
    const CardCase& card = GetParam();
    if (card.leftByAQuiz) {
        // Set before the click, since the quiz button draws its question as it is pressed.
        nextPick = card.leftByAQuiz;
        control<QPushButton>("Button116")->click();
        usePlayer(); // closes the quiz's recording
        // The quiz has played its own recording. Its entries must go, or they would stand before
        // the speaker's in the exact comparison below.
        playerLog->clear();
    }
    if (card.picked) {
        nextPick = *card.picked;
        question()->click();
        // The pick must also reach the shared question state, replacing a question left by a quiz:
        // in PickedOverAQuizQuestion, 39 takes the place of 5.
        EXPECT_EQ(lesson->questions().currentQuestion(), *card.picked);
        EXPECT_TRUE(drawsExactly(
            word(), { { { 4, 4, VocabularyCards[*card.picked].coded, hangul::clBlack } } }));
        EXPECT_EQ(question()->text(), QStringLiteral("次の問題"));
    } else {
        // A question left by a quiz is current but was never drawn here, so the word box stays
        // blank while its meaning and sound still work.
        EXPECT_TRUE(drawsExactly(word(), {}));
    }
    // Pressed twice to show that the button does not toggle: the meaning is still there after the
    // second press.
    meaning()->click();
    meaning()->click();
    speaker()->click();
    speaker()->click();
    EXPECT_EQ(shownMeaning()->text(), QString::fromUtf8(card.meaning));
    // The second press closes the first recording before opening it again. There is no close at
    // the end, because the last recording is still open when the log is read.
    EXPECT_EQ(*playerLog,
        (Log { std::string("open ") + card.recording, "play", "close",
            std::string("open ") + card.recording, "play" }));
    EXPECT_TRUE(allSpeechInManifest({ card.recording }));
}

INSTANTIATE_TEST_SUITE_P(Cards, CardButtons,
    ::testing::Values(CardCase { "BeforeAnyQuestion", 0, {}, "子供", "Sounds\\qai.wav" },
        CardCase { "LeftByAQuiz", 5, {}, "おば", "Sounds\\imo.wav" },
        CardCase { "LastQuizQuestion", 31, {}, "理解", "Sounds\\ihae.wav" },
        CardCase { "PickedOverAQuizQuestion", 5, 39, "疲労", "Sounds\\pio.wav" },
        CardCase { "PickedLastCard", 0, 55, "新たに", "Sounds\\saero.wav" }),
    RowName());

TEST_F(CardsPageTest, EachQuestionErasesTheLastWordAndMeaningAndTheWordOutlivesAPageSwitch)
{
    nextPick = 44; // three syllables
    question()->click();
    meaning()->click();
    EXPECT_EQ(shownMeaning()->text(), QStringLiteral("ピアノ"));
    EXPECT_EQ(word().accessibleName(), QStringLiteral("피아노"));

    // Switching pages and back repaints the box: the word and its meaning stay.
    showPage("TabSheet1");
    showPage(CardsSheet);
    word().repaint();
    EXPECT_TRUE(drawsExactly(word(), { { { 4, 4, VocabularyCards[44].coded, hangul::clBlack } } }));
    EXPECT_EQ(shownMeaning()->text(), QStringLiteral("ピアノ"));

    // The same card may come up again; each press draws one word on a clean box.
    for (std::int32_t card : { 0, 0 }) {
        // Card 0 twice in a row: the first press must clear card 44 and its meaning, the second
        // must not draw the word over itself.
        nextPick = card;
        question()->click();
        EXPECT_TRUE(
            drawsExactly(word(), { { { 4, 4, VocabularyCards[card].coded, hangul::clBlack } } }));
        EXPECT_TRUE(shownMeaning()->text().isEmpty());
    }
    // One entry for each of the three presses: 44, 0 and 0. The limit is 56 and the last card is
    // 55, so the limit itself is never a card.
    EXPECT_EQ(pickBounds, (std::vector<std::int32_t> { 56, 56, 56 }));
    EXPECT_EQ(*playerLog, Log {}) << "出題 plays nothing";
}

struct EnterCase
{
    const char* name;
    const char* page;
    const char* focus; // where the key goes: "tabs" for the tab row, else a control
    bool picks;
    bool showsMeaning;
    bool plays = false;
    friend void PrintTo(const EnterCase& row, std::ostream* os) { *os << row.name; }
};

class CardsEnterKey : public CardsPageTest, public ::testing::WithParamInterface<EnterCase>
{
};

// Return belongs to the button that has the focus; from the tab row or the page itself it goes to
// the question button. With another page showing, it must not pick a card at all.
TEST_P(CardsEnterKey, PressesTheQuestionButtonOnlyWhereNoOtherButtonTakesIt)
{
    const EnterCase& c = GetParam();
    nextPick = 7;
    // The set-up has already opened the cards page, so this matters for the row that moves to
    // another page.
    showPage(c.page);
    QWidget* target = QLatin1String(c.focus) == QLatin1String("tabs")
        ? static_cast<QWidget*>(lesson->PageControl1->tabBar())
        : control<QWidget>(c.focus);
    // A widget gets the keyboard focus only while its window is active, so the test waits for that
    // before calling setFocus.
    target->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(target->window()));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    // Counting the picks catches a key that is handled twice, by the focused button and again by
    // the page, which the caption alone would not show.
    EXPECT_EQ(pickBounds.size(), c.picks ? 1u : 0u);
    // The caption changes with the first question and so tells whether one was ever asked.
    EXPECT_EQ(question()->text(), c.picks ? QStringLiteral("次の問題") : QStringLiteral("出題"));
    EXPECT_EQ(shownMeaning()->text().isEmpty(), !c.showsMeaning);
    EXPECT_EQ(opened(), c.plays ? Log { "Sounds\\qai.wav" } : Log {});
}

INSTANTIATE_TEST_SUITE_P(Focus, CardsEnterKey,
    ::testing::Values(EnterCase { "OnTheTabRow", CardsSheet, "tabs", true, false },
        EnterCase { "OnThePage", CardsSheet, "TabSheet17", true, false },
        EnterCase { "OnTheQuestionButton", CardsSheet, "Button165", true, false },
        EnterCase { "OnTheMeaningButton", CardsSheet, "Button166", false, true },
        EnterCase { "OnTheSpeakerButton", CardsSheet, "BitBtn131", false, false, true },
        EnterCase { "OnAnotherPage", "TabSheet1", "tabs", false, false }),
    RowName());

TEST_F(CardsPageTest, ButtonsTabInOrderAndReadAsTheirCaptions)
{
    EXPECT_EQ(nextTabStop(question()), meaning());
    EXPECT_EQ(nextTabStop(meaning()), speaker());
    // The speaker is checked by its accessible name, which is what a screen reader has to go by.
    EXPECT_EQ(speaker()->accessibleName(), QStringLiteral("発音"));
    EXPECT_EQ(meaning()->text(), QStringLiteral("意味："));
}

} // namespace
