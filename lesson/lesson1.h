// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/pages/pagehost.h"

#include <QMdiSubWindow>

#include <memory>
#include <span>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QTabWidget;

namespace toolkit {
class MediaPlayer;
}

namespace lesson::content {
struct Sheet;
}

namespace lesson {

class PagePictures;

// The lesson window: sixteen tab pages over a bottom panel with the replay
// player, as a child window of the main window's MDI area. It exists from
// start-up to the end; its close box only minimises it.
class TLesson1 : public QMdiSubWindow, public pages::PageHost
{
    Q_OBJECT

public:
    // Creates the window inside area, visible and maximised at page 0, and
    // runs FormCreate. Sets the global Lesson1.
    explicit TLesson1(QMdiArea* area);
    ~TLesson1() override;

    QTabWidget* PageControl1 = nullptr;
    QFrame* Panel1 = nullptr;
    toolkit::MediaPlayer* MediaPlayer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Tutorial1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;

    void FormCreate();
    void Tutorial1Click();
    void Exit1Click();

    // What the families of pages get of the window.
    QWidget& sheet(std::string_view name) override;
    LessonSound& sound() override;
    QuestionState& questions() override { return *m_questions; }
    void addPicture(QWidget& control, std::string path) override;

signals:
    // "使い方": the main window shows its help window.
    void helpRequested();
    // "終了": the main window closes, which ends the program.
    void quitRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls(std::span<const content::Sheet> sheets);
    void createPages();

    std::unique_ptr<LessonSound> m_sound;
    std::unique_ptr<QuestionState> m_questions;
    std::unique_ptr<PagePictures> m_pictures;
    bool m_placed = false;
    int m_stateChangeDepth = 0;
};

// The one lesson window, from its creation to its destruction.
extern TLesson1* Lesson1;

} // namespace lesson
