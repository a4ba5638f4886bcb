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

// What every lesson window is: tab pages made from a table of sheets over a
// bottom panel with the replay player, as a child window of the main
// window's MDI area, with the pages' popup menu and the lesson keys. Its
// close box only minimises it. A lesson makes its families of pages between
// the frame's construction and place().
class LessonFrame : public QMdiSubWindow, public pages::PageHost
{
    Q_OBJECT

public:
    ~LessonFrame() override;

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
    // Makes the window's controls with one tab sheet for each of sheets, in
    // order, named and captioned as the table says.
    LessonFrame(const QString& name, const QString& title, std::span<const content::Sheet> sheets);

    // Adds the lesson keys, puts the window inside area, visible and
    // maximised at page 0 and active, and runs FormCreate.
    void place(QMdiArea* area);

    void changeEvent(QEvent* event) override;

private:
    void createControls(std::span<const content::Sheet> sheets);

    std::unique_ptr<LessonSound> m_sound;
    std::unique_ptr<QuestionState> m_questions;
    std::unique_ptr<PagePictures> m_pictures;
    bool m_placed = false;
    int m_stateChangeDepth = 0;
};

} // namespace lesson
