// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// What the learner does on the lesson pages reaches the practice record on
// disk, and comes back in the 復習 window: through the real windows and the
// real SQLite file in a temporary XDG_DATA_HOME.
#include "lessonfakes.h"
#include "recordedlesson.h"

#include "app/mainwindow.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "lesson/questionstate.h"
#include "practice/record.h"
#include "recordingdevice.h"
#include "study/lessonrecorder.h"
#include "study/practicerecord.h"
#include "study/reviewsession.h"
#include "study/reviewwindow.h"
#include "study/studyitems.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/paintbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace app;
using namespace study;

// A control of the window, found by its name as a screen reader's user
// finds it by its role and name.
template <typename Control> Control* control(QWidget* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QLabel* label(QWidget* window, const char* name)
{
    return control<QLabel>(window, name);
}

QPushButton* button(QWidget* window, const char* name)
{
    return control<QPushButton>(window, name);
}

// A key pressed where the focus is, as the learner presses it.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The press goes to whichever widget has the focus at that moment, so a key that moves the
    // focus sends the next one elsewhere. Some widget must have the focus, which needs an active
    // window: start() activates the main window for that.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Adds to the recorded lesson the two routes these tests take: through the lesson's buttons into
// the record, and from the record into the review window. Call start() before the helpers, since
// they reach through the lesson and main windows it creates.
class Review : public RecordedLesson
{
protected:
    // Looks a button up by its object name. EXPECT_NE records a failure but does not stop the
    // test, and callers use the result at once, so the name must be one the lesson has.
    QAbstractButton* lessonButton(const char* name) const
    {
        auto* button = lesson::Lesson1->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Both strings stay empty when no question could be asked or no wrong button was found; tests
    // check asked before relying on it.
    struct Answered
    {
        std::string asked;
        std::string chosen;
    };

    // Asks the vowel quiz's question and answers it wrong.
    Answered answerVowelQuizWrong()
    {
        // The syllable asked is read back from the file, not from the window, so the question must
        // already be on disk when click() returns.
        lessonButton("Button10")->click();
        const std::vector<std::string> asked
            = query("SELECT text FROM questions JOIN items ON items.id = item_id");
        // Exactly one question may exist, so this helper works once per test and before any other
        // question is asked.
        if (asked.size() != 1) {
            ADD_FAILURE() << "questions asked: " << asked.size();
            return {};
        }
        // The answer buttons name their syllable in their description.
        for (int n = 11; n <= 18; ++n) {
            // Takes the first button whose syllable differs from the one asked. If 아 is asked and
            // the first button says 아, the second is clicked, so the answer is wrong whatever
            // question was drawn.
            QAbstractButton* button = lessonButton(("Button" + std::to_string(n)).c_str());
            const std::string syllable = button->accessibleDescription().toStdString();
            if (syllable != asked[0]) {
                button->click();
                return { asked[0], syllable };
            }
        }
        return {};
    }

    TReview* openReview()
    {
        // The short wait runs the event loop so that the window is shown and can take the focus
        // before a test sends it keys.
        Main->reviewClick();
        QTest::qWait(10);
        return Main->review();
    }
};

// The check before the click matters as much as the one after: the record is made on first need,
// and merely starting the program must leave no file behind.
TEST_F(Review, StartUpOpensNoRecordAndTheFirstQuestionMakesIt)
{
    start();
    EXPECT_FALSE(QFile::exists(recordFile()));
    lessonButton("Button10")->click();
    EXPECT_TRUE(QFile::exists(recordFile()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Four clicks give four rows in answers, but only one of them is a review. The rows differ in
// their context and in whether they count as the first answer to a question.
TEST_F(Review, QuizAnswersReachTheFileFirstAsAReviewLaterAsClicks)
{
    start();
    // With no question open there is nothing to time or judge against, hence the expected row "미 0
    // no-question 0", whose last 0 means that answer_ms is NULL.
    lessonButton("BitBtn1")->click(); // 唇音's grid before anything is asked
    const Answered wrong = answerVowelQuizWrong();
    ASSERT_FALSE(wrong.asked.empty());
    // The right one after the wrong one: a click, not a second review.
    for (int n = 11; n <= 18; ++n) {
        // The expected rows hold the asked syllable once, so just one of the eight buttons may
        // match here.
        QAbstractButton* button = lessonButton(("Button" + std::to_string(n)).c_str());
        if (button->accessibleDescription().toStdString() == wrong.asked)
            button->click();
    }
    // The vowel quiz's question is still open, so this click gets a time, but its context is
    // other-page and it does not count as a first answer.
    lessonButton("BitBtn2")->click(); // 唇音's grid against the vowel quiz's question
    // Ordering by answers.id gives the order of the clicks. SQLite prints the IS NOT NULL test as
    // 1 or 0, so the row shows that a time was stored without depending on how long it was.
    EXPECT_EQ(
        query("SELECT text || ' ' || first || ' ' || context || ' ' || (answer_ms IS NOT NULL)"
              " FROM answers JOIN items ON items.id = item_id ORDER BY answers.id"),
        (std::vector<std::string> {
            "미 0 no-question 0",
            wrong.chosen + " 1 same-quiz 1",
            wrong.asked + " 0 same-quiz 1",
            "마 0 other-page 1",
        }));
    // The wrong answer comes first and the right one second, so correct reads 0, then 1, even
    // though the second click rates nothing.
    EXPECT_EQ(query("SELECT correct FROM answers WHERE context = 'same-quiz' ORDER BY id"),
        (std::vector<std::string> { "0", "1" }));
    // Only the first answer rated its item, and rated the item asked.
    EXPECT_EQ(query("SELECT text || ' ' || rating FROM review_log JOIN cards ON cards.id = card_id"
                    " JOIN items ON items.id = item_id"),
        std::vector<std::string> { wrong.asked + " 1" });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Review, ADrawnCardAndPlayedWordsAreExposuresNotQuestions)
{
    start();
    lessonButton("Button165")->click(); // 練習１－１３: 出題
    lessonButton("SpeedButton1")->click(); // 母音だけでできた単語: 아이
    lessonButton("BitBtn119")->click(); // 練習１－１１: 저리 처리 조리
    EXPECT_EQ(query("SELECT count(*) FROM questions"), std::vector<std::string> { "0" });
    const std::vector<std::string> exposures = query(
        "SELECT exposures.kind || ' ' || items.kind FROM exposures JOIN items ON items.id = item_id"
        " ORDER BY exposures.id");
    // A row of similar words is each of its words played.
    EXPECT_EQ(exposures,
        (std::vector<std::string> { "card-drawn word", "word-played word",
            "similar-row-played word", "similar-row-played word", "similar-row-played word" }));
    // By the row's exposures, not the newest items: the drawn card is random and may be one of
    // the row's words, made first.
    EXPECT_EQ(query("SELECT text FROM exposures JOIN items ON items.id = item_id"
                    " WHERE exposures.kind = 'similar-row-played' ORDER BY exposures.id"),
        (std::vector<std::string> { "저리", "처리", "조리" }));
}

TEST_F(Review, AWrongAnswerIsDueAtOnceAndTheKeyboardRatesAndTakesItBack)
{
    start();
    const std::string asked = answerVowelQuizWrong().asked;
    ASSERT_FALSE(asked.empty());
    TReview* review = openReview();
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->stage(), TReview::Stage::Listening);
    ASSERT_TRUE(review->card());
    EXPECT_EQ(review->card()->item.text, asked);
    EXPECT_NE(label(review, "dueLabel")->text().indexOf(QStringLiteral("あと 1 枚")), -1)
        << label(review, "dueLabel")->text().toStdString();

    const std::vector<std::string>& choices = review->choices();
    const auto right = std::find(choices.begin(), choices.end(), asked);
    ASSERT_NE(right, choices.end());
    key(Qt::Key(Qt::Key_1 + (right - choices.begin())));
    EXPECT_EQ(review->stage(), TReview::Stage::Answered);
    EXPECT_EQ(query("SELECT rating FROM review_log ORDER BY id"),
        (std::vector<std::string> { "1", "3" }));
    EXPECT_EQ(query("SELECT count(*) FROM answers WHERE answer_ms IS NOT NULL AND first = 1"),
        std::vector<std::string> { "2" });
    // The verdict is the status label's text and its name, which reaches screen readers.
    const QString verdict = label(review, "statusLabel")->text();
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("正解"))) << verdict.toStdString();
    QAccessibleInterface* status
        = QAccessible::queryAccessibleInterface(label(review, "statusLabel"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name), verdict);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(query("SELECT rating FROM review_log ORDER BY id"), std::vector<std::string> { "1" });
    EXPECT_EQ(review->stage(), TReview::Stage::Listening);
    EXPECT_EQ(review->card()->item.text, asked);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Review, AWrongChoiceShowsTheRightSyllableAndBothCanBePlayed)
{
    start();
    const std::string asked = answerVowelQuizWrong().asked;
    TReview* review = openReview();
    ASSERT_EQ(review->stage(), TReview::Stage::Listening);
    const std::vector<std::string>& choices = review->choices();
    const auto wrong = std::find_if(
        choices.begin(), choices.end(), [&](const std::string& c) { return c != asked; });
    ASSERT_NE(wrong, choices.end());
    const std::string chosen = *wrong;
    key(Qt::Key(Qt::Key_1 + (wrong - choices.begin())));
    EXPECT_EQ(query("SELECT rating FROM review_log ORDER BY id"),
        (std::vector<std::string> { "1", "1" }));
    EXPECT_TRUE(label(review, "statusLabel")->text().startsWith(QStringLiteral("間違い")));
    EXPECT_TRUE(button(review, "playRightButton")->isVisible());
    EXPECT_TRUE(button(review, "playChosenButton")->isVisible());
    EXPECT_NE(
        button(review, "playRightButton")->accessibleName().indexOf(QString::fromStdString(asked)),
        -1);
    EXPECT_NE(button(review, "playChosenButton")
                  ->accessibleName()
                  .indexOf(QString::fromStdString(chosen)),
        -1);
    EXPECT_EQ(control<toolkit::PaintBox>(review, "cardBox")->accessibleName(),
        QString::fromStdString(asked));
    // The right syllable is drawn in the box.
    const QImage drawn = control<toolkit::PaintBox>(review, "cardBox")->image();
    int black = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            black += drawn.pixelColor(x, y) == Qt::black;
    EXPECT_GT(black, 100);
    // Each button plays its own syllable's recording.
    played->clear();
    button(review, "playChosenButton")->click();
    button(review, "playRightButton")->click();
    std::vector<std::string> opened;
    for (const std::string& entry : *played)
        if (entry.starts_with("open "))
            opened.push_back(entry);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    // Enter goes on: nothing else is due, and a card missed a moment ago is
    // back within the learn-ahead only once its step comes near.
    key(Qt::Key_Return);
    EXPECT_NE(review->stage(), TReview::Stage::Answered);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Review, AMissedCardComesBackOfferingTheMissAndWithoutTheLastVerdict)
{
    start();
    const Answered lesson = answerVowelQuizWrong();
    ASSERT_FALSE(lesson.asked.empty());
    TReview* review = openReview();
    ASSERT_EQ(review->stage(), TReview::Stage::Listening);
    // The syllable chosen in the lesson's quiz is among the choices.
    const std::vector<std::string> first = review->choices();
    EXPECT_NE(std::find(first.begin(), first.end(), lesson.chosen), first.end())
        << lesson.asked << " was missed against " << lesson.chosen;
    // Missed again, against another syllable: offered the next time.
    const auto other = std::find_if(first.begin(), first.end(),
        [&](const std::string& c) { return c != lesson.asked && c != lesson.chosen; });
    ASSERT_NE(other, first.end());
    const std::string chosen = *other;
    key(Qt::Key(Qt::Key_1 + (other - first.begin())));
    const QString verdict = label(review, "statusLabel")->text();
    EXPECT_NE(verdict.indexOf(QStringLiteral("次は 1分 後（いま続けて復習できます）。")), -1)
        << verdict.toStdString();
    EXPECT_NE(label(review, "dueLabel")->text().indexOf(QStringLiteral("あと 1 枚")), -1)
        << label(review, "dueLabel")->text().toStdString();

    key(Qt::Key_Return);
    ASSERT_EQ(review->stage(), TReview::Stage::Listening) << "back at once, by the learn-ahead";
    EXPECT_EQ(review->card()->item.text, lesson.asked);
    EXPECT_EQ(label(review, "statusLabel")->text(), QString()) << "no verdict under the next card";
    EXPECT_EQ(label(review, "statusLabel")->accessibleName(), QString());
    const std::vector<std::string>& again = review->choices();
    EXPECT_NE(std::find(again.begin(), again.end(), chosen), again.end()) << chosen;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Review, AnEmptyDeckSaysToOpenALessonPageFirst)
{
    start();
    TReview* review = openReview();
    EXPECT_EQ(review->stage(), TReview::Stage::Empty);
    EXPECT_NE(
        label(review, "promptLabel")->text().indexOf(QStringLiteral("第１課のページを開き")), -1);
    EXPECT_EQ(label(review, "promptLabel")->accessibleName(), label(review, "promptLabel")->text());
}

// Keys pressed on a listening card, and the rating they give.
struct KeyPath
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Presses keys on the window; right is the index of the right choice.
    std::function<void(QWidget* window, int right, int count)> press;
    // 1 is again, 2 hard, 3 good and 4 easy, as the record stores them.
    int rating;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it, it
// would dump the bytes of the struct.
void PrintTo(const KeyPath& path, std::ostream* out)
{
    *out << path.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ListeningKeys : public Review, public ::testing::WithParamInterface<KeyPath>
{
};

// Each path starts from the same card, due because of a wrong quiz answer, and must end in the
// Answered stage with its own rating.
TEST_P(ListeningKeys, RateTheCard)
{
    start();
    const std::string asked = answerVowelQuizWrong().asked;
    TReview* review = openReview();
    ASSERT_EQ(review->stage(), TReview::Stage::Listening);
    // The card's recording is already loaded in the lesson's player when the window opens, before
    // any key is pressed.
    EXPECT_EQ(lesson::Lesson1->MediaPlayer1->fileName(), recordingOf(asked));
    const std::vector<std::string>& choices = review->choices();
    const int right = int(std::find(choices.begin(), choices.end(), asked) - choices.begin());
    GetParam().press(review, right, int(choices.size()));
    EXPECT_EQ(review->stage(), TReview::Stage::Answered);
    // The newest row alone is read, because the log already holds the quiz's rating.
    EXPECT_EQ(query("SELECT rating FROM review_log ORDER BY id DESC LIMIT 1"),
        std::vector<std::string> { std::to_string(GetParam().rating) });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The wrong digit wraps round: with 6 choices and the right one at index 5, (5 + 1) % 6 is 0, so
// key 1 is pressed. The key therefore names an existing choice.
INSTANTIATE_TEST_SUITE_P(Paths, ListeningKeys,
    ::testing::Values(KeyPath { "RightDigitIsGood",
                          [](QWidget*, int right, int) { key(Qt::Key(Qt::Key_1 + right)); }, 3 },
        KeyPath { "RightAfterSpaceIsHard",
            [](QWidget*, int right, int) {
                // The right digit alone rates 3; pressing Space before it lowers the rating to 2.
                key(Qt::Key_Space);
                key(Qt::Key(Qt::Key_1 + right));
            },
            2 },
        KeyPath { "WrongDigitIsAgain",
            [](QWidget*, int right, int count) { key(Qt::Key(Qt::Key_1 + (right + 1) % count)); },
            1 },
        KeyPath { "ArrowsThenEnter",
            [](QWidget*, int right, int) {
                // The first choice has the focus; each Right moves one on.
                for (int k = 0; k < right; ++k)
                    key(Qt::Key_Right);
                // Enter takes the choice that has the focus. With right at 2, two Rights and an
                // Enter must rate just as pressing 3 does.
                key(Qt::Key_Return);
            },
            3 }),
    [](const ::testing::TestParamInfo<KeyPath>& info) { return info.param.name; });

TEST_F(Review, AWordHeardIsReadRecalledAndRatedWithItsInterval)
{
    start();
    lessonButton("SpeedButton1")->click(); // 母音だけでできた単語: 아이
    TReview* review = openReview();
    ASSERT_EQ(review->stage(), TReview::Stage::Reading);
    EXPECT_EQ(review->card()->item.text, "아이");
    EXPECT_EQ(
        control<toolkit::PaintBox>(review, "cardBox")->accessibleName(), QStringLiteral("아이"));
    key(Qt::Key_Return);
    ASSERT_EQ(review->stage(), TReview::Stage::AnswerShown);
    EXPECT_NE(label(review, "meaningLabel")->text().indexOf(QStringLiteral("子供")), -1)
        << label(review, "meaningLabel")->text().toStdString();
    EXPECT_EQ(lesson::Lesson1->MediaPlayer1->fileName(), recordingOf("아이"));
    // Each button names its next interval, as a new card's steps give them.
    std::vector<QString> names;
    for (const char* name : { "againButton", "hardButton", "goodButton", "easyButton" })
        names.push_back(button(review, name)->accessibleName());
    EXPECT_EQ(names,
        (std::vector<QString> { QStringLiteral("もう一度（次は 1分 後）"),
            QStringLiteral("難しい（次は 6分 後）"), QStringLiteral("正解（次は 10分 後）"),
            names[3] }));
    EXPECT_TRUE(names[3].endsWith(QStringLiteral("日 後）"))) << names[3].toStdString();
    key(Qt::Key_4);
    EXPECT_EQ(query("SELECT rating FROM review_log"), std::vector<std::string> { "4" });
    EXPECT_EQ(review->stage(), TReview::Stage::Empty);
    EXPECT_TRUE(label(review, "statusLabel")->text().startsWith(QStringLiteral("「아이」：簡単")))
        << label(review, "statusLabel")->text().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A word card asked to recall how a word reads and what it means: the
// answer shows both, and the page it was met on.
TEST_F(Review, AWordCardShowsItsSaidFormMeaningAndPage)
{
    start();
    practice::Record* record = practiceRecord();
    ASSERT_NE(record, nullptr);
    record->record(practice::Exposed {
        practice::ExposureKind::WordPlayed, { practice::ItemKind::Word, "국물" }, {} });
    TReview* review = openReview();
    ASSERT_EQ(review->stage(), TReview::Stage::Reading);
    EXPECT_TRUE(label(review, "meaningLabel")->isHidden()) << "nothing given away before Enter";
    key(Qt::Key_Return);
    ASSERT_EQ(review->stage(), TReview::Stage::AnswerShown);
    const QString shown = label(review, "meaningLabel")->text();
    EXPECT_EQ(shown,
        QStringLiteral("「국물」［궁물］：スープ・汁\n出てきたページ：第２課「発音の変化」"));
    EXPECT_EQ(label(review, "meaningLabel")->accessibleName(), shown);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Each lesson window numbers its questions from 1; two windows recording
// into one record must not answer each other's questions.
TEST(LessonRecorders, TwoLessonWindowsKeepTheirQuestionsApart)
{
    testsupport::FakeSound silent;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("record.sqlite"));
    practice::Record::Opened opened = practice::Record::open(file.toStdString());
    ASSERT_TRUE(opened.record) << opened.message();
    practice::Record* record = opened.record.get();
    const auto pick = [](std::int32_t k) { return [k](std::int32_t) { return k; }; };
    lesson::QuestionState first(silent, pick(0)), second(silent, pick(1));
    LessonRecorder firstRecorder([record] { return record; });
    LessonRecorder secondRecorder([record] { return record; });
    first.addObserver(&firstRecorder);
    second.addObserver(&secondRecorder);
    const lesson::QuestionSet set { "quiz", lesson::QuestionKind::Listening,
        { { "아", "Sounds\\a.wav" }, { "어", "Sounds\\eo.wav" } } };
    first.ask(set); // 아
    second.ask(set); // 어
    first.judge(set, 1); // 어 for 아: wrong
    second.judge(set, 1); // 어 for 어: right
    EXPECT_EQ(recordColumn(file,
                  "SELECT asked.text || ' ' || chosen.text || ' ' || correct FROM answers"
                  " JOIN questions ON questions.id = question_id"
                  " JOIN items asked ON asked.id = questions.item_id"
                  " JOIN items chosen ON chosen.id = answers.item_id ORDER BY answers.id"),
        (std::vector<std::string> { "아 어 0", "어 어 1" }));
    EXPECT_EQ(recordColumn(file,
                  "SELECT text || ' ' || rating FROM review_log JOIN cards ON cards.id = card_id"
                  " JOIN items ON items.id = item_id ORDER BY review_log.id"),
        (std::vector<std::string> { "아 1", "어 3" }));
    first.removeObserver(&firstRecorder);
    second.removeObserver(&secondRecorder);
}

// One way for the record's place to be bad before the program starts, and whether recording can
// still go on.
struct RecordTrouble
{
    const char* name;
    // Spoils the place of the record under the data folder.
    std::function<void(const QString& data)> spoil;
    bool recording; // whether the program goes on recording into a fresh file
};

void PrintTo(const RecordTrouble& trouble, std::ostream* out)
{
    *out << trouble.name;
}

class RecordTroubles : public Review, public ::testing::WithParamInterface<RecordTrouble>
{
};

TEST_P(RecordTroubles, OneBoxAndTheProgramGoesOn)
{
    GetParam().spoil(data.path());
    start();
    ASSERT_TRUE(errors.isEmpty());
    lessonButton("Button10")->click();
    lessonButton("Button11")->click();
    lessonButton("Button10")->click();
    TReview* review = openReview();
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    if (GetParam().recording) {
        // Both files named: the damaged one moved aside, and the fresh one.
        QDir folder(data.filePath(QStringLiteral("hanmire")));
        const QStringList aside
            = folder.entryList({ QStringLiteral("*-damaged.sqlite") }, QDir::Files);
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_NE(errors[0].indexOf(folder.filePath(aside[0])), -1) << errors[0].toStdString();
        EXPECT_NE(errors[0].indexOf(recordFile()), -1) << errors[0].toStdString();
        EXPECT_EQ(query("SELECT count(*) FROM questions"), std::vector<std::string> { "2" });
        EXPECT_NE(review->stage(), TReview::Stage::NoRecord);
    } else {
        EXPECT_EQ(review->stage(), TReview::Stage::NoRecord);
        EXPECT_FALSE(label(review, "promptLabel")->text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, RecordTroubles,
    ::testing::Values(RecordTrouble { "NotADatabase",
                          [](const QString& data) {
                              // The folder is made properly, so the file's contents are the only
                              // thing wrong.
                              QDir(data).mkpath(QStringLiteral("hanmire"));
                              // 5000 bytes of x lack the header that an SQLite database begins
                              // with, so the file exists and can be read but is not a database.
                              testsupport::writeFile(
                                  data + QStringLiteral("/hanmire/record.sqlite"),
                                  std::string(5000, 'x'));
                          },
                          true },
        RecordTrouble { "FolderUnderARegularFile",
            [](const QString& data) {
                // Not even root can make a folder inside a file.
                testsupport::writeFile(data + QStringLiteral("/hanmire"), "a file, not a folder");
            },
            false }),
    [](const ::testing::TestParamInfo<RecordTrouble>& info) { return info.param.name; });

TEST(ReviewIntervals, ReadAsAJapaneseLearnerExpects)
{
    // Times are in milliseconds. The longest span, 438 days, is about 37.8 thousand million,
    // beyond 32 bits, hence the 64-bit type.
    constexpr std::int64_t Minute = 60 * 1000;
    constexpr std::int64_t Day = 24 * 60 * Minute;
    // One row for each unit. A span of 0 still reads as one minute; 75 days at 30 to a month is
    // 2.5, and 438 days at 365 to a year is 1.2.
    const std::vector<std::pair<std::int64_t, const char*>> table {
        { 0, "1分" },
        { 10 * Minute, "10分" },
        { 3 * 60 * Minute, "3時間" },
        { 4 * Day, "4日" },
        { 75 * Day, "2.5か月" },
        { 438 * Day, "1.2年" },
    };
    // Both times are shifted by 1000, so the text must come from their difference and not from the
    // due time itself.
    for (const auto& [span, text] : table)
        EXPECT_EQ(intervalText(1000, 1000 + span), QString::fromUtf8(text)) << span;
}

} // namespace
