// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

using namespace pagestest;

class LessonKeys : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        lesson->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lesson->window()));
    }

    QTabWidget& pages() const { return *lesson->PageControl1; }

    // Enter on button with the focus; how often it was clicked.
    static int clicksOnEnter(QAbstractButton* button)
    {
        button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        return int(clicked.count());
    }
};

// Enter presses the focused button on every page, those without a default
// button (単母音字 and the word pages) too, and the player's Play button; a
// push button outside a dialog answers only Space by itself.
TEST_F(LessonKeys, EnterPressesTheFocusedButtonOnEveryPage)
{
    for (int p = 0; p < pages().count(); ++p) {
        pages().setCurrentIndex(p);
        QCoreApplication::processEvents();
        int pressed = 0;
        for (QAbstractButton* button : pages().widget(p)->findChildren<QAbstractButton*>()) {
            if (!(button->focusPolicy() & Qt::TabFocus) || !button->isEnabled())
                continue;
            EXPECT_EQ(clicksOnEnter(button), 1) << button->objectName().toStdString();
            ++pressed;
        }
        EXPECT_GT(pressed, 0) << pages().tabText(p).toStdString();
    }
    EXPECT_EQ(clicksOnEnter(lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play)), 1);
}

struct TurnRow
{
    std::string name;
    const char* page; // shown first
    const char* focus; // the control with the focus; null: the tab bar
    friend void PrintTo(const TurnRow& row, std::ostream* os) { *os << row.name; }
};

class PageTurn : public LessonKeys, public ::testing::WithParamInterface<TurnRow>
{
protected:
    QWidget* focused() const
    {
        const TurnRow& row = GetParam();
        if (!row.focus)
            return lesson->PageControl1->tabBar();
        if (row.focus == std::string("Play"))
            return lesson->MediaPlayer1->button(toolkit::MediaPlayer::Play);
        return control<QWidget>(row.focus);
    }

    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        showPage(GetParam().page);
        QWidget* widget = focused();
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key(key), modifiers);
    }
};

// Ctrl+PgDn and Ctrl+PgUp turn the pages wherever the focus is in the lesson
// window, round from the last page to the first; Ctrl+Tab is left to the MDI
// area (the next window), never turning the page.
TEST_P(PageTurn, CtrlPageDownAndUpTurnThePagesFromAnywhere)
{
    const int shown = pages().indexOf(control<QWidget>(GetParam().page));
    const int count = pages().count();
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages().currentIndex(), (shown + 1) % count);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages().currentIndex(), (shown + count - 1) % count);
    press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(pages().currentIndex(), shown);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages().currentIndex(), shown);
}

// The tab bar's tooltip says how the keyboard turns the pages.
TEST_F(LessonKeys, TheTabBarsTooltipNamesThePageKeys)
{
    EXPECT_EQ(lesson->PageControl1->tabBar()->toolTip(),
        QStringLiteral(
            "Ctrl+PgDn で次のページ，Ctrl+PgUp で前のページ（Ctrl+Tab は次のウィンドウ）"));
}

INSTANTIATE_TEST_SUITE_P(Focus, PageTurn,
    ::testing::Values(TurnRow { "TabBar", "TabSheet2", nullptr },
        TurnRow { "DescriptionButtonOnFirstPage", "TabSheet1", "Button1" },
        TurnRow { "WordButton", "TabSheet4", "SpeedButton2" },
        TurnRow { "SpeakerOnLastButOnePage", "TabSheet16", "BitBtn119" },
        TurnRow { "PlayerOnLastPage", "TabSheet17", "Play" }),
    RowName());

} // namespace
