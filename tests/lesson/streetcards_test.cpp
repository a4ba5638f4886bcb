// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/codedtext.h"
#include "lesson2window.h"
#include "lessonfakes.h"

#include "hangul/jamounicode.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/itemboard.h"
#include "lesson/questionstate.h"
#include "pronounce/pronounce.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <optional>
#include <utility>

// 練習：街で読む in 第２課's window, pressed as a learner presses it.
namespace {

using lesson::content::Item;
using lesson::content::lesson2::StreetCards;
using namespace pagestest;

// Serves both as the page name for showLesson2Page and, in the OnThePage row of the Enter key
// cases, as the name of the control that gets the focus.
constexpr const char* CardsSheet = "Lesson2Sheet14";

// Each card drawn and each of its sounds and meanings as a line.
testsupport::FakeObserver reportLines()
{
    testsupport::FakeObserver observer;
    observer.askedLine = [](const lesson::QuestionAsked& q) {
        return "asked " + q.quiz + " " + q.item
            + (q.kind == lesson::QuestionKind::Card ? " card" : " heard");
    };
    observer.exposureLine = [](const lesson::Exposure& e) {
        if (e.kind == lesson::ExposureKind::CardMeaning)
            return "meaning " + e.item;
        if (e.kind == lesson::ExposureKind::CardPlayed)
            return "card-sound " + e.item;
        return "other " + e.item;
    };
    return observer;
}

class StreetCardsTest : public Lesson2WindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the next lines already use lesson2.
        Lesson2WindowTest::SetUp();
        // Observing starts before the page is shown, so anything reported by merely opening the
        // page would also land in the lines and fail the exact comparison.
        lesson2->questions().addObserver(&reports);
        showLesson2Page(CardsSheet);
    }
    void TearDown() override
    {
        // The observer is registered by address and lives in this fixture, so it is taken off
        // before the base tear-down and before reports itself is destroyed.
        lesson2->questions().removeObserver(&reports);
        Lesson2WindowTest::TearDown();
    }

    QPushButton* question() { return lesson2Control<QPushButton>("StreetCardsQuestion"); }
    QPushButton* meaning() { return lesson2Control<QPushButton>("StreetCardsMeaningButton"); }
    QPushButton* speaker() { return lesson2Control<QPushButton>("StreetCardsSpeaker"); }
    QLabel* shownMeaning() { return lesson2Control<QLabel>("StreetCardsMeaning"); }
    toolkit::PaintBox& word() { return *lesson2Control<toolkit::PaintBox>("StreetCardsWord"); }

    // Asks for a chosen card through the real button. nextPick must be set before the click,
    // because the question is drawn while the click is handled.
    void pick(std::int32_t card)
    {
        nextPick = card;
        question()->click();
    }

    testsupport::FakeObserver reports = reportLines();
};

// Every pixel of the box is the renderer's drawing of coded twice its size,
// each font pixel a 2 x 2 block, the word's cells (16 x 16 each) centred in
// the box; silver where nothing is drawn.
::testing::AssertionResult drawsLargeAndCentred(const toolkit::PaintBox& box, const Item& card)
{
    const int cells = hangul::codedWidth(card.coded) / 16;
    const int left = (box.width() - 32 * cells) / 2;
    const int top = (box.height() - 32) / 2;
    if (left < 0)
        return ::testing::AssertionFailure() << card.hangul << " is wider than its box";
    hangul::PixelGrid grid(16 * cells, 16);
    hangul::DrawCodedAt(grid, { 0, 0 }, card.coded, hangul::clBlack);
    if (grid.setPixelCount() == 0)
        return ::testing::AssertionFailure() << "the renderer drew nothing: no font?";
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const int gx = (x - left) >> 1;
            const int gy = (y - top) >> 1;
            const bool inside = x >= left && y >= top && gx < grid.width() && gy < grid.height();
            const hangul::Colour want
                = inside ? grid.pixel(gx, gy).value_or(hangul::clSilver) : hangul::clSilver;
            if (box.pixelColour(x, y) != want)
                return ::testing::AssertionFailure()
                    << card.hangul << " differs at (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult blank(const toolkit::PaintBox& box)
{
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (box.pixelColour(x, y) != hangul::clSilver)
                return ::testing::AssertionFailure() << "drawn at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// One starting state of the page and the card expected from it: picked if it is set, else
// leftByAQuiz, else card 0.
struct CardCase
{
    const char* name;
    std::optional<std::int32_t> leftByAQuiz; // a number another page of the window drew
    std::optional<std::int32_t> picked; // 出題 pressed, picking this card
    std::size_t card; // the card the buttons then act on
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in
    // failure messages instead of its raw bytes.
    friend void PrintTo(const CardCase& row, std::ostream* os) { *os << row.name; }
};

class StreetCardButtons : public StreetCardsTest, public ::testing::WithParamInterface<CardCase>
{
};

TEST_P(StreetCardButtons, MeaningAndSpeakerActOnTheCurrentQuestion)
{
    const CardCase& c = GetParam();
    if (c.leftByAQuiz) {
        // A quiz of the window asks through the same question state.
        const lesson::QuestionSet quiz { "lesson2.quiz", lesson::QuestionKind::Listening,
            std::vector<lesson::Question>(20, { "야", "Sounds\\l2_ya.wav" }) };
        // Set before ask() for the same reason as in pick(). The quiz has 20 questions, so the 7
        // used by the rows is a valid index.
        nextPick = *c.leftByAQuiz;
        lesson2->questions().ask(quiz);
        useLesson2Player(); // closes the quiz's recording
        // Drops whatever the quiz reported, so the expected lines below hold the card page's
        // events alone.
        reports.lines.clear();
    }
    if (c.picked) {
        pick(*c.picked);
        // The pick replaces the number in the shared state: in PickedOverAQuizQuestion 19 takes
        // the place of the quiz's 7.
        EXPECT_EQ(lesson2->questions().currentQuestion(), *c.picked);
        EXPECT_EQ(question()->text(), QStringLiteral("次の問題"));
    }
    const Item& card = StreetCards[c.card];
    // Without a pick the box must stay silver, although the buttons already act on a card. A
    // number left by a quiz is used but not drawn.
    EXPECT_TRUE(c.picked ? drawsLargeAndCentred(word(), card) : blank(word()));
    meaning()->click();
    speaker()->click();
    // The second press shows that a playing recording is closed before it is opened again, hence
    // the single "close" between the two plays in the log.
    speaker()->click();
    EXPECT_EQ(shownMeaning()->text(), QString::fromUtf8(card.meaning));
    const std::string open = std::string("open ") + card.recording;
    EXPECT_EQ(*lesson2Log, (Log { open, "play", "close", open, "play" }));
    EXPECT_TRUE(allSpeechInManifest({ card.recording }));
    const std::string item = card.hangul;
    Log reported = { "meaning " + item, "card-sound " + item, "card-sound " + item };
    // The question is reported before either button is pressed, so its line goes to the front.
    if (c.picked)
        reported.insert(reported.begin(), "asked lesson2.street " + item + " card");
    EXPECT_EQ(reports.lines, reported);
    EXPECT_TRUE(playerLog->empty()) << "第１課's player stays silent";
}

// The rows cover no number at all, a quiz's number alone, a pick over a quiz's number, and the
// upper end of the range, 27 of 28 cards.
INSTANTIATE_TEST_SUITE_P(Cards, StreetCardButtons,
    ::testing::Values(CardCase { "BeforeAnyQuestion", {}, {}, 0 },
        CardCase { "LeftByAQuiz", 7, {}, 7 }, CardCase { "PickedOverAQuizQuestion", 7, 19, 19 },
        CardCase { "PickedLastCard", {}, 27, 27 }),
    RowName());

// The first pick among the cards left is always taken here, so the deck
// deals the cards in table order: each drawn whole and read as its word,
// the pick chosen among fewer each time, until the deck is dealt anew.
TEST_F(StreetCardsTest, EveryCardIsDrawnWholeAndReadAsItsWord)
{
    std::vector<std::int32_t> bounds;
    for (std::size_t k = 0; k < StreetCards.size(); ++k) {
        pick(0);
        EXPECT_TRUE(drawsLargeAndCentred(word(), StreetCards[k]));
        EXPECT_EQ(word().accessibleName(), QString::fromUtf8(StreetCards[k].hangul));
        bounds.push_back(std::int32_t(StreetCards.size() - k));
    }
    EXPECT_EQ(pickBounds, bounds);
    pick(0);
    EXPECT_TRUE(drawsLargeAndCentred(word(), StreetCards[0]));
    EXPECT_EQ(pickBounds.back(), 28);
    EXPECT_TRUE(lesson2Log->empty()) << "出題 plays nothing";
}

// Under each card, its said form as the pronunciation engine gives it, in
// brackets at the font's own size, centred, where it differs from the
// spelling (입구 [입꾸], 정류장 [정뉴장]); nothing under a card said as written.
TEST_F(StreetCardsTest, EachCardShowsItsSaidFormWhereItDiffers)
{
    auto& said = *lesson2Control<toolkit::PaintBox>("StreetCardsSaid");
    int bracketed = 0;
    for (const Item& card : StreetCards) {
        pick(0); // the deck deals in table order
        const std::string form = pronounce::saidForm(card.hangul);
        if (form == card.hangul) {
            EXPECT_TRUE(blank(said)) << card.hangul;
            EXPECT_TRUE(said.accessibleName().isEmpty()) << card.hangul;
            continue;
        }
        ++bracketed;
        const std::string coded = "[" + hangul::encodeJamo(form) + "]";
        toolkit::PaintBox fresh;
        fresh.setBackgroundColour(hangul::clSilver);
        fresh.resize(said.size());
        fresh.SetBrushColour(hangul::clSilver);
        const int width = hangul::codedWidth(coded);
        ASSERT_LE(width, said.width()) << card.hangul;
        hangul::DrawCodedAt(fresh, { (said.width() - width) / 2, (said.height() - 16) / 2 }, coded,
            hangul::clBlack);
        bool same = true;
        for (int y = 0; y < said.height() && same; ++y)
            for (int x = 0; x < said.width() && same; ++x)
                same = said.pixelColour(x, y) == fresh.pixelColour(x, y);
        EXPECT_TRUE(same) << card.hangul << " [" << form << "]";
        EXPECT_EQ(
            said.accessibleName(), QStringLiteral("発音 [%1]").arg(QString::fromStdString(form)));
    }
    EXPECT_GE(bracketed, 10);
}

TEST_F(StreetCardsTest, EachQuestionErasesTheLastWordAndMeaningAndTheWordOutlivesAPageSwitch)
{
    pick(25); // 안녕하세요, as wide as a card gets
    meaning()->click();
    EXPECT_EQ(shownMeaning()->text(), QStringLiteral("こんにちは"));

    showLesson2Page("Lesson2Sheet1");
    showLesson2Page(CardsSheet);
    // repaint() paints at once, so the comparison sees the word drawn anew after the page switch,
    // without waiting for a pending update.
    word().repaint();
    EXPECT_TRUE(drawsLargeAndCentred(word(), StreetCards[25]));
    EXPECT_EQ(shownMeaning()->text(), QStringLiteral("こんにちは"));

    pick(4); // 역, one syllable, where the long word stood
    EXPECT_TRUE(drawsLargeAndCentred(word(), StreetCards[4]));
    EXPECT_TRUE(shownMeaning()->text().isEmpty());
}

// The three flags are the effects expected from one Enter key. In each row exactly one is true, so
// a key that also triggers a second button fails.
struct EnterCase
{
    const char* name;
    const char* focus; // where the key goes: "tabs" for the tab row, else a control
    bool picks;
    bool showsMeaning;
    bool plays;
    friend void PrintTo(const EnterCase& row, std::ostream* os) { *os << row.name; }
};

class StreetCardsEnterKey : public StreetCardsTest, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(StreetCardsEnterKey, PressesTheQuestionButtonOnlyWhereNoOtherButtonTakesIt)
{
    const EnterCase& c = GetParam();
    QWidget* target = QLatin1String(c.focus) == QLatin1String("tabs")
        ? static_cast<QWidget*>(lesson2->PageControl1->tabBar())
        : lesson2Control<QWidget>(c.focus);
    target->window()->activateWindow();
    // Keyboard focus takes effect only in the active window, so without activation the checks
    // below would say nothing about the page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(target->window()));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    // The draws are counted: Enter on the tab row or the page must ask once, and on the other two
    // buttons not at all.
    EXPECT_EQ(pickBounds.size(), c.picks ? 1u : 0u);
    EXPECT_EQ(shownMeaning()->text().isEmpty(), !c.showsMeaning);
    EXPECT_EQ(lesson2Log->empty(), !c.plays);
}

INSTANTIATE_TEST_SUITE_P(Focus, StreetCardsEnterKey,
    ::testing::Values(EnterCase { "OnTheTabRow", "tabs", true, false, false },
        EnterCase { "OnThePage", CardsSheet, true, false, false },
        EnterCase { "OnTheMeaningButton", "StreetCardsMeaningButton", false, true, false },
        EnterCase { "OnTheSpeakerButton", "StreetCardsSpeaker", false, false, true }),
    RowName());

TEST_F(StreetCardsTest, ButtonsTabInOrderAndThePageSaysWhatItTeachesAndWhatToClick)
{
    EXPECT_EQ(nextTabStop(question()), meaning());
    EXPECT_EQ(nextTabStop(meaning()), speaker());
    EXPECT_EQ(speaker()->accessibleName(), QStringLiteral("発音"));
    // The page's texts are expected in the last entry of Pages, so a page appended after it would
    // make this test compare the wrong texts.
    const auto& page = lesson::content::lesson2::Pages.back();
    for (auto [name, text] : { std::pair { "StreetCardsExplanation", page.explanation },
             std::pair { "StreetCardsSteps", page.steps } }) {
        QLabel* label = lesson2Control<QLabel>(name);
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
        // QWidget::isVisible() also needs every parent to be visible, which holds because SetUp
        // has shown this page.
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::darkBlue)) << name;
    }
}

} // namespace
