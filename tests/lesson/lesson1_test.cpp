// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lessonfixture.h"

#include "focuschain.h"
#include "lesson/content/lessonsheets.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using lesson::content::FramePicture;
using lesson::content::lessonPictures;

bool isLoaded(const lesson::TLesson1& window, const FramePicture& entry)
{
    const QString name = QString::fromLatin1(entry.button.name);
    if (auto* button = window.findChild<toolkit::PictureButton*>(name))
        return button->hasGlyph();
    auto* picture = window.findChild<toolkit::Picture*>(name);
    return picture && picture->hasPicture();
}

// Turns to every page once, as a learner going through the lesson does, and
// back to the first.
void visitEveryPage(QTabWidget& pages)
{
    for (int i = 0; i < pages.count(); ++i)
        pages.setCurrentIndex(i);
    pages.setCurrentIndex(0);
}

TEST_F(LessonWindowTest, OpensMaximisedAtTheFirstOfSixteenPagesWithEveryPicture)
{
    writeAssets();
    openWindow();
    // The tabs are the sheet table's rows in its order, each found by its
    // given name; no two share a name or a caption.
    const auto& sheets = lesson::content::Lesson1Sheets;
    QTabWidget& pages = *lesson->PageControl1;
    ASSERT_EQ(pages.count(), 16);
    ASSERT_EQ(std::size_t(pages.count()), sheets.size());
    QSet<QString> names, captions;
    for (int i = 0; i < pages.count(); ++i) {
        const lesson::content::Sheet& row = sheets[std::size_t(i)];
        EXPECT_EQ(pages.widget(i)->objectName(), QString::fromLatin1(row.name)) << i;
        EXPECT_EQ(pages.tabText(i), QString::fromUtf8(row.caption)) << i;
        EXPECT_FALSE(pages.tabText(i).isEmpty()) << i;
        EXPECT_EQ(&lesson->sheet(row.name), pages.widget(i)) << row.name;
        names.insert(pages.widget(i)->objectName());
        captions.insert(pages.tabText(i));
    }
    EXPECT_EQ(names.size(), pages.count());
    EXPECT_EQ(captions.size(), pages.count());
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_TRUE(pages.usesScrollButtons());
    EXPECT_TRUE(lesson->isVisible());
    EXPECT_TRUE(lesson->isMaximized());
    EXPECT_EQ(lesson->windowTitle(), QStringLiteral("第１課"));
    EXPECT_EQ(lesson::Lesson1, lesson);
    EXPECT_EQ(lesson->MediaPlayer1->parentWidget(), lesson->Panel1);

    // A page's pictures are decoded when it is first shown: the first page's
    // at once, the others' when the learner turns to them.
    for (const FramePicture& entry : lessonPictures())
        EXPECT_EQ(isLoaded(*lesson, entry), std::string_view(entry.sheet) == "TabSheet1")
            << entry.button.name;
    visitEveryPage(pages);
    for (const FramePicture& entry : lessonPictures())
        EXPECT_TRUE(isLoaded(*lesson, entry)) << entry.button.name;
    EXPECT_TRUE(errorBoxes.isEmpty());
    // The grids stand where the quizzes expect them: BitBtn32 ends the first row.
    auto* bitBtn32 = lesson->findChild<QWidget*>(QStringLiteral("BitBtn32"));
    ASSERT_TRUE(bitBtn32);
    EXPECT_EQ(bitBtn32->geometry(), QRect(8 + 48 * 7, 136, 33, 33));
    EXPECT_EQ(bitBtn32->parentWidget(), &lesson->sheet("TabSheet6"));
}

// Pixels of the fixture pictures' red, as the control puts them on screen.
int redPixels(QWidget& control)
{
    const QImage shown = control.grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

struct DamagedFiles
{
    const char* name;
    std::vector<std::pair<const char*, std::string>> files; // as written, bytes
    QString box; // at start-up
    QString later = {}; // when the page showing them is first shown
    friend void PrintTo(const DamagedFiles& row, std::ostream* os) { *os << row.name; }
};

class DamagedPictures : public LessonWindowTest, public ::testing::WithParamInterface<DamagedFiles>
{
};

// A damaged picture costs only the controls that show it: every other
// control still shows its picture, one box names each damaged file once, and
// the window opens as usual. A file missing or unreadable from its header on
// is named at start-up; one whose header reads but whose pixels are damaged
// when the page showing it is first shown, which is when it is decoded.
TEST_P(DamagedPictures, CostOnlyTheirOwnControls)
{
    writeAssets();
    const DamagedFiles& row = GetParam();
    for (const auto& [path, bytes] : row.files)
        testsupport::writeFile(slashed(path), bytes);
    openWindow();

    EXPECT_EQ(errorBoxes, row.box.isEmpty() ? QStringList() : QStringList { row.box });
    errorBoxes.clear();
    visitEveryPage(*lesson->PageControl1);
    visitEveryPage(*lesson->PageControl1);
    EXPECT_EQ(errorBoxes, row.later.isEmpty() ? QStringList() : QStringList { row.later });
    int blank = 0;
    for (const FramePicture& entry : lessonPictures()) {
        const bool damaged = std::any_of(row.files.begin(), row.files.end(),
            [&](const auto& file) { return std::string_view(file.first) == entry.button.picture; });
        auto* control = lesson->findChild<QWidget*>(QString::fromLatin1(entry.button.name));
        ASSERT_NE(control, nullptr) << entry.button.name;
        EXPECT_EQ(redPixels(*control) > 0, !damaged) << entry.button.name;
        blank += damaged;
    }
    EXPECT_EQ(blank, row.files.size() == 1 ? 1 : 14) << "a.bmp once, speaker.bmp thirteen times";
    EXPECT_TRUE(lesson->isMaximized());
    EXPECT_EQ(lesson->PageControl1->currentIndex(), 0);
}

// The header of a 16 x 16 bitmap of 24-bit pixels, and none of its pixels.
std::string bitmapHeaderOnly()
{
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    return "BM" + le(54 + 16 * 16 * 3, 4) + le(0, 4) + le(54, 4) // file header
        + le(40, 4) + le(16, 4) + le(16, 4) + le(1, 2) + le(24, 2) + le(0, 4) // info header
        + le(16 * 16 * 3, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPictures,
    ::testing::Values(DamagedFiles { "EmptySyllable", { { "Images\\mi.bmp", "" } },
                          QStringLiteral("ファイル Images/mi.bmp は開けません.") },
        DamagedFiles { "VowelAndSpeaker",
            { { "Images\\a.bmp", "BM not a bitmap" }, { "Images\\speaker.bmp", "" } },
            QStringLiteral("ファイル Images/a.bmp は開けません.\n"
                           "ファイル Images/speaker.bmp は開けません.") },
        DamagedFiles { "ChartRowGlyph", { { "Images\\q.bmp", "BM" } },
            QStringLiteral("ファイル Images/q.bmp は開けません.") },
        DamagedFiles { "PixelsCutShort", { { "Images\\meo.bmp", bitmapHeaderOnly() } }, {},
            QStringLiteral("ファイル Images/meo.bmp は開けません.") }),
    [](const auto& info) { return std::string(info.param.name); });

class ContextMenu : public LessonWindowTest, public ::testing::WithParamInterface<int>
{
};

bool rightClickOpensMenu(lesson::TLesson1& window, QWidget* target)
{
    window.PopupMenu1->hide();
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    const bool shown = window.PopupMenu1->isVisible();
    window.PopupMenu1->hide();
    return shown;
}

TEST_P(ContextMenu, RightClickOnThePageOrItsControlsOpensTheMenu)
{
    writeAssets();
    openWindow();
    lesson->PageControl1->setCurrentIndex(GetParam());
    QWidget* page = lesson->PageControl1->currentWidget();
    EXPECT_TRUE(rightClickOpensMenu(*lesson, page));
    for (QWidget* control : page->findChildren<QWidget*>())
        EXPECT_TRUE(rightClickOpensMenu(*lesson, control)) << control->objectName().toStdString();
    EXPECT_FALSE(rightClickOpensMenu(*lesson, lesson->Panel1));
    EXPECT_FALSE(
        rightClickOpensMenu(*lesson, lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play)));
}

INSTANTIATE_TEST_SUITE_P(Pages, ContextMenu, ::testing::Values(0, 3, 8, 9, 10, 11, 12, 13, 14, 15));

TEST_F(LessonWindowTest, MenuCommandsAskTheMainWindowAndTheCloseBoxOnlyMinimises)
{
    writeAssets();
    openWindow();
    const QList<QAction*> items = lesson->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("使い方"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), QStringLiteral("終了"));

    QSignalSpy help(lesson, &lesson::TLesson1::helpRequested);
    QSignalSpy quit(lesson, &lesson::TLesson1::quitRequested);
    lesson->Tutorial1->trigger();
    lesson->Exit1->trigger();
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(quit.count(), 1);

    lesson->close();
    EXPECT_TRUE(lesson->isMinimized());
    EXPECT_EQ(lesson::Lesson1, lesson);
}

// The panel under the pages cuts the player off after its fourth button: the
// five beyond it are hidden, and a screen reader finds them neither showing
// nor visible.
TEST_F(LessonWindowTest, PlayerButtonsBeyondThePanelAreHidden)
{
    writeAssets();
    openWindow();
    QStringList shown;
    QStringList hidden;
    for (QToolButton* button : lesson->MediaPlayer1->findChildren<QToolButton*>()) {
        (button->isVisible() ? shown : hidden) << button->objectName();
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(button)->state().invisible, !button->isVisible());
    }
    EXPECT_EQ(shown.join(' ').toStdString(), "Play Pause Stop Next");
    EXPECT_EQ(hidden.join(' ').toStdString(), "Prev Step Back Record Eject");
}

} // namespace

namespace {

// A learner without a mouse replays the last recording from the keyboard: Tab
// reaches the player's Play button, which a screen reader names.
TEST_F(LessonWindowTest, TabReachesThePlayersPlayButton)
{
    writeAssets();
    openWindow();
    QToolButton* play = lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play);
    EXPECT_EQ(play->accessibleName(), QStringLiteral("再生"));
    const std::vector<QWidget*> stops = testsupport::tabStops(lesson->PageControl1->tabBar());
    EXPECT_NE(std::find(stops.begin(), stops.end(), play), stops.end());
}

// A lesson window smaller than its design (a large scale on a small screen)
// scrolls its page and player instead of cutting them off, and the keyboard
// brings the player into view.
TEST_F(LessonWindowTest, ASmallWindowScrollsToWhatItCannotShow)
{
    writeAssets();
    openWindow();
    lesson->window()->resize(400, 260);
    QCoreApplication::processEvents();
    auto* scroller = lesson->findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    ASSERT_NE(scroller, nullptr);
    ASSERT_LT(scroller->viewport()->height(), 353);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->widget()->size(), QSize(529, 353));

    lesson->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lesson->window()));
    QToolButton* play = lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play);
    QWidget* focused = lesson->PageControl1->tabBar();
    focused->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 100 && focused != play; ++k) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
    }
    ASSERT_EQ(focused, play);
    const QRect shown(play->mapTo(scroller->viewport(), QPoint(0, 0)), play->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown))
        << shown.x() << "," << shown.y() << " in " << scroller->viewport()->width() << "x"
        << scroller->viewport()->height();
}

} // namespace
