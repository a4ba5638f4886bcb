// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "app/mainwindow.h"
#include "app/startup.h"
#include "findcontrol.h"
#include "lesson/lesson1.h"
#include "lesson/lesson2.h"
#include "recordedlesson.h"
#include "study/readingview.h"
#include "study/readingwindow.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::Main;
using testsupport::control;

// Drives the reading window through the real main window and checks what it shows and what lands
// in the practice record on disk. The fixture puts the lesson's assets in the run folder and
// starts the program; each test then calls open() with a Korean text, works the window by key and
// button, and reads the result back by SQL or from the lesson windows. The errors list must still
// be empty at the end of each test.
class Reading : public RecordedLesson
{
protected:
    void SetUp() override
    {
        RecordedLesson::SetUp();
        // The pictures too, as a letter's page may be one of 第２課's.
        for (const auto& asset : lesson::content::assetManifest())
            if (lesson::content::isPicture(asset.kind))
                testsupport::writeBmp(
                    run.filePath(QString::fromStdString(asset.path).replace(u'\\', u'/')));
        // Comes last, so that recordings and pictures are all on disk before the windows are
        // created.
        start();
    }

    // Goes through the menu item as a learner would, then fills the input box and has the window
    // read it. May return null, so callers assert on the result before using it.
    study::TReading* open(const char* text)
    {
        Main->readingItem->trigger();
        study::TReading* window = Main->reading();
        if (window) {
            control<QPlainTextEdit>(window, "readingInput")->setPlainText(QString::fromUtf8(text));
            window->readInput();
            control<study::ReadingView>(window, "readingView")->setFocus();
        }
        return window;
    }
};

TEST_F(Reading, IsMadeOnFirstUseAndRecordsAWordReadButACardOnlyWhenAdded)
{
    EXPECT_TRUE(Main->findChildren<study::TReading*>().isEmpty())
        << "start-up makes no reading window";
    study::TReading* window = open("국물이 맛있어요");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("読んでみよう"));
    EXPECT_EQ(Main->MdiArea->activeSubWindow()->widget(), window);
    // A second trigger must find the same window again, not add another.
    Main->readingItem->trigger();
    EXPECT_EQ(Main->findChildren<study::TReading*>().size(), 1);
    // Opening the window and taking in a text write nothing; the record file appears only once a
    // word is read.
    EXPECT_FALSE(QFile::exists(recordFile()));

    QTest::keyClick(control<study::ReadingView>(window, "readingView"), Qt::Key_Space);
    // The text splits at the space, so the first word keeps its particle: 국물이, not 국물. One key
    // press gives exactly one exposure.
    EXPECT_EQ(query("SELECT e.kind || ' ' || i.kind || ' ' || i.text FROM exposures e"
                    " JOIN items i ON i.id = e.item_id"),
        (std::vector<std::string> { "word-read word 국물이" }));
    const char* cards
        = "SELECT c.side || ' ' || i.text FROM cards c JOIN items i ON i.id = c.item_id";
    EXPECT_EQ(query(cards), std::vector<std::string>()) << "reading makes no card";
    QTest::mouseClick(control<QPushButton>(window, "reviewButton"), Qt::LeftButton);
    EXPECT_EQ(query(cards), (std::vector<std::string> { "reading 국물이" }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A letter's page button shows the lesson window at the page that teaches it.
TEST_F(Reading, APageButtonOpensTheLessonPageThatTeachesTheLetter)
{
    study::TReading* window = open("밥");
    ASSERT_NE(window, nullptr);
    QTest::keyClick(control<study::ReadingView>(window, "readingView"), Qt::Key_Space);
    ASSERT_TRUE(control<QPushButton>(window, "pageButton1")->isVisible());
    EXPECT_EQ(control<QPushButton>(window, "pageButton1")->text(),
        QStringLiteral("第１課「唇音」を開く"));
    QTest::mouseClick(control<QPushButton>(window, "pageButton1"), Qt::LeftButton);
    EXPECT_EQ(
        lesson::Lesson1->PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    // Lesson1 is itself the MDI subwindow, while the reading window is the widget inside one,
    // hence no widget() here.
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), lesson::Lesson1);

    // 밥 is ㅂ, ㅏ, ㅂ: the first button led to the page for ㅂ as an initial, and the third leads to
    // the one for finals, though the letter is the same.
    QPushButton* finals = control<QPushButton>(window, "pageButton3");
    ASSERT_TRUE(finals->isVisible());
    EXPECT_EQ(finals->text(), QStringLiteral("第２課「パッチム」を開く"));
    finals->click();
    ASSERT_NE(Main->lesson2(), nullptr);
    EXPECT_EQ(Main->lesson2()->PageControl1->currentWidget()->objectName(),
        QStringLiteral("Lesson2Sheet6"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
