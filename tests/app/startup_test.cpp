// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "startupfixture.h"

#include "app/aboutbox.h"
#include "app/cover.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "fontview/fonts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace app;

TEST_F(StartupFixture, WindowsAreCreatedWithTheirStates)
{
    CreateWindows();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(Help, nullptr);
    ASSERT_NE(Fonts, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    ASSERT_NE(Lesson1, nullptr);

    // A maximised child window adds its caption to the main window's, as
    // multiple-document windows do.
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("Hanmire - [第１課]"));
    EXPECT_FALSE(Main->isVisible()); // shown by the program entry, after creation
    EXPECT_FALSE(Help->isVisible());
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_TRUE(Fonts->isVisibleTo(Main));
    // Fonts, then the lesson window: visible, maximised and the active child.
    ASSERT_EQ(Main->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(Main->MdiArea->subWindowList().first()->widget(), Fonts);
    EXPECT_EQ(Main->MdiArea->subWindowList().last(), Lesson1);
    EXPECT_TRUE(Lesson1->isVisibleTo(Main));
    EXPECT_TRUE(Lesson1->isMaximized());
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), Lesson1);

    // Loaded in the creation handler: font, verbs, nouns.
    EXPECT_GE(vocabulary::VerbCount, 20);
    EXPECT_FALSE(vocabulary::NounTextA[44].empty());
    EXPECT_EQ(hangul::CompoundToLv[1], 1);
}

// Qt's own words are Japanese from the first window on: the standard buttons
// of boxes, the file dialog (Qt's own, which follows the translations, where
// a desktop's native one would not), and the names a screen reader hears for
// the tab bar's scroll arrows.
TEST_F(StartupFixture, QtsOwnWordsAreJapanese)
{
    CreateWindows();
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));

    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QFileDialog dialog(Main, QString(), QString(), QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):")))
        << labels.join(u'|').toStdString();
    for (const QString& english : { QStringLiteral("Look in:"), QStringLiteral("File &name:") })
        EXPECT_FALSE(labels.contains(english)) << english.toStdString();

    QStringList arrows;
    for (const QToolButton* arrow : Lesson1->PageControl1->tabBar()->findChildren<QToolButton*>())
        arrows << arrow->accessibleName();
    ASSERT_EQ(arrows.size(), 2);
    for (const QString& name : arrows) {
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.startsWith(QStringLiteral("Scroll"))) << name.toStdString();
    }
}

TEST_F(StartupFixture, TitleWindowStaysThroughStartUpAndGoesWhenTheLoopRuns)
{
    CreateWindows();
    QPointer<TCover> cover = Main->cover();
    ASSERT_FALSE(cover.isNull());
    EXPECT_TRUE(cover->isVisible());
    EXPECT_TRUE(cover->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(cover->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(cover->size(), QSize(320, 387));

    // Pumping messages during start-up (as the lesson window's creation may)
    // does not release it: only the main loop does.
    QCoreApplication::processEvents();
    EXPECT_FALSE(cover.isNull());

    Main->show();
    QTest::qWait(20); // the message loop runs
    EXPECT_TRUE(cover.isNull());
    EXPECT_TRUE(Main->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

// Each step in the order of the program entry, and whether the title window
// was on screen when it began.
TEST_F(StartupFixture, StepsRunInOrderWithTheTitleWindowOnScreen)
{
    QStringList steps;
    testsupport::ScopedHook observer(setStartupObserver, [&](const char* step) {
        // Main is not assigned yet inside its creation handler: look for the
        // title window among the top-level windows.
        bool coverShown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            coverShown = coverShown || (qobject_cast<TCover*>(w) && w->isVisible());
        steps << QString::fromLatin1(step) + (coverShown ? QStringLiteral("+title") : QString());
    });
    CreateWindows();
    EXPECT_EQ(steps,
        (QStringList { QStringLiteral("InitHangulFont+title"), QStringLiteral("LoadVerbs+title"),
            QStringLiteral("LoadNouns+title"), QStringLiteral("ReleaseCover+title"),
            QStringLiteral("Help+title"), QStringLiteral("Fonts+title"),
            QStringLiteral("Lesson1+title"), QStringLiteral("AboutBox+title") }));
}

TEST_F(StartupFixture, TitleWindowContent)
{
    CreateWindows();
    TCover* cover = Main->cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(cover->palette().color(QPalette::Window), QColor(0, 0, 0x80));
    EXPECT_EQ(cover->Label1->text(), QStringLiteral("Hanmire"));
    EXPECT_EQ(cover->Label2->text(), QStringLiteral("Ver. 1.12"));
    EXPECT_EQ(cover->Label4->text(), QStringLiteral("準備中．　少しお待ち下さい．．．"));
    EXPECT_EQ(cover->Image1->geometry(), QRect(80, 128, 140, 190));
    EXPECT_EQ(cover->Image1->pixmap().size(), QSize(168, 244));
    EXPECT_TRUE(cover->Label3->wordWrap());
    EXPECT_FALSE(cover->Label3->text().isEmpty());
}

struct FailureCase
{
    const char* name;
    const char* file; // the start-up file to spoil
    QByteArray bytes; // its new content, "<remove>", or "<folder>" in its place
    QString error; // the one error box's text
    bool verbsRead;
    bool nounsRead;
};

// Test names show the case name, not the bytes of the case.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartupFailure : public StartupFixture, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(StartupFailure, OneErrorBoxTheRestSkippedAndTheTitleWindowReleased)
{
    const FailureCase& c = GetParam();
    if (c.bytes == "<remove>" || c.bytes == "<folder>")
        QFile::remove(dataFile(c.file));
    if (c.bytes == "<folder>")
        QDir().mkpath(dataFile(c.file));
    else if (c.bytes != "<remove>")
        writeData(c.file, c.bytes);

    CreateWindows();
    EXPECT_EQ(errors, QStringList { c.error });
    EXPECT_EQ(vocabulary::VerbCount != 0, c.verbsRead);
    EXPECT_EQ(!vocabulary::NounTextA[1].empty(), c.nounsRead);

    // Start-up goes on with the next windows, the lesson window opening as
    // usual: maximised, active, at its first page.
    ASSERT_NE(Fonts, nullptr);
    ASSERT_NE(Help, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    ASSERT_NE(Lesson1, nullptr);
    EXPECT_TRUE(Lesson1->isMaximized());
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), Lesson1);
    EXPECT_EQ(Lesson1->PageControl1->currentIndex(), 0);

    // The title window is off the screen at once (it would hide the error
    // box) and released when the loop runs.
    QPointer<TCover> cover = Main->cover();
    EXPECT_TRUE(cover.isNull() || !cover->isVisible());
    Main->show();
    QTest::qWait(20);
    EXPECT_TRUE(cover.isNull());
    EXPECT_TRUE(Lesson1->isVisible());
}

// Each box keeps its message and names the file to mend on a line of its own.
INSTANTIATE_TEST_SUITE_P(Table, StartupFailure,
    ::testing::Values(FailureCase { "FontMissing", "HnglFont.txt", "<remove>",
                          QStringLiteral("ファイルが見つかりません.\nファイル: Data/HnglFont.txt"),
                          false, false },
        FailureCase { "FontShort", "HnglFont.txt", "title\r\nhead\r\n00\r\n",
            QStringLiteral("'$' は数値ではありません.\nファイル: Data/HnglFont.txt"), false,
            false },
        FailureCase { "FontMalformed", "HnglFont.txt", "title\r\nhead\r\n0g\r\n",
            QStringLiteral("'$0g' は数値ではありません.\nファイル: Data/HnglFont.txt"), false,
            false },
        FailureCase { "FontUnreadable", "HnglFont.txt", "<folder>",
            QStringLiteral("I/O エラー (5)\nファイル: Data/HnglFont.txt"), false, false },
        FailureCase { "VerbsMissing", "Verbs.txt", "<remove>",
            QStringLiteral("ファイルが見つかりません.\nファイル: Data/Verbs.txt"), false, false },
        FailureCase { "VerbsMalformed", "Verbs.txt", "1\r\na\r\n1x\r\nb\r\n",
            QStringLiteral("入力値が数値ではありません.\nファイル: Data/Verbs.txt"), true, false },
        FailureCase { "VerbsNegativeCount", "Verbs.txt", "-5\r\n",
            QStringLiteral("範囲チェックエラー.\nファイル: Data/Verbs.txt"), true, false },
        FailureCase { "NounsMissing", "N4Noun.txt", "<remove>",
            QStringLiteral("ファイルが見つかりません.\nファイル: Data/N4Noun.txt"), true, false },
        FailureCase { "NounsMalformed", "N4Noun.txt", "a\r\nzz\r\nb\r\nc\r\n",
            QStringLiteral("入力値が数値ではありません.\nファイル: Data/N4Noun.txt"), true, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFixture, RunFolderIsEnteredOnlyWithoutDataHere)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // Data/ here: stay.
    EXPECT_EQ(
        QDir(EnterRunFolder(elsewhere.path())).canonicalPath(), QDir(run.path()).canonicalPath());
    // No Data/ here: move to the run folder beside the executable.
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(QDir(EnterRunFolder(run.path())).canonicalPath(), QDir(run.path()).canonicalPath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(run.path()).canonicalPath());
}

TEST_F(StartupFixture, PackageTreeIsFoundFromTheExecutableWhereverItIsPut)
{
    // An unpacked or moved package: <root>/bin/hanmire and <root>/share/hanmire/Data.
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(root.isValid() && elsewhere.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/hanmire/Data")));
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(EnterRunFolder(root.filePath(QStringLiteral("bin"))),
        QDir(root.filePath(QStringLiteral("share/hanmire"))).canonicalPath());
}

} // namespace
