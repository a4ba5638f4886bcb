// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "startupfixture.h"

#include "recordingdevice.h"

#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "lesson/lesson2.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using State = toolkit::SoundDevice::State;

// 第２課 in the running program, opened from the main menu.
class Lesson2Window : public StartupFixture
{
protected:
    // The pictures are written into the run folder before the windows are made. The manifest's
    // paths use backslashes, which are turned into slashes to make file names here.
    void SetUp() override
    {
        StartupFixture::SetUp();
        // Every picture either lesson shows, so that its pages have all theirs.
        for (const auto& asset : lesson::content::assetManifest())
            if (lesson::content::isPicture(asset.kind))
                testsupport::writeBmp(
                    run.filePath(QString::fromStdString(asset.path).replace(u'\\', u'/')));
        app::CreateWindows();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // windows that reported errors.
        ASSERT_TRUE(errors.isEmpty());
        app::Main->show();
        QApplication::setActiveWindow(app::Main);
    }

    // findChildren searches at any depth, so a window inside the MDI area is counted, minimised or
    // not.
    static int windows() { return app::Main->findChildren<lesson::TLesson2*>().size(); }
};

// Follows one window through its life: the first trigger makes it, closing minimises it, and the
// second trigger brings the same object back, so the count stays at 1 and the pointer taken at the
// start can be used throughout.
TEST_F(Lesson2Window, IsMadeOnFirstUseFromTheMenuAndKeptWhenClosed)
{
    EXPECT_EQ(windows(), 0) << "start-up makes no 第２課";
    EXPECT_EQ(app::Main->lesson2(), nullptr);

    app::Main->lesson2Item->trigger();
    ASSERT_EQ(windows(), 1);
    lesson::TLesson2* window = app::Main->lesson2();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("第２課"));
    // The lesson window is itself the MDI sub-window, so the two pointers can be compared
    // directly, with no frame to look up.
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), window);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->PageControl1->currentIndex(), 0);

    window->close();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(lesson::Lesson1->isVisible()) << "closing 第２課 leaves 第１課 alone";
    app::Main->lesson2Item->trigger();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), window);
    EXPECT_EQ(windows(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Lesson2Window, HasTheLessonsPagesInOrder)
{
    app::Main->lesson2Item->trigger();
    QTabWidget* tabs = app::Main->lesson2()->PageControl1;
    const auto& pages = lesson::content::lesson2::Pages;
    // The counts must agree before the loop, which uses one index for both the tabs and the page
    // table.
    ASSERT_EQ(tabs->count(), int(pages.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(pages[i].caption)) << i;
        // Sheet names count from one: the tab at index 0 is Lesson2Sheet1.
        EXPECT_EQ(tabs->widget(i)->objectName(), QStringLiteral("Lesson2Sheet%1").arg(i + 1));
    }
}

// The learner opens 第２課 from the keyboard: Alt+M opens the menu, where it
// stands right under 第１課, and its access key 2 makes the window.
TEST_F(Lesson2Window, OpensFromTheMenuByItsAccessKeyRightUnderLesson1)
{
    const QList<QAction*> items = app::Main->Menu1->actions();
    // Guards items[1] below.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0], app::Main->N1);
    EXPECT_EQ(items[1], app::Main->lesson2Item);
    // The ampersand marks the 2 as the access key; the key press further down relies on it.
    EXPECT_EQ(app::Main->lesson2Item->text(), QStringLiteral("第２課(&2)"));
    ASSERT_EQ(windows(), 0) << "start-up makes no 第２課";

    QTest::keyClick(app::Main, Qt::Key_M, Qt::AltModifier);
    // The menu has to be up before it gets the next key; waiting also lets the event loop run.
    ASSERT_TRUE(QTest::qWaitFor([] { return app::Main->Menu1->isVisible(); }));
    // QTest delivers a key to the widget it is given, so the 2 is sent to the open menu and not to
    // the main window.
    QTest::keyClick(app::Main->Menu1, Qt::Key_2);
    ASSERT_EQ(windows(), 1);
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), app::Main->lesson2());
    EXPECT_FALSE(app::Main->Menu1->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Its popup menu asks the main window for help and for the end, as 第１課's does.
TEST_F(Lesson2Window, PopupMenuReachesTheMainWindow)
{
    app::Main->lesson2Item->trigger();
    lesson::TLesson2* window = app::Main->lesson2();
    // The action is triggered directly, without opening the popup, so this covers the way from the
    // action to the help window.
    window->Tutorial1->trigger();
    EXPECT_TRUE(app::Help->isVisible());
}

// A recording started in one lesson window stops the one the other is playing.
TEST_F(Lesson2Window, OneRecordingAtATimeAcrossBothLessons)
{
    app::Main->lesson2Item->trigger();
    auto log = std::make_shared<std::vector<std::string>>();
    toolkit::MediaPlayer* first = lesson::Lesson1->MediaPlayer1;
    toolkit::MediaPlayer* second = app::Main->lesson2()->MediaPlayer1;
    first->setDevice(std::make_unique<testsupport::RecordingDevice>(log));
    second->setDevice(std::make_unique<testsupport::RecordingDevice>(log));
    // Both are opened before either plays, so a change of state below comes from play or pause and
    // not from opening.
    for (toolkit::MediaPlayer* player : { first, second }) {
        player->setFileName("Sounds\\a.wav");
        player->open();
    }

    first->play();
    second->play();
    EXPECT_EQ(first->device().state(), State::Stopped);
    EXPECT_EQ(second->device().state(), State::Playing);

    // The second player is paused first, so the state expected of it next has to change from
    // paused to stopped; leaving it paused would fail.
    second->pause();
    first->play();
    EXPECT_EQ(second->device().state(), State::Stopped) << "a paused recording gives way too";
    EXPECT_EQ(first->device().state(), State::Playing);
}

// The pages built so far stand on their own sheets, and a sheet's pictures
// are there once the learner has turned to it.
TEST_F(Lesson2Window, BuiltPagesStandOnTheirSheetsWithTheirPictures)
{
    app::Main->lesson2Item->trigger();
    lesson::TLesson2& window = *app::Main->lesson2();
    // Each pair is a control's object name and the caption of the tab it must stand under; one
    // control speaks for its whole page.
    const std::vector<std::pair<const char*, const char*>> placed = {
        { "YVowelsButton0", "ヤ行の母音" },
        { "DiphthongsSpeaker1", "二重母音" },
        { "TenseLettersStage", "濃音" },
        { "FinalSound1Item1", "パッチム" },
        { "SoundChange1Item1", "発音の変化" },
        { "WordList1Column1Item1", "練習２－１" },
        { "WordList3Column1Item1", "練習２－３" },
        { "Chart1Row1", "反切表（濃音）" },
        { "Chart2Row1Cell1", "反切表（ヤ行の母音）" },
        { "YVowelQuizQuestion", "母音の聞き分け２" },
        { "ConsonantQuizAnswer2", "平音・激音・濃音の聞き分け" },
        { "FinalQuizGroup4Picture2", "パッチムの聞き分け" },
        { "StreetCardsWord", "練習：街で読む" },
    };
    QTabWidget* tabs = window.PageControl1;
    for (const auto& [name, caption] : placed) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        int page = 0;
        // Finds the first sheet that holds the control at any depth. For a control on the third
        // sheet the loop passes 0 and 1 and stops at 2; for one on no sheet it ends at count(),
        // which the next check refuses before tabText is asked.
        while (page < tabs->count() && !tabs->widget(page)->isAncestorOf(control))
            ++page;
        ASSERT_LT(page, tabs->count()) << name;
        EXPECT_EQ(tabs->tabText(page), QString::fromUtf8(caption)) << name;
    }
    auto* row = window.findChild<toolkit::PictureButton*>(QStringLiteral("Chart1Row1"));
    ASSERT_NE(row, nullptr);
    // Turns to each page once, because the pictures checked below are expected after their page
    // has been shown.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setCurrentIndex(i);
    EXPECT_TRUE(row->hasGlyph()) << "the row's consonant shows once its page was shown";
    auto* letter = window.findChild<toolkit::Picture*>(QStringLiteral("DiphthongsLetter6"));
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->hasPicture()) << "ㅢ's picture beside its description button";
    auto* syllable = window.findChild<toolkit::Picture*>(QStringLiteral("FinalQuizGroup4Picture2"));
    ASSERT_NE(syllable, nullptr);
    EXPECT_TRUE(syllable->hasPicture()) << "a quiz's syllable shows once its page was shown";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
