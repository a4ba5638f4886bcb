// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "startupfixture.h"

#include "app/aboutbox.h"
#include "app/displayscale.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "fontview/fonts.h"
#include "toolkit/childwindow.h"
#include "toolkit/eventpump.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

using namespace app;

// Each test starts from a finished start-up with the main window shown and active; the inherited
// TearDown destroys the windows, so no state of theirs passes from test to test.
class Windows : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // The base SetUp has to come first: it enters the folder with the Data/ files and prepares
        // the application, which the creation of the windows relies on.
        CreateWindows();
        ASSERT_TRUE(errors.isEmpty());
        Main->show();
        // Shortcuts and focus depend on an active window, which is set by hand here instead of
        // being left to a window manager.
        QApplication::setActiveWindow(Main);
        // Running the event loop delivers the show and activation events, and it also releases the
        // title window, which would otherwise stay on top.
        QTest::qWait(10);
    }

    // Fonts is the widget inside its child frame, so the frame has to be looked up; Lesson1 is
    // itself the frame and needs no such helper.
    QMdiSubWindow* fontsFrame() const
    {
        return qobject_cast<QMdiSubWindow*>(Fonts->parentWidget());
    }

    template <typename T> static int instancesOf()
    {
        int n = 0;
        // Hidden widgets are counted as well, so a command that made a second window and left the
        // first one hidden would give 2.
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<T*>(w) != nullptr;
        return n;
    }
};

TEST_F(Windows, MainWindowSettingsAndMenus)
{
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Tolvane112"));
    EXPECT_EQ(Main->objectName(), QStringLiteral("Main"));
    EXPECT_EQ(Main->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Main->font().pixelSize(), 12);
    const QList<QAction*> top = Main->menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Menu(&M)"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("Help(&H)"));

    auto items = [](QMenu* menu) {
        QStringList found;
        for (QAction* a : menu->actions())
            found << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
        return found;
    };
    EXPECT_EQ(items(Main->Menu1),
        (QStringList { QStringLiteral("N1=第１課(&1)"), QStringLiteral("lesson2Item=第２課(&2)"),
            QStringLiteral("N3=名前をハングルで(&N)"), QStringLiteral("reviewItem=復習(&R)"),
            QStringLiteral("progressItem=学習の記録(&P)"),
            QStringLiteral("writingItem=書いてみよう(&W)"),
            QStringLiteral("readingItem=読んでみよう(&E)"), QStringLiteral("=表示の大きさ(&S)"),
            QStringLiteral("-"), QStringLiteral("Exit1=終了(&X)") }));
    EXPECT_EQ(items(Main->displayScaleMenu),
        (QStringList { QStringLiteral("displayScale100=100%(&1)"),
            QStringLiteral("displayScale200=200%(&2)"),
            QStringLiteral("displayScale300=300%(&3)") }));
    EXPECT_EQ(items(Main->HelpH1),
        (QStringList { QStringLiteral("Tutorial1=使い方(&T)"),
            QStringLiteral("N8=フォントの表示(&F)"),
            QStringLiteral("mnuAbout=バージョン情報(&A)") }));
    EXPECT_EQ(Main->Tutorial1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(Main->Tutorial1->shortcut()[0].toCombined(), 0x04000000 | Qt::Key_H);
}

// Every item of the main menu, those added later included, shows an access
// key after its words, "(&X)" as Japanese applications write it, and no two
// items of one menu share a key.
TEST_F(Windows, EveryMenuItemHasItsOwnAccessKey)
{
    // The words may not contain an ampersand themselves, and the key is one digit or capital
    // letter in half-width brackets at the very end: "終了(&X)" matches, "終了(&x)" does not.
    const QRegularExpression keyAfterWords(QStringLiteral("^[^&]+\\(&[0-9A-Z]\\)$"));
    // The check calls itself for submenus, so it needs a named std::function; a lambda held by
    // auto cannot refer to itself in its own initialiser.
    std::function<void(const QList<QAction*>&, const QString&)> check
        = [&](const QList<QAction*>& actions, const QString& where) {
              // A fresh set for each menu: a key may return in a submenu, as 1 does for lesson 1
              // and for the 100% scale, since only one menu's items compete for it.
              QSet<QString> keys;
              for (QAction* a : actions) {
                  if (a->isSeparator())
                      continue;
                  const std::string item = (where + u'/' + a->text()).toStdString();
                  EXPECT_TRUE(keyAfterWords.match(a->text()).hasMatch()) << item;
                  // Gives the key as a shortcut text such as "Alt+X", so two items are compared by
                  // key whatever their words are.
                  const QString key = QKeySequence::mnemonic(a->text()).toString();
                  EXPECT_FALSE(keys.contains(key)) << item << " repeats " << key.toStdString();
                  keys.insert(key);
                  if (a->menu())
                      check(a->menu()->actions(), where + u'/' + a->text());
              }
          };
    // Starting at the menu bar compares the titles of the menus with each other as well, before
    // going down into them.
    check(Main->menuBar()->actions(), QString());
}

TEST_F(Windows, UsageShowsTheOneHelpWindowAgainAndAgain)
{
    Main->Tutorial1->trigger();
    EXPECT_TRUE(Help->isVisible());
    // The cursor is moved away from the start, where a newly made memo would have it, so that the
    // last check can tell the kept window from a new one.
    Help->Memo1->moveCursor(QTextCursor::End);
    const int position = Help->Memo1->textCursor().position();
    Help->close();
    EXPECT_FALSE(Help->isVisible());
    // The first trigger shows the hidden window again, the second finds it already on screen;
    // neither may make another.
    Main->Tutorial1->trigger();
    Main->Tutorial1->trigger();
    EXPECT_TRUE(Help->isVisible());
    EXPECT_EQ(instancesOf<THelp>(), 1);
    // The memo is where the learner left it.
    EXPECT_EQ(Help->Memo1->textCursor().position(), position);
}

TEST_F(Windows, EscClosesTheHelpWindow)
{
    Main->Tutorial1->trigger();
    ASSERT_TRUE(Help->isVisible());
    // The key goes to the memo, which fills most of the window and holds the focus in use, so it
    // has to get past the editor to close the window.
    QTest::keyClick(Help->Memo1, Qt::Key_Escape);
    EXPECT_FALSE(Help->isVisible());
    EXPECT_FALSE(Main->quitRequested());
}

TEST_F(Windows, CtrlHOpensHelpWhicheverChildIsActive)
{
    struct Case
    {
        QWidget* child;
        QWidget* focus; // a control inside it, where the learner last clicked
    };
    for (const Case& c :
        { Case { Fonts, Fonts->Button1 }, Case { Lesson1, Lesson1->PageControl1 } }) {
        // Help is hidden for each case, or the second one would pass on the window left open by
        // the first.
        Help->hide();
        toolkit::showMdiChild(c.child);
        c.focus->setFocus();
        const QString name = c.child->objectName();
        // Makes sure that the child meant by the case is the active one before the key is pressed;
        // otherwise both rounds could test the same child.
        ASSERT_TRUE(Main->MdiArea->activeSubWindow()->isAncestorOf(c.focus)) << name.toStdString();
        QTest::keyClick(c.focus, Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(Help->isVisible()) << name.toStdString();
    }
    EXPECT_EQ(instancesOf<THelp>(), 1);
}

TEST_F(Windows, HelpMemoHoldsItsLinesReadOnly)
{
    const QStringList lines = Help->Memo1->toPlainText().split(u'\n');
    EXPECT_EQ(lines[0], QStringLiteral("   　　　　　　　　　==== Hanmireソフトマニュアル ===="));
    const auto at = [&](const QString& line) {
        const qsizetype k = lines.indexOf(line);
        EXPECT_GE(k, 0) << line.toStdString();
        return k;
    };
    at(QStringLiteral("　他の課に移動するには，Indexメニューをクリックするか，ポップアップ・メ"));
    at(QStringLiteral("　終了するには，indexメニューまたはポップアップメニューで終了を選択し"));
    at(QStringLiteral("　メニューの「復習」では，問題で間違えた音節や，ページで見聞きした"));
    at(QStringLiteral("　メニューの「第２課」では，第１課に続いて，ヤ行の母音，二重母音，"));
    // How the keyboard turns pages, and a section for each menu item of its own.
    const QString text = lines.join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+PgDn で次のページへ，Ctrl+PgUp で前のページ"
                                             "へ移れます．Ctrl+Tab は次のウィンドウへ移ります．")));
    const qsizetype sections[] = { at(QStringLiteral("４．学習の記録")),
        at(QStringLiteral("５．書いてみよう")), at(QStringLiteral("６．読んでみよう")),
        at(QStringLiteral("７．名前をハングルで")), at(QStringLiteral("８．表示の大きさ")),
        at(QStringLiteral("９．配布条件・免責事項などについて")) };
    EXPECT_TRUE(std::is_sorted(std::begin(sections), std::end(sections)));
    const qsizetype terms = sections[5];
    ASSERT_EQ(lines.size(), terms + 14);
    for (qsizetype i = terms + 1; i < terms + 12; ++i)
        EXPECT_FALSE(lines[i].isEmpty()) << "line " << i + 1;
    EXPECT_TRUE(lines[terms + 10].startsWith(QStringLiteral("　　　　")));
    EXPECT_TRUE(lines[terms + 11].startsWith(QStringLiteral("　　　　")));
    EXPECT_TRUE(lines[terms + 12].isEmpty());
    EXPECT_TRUE(lines[terms + 13].isEmpty());
    // Every line is broken by hand within 72 columns (a full-width character
    // two), as the memo's first lines are.
    for (const QString& line : lines) {
        int columns = 0;
        for (const QChar c : line)
            columns += c.unicode() < 0x100 ? 1 : 2;
        EXPECT_LE(columns, 72) << line.toStdString();
    }

    EXPECT_EQ(Help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(Help->size(), QSize(416, 323));
    EXPECT_EQ(Help->Memo1->geometry(), QRect(16, 16, 393, 289));
    EXPECT_TRUE(Help->Memo1->isReadOnly());
    Main->Tutorial1->trigger();
    const QString before = Help->Memo1->toPlainText();
    QTest::keyClicks(Help->Memo1, QStringLiteral("abc"));
    QTest::keyClick(Help->Memo1, Qt::Key_Delete);
    EXPECT_EQ(Help->Memo1->toPlainText(), before);
    Help->Memo1->selectAll();
    EXPECT_FALSE(Help->Memo1->textCursor().selectedText().isEmpty());
}

TEST_F(Windows, FontDisplayCommandBringsBackTheOneWindow)
{
    // The maximised lesson window covers it: the learner brings it to the
    // front first, then uses its close box.
    Main->N8->trigger();
    // Closing the child frame minimises it instead of destroying it, so the same window can be
    // brought back.
    fontsFrame()->close();
    EXPECT_TRUE(fontsFrame()->isMinimized());
    Main->N8->trigger();
    EXPECT_FALSE(fontsFrame()->isMinimized());
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), fontsFrame());
    // Once more with the window already in front: it must stay the same one, with two child
    // windows in all.
    Main->N8->trigger();
    EXPECT_EQ(Main->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(instancesOf<fontview::TFonts>(), 1);
}

TEST_F(Windows, LessonCommandBringsTheLessonWindowToTheFront)
{
    QMdiSubWindow* frame = Lesson1;
    // Created last, maximised: the active child window.
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), frame);
    EXPECT_TRUE(frame->isMaximized());
    Main->N8->trigger();
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), fontsFrame());
    Main->N1->trigger();
    EXPECT_EQ(Main->MdiArea->activeSubWindow(), frame);
    frame->close();
    EXPECT_TRUE(frame->isMinimized());
    // The command brings the lesson window back maximised, not merely restored to its normal size.
    Main->N1->trigger();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(Main->MdiArea->subWindowList().size(), 2);
}

// Restored from maximised, the lesson window takes its design size centred in
// the main window's client area, not wherever the area first put it; once
// the learner has moved it, it comes back where they left it.
TEST_F(Windows, LessonWindowRestoresCentredInTheClientArea)
{
    // The main window is made large enough to leave room around the 537 x 380 lesson window, so
    // that being centred differs from being at a corner.
    Main->resize(700, 560);
    QTest::qWait(10);
    Lesson1->showNormal();
    const QRect client = Main->MdiArea->viewport()->rect();
    EXPECT_EQ(Lesson1->size(), QSize(537, 380));
    // Centres are whole pixels, and halving an odd difference in size rounds, so the two may lie
    // one pixel apart in one direction.
    EXPECT_LE((Lesson1->geometry().center() - client.center()).manhattanLength(), 1);

    // A place clearly off the centre, followed by a full round of maximising and restoring:
    // centring again at the second restore would be noticed.
    Lesson1->move(3, 4);
    Lesson1->showMaximized();
    Lesson1->showNormal();
    EXPECT_EQ(Lesson1->geometry(), QRect(QPoint(3, 4), QSize(537, 380)));
}

TEST_F(Windows, AboutBoxIsModalAndClosedByEnterNotByEsc)
{
    bool wasModal = false, stayedAfterEsc = false;
    // The trigger below does not return until the box is closed, so the keys are queued beforehand
    // and run inside the box's own event loop. The results are kept in locals and checked
    // afterwards. Enter has to come last, as it is what lets the trigger return.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == AboutBox;
        QTest::keyClick(AboutBox, Qt::Key_Escape);
        stayedAfterEsc = AboutBox->isVisible();
        QTest::keyClick(AboutBox, Qt::Key_Return);
    });
    Main->mnuAbout->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(stayedAfterEsc);
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_EQ(instancesOf<TAboutBox>(), 1);
}

TEST_F(Windows, AboutBoxClosesWithItsCloseBoxAndOk)
{
    QTimer::singleShot(0, [&] { AboutBox->close(); });
    Main->mnuAbout->trigger();
    EXPECT_FALSE(AboutBox->isVisible());
    // Each opening needs its own queued action, since a single-shot timer fires once.
    QTimer::singleShot(0, [&] { AboutBox->OKButton->click(); });
    Main->mnuAbout->trigger();
    EXPECT_FALSE(AboutBox->isVisible());
}

// Separate windows, yet transient for the main window, so that neither takes
// a task-bar entry of its own or falls behind the main window.
TEST_F(Windows, HelpAndAboutBoxStandOverTheMainWindow)
{
    Main->Tutorial1->trigger();
    // A widget has a window handle only after its native window is created, which showing it does;
    // the transient parent cannot be read before that.
    ASSERT_NE(Help->windowHandle(), nullptr);
    EXPECT_TRUE(Help->isWindow());
    EXPECT_EQ(Help->windowHandle()->transientParent(), Main->windowHandle());
    EXPECT_EQ(Help->pos(), QPoint(255, 132));

    QWindow* aboutParent = nullptr;
    QTimer::singleShot(0, [&] {
        // Read while the box is on screen, then kept for the check after it has closed.
        aboutParent = AboutBox->windowHandle()->transientParent();
        AboutBox->OKButton->click();
    });
    Main->mnuAbout->trigger();
    EXPECT_TRUE(AboutBox->isWindow());
    EXPECT_EQ(aboutParent, Main->windowHandle());
}

// The panel's outer bevel is lowered and its inner bevel raised: along each
// edge, from the outside in, the top and left run dark, light, face; the
// bottom and right run light, dark, face.
TEST_F(Windows, AboutBoxPanelHasALoweredOuterAndARaisedInnerBevel)
{
    // grab() draws the panel into a picture, so the box need not be on screen.
    const QImage panel = AboutBox->Panel1->grab().toImage();
    auto lightness = [&](QPoint p) { return QColor(panel.pixel(p)).lightness(); };
    // Sampling at the middle of each edge avoids the corners, where the light and dark sides of
    // the bevels meet.
    const QPoint centre(panel.width() / 2, panel.height() / 2);
    const struct
    {
        const char* edge;
        QPoint outer;
        QPoint inward;
        bool outerDark;
    } edges[] = {
        { "top", { centre.x(), 0 }, { 0, 1 }, true },
        { "left", { 0, centre.y() }, { 1, 0 }, true },
        { "bottom", { centre.x(), panel.height() - 1 }, { 0, -1 }, false },
        { "right", { panel.width() - 1, centre.y() }, { -1, 0 }, false },
    };
    // Three pixels are read along each inward step: at the bottom edge of a panel of height h
    // these are rows h-1, h-2 and h-3. Comparing the two bevel pixels with the face makes the
    // check independent of the actual colours.
    for (const auto& e : edges) {
        const int outer = lightness(e.outer);
        const int inner = lightness(e.outer + e.inward);
        const int face = lightness(e.outer + 2 * e.inward);
        if (e.outerDark) {
            EXPECT_LT(outer, face) << e.edge;
            EXPECT_GT(inner, face) << e.edge;
        } else {
            EXPECT_GT(outer, face) << e.edge;
            EXPECT_LT(inner, face) << e.edge;
        }
    }
}

TEST_F(Windows, AboutBoxContent)
{
    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(AboutBox->size(), QSize(298, 213));
    EXPECT_EQ(AboutBox->ProductName->text(), QStringLiteral("Hanmire"));
    EXPECT_EQ(AboutBox->Version->text(), QStringLiteral("Version 1.12"));
    EXPECT_FALSE(AboutBox->Copyright->text().isEmpty());
    AboutBox->show(); // its cover picture is drawn when first shown
    EXPECT_EQ(AboutBox->ProgramIcon->pixmap().size(), QSize(480, 640));
    AboutBox->hide();
    EXPECT_EQ(AboutBox->ProgramIcon->geometry(), QRect(8, 8, 65, 81));
    EXPECT_TRUE(AboutBox->OKButton->isDefault());
    EXPECT_EQ(AboutBox->OKButton->geometry(), QRect(111, 180, 75, 25));
}

// A display scale chosen in the menu is kept for the next start, and a new
// start is offered at once: "later" leaves the program running, "start again
// now" ends it for its new start.
// A scale is offered only where the main window, and the lesson windows in
// it, fit the screen at it, frame included; the others are greyed, saying
// why. The test's screen is the offscreen platform's 800 x 600 at 100%.
TEST_F(Windows, OnlyScalesThatFitTheScreenAreOffered)
{
    const QSize screen = Main->screen()->availableGeometry().size();
    ASSERT_LT(screen.width(), 2 * 559) << "a screen too large to grey 200%";
    emit Main->displayScaleMenu->aboutToShow();
    const auto choice
        = [](const char* name) { return Main->findChild<QAction*>(QLatin1String(name)); };
    EXPECT_TRUE(choice("displayScale100")->isEnabled());
    EXPECT_EQ(choice("displayScale100")->text(), QStringLiteral("100%(&1)"));
    for (const char* name : { "displayScale200", "displayScale300" }) {
        EXPECT_FALSE(choice(name)->isEnabled()) << name;
        EXPECT_TRUE(choice(name)->text().endsWith(QStringLiteral("（この画面には大きすぎます）")))
            << name;
        EXPECT_FALSE(choice(name)->statusTip().isEmpty()) << name;
    }
}

// The rule on its own: a 559 x 414 window with a small frame, on the screens
// a learner meets, at a desktop scale of 1 and of 2.
TEST(DisplayScale, FitsWhereTheWindowAndItsFrameFit)
{
    const QSize main(559, 414);
    const QSize frame(2, 24);
    const struct
    {
        QSize area;
        double desktop;
        int percent;
        bool fits;
    } cases[] = {
        { { 1280, 1024 }, 1, 100, true }, { { 1280, 1024 }, 1, 200, true },
        { { 1280, 1024 }, 1, 300, false }, { { 1280, 800 }, 1, 200, false },
        { { 1920, 1080 }, 1, 200, true }, { { 3840, 2160 }, 2, 200, true },
        { { 3840, 2160 }, 2, 300, false },
        { { 1118, 828 }, 1, 200, false }, // exactly the window, no room for its frame
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::fitsAtScale(main, frame, c.area, c.desktop, c.percent), c.fits)
            << c.area.width() << "x" << c.area.height() << " at " << c.desktop << ", " << c.percent
            << "%";
}

// A display scale chosen in the menu is kept for the next start, and a new
// start is offered at once: "later" leaves the program running, "start again
// now" ends it for its new start.
TEST_F(Windows, DisplayScaleChoiceIsKeptAndOffersANewStart)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The path is process-wide and applies to settings objects made afterwards, so the choice goes
    // into the temporary folder and not into the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QByteArray scaleFactor = qgetenv("QT_SCALE_FACTOR");
    const QByteArray screenFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    // Both variables are taken away for the test, so that a scale set from outside plays no part
    // in it, and are put back at the end.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Reads the stored file itself through a new settings object at each call, so it shows what
    // the next start would find. With nothing stored the result is 0.
    const auto saved = [&] {
        return QSettings(
            config.filePath(QStringLiteral("hanmire/hanmire.conf")), QSettings::IniFormat)
            .value(QStringLiteral("display/scale"))
            .toInt();
    };
    QString question;
    // Queues the click on the button with the given text before the message box opens, as the box
    // holds up the code that opens it. The button text is captured by copy, because the inner
    // lambda runs after this call has returned; the question outlives it and is captured by
    // reference.
    const auto answer = [&](const QString& button) {
        QTimer::singleShot(0, [&question, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button)
                    b->click();
            }
        });
    };
    const auto choice
        = [](const char* name) { return Main->findChild<QAction*>(QLatin1String(name)); };

    answer(QStringLiteral("後で(&L)"));
    choice("displayScale200")->trigger();
    EXPECT_EQ(saved(), 200);
    EXPECT_TRUE(question.contains(QStringLiteral("200%"))) << question.toStdString();
    EXPECT_TRUE(choice("displayScale200")->isChecked());
    EXPECT_FALSE(Main->quitRequested());
    EXPECT_FALSE(Main->restartRequested());

    // The choice is made from inside the main loop, because a request to end that loop has no
    // effect before it runs. The answer is queued within this handler and so fires in the message
    // box's nested loop.
    QTimer::singleShot(0, [&] {
        answer(QStringLiteral("今すぐ起動し直す(&R)"));
        choice("displayScale300")->trigger();
    });
    // Should the program not end by itself, the loop stops with code 99 and the check for 0 fails,
    // instead of the test hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(saved(), 300);
    EXPECT_TRUE(Main->quitRequested());
    EXPECT_TRUE(Main->restartRequested());

    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // A null value means that the variable was not set at the start; it then stays unset instead
    // of becoming an empty one.
    if (!scaleFactor.isNull())
        qputenv("QT_SCALE_FACTOR", scaleFactor);
    if (!screenFactors.isNull())
        qputenv("QT_SCREEN_SCALE_FACTORS", screenFactors);
}

TEST_F(Windows, QuitEndsTheMessageLoop)
{
    // Queued so that it fires once exec() is running; a quit requested earlier would be lost.
    QTimer::singleShot(0, Main->Exit1, &QAction::trigger);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // safety net
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Main->quitRequested());
    // The lesson's waits and sounds hear of it.
    EXPECT_TRUE(toolkit::quitRequested());
    EXPECT_FALSE(Main->isVisible());
}

TEST_F(Windows, FontWindowQuitButtonEndsTheProgram)
{
    QTimer::singleShot(0, Fonts->Button2, &QPushButton::click);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Main->quitRequested());
    EXPECT_TRUE(Fonts->isVisibleTo(Main)); // it does not close by itself
}

TEST_F(Windows, LessonContextMenuShowsHelpAndEndsTheProgram)
{
    // Hidden first, so that the window seen below can only come from the lesson window's own
    // command.
    Help->hide();
    Lesson1->Tutorial1->trigger();
    EXPECT_TRUE(Help->isVisible());
    EXPECT_EQ(instancesOf<THelp>(), 1);

    QTimer::singleShot(0, Lesson1->Exit1, &QAction::trigger);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Main->quitRequested());
}

// A quit asked for inside a wait (a handler pumping messages, as WaitMs does)
// takes effect only when that handler has returned to the main loop, and no
// window is destroyed meanwhile.
TEST_F(Windows, QuitDuringAWaitTakesEffectWhenTheHandlerReturns)
{
    QStringList steps;
    QTimer::singleShot(0, [&] {
        steps << QStringLiteral("wait");
        // The quit arrives about 10 ms into a wait of 100 ms, so it is handled by the
        // processEvents() call below while this handler is still on the stack.
        QTimer::singleShot(10, Main->Exit1, &QAction::trigger);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        steps << (Main->quitRequested() ? QStringLiteral("quit noted") : QStringLiteral("no quit"));
        // The click counts up a page counter, checked at the end as 1, which shows that the font
        // window still worked after the quit was noted.
        Fonts->Button1->click(); // the handler still uses a window
        steps << QStringLiteral("handler done");
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    // "handler done" as the last step shows that exec() did not return before the handler had run
    // to its end.
    EXPECT_EQ(steps,
        (QStringList { QStringLiteral("wait"), QStringLiteral("quit noted"),
            QStringLiteral("handler done") }));
    EXPECT_EQ(Fonts->pageCounter(0), 1);
}

} // namespace
