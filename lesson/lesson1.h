// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/pages/pagehost.h"

#include <QMdiSubWindow>

#include <memory>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QTabWidget;

namespace toolkit {
class MediaPlayer;
class Picture;
class PictureButton;
} // namespace toolkit

// The picture controls and picture buttons that the window's creation fills,
// one list each, so that the members and their lookup cannot drift apart.
// clang-format off
#define HANMIRE_LESSON1_PICTURES(X) \
    X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7) X(Image8) X(Image9) \
    X(Image10) X(Image11) X(Image12) X(Image13) X(Image14) X(Image15) X(Image16) X(Image17) \
    X(Image45) X(Image46) X(Image47) X(Image87) X(Image88) X(Image89) X(Image90) X(Image157) \
    X(Image165) X(Image166) X(Image227) X(Image228) X(Image230)

#define HANMIRE_LESSON1_PICTURE_BUTTONS(X) \
    X(BitBtn1) X(BitBtn2) X(BitBtn3) X(BitBtn4) X(BitBtn5) X(BitBtn6) X(BitBtn7) \
    X(BitBtn8) X(BitBtn9) X(BitBtn10) X(BitBtn11) X(BitBtn12) X(BitBtn13) X(BitBtn14) \
    X(BitBtn15) X(BitBtn16) X(BitBtn17) X(BitBtn18) X(BitBtn19) X(BitBtn20) X(BitBtn21) \
    X(BitBtn22) X(BitBtn23) X(BitBtn24) X(BitBtn25) X(BitBtn26) X(BitBtn27) X(BitBtn28) \
    X(BitBtn29) X(BitBtn30) X(BitBtn31) X(BitBtn32) X(BitBtn33) X(BitBtn34) X(BitBtn35) \
    X(BitBtn36) X(BitBtn37) X(BitBtn38) X(BitBtn39) X(BitBtn40) X(BitBtn41) X(BitBtn42) \
    X(BitBtn43) X(BitBtn44) X(BitBtn45) X(BitBtn46) X(BitBtn47) X(BitBtn48) X(BitBtn49) \
    X(BitBtn50) X(BitBtn51) X(BitBtn52) X(BitBtn53) X(BitBtn54) X(BitBtn55) X(BitBtn56) \
    X(BitBtn57) X(BitBtn58) X(BitBtn59) X(BitBtn60) X(BitBtn61) X(BitBtn62) X(BitBtn63) \
    X(BitBtn64) X(BitBtn65) X(BitBtn66) X(BitBtn67) X(BitBtn68) X(BitBtn69) X(BitBtn70) \
    X(BitBtn71) X(BitBtn72) X(BitBtn73) X(BitBtn74) X(BitBtn75) X(BitBtn76) X(BitBtn77) \
    X(BitBtn78) X(BitBtn79) X(BitBtn80) X(BitBtn81) X(BitBtn82) X(BitBtn83) X(BitBtn84) \
    X(BitBtn85) X(BitBtn86) X(BitBtn87) X(BitBtn88) X(BitBtn89) X(BitBtn90) X(BitBtn91) \
    X(BitBtn92) X(BitBtn93) X(BitBtn94) X(BitBtn95) X(BitBtn96) X(BitBtn97) X(BitBtn98) \
    X(BitBtn99) X(BitBtn100) X(BitBtn101) X(BitBtn102) X(BitBtn103) X(BitBtn104) X(BitBtn105) \
    X(BitBtn106) X(BitBtn107) X(BitBtn108) X(BitBtn109) X(BitBtn110) X(BitBtn111) X(BitBtn112) \
    X(BitBtn113) X(BitBtn114) X(BitBtn115) X(BitBtn116) X(BitBtn117) X(BitBtn118) X(BitBtn119) \
    X(BitBtn120) X(BitBtn121) X(BitBtn122) X(BitBtn123) X(BitBtn124) X(BitBtn125) X(BitBtn126) \
    X(BitBtn127) X(BitBtn128) X(BitBtn129) X(BitBtn130) X(BitBtn131)
// clang-format on

namespace lesson {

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
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;
    QWidget* TabSheet8 = nullptr;
    QWidget* TabSheet9 = nullptr;
    QWidget* TabSheet10 = nullptr;
    QWidget* TabSheet11 = nullptr;
    QWidget* TabSheet13 = nullptr;
    QWidget* TabSheet14 = nullptr;
    QWidget* TabSheet15 = nullptr;
    QWidget* TabSheet16 = nullptr;
    QWidget* TabSheet17 = nullptr;
    QFrame* Panel1 = nullptr;
    toolkit::MediaPlayer* MediaPlayer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Tutorial1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;

#define HANMIRE_DECLARE_PICTURE(name) toolkit::Picture* name = nullptr;
#define HANMIRE_DECLARE_PICTURE_BUTTON(name) toolkit::PictureButton* name = nullptr;
    HANMIRE_LESSON1_PICTURES(HANMIRE_DECLARE_PICTURE)
    HANMIRE_LESSON1_PICTURE_BUTTONS(HANMIRE_DECLARE_PICTURE_BUTTON)
#undef HANMIRE_DECLARE_PICTURE
#undef HANMIRE_DECLARE_PICTURE_BUTTON

    void FormCreate();
    void Tutorial1Click();
    void Exit1Click();

    // What the families of pages get of the window.
    QWidget& sheet(std::string_view name) override;
    LessonSound& sound() override;
    QuestionState& questions() override
    {
        return *m_questions;
    }

signals:
    // "使い方": the main window shows its help window.
    void helpRequested();
    // "終了": the main window closes, which ends the program.
    void quitRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createPictures();
    void bindPictures();
    void createPages();

    std::unique_ptr<LessonSound> m_sound;
    std::unique_ptr<QuestionState> m_questions;
    bool m_placed = false;
    int m_stateChangeDepth = 0;
};

// The one lesson window, from its creation to its destruction.
extern TLesson1* Lesson1;

} // namespace lesson
