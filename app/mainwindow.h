// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "app/cover.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace lesson {
class QuestionState;
class TLesson2;
} // namespace lesson

namespace study {
class LessonRecorder;
class TProgress;
class TReading;
class TReview;
class TWriting;
} // namespace study

namespace app {

class TNameHangul;

// The main window: the multiple-document parent holding the lesson and font
// display windows, with the main menu. Constructing it runs FormCreate, the
// start-up sequence.
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // The design bounds of the main window (outer size).
    static constexpr QRect DesignBounds { 200, 26, 559, 414 };

    // Adds a child window to the client area (the font display window, the
    // lesson window), visible, maximised when asked, and makes it the active
    // child. Its close box then minimises it inside the main window.
    QMdiSubWindow* addChildWindow(QWidget* window, QSize designSize, bool maximised = false);

    // The title window while it exists (null once released and destroyed).
    TCover* cover() const { return m_cover; }

    // 第２課 once the learner has opened it, else null.
    lesson::TLesson2* lesson2() const;

    // True once the main window was closed: the program ends when control
    // next returns to the main message loop.
    bool quitRequested() const { return m_quitRequested; }

    // True once the learner chose to start again now with a new display
    // scale: the program starts itself anew after it has ended.
    bool restartRequested() const { return m_restartRequested; }

    QMdiArea* MdiArea;
    QMenuBar* MainMenu1;
    QMenu* Menu1;
    QAction* N1;
    // "第２課": makes the window the first time, then shows it.
    QAction* lesson2Item;
    QAction* N3;
    QAction* reviewItem; // "復習"
    QAction* progressItem;
    QAction* writingItem; // "書いてみよう"
    QAction* readingItem; // "読んでみよう"
    // "表示の大きさ": one checkable choice for each of DisplayScales.
    QMenu* displayScaleMenu;
    QActionGroup* displayScaleChoices;
    QAction* N2;
    QAction* Exit1;
    QMenu* HelpH1;
    QAction* Tutorial1;
    QAction* N8;
    QAction* mnuAbout;

public slots:
    // The menu commands. The lesson window's context menu and the font
    // display window's "終了" use Tutorial1Click and Exit1Click too.
    void N1Click();
    void Exit1Click();
    void Tutorial1Click();
    void N8Click();
    void mnuAboutClick();
    // "名前をハングルで": makes the window the first time, then shows it.
    void N3Click();
    // "復習": makes the window the first time, then shows it with the cards
    // due now.
    void reviewClick();

    // Records what the learner does in a lesson window into the practice
    // record, which opens at the first thing done, not before. Called once
    // for each lesson window; the window must outlive the main window's
    // recording (it is a child of it).
    void recordLesson(lesson::QuestionState& questions);

    // The 復習 window once made (null before).
    study::TReview* review() const;
    // "学習の記録": makes the window the first time, then shows it.
    void progressClick();
    // "書いてみよう": makes the window the first time, then shows it.
    void writingClick();
    // The 書いてみよう window once made (null before).
    study::TWriting* writing() const;
    // "読んでみよう": makes the window the first time, then shows it.
    void readingClick();
    // The 読んでみよう window once made (null before).
    study::TReading* reading() const;
    // Shows a page of 第１課 (lesson 1) or 第２課 (2) by its object name,
    // making 第２課 first if need be.
    void openLessonPage(int lesson, const QString& sheet);
    void lesson2Clicked();
    // A display scale chosen: kept for the next start, with an offer to
    // start again now.
    void displayScaleChosen(int percent);
    // Offers only the scales at which the main window, and so the lesson
    // windows in it, fit the screen it is on; the others are greyed, their
    // caption saying why. Run whenever 表示の大きさ opens.
    void offerFittingScales();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Our own child windows, each made the first time it is asked for (so
    // that start-up pays nothing for it) and kept to the end.
    enum class OwnWindow { Name, Review, Progress, Writing, Reading, Count };
    // Makes the window if need be, then shows it.
    QWidget* showOwnWindow(OwnWindow which);
    template <typename Window> Window* ownWindow(OwnWindow which) const
    {
        return static_cast<Window*>(m_own[std::size_t(which)].data());
    }

    struct OwnWindowRow;
    static const std::array<OwnWindowRow, std::size_t(OwnWindow::Count)> OwnWindows;

    void FormCreate();
    void releaseCover();

    QPointer<TCover> m_cover;
    std::array<QPointer<QWidget>, std::size_t(OwnWindow::Count)> m_own;
    std::vector<std::unique_ptr<study::LessonRecorder>> m_recorders;
    QPointer<lesson::TLesson2> m_lesson2;
    bool m_quitRequested = false;
    bool m_restartRequested = false;
};

} // namespace app
