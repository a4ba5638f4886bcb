// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// 書いてみよう through the real windows: strokes drawn with mouse events on
// the grid, judged, shown in colour or red, heard through a recording fake
// and written into a practice record in a temporary XDG_DATA_HOME.
#include "recordedlesson.h"

#include "app/mainwindow.h"
#include "findcontrol.h"
#include "focuschain.h"
#include "lesson/content/manifest.h"
#include "pendrawing.h"
#include "strokes/strokes.h"
#include "strokes/syllable.h"
#include "study/writinggrid.h"
#include "study/writingwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace app;
using namespace study;
using strokes::Stroke;

using testsupport::along;
using testsupport::control;
using testsupport::drag;
using testsupport::draw;

// Finds the grid anew by its object name on each call, so nothing here keeps a pointer to it. The
// tests depend on the name "writingGrid".
WritingGrid* grid(TWriting* window)
{
    return control<WritingGrid>(window, "writingGrid");
}

// The second of three points laid along the stroke, so colours are sampled on its course and not
// at an end.
QPointF middleOf(const Stroke& stroke)
{
    return along(stroke, 3)[1];
}

// The limits are wide, so softened ink still counts. Green under 90 keeps out white and the faint
// grey of the model, whose red is over 200 too, and also isOrange(), which needs green over 90.
bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
}

// A high blue value alone would match white as well; red under 90 rules that out. No colour can
// pass both this and isRed() or isOrange(), since those need red over 200.
bool isBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 90;
}

// Green from 91 to 189 sets the hint ring apart from red ink below and white above. For example
// (240, 140, 0) passes here and fails isRed().
bool isOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 90 && qGreen(c) < 190 && qBlue(c) < 70;
}

// The grid as the screen shows it, sampled at widget pixel p.
QRgb pixelAt(const QImage& shot, QPointF p)
{
    // On a high-density screen the grabbed image has more pixels than the widget has units. At a
    // ratio of 2, widget point (10, 15) is read at image pixel (20, 30).
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixel(int(p.x() * ratio), int(p.y() * ratio));
}

// Counts over a square, not a circle: a radius of 20.8 is cut to 20 and gives 41 × 41 = 1681
// samples, one for each widget unit. The whole square must lie inside the shot, because
// QImage::pixel gives no usable value outside it.
int countNear(const QImage& shot, QPointF centre, double radius, bool (*wanted)(QRgb))
{
    int found = 0;
    for (int dy = -int(radius); dy <= int(radius); ++dy)
        for (int dx = -int(radius); dx <= int(radius); ++dx)
            found += wanted(pixelAt(shot, centre + QPointF(dx, dy))) ? 1 : 0;
    return found;
}

// The name a screen reader would be given. A widget without an accessible interface yields an
// empty string, so a test on the name fails as an expectation instead of crashing on a null
// pointer.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Each test starts with the main window up and no writing window yet. open() takes the user's way
// in through the menu, and status() reads the message by which most judgements are checked.
class Writing : public RecordedLesson
{
protected:
    void SetUp() override
    {
        // GoogleTest runs just the most derived SetUp, so the base one has to be called by hand.
        RecordedLesson::SetUp();
        start();
    }

    // May return null, and callers check that with ASSERT_NE; a fatal assertion cannot stand in
    // here, since it needs a function returning void. A second call in the same test gets the same
    // window with a new text chosen. Events are processed before returning, so pending layout and
    // painting can run before a test reads stroke positions in pixels.
    TWriting* open(const char* text)
    {
        Main->writingItem->trigger();
        TWriting* window = Main->writing();
        if (window) {
            window->choose(QString::fromUtf8(text));
            QApplication::processEvents();
        }
        return window;
    }

    QString status(TWriting* window) const
    {
        return control<QLabel>(window, "statusLabel")->text();
    }
};

TEST_F(Writing, IsMadeOnFirstUseFromTheMenuAndOpensNoRecordUntilALetterIsDone)
{
    EXPECT_TRUE(Main->findChildren<TWriting*>().isEmpty()) << "start-up makes no writing window";
    EXPECT_EQ(Main->writingItem->text(), QStringLiteral("書いてみよう(&W)"));
    Main->writingItem->trigger();
    TWriting* window = Main->writing();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("Writing"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("書いてみよう"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Main->MdiArea->activeSubWindow()->widget(), window);
    // A second trigger must bring back the window made by the first, not add another.
    Main->writingItem->trigger();
    EXPECT_EQ(Main->findChildren<TWriting*>().size(), 1);
    // Opening the window has written nothing: the practice record comes into being with the first
    // finished letter, and none was drawn here.
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Every letter of both lessons in lesson order (ㅇ included), then every
// syllable of the charts, words and cards of both lessons, each layout
// together; each with a recording the lesson ships, or none for a syllable
// said only within a word.
TEST_F(Writing, OffersEveryLetterAndSyllableOfBothLessonsGroupedByLayout)
{
    const auto& choices = TWriting::choices();
    std::size_t letters = 0;
    std::set<QString> offered, groupsDone;
    QString group;
    for (const TWriting::Choice& choice : choices) {
        letters += choice.letter ? 1 : 0;
        if (!choice.recording.empty()) {
            // Recordings are named by their id in the lesson manifest, so a misspelt id shows up
            // here and not as silence in the window.
            EXPECT_NE(lesson::content::findAsset(choice.recording), nullptr)
                << choice.text.toStdString() << " " << choice.recording;
        }
        if (!choice.letter) {
            offered.insert(choice.text);
            // Looks at changes of group, not at each entry. In a run A, A, B, A the last change
            // inserts A a second time, the insert reports false, and the test names the syllable
            // where the group came back.
            if (choice.group != group) {
                EXPECT_TRUE(groupsDone.insert(choice.group).second)
                    << choice.group.toStdString() << " comes back at " << choice.text.toStdString();
                group = choice.group;
            }
        }
    }
    // Fatal, because the loop below uses one index for both lists. It also relies on the letters
    // standing first in the choices, so an entry out of place fails the comparison of texts.
    ASSERT_EQ(letters, strokes::letters().size());
    for (std::size_t k = 0; k < letters; ++k)
        EXPECT_EQ(choices[k].text.toStdU32String(), std::u32string(1, strokes::letters()[k].jamo));
    EXPECT_EQ(choices[letters].text, QStringLiteral("가"));
    EXPECT_EQ(groupsDone.size(), 7u);
    // Every syllable the lessons say, and the ones the charts alone have.
    for (const lesson::content::Asset& asset : lesson::content::assetManifest())
        if (asset.kind == lesson::content::AssetKind::Speech)
            for (const QChar c : QString::fromStdString(asset.hangul))
                if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) {
                    // U+AC00 to U+D7A3 is the Unicode block of whole Hangul syllables. Spaces,
                    // punctuation and single letters in a recorded text are passed over, and each
                    // syllable fits one QChar.
                    EXPECT_TRUE(offered.count(QString(c))) << asset.hangul;
                }
    for (const char* syllable : { "휴", "한", "밥", "괜", "닭", "값", "앉" })
        EXPECT_TRUE(offered.count(QString::fromUtf8(syllable))) << syllable;
}

// The list shows each group under a heading that cannot be chosen; a word
// typed in the field is written syllable by syllable.
TEST_F(Writing, WritesATypedWordOneSyllableAfterAnother)
{
    TWriting* window = open("ㄱ");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        control<QComboBox>(window, "syllableCombo")->itemText(0), QStringLiteral("― 左右（가） ―"));
    // Whether an entry can be chosen is a property of the model's item, so the test needs the
    // concrete model type.
    const auto* model
        = qobject_cast<QStandardItemModel*>(control<QComboBox>(window, "syllableCombo")->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_FALSE(accessibleName(control<QLineEdit>(window, "textEdit")).isEmpty());

    // Text with no Hangul in it is refused with a message, and the letter chosen before stays.
    control<QLineEdit>(window, "textEdit")->setText(QStringLiteral("abc"));
    QTest::keyClick(control<QLineEdit>(window, "textEdit"), Qt::Key_Return);
    EXPECT_EQ(status(window), QStringLiteral("ハングルの音節か字母を入力してください"));
    EXPECT_EQ(window->chosen(), QStringLiteral("ㄱ"));

    // The space and the exclamation mark are dropped, which leaves two syllables to write: 한, then
    // 밥.
    control<QLineEdit>(window, "textEdit")->setText(QStringLiteral("한 밥!"));
    control<QPushButton>(window, "writeButton")->click();
    EXPECT_EQ(window->chosen(), QStringLiteral("한"));
    EXPECT_EQ(control<QComboBox>(window, "syllableCombo")->currentText(), QStringLiteral("한"));
    // Taken once before drawing, so the loop runs over the strokes of 한 alone, whatever the grid
    // shows after the last of them.
    const std::size_t count = grid(window)->pixelStrokes().size();
    EXPECT_EQ(count, strokes::cellStrokes(U'한').size());
    for (std::size_t k = 0; k < count; ++k)
        draw(grid(window), k);
    EXPECT_TRUE(status(window).contains(QStringLiteral("次は「밥」です")))
        << status(window).toStdString();
    draw(grid(window), 0); // the pen goes on to 밥, whose first stroke this is not
    EXPECT_EQ(window->chosen(), QStringLiteral("밥"));
}

// Each stroke of ㄱ and 가 drawn as the table writes it: accepted one by one
// in colour, then done: the recording plays and the record rates it 正解.
TEST_F(Writing, LettersAndSyllablesAreAcceptedStrokeByStroke)
{
    for (const char* text : { "ㄱ", "가" }) {
        SCOPED_TRACE(text);
        TWriting* window = open(text);
        ASSERT_NE(window, nullptr);
        // Forgets earlier sounds, so what is checked below belongs to this text.
        played->clear();
        const std::size_t count = grid(window)->pixelStrokes().size();
        for (std::size_t k = 0; k < count; ++k) {
            draw(grid(window), k);
            // The last stroke brings the closing message instead of its own 正解. 가 has three
            // strokes, so this is checked after the first and second; ㄱ has one, so it is not
            // checked at all.
            if (k + 1 < count) {
                EXPECT_EQ(status(window), QStringLiteral("%1画目 正解").arg(k + 1));
            }
            const QImage shot = grid(window)->grab().toImage();
            EXPECT_TRUE(isBlue(pixelAt(shot, middleOf(grid(window)->pixelStrokes()[k]))))
                << "stroke " << k + 1 << " in colour";
        }
        // QString::arg replaces both %1 marks with the same number: for 가 it gives 3画中3画, every
        // stroke right at the first try.
        const QString done = QStringLiteral("完成！ %1画中%1画が一度で正解").arg(count);
        EXPECT_EQ(status(window), done);
        EXPECT_EQ(accessibleName(control<QLabel>(window, "statusLabel")), done);
        const auto choice = std::find_if(TWriting::choices().begin(), TWriting::choices().end(),
            [&](const auto& c) { return c.text == QString::fromUtf8(text); });
        // Fatal, because end() - 2 below needs at least two entries.
        ASSERT_GE(played->size(), 2u);
        EXPECT_EQ(std::vector<std::string>(played->end() - 2, played->end()),
            (std::vector<std::string> { "open " + choice->recording, "play" }));
    }
    // Both texts leave one review each, in the order they were finished; 3 is the rating for 正解.
    EXPECT_EQ(query("SELECT kind || ' ' || text || ' ' || rating FROM review_log"
                    " JOIN cards ON cards.id = card_id JOIN items ON items.id = item_id"
                    " ORDER BY review_log.id"),
        (std::vector<std::string> { "writing ㄱ 3", "writing 가 3" }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Writing, AClickIsNoStrokeAndNoMiss)
{
    TWriting* window = open("ㄱ");
    ASSERT_NE(window, nullptr);
    // The click lands exactly where the right stroke begins, so it is turned down for its lack of
    // movement and not for its place.
    const strokes::Point start = grid(window)->pixelStrokes()[0].front();
    QTest::mouseClick(grid(window), Qt::LeftButton, {}, QPoint(int(start.x), int(start.y)));
    EXPECT_EQ(status(window), QStringLiteral("押したままなぞって、線を書いてください"));
    // A click that counted as a miss would also spoil the first-try count in the closing message
    // below.
    EXPECT_EQ(window->writing()->missesOnNext(), 0);
    draw(grid(window), 0);
    EXPECT_EQ(status(window), QStringLiteral("完成！ 1画中1画が一度で正解"));
}

// A finger draws as the mouse does: the touch points make the stroke.
TEST_F(Writing, ATouchScreenWritesToo)
{
    TWriting* window = open("ㄱ");
    ASSERT_NE(window, nullptr);
    QPointingDevice* screen = QTest::createTouchDevice();
    const std::vector<QPointF> points = along(grid(window)->pixelStrokes()[0], 30);
    // Each touchEvent() statement sends its event when the temporary sequence object is destroyed
    // at the semicolon. The id 0 is the same in press, move and release, which makes them one
    // finger.
    QTest::touchEvent(grid(window), screen).press(0, points.front().toPoint());
    for (const QPointF& p : points)
        QTest::touchEvent(grid(window), screen).move(0, p.toPoint());
    QTest::touchEvent(grid(window), screen).release(0, points.back().toPoint());
    EXPECT_EQ(status(window), QStringLiteral("完成！ 1画中1画が一度で正解"));
}

// One stroke drawn on a fresh letter, and the message that must answer it. The texts are UTF-8.
struct Refusal
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other rows.
    const char* name;
    const char* text;
    // Counted from 0 in writing order. As stroke 0 is the due one, a 1 means the second stroke is
    // drawn too early.
    std::size_t stroke;
    bool reversed;
    const char* reason;
};

// Test listings name the case, not the bytes of its row.
void PrintTo(const Refusal& c, std::ostream* os)
{
    *os << c.name;
}

// Writing already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in a second time.
class Refused : public Writing, public ::testing::WithParamInterface<Refusal>
{
};

// A refused stroke stays the due one, shows in red and says why.
TEST_P(Refused, ShowsRedWithItsReason)
{
    const Refusal& c = GetParam();
    TWriting* window = open(c.text);
    ASSERT_NE(window, nullptr);
    draw(grid(window), c.stroke, c.reversed);
    EXPECT_EQ(status(window), QString::fromUtf8(c.reason));
    EXPECT_EQ(accessibleName(control<QLabel>(window, "statusLabel")), QString::fromUtf8(c.reason));
    EXPECT_EQ(window->writing()->next(), 0u);
    const QImage shot = grid(window)->grab().toImage();
    // A reversed stroke runs over the same middle, so one sampling point serves both directions.
    EXPECT_TRUE(isRed(pixelAt(shot, middleOf(grid(window)->pixelStrokes()[c.stroke]))));
    // Then it fades away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid(window)->fading(); }, 3000));
    EXPECT_FALSE(isRed(
        pixelAt(grid(window)->grab().toImage(), middleOf(grid(window)->pixelStrokes()[c.stroke]))));
}

// The parts join into names such as Writing/Refused.ShowsRedWithItsReason/ReversedA.
INSTANTIATE_TEST_SUITE_P(Writing, Refused,
    ::testing::Values(
        Refusal { "ReversedA", "ㅏ", 0, true, "向きが逆です。反対の端から書き始めてください" },
        Refusal { "SecondStrokeOfAFirst", "ㅏ", 1, false,
            "2画目を先に書きました。書き順を見てください" }),
    [](const auto& info) { return std::string(info.param.name); });

// やさしい, ふつう, きびしい: ふつう at first, the choice kept in the settings
// file for the next window, and the judge's place tolerance moved by it.
TEST_F(Writing, StrictnessIsKeptAndMovesTheJudge)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Must come before the window is opened, since setPath does not affect QSettings objects that
    // already exist. It keeps the test away from the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    TWriting* window = open("ㅏ");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        control<QComboBox>(window, "strictnessCombo")->currentText(), QStringLiteral("ふつう"));
    EXPECT_FALSE(accessibleName(control<QComboBox>(window, "strictnessCombo")).isEmpty());
    // The bar of ㅏ begun a sixth of the cell low, after its post.
    draw(grid(window), 0);
    // Works on a copy, so the grid's strokes stay as they are. Widget y grows downwards: with a
    // side of 240 the bar moves 40 pixels lower.
    const auto lowBar = [&] {
        std::vector<strokes::Point> bar = grid(window)->pixelStrokes()[1];
        for (strokes::Point& p : bar)
            p.y += grid(window)->side() / 6;
        return bar;
    };
    drag(grid(window), along(lowBar(), 40));
    EXPECT_TRUE(status(window).startsWith(QStringLiteral("書き始めの位置が違います")));
    control<QComboBox>(window, "strictnessCombo")->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user, so the test sends it itself.
    emit control<QComboBox>(window, "strictnessCombo")->activated(0);
    // The very bar that was just refused. It is still the due stroke, and the last one of ㅏ, so
    // accepting it finishes the letter.
    drag(grid(window), along(lowBar(), 40));
    EXPECT_TRUE(window->writing()->done()) << status(window).toStdString();
    EXPECT_EQ(
        QSettings(config.filePath(QStringLiteral("hanmire/hanmire.conf")), QSettings::IniFormat)
            .value(QStringLiteral("writing/strictness"))
            .toInt(),
        0);
    // A second window, built after the change, has to start from the stored choice.
    TWriting fresh({}, {});
    EXPECT_EQ(
        control<QComboBox>(&fresh, "strictnessCombo")->currentText(), QStringLiteral("やさしい"));
}

struct Misses
{
    const char* name;
    // How many times the stroke is drawn backwards before it is drawn right.
    int misses;
    int rating; // 3 正解, 2 難しい, 1 もう一度
};

void PrintTo(const Misses& c, std::ostream* os)
{
    *os << c.name;
}

class Rated : public Writing, public ::testing::WithParamInterface<Misses>
{
};

// Right at once 正解; one or two misses 難しい; more もう一度. The third miss
// on a stroke marks its start and draws it once.
TEST_P(Rated, ByTheMissesBeforeItIsDone)
{
    const Misses& c = GetParam();
    TWriting* window = open("ㄱ");
    ASSERT_NE(window, nullptr);
    const QPointF start(
        grid(window)->pixelStrokes()[0].front().x, grid(window)->pixelStrokes()[0].front().y);
    for (int k = 0; k < c.misses; ++k) {
        // ㄱ has a single stroke, so each reversed attempt is a miss on the same due stroke.
        draw(grid(window), 0, true);
        // k counts from 0, so k + 1 is the number of misses so far. With the hint due at the third
        // miss, it is false for k = 0 and 1 and true for k = 2. Animation and message are checked
        // before the wait, as the drawing of the hint ends by itself.
        const bool hint = k + 1 == strokes::Writing::MissesBeforeHint;
        EXPECT_EQ(grid(window)->animating(), hint);
        EXPECT_EQ(status(window).contains(QStringLiteral("書き始めに印")), hint);
        // The ring at the start stays once the red ink has faded.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid(window)->fading(); }, 3000));
        const QImage shot = grid(window)->grab().toImage();
        // Searches around the start and not at one pixel, because a ring leaves its centre open.
        // With a side of 240 the search reaches 20 units each way.
        EXPECT_EQ(countNear(shot, start, grid(window)->side() / 12, isOrange) > 0, hint)
            << "after miss " << k + 1;
    }
    draw(grid(window), 0);
    EXPECT_EQ(
        status(window), QStringLiteral("完成！ 1画中%1画が一度で正解").arg(c.misses == 0 ? 1 : 0));
    // Exactly one row, however many misses came before: the rating is written when the letter is
    // done, not at each attempt.
    EXPECT_EQ(query("SELECT rating FROM review_log"),
        std::vector<std::string> { std::to_string(c.rating) });
    // One miss is enough to lose the first try, so the row reads 0／1 for one, two or three misses
    // alike.
    EXPECT_EQ(query("SELECT first_try || '／' || strokes FROM writings"),
        std::vector<std::string> { c.misses == 0 ? "1／1" : "0／1" });
}

// The rows stand on both sides of each change in rating: 0 to 1 miss, and 2 to 3.
INSTANTIATE_TEST_SUITE_P(Writing, Rated,
    ::testing::Values(Misses { "RightAtOnceGood", 0, 3 }, Misses { "OneMissHard", 1, 2 },
        Misses { "TwoMissesHard", 2, 2 }, Misses { "ThreeMissesAgainWithAHint", 3, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Writing, TheModelShowsFaintlyOnlyAtTheFirstLevel)
{
    TWriting* window = open("ㅏ");
    ASSERT_NE(window, nullptr);
    // Counts image pixels of exactly this grey, leaving out softened edges. Nothing else in the
    // grid may be painted in the same grey, or the count could not fall to 0 at the next level.
    const auto modelPixels = [&] {
        const QImage shot = grid(window)->grab().toImage();
        int found = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                found += shot.pixel(x, y) == qRgb(0xDD, 0xDD, 0xDD) ? 1 : 0;
        return found;
    };
    EXPECT_GT(modelPixels(), 100) << "faint grey behind";
    control<QComboBox>(window, "levelCombo")->setFocus();
    // A key press, unlike setCurrentIndex, goes the way of a user's choice and moves the list one
    // level on.
    QTest::keyClick(control<QComboBox>(window, "levelCombo"), Qt::Key_Down);
    EXPECT_EQ(modelPixels(), 0);
}

// Forward draws one stroke with its arrow, back takes the last one shown
// away, replay goes through them all; the pen then writes afresh.
TEST_F(Writing, TheDemonstrationStepsThroughTheStrokes)
{
    TWriting* window = open("ㅏ");
    ASSERT_NE(window, nullptr);
    control<QComboBox>(window, "speedCombo")->setCurrentIndex(2); // 速い
    // Gives up after five seconds and returns false, so a stuck animation fails the ASSERT_TRUE
    // around it instead of hanging the test.
    const auto idle
        = [&] { return QTest::qWaitFor([&] { return !grid(window)->animating(); }, 5000); };
    const auto blueAt = [&](std::size_t k) {
        return isBlue(
            pixelAt(grid(window)->grab().toImage(), middleOf(grid(window)->pixelStrokes()[k])));
    };
    control<QPushButton>(window, "forwardButton")->click();
    EXPECT_TRUE(window->demonstrating());
    // The message changes at the click, while the stroke is still being drawn; its colour is
    // looked at after idle().
    EXPECT_EQ(status(window), QStringLiteral("書き順：1画目（全2画）"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(blueAt(0));
    EXPECT_FALSE(blueAt(1));
    control<QPushButton>(window, "forwardButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：2画目（全2画）"));
    ASSERT_TRUE(idle());
    // The end of the last stroke's animation replaces the 2画目 message without another click.
    EXPECT_EQ(status(window), QStringLiteral("書き順：全2画を見ました"));
    EXPECT_TRUE(blueAt(1));
    control<QPushButton>(window, "backButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：1画目まで（全2画）"));
    // Going back removes ink at once, so the colours can be read without waiting.
    EXPECT_FALSE(grid(window)->animating());
    EXPECT_TRUE(blueAt(0));
    EXPECT_FALSE(blueAt(1));
    control<QPushButton>(window, "replayButton")->click();
    // Replay clears the grid first: straight after the click the post that was blue is gone.
    EXPECT_FALSE(blueAt(0));
    // Waits for the closing message, which covers the whole run and not just one stroke of it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status(window) == QStringLiteral("書き順：全2画を見ました"); }, 5000));
    EXPECT_TRUE(blueAt(0) && blueAt(1));

    // Drawing ends the demonstration, and the stroke is judged as the first of a fresh attempt,
    // although both strokes had been shown.
    draw(grid(window), 0);
    EXPECT_FALSE(window->demonstrating());
    EXPECT_EQ(status(window), QStringLiteral("1画目 正解"));
}

// 前の画 steps back one stroke at a time, down to none, and 次の画 goes on
// from there: ㅎ forward twice, back twice, forward once.
TEST_F(Writing, BackTakesAwayOneStrokeAtATime)
{
    TWriting* window = open("ㅎ");
    ASSERT_NE(window, nullptr);
    control<QComboBox>(window, "speedCombo")->setCurrentIndex(2); // 速い
    const auto idle
        = [&] { return QTest::qWaitFor([&] { return !grid(window)->animating(); }, 5000); };
    // One entry for each stroke in writing order, all read from a single grab, so they describe
    // the same moment.
    const auto shown = [&] {
        std::vector<bool> blue;
        const QImage shot = grid(window)->grab().toImage();
        for (const Stroke& s : grid(window)->pixelStrokes())
            blue.push_back(isBlue(pixelAt(shot, middleOf(s))));
        return blue;
    };
    control<QPushButton>(window, "forwardButton")->click();
    ASSERT_TRUE(idle());
    control<QPushButton>(window, "forwardButton")->click();
    ASSERT_TRUE(idle());
    EXPECT_EQ(shown(), (std::vector<bool> { true, true, false }));
    control<QPushButton>(window, "backButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：1画目まで（全3画）"));
    EXPECT_EQ(shown(), (std::vector<bool> { true, false, false }));
    control<QPushButton>(window, "backButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：最初に戻りました（全3画）"));
    EXPECT_EQ(shown(), (std::vector<bool> { false, false, false }));
    // Back with nothing shown must change nothing; a count that slipped below zero would upset the
    // forward step that follows.
    control<QPushButton>(window, "backButton")->click();
    EXPECT_EQ(shown(), (std::vector<bool> { false, false, false }));
    control<QPushButton>(window, "forwardButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：1画目（全3画）"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(shown(), (std::vector<bool> { true, false, false }));

    // After the whole demonstration, back takes the last stroke away.
    control<QPushButton>(window, "replayButton")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status(window) == QStringLiteral("書き順：全3画を見ました"); }, 5000));
    control<QPushButton>(window, "backButton")->click();
    EXPECT_EQ(status(window), QStringLiteral("書き順：2画目まで（全3画）"));
    EXPECT_FALSE(grid(window)->animating());
    EXPECT_EQ(shown(), (std::vector<bool> { true, true, false }));
}

TEST_F(Writing, KeyboardReachesEveryChoiceAndControlByName)
{
    TWriting* window = open("ㄱ");
    ASSERT_NE(window, nullptr);
    // The list is compared whole and in order, so a control added to the window or moved in its
    // tab order has to be changed here too.
    EXPECT_EQ(testsupport::tabOrder(control<QComboBox>(window, "letterCombo"), window),
        (std::vector<QString> { QStringLiteral("letterCombo"), QStringLiteral("syllableCombo"),
            QStringLiteral("textEdit"), QStringLiteral("writeButton"), QStringLiteral("levelCombo"),
            QStringLiteral("strictnessCombo"), QStringLiteral("restartButton"),
            QStringLiteral("demoButton"), QStringLiteral("speedCombo"),
            QStringLiteral("backButton"), QStringLiteral("forwardButton"),
            QStringLiteral("replayButton") }));
    for (QWidget* w : testsupport::tabStops(control<QComboBox>(window, "letterCombo"), window))
        EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
    EXPECT_TRUE(control<QLabel>(window, "pointerNote")
                    ->text()
                    .contains(QStringLiteral("マウス、ペン、またはタッチ")));

    // A syllable chosen by keys alone: the letter list then shows nothing.
    control<QComboBox>(window, "syllableCombo")->setFocus();
    // The heading in row 0 is disabled, so the key passes over it and lands on 가, the first
    // syllable that can be chosen.
    QTest::keyClick(control<QComboBox>(window, "syllableCombo"), Qt::Key_Down);
    EXPECT_EQ(window->chosen(), QStringLiteral("가"));
    // -1 is QComboBox's index for no selection. The letters themselves are still in the list, as
    // the next check shows.
    EXPECT_EQ(control<QComboBox>(window, "letterCombo")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(window, "letterCombo")->itemText(0), QStringLiteral("ㅣ"));
}

} // namespace
