// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/startup.h"

#include "app/aboutbox.h"
#include "app/coverart.h"
#include "app/displayscale.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/placement.h"
#include "fontview/fonts.h"
#include "study/practicerecord.h"
#include "toolkit/errorbox.h"
#include "toolkit/formstyle.h"
#include "vocabulary/vocabulary.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QTranslator>

#include <utility>

namespace app {

TMain* Main = nullptr;
THelp* Help = nullptr;
fontview::TFonts* Fonts = nullptr;
TAboutBox* AboutBox = nullptr;

namespace {

StartupObserver& observer()
{
    static StartupObserver instance;
    return instance;
}

// Qt's own words (the standard buttons, the file dialog, the tab bar's scroll
// arrows as a screen reader names them) in Japanese, whatever the desktop's
// language: the program speaks Japanese only. Installed once, for good.
void installQtTranslations()
{
    static QTranslator* const translator = [] {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (!qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return static_cast<QTranslator*>(nullptr);
        QCoreApplication::installTranslator(qt);
        return qt;
    }();
    (void)translator;
}

} // namespace

StartupObserver setStartupObserver(StartupObserver replacement)
{
    return std::exchange(observer(), std::move(replacement));
}

void startupStep(const char* step)
{
    if (observer())
        observer()(step);
}

void InitApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(toolkit::ApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(toolkit::ApplicationTitle));
    // The program ends when the main window closes (TMain::closeEvent), not
    // when some last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    installQtTranslations();
    // A desktop's native file dialog ignores Qt's translations.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    toolkit::installFontSubstitutions();
    QApplication::setFont(toolkit::formFont());
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(makeTitlePicture())));
    keepWindowsOnScreen();
}

void CreateWindows()
{
    Main = new TMain();
    startupStep("Help");
    // Help and the about box are separate windows, yet transient for the main
    // window: no task-bar entries of their own, never left behind it (on X
    // the hint is written for dialogs only, so both are dialogs).
    Help = new THelp(Main);

    startupStep("Fonts");
    Fonts = new fontview::TFonts();
    Main->addChildWindow(Fonts, fontview::TFonts::DesignSize);
    QObject::connect(Fonts, &fontview::TFonts::quitRequested, Main, &TMain::Exit1Click);

    startupStep("Lesson1");
    // Created after Fonts, so that it is the active child window; it opens
    // visible and maximised and sets lesson::Lesson1.
    auto* lesson = new lesson::TLesson1(Main->MdiArea);
    QObject::connect(lesson, &lesson::TLesson1::helpRequested, Main, &TMain::Tutorial1Click);
    QObject::connect(lesson, &lesson::TLesson1::quitRequested, Main, &TMain::Exit1Click);
    Main->recordLesson(lesson->questions());

    startupStep("AboutBox");
    AboutBox = new TAboutBox(Main);
}

void DestroyWindows()
{
    delete AboutBox;
    AboutBox = nullptr;
    // Child windows go with the main window (the lesson window clears its
    // own reference).
    Fonts = nullptr;
    delete Help;
    Help = nullptr;
    delete Main;
    Main = nullptr;
    // Closed once no window can record any more.
    study::closePracticeRecord();
    vocabulary::FreeVocabulary();
}

QString EnterRunFolder(const QString& executableDir)
{
    if (QDir(QStringLiteral("Data")).exists())
        return QDir::currentPath();
    // Beside the executable (the build's run folder), then where the package
    // tree puts it relative to bin/ (so an unpacked or moved tree works), then
    // the folder it was installed to.
    QStringList candidates { executableDir, executableDir + QStringLiteral("/../share/hanmire") };
#ifdef HANMIRE_INSTALLED_RUN_DIR
    candidates << QStringLiteral(HANMIRE_INSTALLED_RUN_DIR);
#endif
    for (const QString& folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/Data")).isDir()) {
            QDir::setCurrent(QDir::cleanPath(folder));
            break;
        }
    }
    return QDir::currentPath();
}

int RunProgram(int argc, char** argv)
{
    // Taken before the application removes the options it understands
    // (-platform, ...), so that a restart gets all of them again.
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    const bool scaled = applyDisplayScale();
    QApplication application(argc, argv);
    if (scaled)
        forgetDisplayScaleEnvironment();
    const QString startFolder = QDir::currentPath();
    InitApplication();
    EnterRunFolder(QCoreApplication::applicationDirPath());
    CreateWindows();
    Main->show();
    // A quit asked for before the loop ran (during start-up) still ends the program.
    const int code = Main->quitRequested() ? 0 : QApplication::exec();
    const bool restart = Main->restartRequested();
    DestroyWindows();
    // Started once this run has let go of its windows and sound.
    if (restart
        && !QProcess::startDetached(
            QCoreApplication::applicationFilePath(), arguments, startFolder)) {
        toolkit::ShowErrorBox(QStringLiteral("プログラムを起動し直せませんでした"));
        return 1;
    }
    return code;
}

} // namespace app
