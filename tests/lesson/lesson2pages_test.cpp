// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "focuschain.h"
#include "hangul/codedtext.h"
#include "lesson2pagestest.h"

#include "hangul/jamounicode.h"

#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/lesson2/finals.h"
#include "lesson/pages/lesson2/soundchanges.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/wordpage.h"
#include "lesson/questionstate.h"
#include "platform/mediaerrors.h"
#include "platform/random.h"
#include "platform/tickclock.h"
#include "pronounce/pronounce.h"
#include "toolkit/errorbox.h"
#include "toolkit/paintbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// 第２課's word lists, charts, パッチム and 発音の変化 pages, on the host of
// lesson2pagestest.h.
namespace {

using namespace lesson2test;
using lesson::content::Item;
using lesson::pages::ItemBoard;
using lesson::pages::SaidForm;

// Every page: a click on a word plays its recording and reports it, and the
// paint box shows exactly the words of its table, in their colours, drawn
// with the lesson's font.
struct WordCase
{
    const char* name;
    const char* sheet;
    const char* box; // the paint box of the clicked word
    const char* button;
    const Item& item;
    Expected drawing; // the whole paint box
};

// Test listings name the case, not the bytes of its row.
void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lesson2Word : public Lesson2Pages, public ::testing::WithParamInterface<WordCase>
{
};

TEST_P(Lesson2Word, ClickPlaysAndReportsItAndTheBoxShowsItsWords)
{
    const WordCase& row = GetParam();
    QWidget& sheet = show(row.sheet);
    // A box further down a scrolled page is drawn when scrolled into view.
    if (auto* area = sheet.findChild<QScrollArea*>()) {
        area->ensureWidgetVisible(&box(row.box));
        QCoreApplication::processEvents();
    }
    click(row.button);
    EXPECT_EQ(host.fake.played, Log { row.item.recording });
    EXPECT_EQ(host.exposures.lines, Log { std::string("word ") + row.item.hangul });
    EXPECT_TRUE(drawnAsRendered(box(row.box), row.drawing));
    EXPECT_EQ(
        control<QAbstractButton>(row.button).accessibleName(), ItemBoard::spokenText(row.item));
}

using lesson::content::lesson2::DoubleFinalWords;
using lesson::content::lesson2::FinalSounds;
using lesson::content::lesson2::SoundChanges;
using lesson::content::lesson2::WordLists;

// A word as a page draws it: as written, then in brackets as the
// pronunciation engine says it, where the two differ (학생[학쌩]).
std::string writtenAndSaid(const Item& item)
{
    std::string coded = item.coded;
    const std::string said = pronounce::saidForm(item.hangul);
    if (said != item.hangul)
        coded += "[" + hangul::encodeJamo(said) + "]";
    return coded;
}

// A column of a word list: its words one line apart, each with its said form
// where it differs, Sino-Korean ones in maroon.
Expected wordColumn(std::size_t list, std::size_t first)
{
    Expected expected;
    for (std::size_t w = first; w < first + 10; ++w) {
        const Item& item = WordLists[list].words[w];
        expected.texts.push_back({ 4, 4 + int(w - first) * 24, writtenAndSaid(item),
            item.sinoKorean ? hangul::clMaroon : hangul::clBlack });
    }
    return expected;
}

Expected saidRows(std::initializer_list<std::pair<hangul::Point, const Item*>> items)
{
    Expected expected;
    for (auto [at, item] : items)
        expected.texts.push_back(
            { at.x, at.y, ItemBoard::drawnCode(*item, SaidForm::Bracketed), hangul::clBlack });
    return expected;
}

INSTANTIATE_TEST_SUITE_P(Pages, Lesson2Word,
    ::testing::Values(WordCase { "SinoKoreanWord", "Words1", "WordList1Column1",
                          "WordList1Column1Item0", WordLists[0].words[0], wordColumn(0, 0) },
        WordCase { "NativeWordInTheSecondColumn", "Words2", "WordList2Column2",
            "WordList2Column2Item9", WordLists[1].words[19], wordColumn(1, 10) },
        WordCase { "FinalsList", "Words3", "WordList3Column1", "WordList3Column1Item2",
            WordLists[2].words[2], wordColumn(2, 0) },
        WordCase { "FinalSyllable", "Finals", "FinalSound2", "FinalSound2Item0",
            FinalSounds[2].syllable,
            saidRows(
                { { { 4, 4 }, &FinalSounds[2].syllable }, { { 48, 4 }, &FinalSounds[2].words[0] },
                    { { 234, 4 }, &FinalSounds[2].words[1] } }) },
        WordCase { "DoubleFinalSaidInBrackets", "Finals", "DoubleFinals", "DoubleFinalsItem1",
            DoubleFinalWords[1],
            saidRows({ { { 4, 4 }, &DoubleFinalWords[0] }, { { 244, 4 }, &DoubleFinalWords[1] },
                { { 4, 28 }, &DoubleFinalWords[2] }, { { 244, 28 }, &DoubleFinalWords[3] } }) },
        WordCase { "SoundChangeWrittenAndSaid", "Changes", "SoundChange1", "SoundChange1Item0",
            SoundChanges[1].examples[0],
            saidRows({ { { 4, 4 }, &SoundChanges[1].examples[0] },
                { { 4, 28 }, &SoundChanges[1].examples[1] },
                { { 4, 52 }, &SoundChanges[1].examples[2] } }) }),
    pagestest::RowName {});

// A word of a word board looks clickable as 第１課's word buttons do: under
// the pointer its button shows an edge, and with the focus a focus frame. A
// screen reader reads each word once, from its button: the board's drawing
// under the buttons is a nameless filler, not a second reading of the list.
struct BoardCase
{
    const char* name;
    const char* sheet;
    const char* box;
};

void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lesson2Board : public Lesson2Pages, public ::testing::WithParamInterface<BoardCase>
{
};

TEST_P(Lesson2Board, WordsLookClickableAndAreReadOnce)
{
    const BoardCase& row = GetParam();
    QWidget& sheet = show(row.sheet);
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    host.setAttribute(Qt::WA_KeyboardFocusChange);
    toolkit::PaintBox& drawn = box(row.box);
    if (auto* area = sheet.findChild<QScrollArea*>()) {
        area->ensureWidgetVisible(&drawn);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(drawn.accessibleName().isEmpty());
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&drawn);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->role(), QAccessible::Client);

    auto& button = control<QAbstractButton>((std::string(row.box) + "Item0").c_str());
    EXPECT_FALSE(button.accessibleName().isEmpty());
    QWidget* surface = button.parentWidget();
    const auto shown = [&] { return surface->grab(button.geometry()).toImage(); };
    QTest::mouseMove(surface, QPoint(surface->width() - 1, surface->height() - 1));
    const QImage atRest = shown();
    QTest::mouseMove(&button, button.rect().center());
    ASSERT_TRUE(button.underMouse());
    EXPECT_NE(shown(), atRest) << "no edge under the pointer";
    QTest::mouseMove(surface, QPoint(surface->width() - 1, surface->height() - 1));
    button.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button.hasFocus());
    EXPECT_NE(shown(), atRest) << "no focus frame";
}

INSTANTIATE_TEST_SUITE_P(Boards, Lesson2Board,
    ::testing::Values(BoardCase { "WordList", "Words1", "WordList1Column1" },
        BoardCase { "Finals", "Finals", "DoubleFinals" },
        BoardCase { "SoundChanges", "Changes", "SoundChange0" }),
    pagestest::RowName {});

// The pages' control names come from their rows, numbered ones by a row's
// rule: a name two controls share would send a test, a script or a screen
// reader's search to the wrong one (a FinalHow row named FinalLetter).
TEST_F(Lesson2Pages, NoTwoControlsShareAName)
{
    std::map<QString, int> named;
    for (const QObject* object : host.findChildren<QObject*>())
        if (!object->objectName().isEmpty() && !object->objectName().startsWith(u"qt_"))
            ++named[object->objectName()];
    for (const auto& [name, count] : named)
        EXPECT_EQ(count, 1) << name.toStdString();
}

TEST(Lesson2ItemBoard, DrawsTheSaidFormInBracketsAndMeasuresEveryCell)
{
    const Item& gukmul = SoundChanges[1].examples[0];
    EXPECT_EQ(ItemBoard::drawnCode(gukmul, SaidForm::Bracketed),
        std::string(gukmul.coded) + "[" + hangul::encodeJamo("궁물") + "]");
    EXPECT_EQ(ItemBoard::drawnCode(gukmul, SaidForm::Hidden), gukmul.coded);
    EXPECT_EQ(hangul::codedWidth(ItemBoard::drawnCode(gukmul, SaidForm::Bracketed)), 6 * 16);
    EXPECT_EQ(ItemBoard::spokenText(gukmul), QStringLiteral("국물 [궁물] スープ・汁"));
}

using lesson::content::lesson2::TenseChart;
using lesson::content::lesson2::YVowelChart;

// Where a chart's cell is drawn on its block's paint box.
hangul::Point cellAt(int r, int c)
{
    return { 4 + c * 36 + 8, r * 37 + 10 };
}

TEST_F(Lesson2Pages, ChartRowDrawsEachCellGreenWhileItStartsThenBlue)
{
    show("TenseChart");
    toolkit::PaintBox& chart = box("Chart1Box1");
    const auto& row = TenseChart.rows[1];
    Log problems;
    host.fake.onPlay = [&](const std::string& path) {
        const std::size_t c = host.fake.played.size();
        Expected sofar;
        for (std::size_t k = 0; k <= c; ++k)
            sofar.texts.push_back({ cellAt(1, int(k)).x, cellAt(1, int(k)).y, row.cells[k].coded,
                k == c ? hangul::clGreen : hangul::clBlue });
        if (!drawnAsRendered(chart, sofar))
            problems.push_back(path + ": " + drawnAsRendered(chart, sofar).message());
    };
    click("Chart1Row1");

    EXPECT_EQ(problems, Log {});
    Log recordings;
    Log reports { "row ㄸ" };
    for (const Item& cell : row.cells) {
        recordings.push_back(cell.recording);
        reports.push_back(std::string("cell ") + cell.hangul);
    }
    EXPECT_EQ(host.fake.played, recordings);
    EXPECT_EQ(host.exposures.lines, reports);
    EXPECT_EQ(chart.accessibleName(), QStringLiteral("따 때 떠 떼 또 뚜 뜨 띠"));
}

// A cell alone, in either block of a chart: only that syllable is drawn and heard.
struct CellCase
{
    const char* name;
    const char* sheet;
    const char* button;
    const char* box;
    const Item& cell;
    hangul::Point at;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lesson2Cell : public Lesson2Pages, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(Lesson2Cell, PlaysAndDrawsOnlyItself)
{
    const CellCase& row = GetParam();
    show(row.sheet);
    click(row.button);
    EXPECT_EQ(host.fake.played, Log { row.cell.recording });
    EXPECT_EQ(host.exposures.lines, Log { std::string("cell ") + row.cell.hangul });
    EXPECT_TRUE(drawnAsRendered(
        box(row.box), { { { row.at.x, row.at.y, row.cell.coded, hangul::clBlue } } }));
    EXPECT_EQ(
        control<QAbstractButton>(row.button).accessibleName(), QString::fromUtf8(row.cell.hangul));
}

INSTANTIATE_TEST_SUITE_P(Charts, Lesson2Cell,
    ::testing::Values(CellCase { "TenseLastCell", "TenseChart", "Chart1Row4Cell7", "Chart1Box1",
                          TenseChart.rows[4].cells[7], cellAt(4, 7) },
        CellCase { "YVowelSecondBlock", "YChart", "Chart2Row9Cell2", "Chart2Box2",
            YVowelChart.rows[9].cells[2], cellAt(2, 2) }),
    pagestest::RowName {});

TEST_F(Lesson2Pages, RowButtonsShowTheirConsonantsPictureAndName)
{
    EXPECT_EQ(control<QWidget>("Chart2Row13").accessibleName(), QStringLiteral("ㅎ"));
    for (const char* shown : { "Chart1Row0 Images\\gg.bmp", "Chart2Row13 Images\\h.bmp" })
        EXPECT_NE(std::find(host.pictures.begin(), host.pictures.end(), shown), host.pictures.end())
            << shown;
}

// Tab walks a page as it reads: a chart row's button, then its cells; a
// page's words column by column, top to bottom.
struct TabCase
{
    const char* name;
    const char* sheet;
    std::vector<QString> first; // the first stops of the page, from its first control
};

void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lesson2Keys : public Lesson2Pages, public ::testing::WithParamInterface<TabCase>
{
};

TEST_P(Lesson2Keys, TabWalksThePageInReadingOrder)
{
    const TabCase& row = GetParam();
    QWidget& sheet = show(row.sheet);
    QWidget& first = control<QWidget>(row.first.front().toLatin1().constData());
    std::vector<QString> order = testsupport::tabOrder(&first, &sheet);
    order.resize(std::min(order.size(), row.first.size()));
    EXPECT_EQ(order, row.first);
}

INSTANTIATE_TEST_SUITE_P(Pages, Lesson2Keys,
    ::testing::Values(TabCase { "Chart", "TenseChart",
                          { "Chart1Row0", "Chart1Row0Cell0", "Chart1Row0Cell1", "Chart1Row0Cell2",
                              "Chart1Row0Cell3", "Chart1Row0Cell4", "Chart1Row0Cell5",
                              "Chart1Row0Cell6", "Chart1Row0Cell7", "Chart1Row1" } },
        TabCase { "WordColumns", "Words1",
            { "WordList1Column1Item8", "WordList1Column1Item9", "WordList1Column2Item0" } },
        TabCase { "YVowelLetters", "YVowels",
            { "YVowelsButton0", "YVowelsButton1", "YVowelsButton2", "YVowelsButton3",
                "YVowelsButton4", "YVowelsButton5" } },
        TabCase { "DiphthongsThenTheirWords", "Diphthongs",
            { "DiphthongsButton5", "DiphthongsButton6", "DiphthongsSpeaker0", "DiphthongsSpeaker1",
                "DiphthongsSpeaker2", "DiphthongsSpeaker3" } },
        TabCase { "TenseLettersThenTheirGroups", "Tense",
            { "TenseLettersButton4", "TenseLettersSpeaker0", "TenseLettersSpeaker1" } },
        TabCase { "Finals", "Finals",
            { "FinalSound6Item2", "FinalGroup0Item0", "FinalGroup0Item1", "FinalGroup1Item0" } }),
    pagestest::RowName {});

// On a page taller than its sheet, Tab scrolls the page to each control it
// reaches: the last word of パッチム is in view when it has the focus.
TEST_F(Lesson2Pages, TabScrollsALongPageToTheFocusedWord)
{
    QWidget& sheet = show("Finals");
    host.activateWindow();
    QWidget& first = control<QWidget>("FinalSound0Item0");
    QWidget& last = control<QWidget>("DoubleFinalsItem3");
    first.setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 60 && !last.hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(last.hasFocus());
    const QWidget* viewport = sheet.findChild<QScrollArea*>()->viewport();
    const QRect shown(last.mapTo(viewport, QPoint(0, 0)), last.size());
    EXPECT_TRUE(viewport->rect().contains(shown))
        << shown.y() << " in a viewport " << viewport->height() << " high";
}

// The layout rules of a page, checked as the learner sees it: every control
// within what it stands on, none covering another (but a word's button over
// its paint box), every caption whole, and a page taller than its sheet
// scrolled, never cut.
class Lesson2Layout : public Lesson2Pages, public ::testing::WithParamInterface<const char*>
{
};

bool buttonOverBox(const QWidget* a, const QWidget* b)
{
    for (auto [box, button] : { std::pair { a, b }, std::pair { b, a } })
        if (qobject_cast<const toolkit::PaintBox*>(box)
            && qobject_cast<const QAbstractButton*>(button)
            && box->geometry().contains(button->geometry()))
            return true;
    return false;
}

void expectLaidOut(QWidget& sheet)
{
    QWidget* surface = &sheet;
    if (auto* area = sheet.findChild<QScrollArea*>()) {
        EXPECT_EQ(area->geometry(), sheet.rect());
        surface = area->widget();
        EXPECT_LE(surface->width(), area->viewport()->width()) << "cut at the right";
    }
    std::vector<QWidget*> controls;
    for (QWidget* w : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisibleTo(surface))
            controls.push_back(w);
    ASSERT_FALSE(controls.empty());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* a = controls[i];
        const std::string name = a->objectName().toStdString();
        EXPECT_TRUE(surface->rect().contains(a->geometry())) << name << " leaves its page";
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* b = controls[j];
            if (a->geometry().intersects(b->geometry()) && !buttonOverBox(a, b))
                ADD_FAILURE() << name << " and " << b->objectName().toStdString() << " overlap";
        }
        if (auto* label = qobject_cast<QLabel*>(a)) {
            const QFontMetrics metrics(label->font());
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            else
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << name;
        }
        // A push button's caption, one line or several, within its face.
        if (auto* button = qobject_cast<QPushButton*>(a); button && !button->text().isEmpty()) {
            const QFontMetrics metrics(button->font());
            const QStringList lines = button->text().split(QLatin1Char('\n'));
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line) + 8, button->width())
                    << name << " cuts \"" << line.toStdString() << "\"";
            EXPECT_LE(lines.size() * metrics.lineSpacing() + 4, button->height()) << name;
        }
    }
}

TEST_P(Lesson2Layout, ControlsStayOnThePageApartAndShowTheirWholeCaption)
{
    expectLaidOut(show(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sheets, Lesson2Layout,
    ::testing::Values("Words1", "Words2", "Words3", "TenseChart", "YChart", "Finals", "Changes",
        "YVowels", "Diphthongs", "Tense", "Quiz1", "Quiz2", "Quiz3"),
    [](const auto& info) { return std::string(info.param); });

// A word's meaning fits beside its drawing within its button.
TEST_F(Lesson2Pages, EveryMeaningFitsBesideItsWord)
{
    // The pages' buttons, not the tab bar's scroll arrows.
    for (int page = 0; page < host.count(); ++page) {
        for (auto* button : host.widget(page)->findChildren<lesson::pages::FlatButton*>()) {
            const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
            EXPECT_LE(button->captionIndent() + needed, button->width())
                << button->objectName().toStdString();
        }
    }
}

// The three listening quizzes: 出題 plays a question of the quiz and offers
// its group's syllables; an answer is judged against the window's question
// and reported; a wrong one names and draws the right syllable and lets the
// learner hear the chosen and the right one.
using lesson::content::ListeningQuiz;

// Each question and answer as a line: "asked quiz 까", "judged quiz 가 for 까 wrong".
testsupport::FakeObserver answerLines()
{
    testsupport::FakeObserver observer;
    observer.askedLine
        = [](const lesson::QuestionAsked& q) { return "asked " + q.quiz + " " + q.item; };
    observer.judgedLine = [](const lesson::AnswerJudged& a) {
        return "judged " + a.quiz + " " + a.chosen + " for " + a.asked
            + (a.right ? " right" : " wrong");
    };
    return observer;
}

struct QuizCase
{
    const char* name;
    const char* sheet;
    std::string prefix; // of the quiz's control names
    const ListeningQuiz& quiz;
    int question; // the pick
    int group; // the question's group
    int rightSlot; // its place in the group
    int wrongSlot;
};

void PrintTo(const QuizCase& c, std::ostream* os)
{
    *os << c.name;
}

class Lesson2Quiz : public Lesson2Pages, public ::testing::WithParamInterface<QuizCase>
{
protected:
    void SetUp() override
    {
        Lesson2Pages::SetUp();
        host.questions().addObserver(&answers);
    }
    void TearDown() override
    {
        host.questions().removeObserver(&answers);
        Lesson2Pages::TearDown();
    }

    // Shows the case's page and presses its 出題 with the case's pick.
    const QuizCase& ask()
    {
        const QuizCase& row = GetParam();
        show(row.sheet);
        nextPick = row.question;
        click(named("Question"));
        return row;
    }
    const char* named(const std::string& suffix)
    {
        m_name = GetParam().prefix + suffix;
        return m_name.c_str();
    }
    QString verdict() { return control<QLabel>(named("Verdict")).text(); }
    bool comparisonShown()
    {
        return control<QWidget>(named("RightSyllable")).isVisible()
            && control<QWidget>(named("PlayChosen")).isVisible()
            && control<QWidget>(named("PlayRight")).isVisible();
    }
    bool comparisonHidden()
    {
        return !control<QWidget>(named("RightSyllable")).isVisible()
            && !control<QWidget>(named("PlayChosen")).isVisible()
            && !control<QWidget>(named("PlayRight")).isVisible();
    }

    testsupport::FakeObserver answers = answerLines();

private:
    std::string m_name;
};

TEST_P(Lesson2Quiz, QuestionPlaysItsSyllableOffersItsGroupAndARightAnswerIsJudgedRight)
{
    const QuizCase& row = ask();
    const auto& asked = row.quiz.answerOf(row.question).item;
    EXPECT_EQ(host.fake.played, Log { asked.recording });
    EXPECT_TRUE(pagestest::allSpeechInManifest({ asked.recording }));
    EXPECT_EQ(pickBounds, std::vector<std::int32_t> { row.quiz.questionCount() });
    EXPECT_EQ(control<QAbstractButton>(named("Question")).text(), QStringLiteral("次の問題"));

    // The group's pictures and buttons show, named by their syllables; no other group's.
    const auto& group = row.quiz.groups[std::size_t(row.group)];
    for (int i = 0; i < 3; ++i) {
        const std::string slot = std::to_string(i);
        auto& answer = control<QAbstractButton>(named("Answer" + slot));
        ASSERT_EQ(answer.isVisible(), i < group.size()) << i;
        if (i >= group.size())
            continue;
        const auto& choice = group.choices[std::size_t(i)];
        EXPECT_EQ(answer.accessibleName(),
            QString::fromUtf8(choice.item.hangul) + QStringLiteral(" これかな？"));
        const std::string picture = "Group" + std::to_string(row.group) + "Picture" + slot;
        EXPECT_TRUE(control<QWidget>(named(picture)).isVisible()) << picture;
        const std::string added = row.prefix + picture + " " + choice.picture;
        EXPECT_NE(std::find(host.pictures.begin(), host.pictures.end(), added), host.pictures.end())
            << added;
    }
    for (std::size_t g = 0; g < row.quiz.groups.size(); ++g) {
        if (int(g) != row.group) {
            EXPECT_FALSE(
                control<QWidget>(named("Group" + std::to_string(g) + "Picture0")).isVisible())
                << g;
        }
    }

    click(named("Answer" + std::to_string(row.rightSlot)));
    EXPECT_EQ(verdict(), QStringLiteral("正解！"));
    EXPECT_EQ(control<QLabel>(named("Verdict")).palette().color(QPalette::WindowText),
        QColor(0, 0x80, 0));
    EXPECT_EQ(host.fake.feedback, Log { "Sounds\\Tada.wav" });
    EXPECT_TRUE(comparisonHidden());
    const std::string key = std::string(row.quiz.key) + " ";
    EXPECT_EQ(answers.lines,
        (Log { "asked " + key + asked.hangul,
            "judged " + key + asked.hangul + " for " + asked.hangul + " right" }));
}

TEST_P(Lesson2Quiz, WrongAnswerShowsTheRightSyllableAndPlaysEitherUntilTheNextQuestion)
{
    const QuizCase& row = ask();
    const auto& right = row.quiz.answerOf(row.question).item;
    const auto& chosen
        = row.quiz.groups[std::size_t(row.group)].choices[std::size_t(row.wrongSlot)].item;
    click(named("Answer" + std::to_string(row.wrongSlot)));
    EXPECT_EQ(verdict(), QStringLiteral("間違い！ 正しくは ") + QString::fromUtf8(right.hangul));
    EXPECT_EQ(control<QLabel>(named("Verdict")).palette().color(QPalette::WindowText),
        QColor(0xFF, 0, 0));
    EXPECT_EQ(host.fake.feedback, Log { "Sounds\\Chord.wav" });
    const std::string key = std::string(row.quiz.key) + " ";
    EXPECT_EQ(
        answers.lines.back(), "judged " + key + chosen.hangul + " for " + right.hangul + " wrong");

    ASSERT_TRUE(comparisonShown());
    EXPECT_TRUE(drawnAsRendered(
        box(named("RightSyllable")), { { { 1, 1, right.coded, hangul::clBlue } } }, 3));
    EXPECT_EQ(box(named("RightSyllable")).accessibleName(), QString::fromUtf8(right.hangul));
    EXPECT_EQ(control<QWidget>(named("PlayChosen")).accessibleName(),
        QStringLiteral("選んだ音 ") + QString::fromUtf8(chosen.hangul));
    EXPECT_EQ(control<QWidget>(named("PlayRight")).accessibleName(),
        QStringLiteral("正しい音 ") + QString::fromUtf8(right.hangul));
    click(named("PlayChosen"));
    click(named("PlayRight"));
    click(named("PlayChosen"));
    EXPECT_EQ(host.fake.played,
        (Log { right.recording, chosen.recording, right.recording, chosen.recording }));
    EXPECT_NE(std::string(chosen.recording), right.recording);
    EXPECT_TRUE(pagestest::allSpeechInManifest({ chosen.recording }));
    // The longest verdict and the comparison fit on the page.
    expectLaidOut(host.sheet(row.sheet));

    // The next question takes the comparison away, and so does a right answer.
    click(named("Question"));
    EXPECT_EQ(verdict(), QString());
    EXPECT_TRUE(comparisonHidden());
    click(named("Answer" + std::to_string(row.wrongSlot)));
    ASSERT_TRUE(comparisonShown());
    click(named("Answer" + std::to_string(row.rightSlot)));
    EXPECT_EQ(verdict(), QStringLiteral("正解！"));
    EXPECT_TRUE(comparisonHidden());
}

using lesson::content::lesson2::ConsonantQuiz;
using lesson::content::lesson2::FinalQuiz;
using lesson::content::lesson2::YVowelQuiz;

INSTANTIATE_TEST_SUITE_P(Quizzes, Lesson2Quiz,
    ::testing::Values(QuizCase { "YVowelPairEo", "Quiz1", "YVowelQuiz", YVowelQuiz, 3, 1, 1, 0 },
        QuizCase { "ConsonantTripleTensePpa", "Quiz2", "ConsonantQuiz", ConsonantQuiz, 8, 2, 2, 0 },
        QuizCase { "FinalPairMun", "Quiz3", "FinalQuiz", FinalQuiz, 10, 3, 1, 0 }),
    pagestest::RowName {});

// Before its own 出題, an answer is neither judged nor reported, even when
// another page has asked: the verdict line says to press 出題 first, where a
// keyboard and a screen-reader user meet it.
TEST_P(Lesson2Quiz, AnswerBeforeItsQuestionIsNeitherJudgedNorReported)
{
    const QuizCase& row = GetParam();
    const bool consonants = row.prefix == "ConsonantQuiz";
    show(consonants ? "Quiz1" : "Quiz2");
    nextPick = 1;
    click(consonants ? "YVowelQuizQuestion" : "ConsonantQuizQuestion");
    answers.lines.clear();
    host.fake.played.clear();

    show(row.sheet);
    auto& answer = control<QAbstractButton>(named("Answer0"));
    answer.setFocus();
    QTest::keyClick(&answer, Qt::Key_Space);
    EXPECT_EQ(verdict(), QStringLiteral("先に「出題」を押してください"));
    EXPECT_TRUE(answers.lines.empty()) << answers.lines.front();
    EXPECT_TRUE(host.fake.feedback.empty());
    EXPECT_TRUE(host.fake.played.empty());
    EXPECT_TRUE(comparisonHidden());
    expectLaidOut(host.sheet(row.sheet));

    // Once asked, the same button is judged.
    nextPick = row.question;
    click(named("Question"));
    EXPECT_EQ(verdict(), QString());
    click(named("Answer" + std::to_string(row.rightSlot)));
    EXPECT_EQ(verdict(), QStringLiteral("正解！"));
}

// Once a page has asked, a question drawn later on another quiz page is the
// window's question there too: the answer is judged against it, but none of
// the shown syllables is right, so there is nothing to compare.
TEST_F(Lesson2Pages, AnswerToAnotherPagesQuestionComparesNothing)
{
    show("Quiz1");
    click("YVowelQuizQuestion");
    show("Quiz2");
    nextPick = 4; // 타
    click("ConsonantQuizQuestion");
    show("Quiz1");
    click("YVowelQuizAnswer0");
    EXPECT_EQ(control<QLabel>("YVowelQuizVerdict").text(), QStringLiteral("間違い！"));
    EXPECT_FALSE(control<QWidget>("YVowelQuizPlayRight").isVisible());
}

// Each page says what it teaches and what to click, and Tab reaches 出題,
// the answers, then the two buttons to compare.
TEST_F(Lesson2Pages, QuizPagesExplainThemselvesAndTabWalksQuestionAnswersComparison)
{
    const std::pair<const char*, const char*> pages[]
        = { { "Quiz1", "YVowelQuiz" }, { "Quiz2", "ConsonantQuiz" }, { "Quiz3", "FinalQuiz" } };
    std::size_t page = 0;
    for (const auto& [sheet, prefix] : pages) {
        while (
            lesson::content::lesson2::Pages[page].family != lesson::content::lesson2::Family::Quiz)
            ++page;
        const auto& about = lesson::content::lesson2::Pages[page++];
        QWidget& shown = show(sheet);
        const std::string name = prefix;
        EXPECT_EQ(control<QLabel>((name + "Explanation").c_str()).text(),
            QString::fromUtf8(about.explanation));
        EXPECT_EQ(control<QLabel>((name + "Steps").c_str()).text(), QString::fromUtf8(about.steps));
        EXPECT_EQ(control<QLabel>((name + "Steps").c_str()).palette().color(QPalette::WindowText),
            QColor(0, 0, 0x80));
        QWidget& first = control<QWidget>((name + "Question").c_str());
        std::vector<QString> expected;
        for (const char* suffix :
            { "Question", "Answer0", "Answer1", "Answer2", "PlayChosen", "PlayRight" })
            expected.push_back(QString::fromStdString(name + suffix));
        EXPECT_EQ(testsupport::tabOrder(&first, &shown), expected);
    }
}

// Enter asks from the tab row, as a dialog's default button, and presses an
// answer that has the focus instead.
TEST_F(Lesson2Pages, EnterAsksFromTheTabRowAndPressesAFocusedAnswer)
{
    show("Quiz2");
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    nextPick = 1;
    host.tabBar()->setFocus();
    QTest::keyClick(host.tabBar(), Qt::Key_Return);
    EXPECT_EQ(host.fake.played, Log { ConsonantQuiz.answerOf(1).item.recording });
    auto& answer = control<QWidget>("ConsonantQuizAnswer1");
    answer.setFocus();
    QTest::keyClick(&answer, Qt::Key_Return);
    EXPECT_EQ(control<QLabel>("ConsonantQuizVerdict").text(), QStringLiteral("正解！"));
    EXPECT_EQ(host.fake.played.size(), 1u);
}

// A question whose recording cannot be opened is still the question: the
// error box tells, its group is offered and the answers are judged against it.
TEST_F(Lesson2Pages, UnopenableQuestionStillOffersItsGroup)
{
    QStringList errorBoxes;
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> boxes { toolkit::setErrorBoxPresenter,
        [&](const QString& text) { errorBoxes << text; } };
    host.fake.onPlay = [](const std::string&) { throw platform::DeviceError(); };
    show("Quiz3");
    nextPick = 7; // 갇, in the group 각 갇 갑
    click("FinalQuizQuestion");
    EXPECT_EQ(errorBoxes.size(), 1);
    EXPECT_TRUE(control<QWidget>("FinalQuizGroup2Picture1").isVisible());
    EXPECT_FALSE(control<QWidget>("FinalQuizGroup0Picture1").isVisible());
    click("FinalQuizAnswer1");
    EXPECT_EQ(control<QLabel>("FinalQuizVerdict").text(), QStringLiteral("正解！"));
}

// A quiz of 第１課's shape, each answer a picture button of its own, with the
// comparison and judging only after its own 出題 turned on: the options are
// the family's, not the dealt quizzes'.
using lesson::content::Kind;
const lesson::content::QuizAnswer FixtureAnswers[] = {
    { { .name = "FixtureMi",
          .box = { 16, 16, 33, 33 },
          .kind = Kind::PictureButton,
          .picture = "Images\\mi.bmp" },
        { "미", "\xA2\xC4", "", "", "", "Sounds\\mi.wav" } },
    { { .name = "FixtureMa",
          .box = { 64, 16, 33, 33 },
          .kind = Kind::PictureButton,
          .picture = "Images\\ma.bmp" },
        { "마", "\xA2\xB0", "", "", "", "Sounds\\ma.wav" } },
    { { .name = "FixtureBi",
          .box = { 112, 16, 33, 33 },
          .kind = Kind::PictureButton,
          .picture = "Images\\bi.bmp" },
        { "비", "\xA3\xC4", "", "", "", "Sounds\\bi.wav" } },
};
const lesson::content::ListeningQuiz FixtureQuiz = { .page = nullptr,
    .key = "fixture.lips",
    .question = { .name = "FixtureQuestion", .box = { 16, 60, 75, 25 }, .caption = "出題" },
    .verdict = { .name = "FixtureVerdict",
        .box = { 200, 16, 143, 40 },
        .look = { 12, true },
        .kind = Kind::Label },
    .answers = FixtureAnswers,
    .comparison = { { .name = "FixtureRight", .box = { 200, 60, 36, 36 }, .kind = Kind::PaintBox },
        2, { .name = "FixtureChosen", .box = { 200, 100, 70, 25 }, .caption = "選んだ音" },
        { .name = "FixtureRightSound", .box = { 273, 100, 70, 25 }, .caption = "正しい音" } },
    .askFirst = true };

TEST_F(Lesson2Pages, FixedAnswersCompareAfterAMissAndWaitForTheirQuestion)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("Fixture"));
    host.addTab(sheet, QStringLiteral("Fixture"));
    new lesson::pages::QuizPages(host, { { "Fixture", FixtureQuiz } });
    show("Fixture");
    const auto verdict = [&] { return control<QLabel>("FixtureVerdict").text(); };
    const auto comparisonShown = [&] {
        return control<QWidget>("FixtureRight").isVisible()
            && control<QWidget>("FixtureChosen").isVisible()
            && control<QWidget>("FixtureRightSound").isVisible();
    };

    click("FixtureBi");
    EXPECT_EQ(verdict(), QStringLiteral("先に「出題」を押してください"));
    EXPECT_TRUE(host.fake.feedback.empty());
    EXPECT_FALSE(comparisonShown());

    nextPick = 1; // 마
    click("FixtureQuestion");
    EXPECT_EQ(pickBounds, std::vector<std::int32_t> { 3 });
    click("FixtureBi");
    EXPECT_EQ(verdict(), QStringLiteral("間違い！ 正しくは 마"));
    ASSERT_TRUE(comparisonShown());
    EXPECT_TRUE(drawnAsRendered(
        box("FixtureRight"), { { { 1, 1, hangul::encodeJamo("마"), hangul::clBlue } } }, 2));
    EXPECT_EQ(box("FixtureRight").accessibleName(), QStringLiteral("마"));
    EXPECT_EQ(control<QWidget>("FixtureChosen").accessibleName(), QStringLiteral("選んだ音 비"));
    click("FixtureChosen");
    click("FixtureRightSound");
    EXPECT_EQ(host.fake.played, (Log { "Sounds\\ma.wav", "Sounds\\bi.wav", "Sounds\\ma.wav" }));
    EXPECT_EQ(testsupport::tabOrder(&control<QWidget>("FixtureQuestion"), sheet),
        (std::vector<QString> { QStringLiteral("FixtureQuestion"), QStringLiteral("FixtureMi"),
            QStringLiteral("FixtureMa"), QStringLiteral("FixtureBi"),
            QStringLiteral("FixtureChosen"), QStringLiteral("FixtureRightSound") }));

    click("FixtureMa");
    EXPECT_EQ(verdict(), QStringLiteral("正解！"));
    EXPECT_FALSE(control<QWidget>("FixtureRight").isVisible());
}

// Any family's page takes its texts and scrolling from its texts row: here a
// quiz, which no lesson scrolls, on a scrolled page under the texts of a
// lesson's row, its controls counted from below them. Texts the row asks for
// on a page without the lesson's row are a fault of the tables.
TEST_F(Lesson2Pages, AQuizStandsUnderItsTextsOnAScrolledPageWhereItsRowAsks)
{
    for (const char* name : { "Fixture", "Refused" }) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(name));
        host.addTab(sheet, QString::fromLatin1(name));
    }
    lesson::content::ListeningQuiz quiz = FixtureQuiz;
    quiz.controls = "Fixture";
    quiz.texts = { { 8, 6 }, 300, 4, &lesson::content::LessonScroll };

    const lesson::content::lesson2::Page& about = lesson::content::lesson2::Pages[1];
    new lesson::pages::QuizPages(host, { { "Fixture", quiz, &about } });
    show("Fixture");
    auto& scroll = control<QScrollArea>("FixtureScroll");
    auto& explanation = control<QLabel>("FixtureExplanation");
    auto& steps = control<QLabel>("FixtureSteps");
    EXPECT_EQ(explanation.parentWidget(), scroll.widget());
    EXPECT_EQ(explanation.text(), QString::fromUtf8(about.explanation));
    EXPECT_EQ(steps.text(), QString::fromUtf8(about.steps));
    EXPECT_EQ(explanation.geometry().topLeft(), QPoint(8, 6));
    EXPECT_EQ(explanation.width(), 300);
    const int top = steps.geometry().bottom() + 1 + 4;
    EXPECT_EQ(control<QWidget>("FixtureQuestion").geometry(), QRect(16, top + 60, 75, 25));
    EXPECT_EQ(scroll.widget()->height(),
        control<QWidget>("FixtureChosen").geometry().bottom()
            + lesson::content::LessonScroll.bottomMargin);
    // Enter on the scrolled page still asks.
    QTest::keyClick(&explanation, Qt::Key_Return);
    EXPECT_EQ(host.fake.played.size(), 1u);

    quiz.controls = "Refused";
    EXPECT_THROW(new lesson::pages::QuizPages(host, { { "Refused", quiz } }), std::logic_error);
}

} // namespace
