// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/lesson1.h"

#include <QString>

#include <functional>

class QWidget;

namespace fontview {
class TFonts;
}

namespace app {

class TMain;
class THelp;
class TAboutBox;

// The window references, one per window, null outside CreateWindows() ..
// DestroyWindows().
extern TMain* Main;
extern THelp* Help;
extern fontview::TFonts* Fonts;
// The lesson window is lesson::Lesson1.
using lesson::Lesson1;
extern TAboutBox* AboutBox;

// Watches the start-up (tests): called with the name of each step just before
// it runs: "InitHangulFont", "LoadVerbs", "LoadNouns", "ReleaseCover" inside
// the main window's creation handler, then "Help", "Fonts", "Lesson1",
// "AboutBox" as the windows are created. Returns the previous observer.
using StartupObserver = std::function<void(const char* step)>;
StartupObserver setStartupObserver(StartupObserver observer);
void startupStep(const char* step);

// The application set-up before any window: the application title
// "Tolvane112", Qt's Japanese translations (qtbase_ja.qm) with Qt's own
// file dialog, which follows them, the substitution of "ＭＳ Ｐゴシック" and the fitting of every
// top-level window into the screen. Needs the QApplication object.
void InitApplication();

// Creates the windows in the order of the program entry: Main (whose
// creation runs the start-up sequence: title window, glyph font, vocabulary),
// Help, Fonts, Lesson1, AboutBox. Files are read relative to the current
// directory; errors go to the standard error box (toolkit::setErrorBoxPresenter
// intercepts it in tests). Nothing is shown yet apart from the child windows
// and the title window.
void CreateWindows();

// Destroys the windows and frees the vocabulary store (after the main loop).
void DestroyWindows();

// The current-directory rule: when the current directory has no Data/
// folder, moves to the run folder (the first of the candidates that has one:
// the folder of the executable, ../share/hanmire from it, then the installed
// data folder). Returns the current directory afterwards.
QString EnterRunFolder(const QString& executableDir);

// The whole program: the display scale, InitApplication, EnterRunFolder,
// CreateWindows, show the main window, run the message loop, DestroyWindows,
// and a new start of the same program with the same arguments when the
// learner asked for one. Returns the exit code.
int RunProgram(int argc, char** argv);

} // namespace app
