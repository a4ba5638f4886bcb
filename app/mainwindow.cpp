// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/cover.h"
#include "app/helpwindow.h"
#include "app/namewindow.h"
#include "app/startup.h"
#include "app/vocabulary.h"
#include "fontview/fonts.h"
#include "hangul/glyphfont.h"
#include "toolkit/eventpump.h"
#include "toolkit/handler.h"
#include "toolkit/layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace app {

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Hanmire"));
    setFont(toolkit::formFont());
    setGeometry(DesignBounds);

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Menu1 = MainMenu1->addMenu(QStringLiteral("Menu"));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    N1 = Menu1->addAction(QStringLiteral("第１課"));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = Menu1->addAction(QStringLiteral("名前をハングルで"));
    N3->setObjectName(QStringLiteral("N3"));
    N2 = Menu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Exit1 = Menu1->addAction(QStringLiteral("終了"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    HelpH1 = MainMenu1->addMenu(QStringLiteral("Help(&H)"));
    HelpH1->setObjectName(QStringLiteral("HelpH1"));
    Tutorial1 = HelpH1->addAction(QStringLiteral("使い方"));
    Tutorial1->setObjectName(QStringLiteral("Tutorial1"));
    // Ctrl+H works in the whole main window, whichever child window is active.
    Tutorial1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Tutorial1->setShortcutContext(Qt::WindowShortcut);
    N8 = HelpH1->addAction(QStringLiteral("フォントの表示"));
    N8->setObjectName(QStringLiteral("N8"));
    mnuAbout = HelpH1->addAction(QStringLiteral("バージョン情報"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    connect(N1, &QAction::triggered, this, toolkit::guarded([this] { N1Click(); }));
    connect(N3, &QAction::triggered, this, toolkit::guarded([this] { N3Click(); }));
    connect(Exit1, &QAction::triggered, this, toolkit::guarded([this] { Exit1Click(); }));
    connect(Tutorial1, &QAction::triggered, this, toolkit::guarded([this] { Tutorial1Click(); }));
    connect(N8, &QAction::triggered, this, toolkit::guarded([this] { N8Click(); }));
    connect(mnuAbout, &QAction::triggered, this, toolkit::guarded([this] { mnuAboutClick(); }));

    // The creation handler runs while the window is being constructed, before
    // any window is visible; an error it raises is reported and the rest of
    // the handler skipped, and construction goes on.
    toolkit::runHandler([this] { FormCreate(); });
}

QMdiSubWindow* TMain::addChildWindow(QWidget* window, QSize designSize, bool maximised)
{
    QMdiSubWindow* sub = toolkit::addMdiChild(MdiArea, window, designSize);
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    // The child created last is the active one.
    MdiArea->setActiveSubWindow(sub);
    return sub;
}

void TMain::FormCreate()
{
    m_cover = new TCover();
    m_cover->show();
    toolkit::updateNow(m_cover);
    try {
        startupStep("InitHangulFont");
        hangul::InitHangulFont();
        startupStep("LoadVerbs");
        LoadVerbs();
        startupStep("LoadNouns");
        LoadNouns();
    } catch (...) {
        // A failed step must not leave the title window above every window
        // for the whole run: take it off the screen before the error box
        // (which it would hide) and release it.
        m_cover->hide();
        startupStep("ReleaseCover");
        releaseCover();
        throw;
    }
    startupStep("ReleaseCover");
    releaseCover();
}

void TMain::releaseCover()
{
    // Deferred, like the platform's Release: a deletion asked for before the
    // message loop runs is carried out only once the main loop runs, so the
    // title window stays while the other windows are created (the lesson
    // window's pictures included). The title window has no handlers, so no
    // code of it can be running when it goes.
    if (m_cover)
        m_cover->deleteLater();
}

void TMain::N1Click()
{
    toolkit::showMdiChild(Lesson1);
}

void TMain::N3Click()
{
    // Made on first use, so that start-up pays nothing for it; kept to the end.
    if (!m_nameHangul) {
        m_nameHangul = new TNameHangul();
        addChildWindow(m_nameHangul, TNameHangul::DesignSize);
    }
    toolkit::showMdiChild(m_nameHangul);
    m_nameHangul->Edit1->setFocus();
}

void TMain::Exit1Click()
{
    close();
}

void TMain::Tutorial1Click()
{
    if (!Help)
        return;
    Help->show();
    Help->raise();
    Help->activateWindow();
}

void TMain::N8Click()
{
    toolkit::showMdiChild(Fonts);
}

void TMain::mnuAboutClick()
{
    if (AboutBox)
        AboutBox->exec();
}

void TMain::closeEvent(QCloseEvent* event)
{
    // Only noted here: the main loop ends when control returns to it, so a
    // handler waiting inside a nested message pump runs to its end first. No
    // window is destroyed until exec() has returned. The toolkit hears of it
    // too, so that those handlers stop waiting and stop speaking and their
    // ends come at once, not a row of syllables after another.
    event->accept();
    m_quitRequested = true;
    toolkit::requestQuit();
    QCoreApplication::exit(0);
}

} // namespace app
