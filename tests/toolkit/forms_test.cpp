// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/childwindow.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(FontSubstitution, FormFontResolvesToAJapaneseProportionalGothic)
{
    // QFontInfo describes the font actually matched, not the one asked for, so this passes only
    // where one of the two families is installed.
    const QFontInfo info(toolkit::formFont());
    const QStringList wanted { QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP") };
    EXPECT_TRUE(wanted.contains(info.family())) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 12);
}

TEST(FontSubstitution, TheSubstitutesAreRegisteredInOrder)
{
    // Qt keeps substitutes in lower case.
    EXPECT_EQ(QFont::substitutes(QString::fromUtf8(toolkit::FormFontFamily)).join(u','),
        QStringLiteral("ipapgothic,noto sans cjk jp"));
}

TEST(Colours, BlueGreenRedRoundTrip)
{
    // The colour number holds blue in its high byte, green in the middle and red in the low byte,
    // so 0x800000 is half-bright blue.
    EXPECT_EQ(toolkit::toQColor(0x800000), QColor(0, 0, 0x80));
    EXPECT_EQ(toolkit::toQColor(hangul::clYellow), QColor(255, 255, 0));
    EXPECT_EQ(toolkit::toQColor(hangul::clOlive), QColor(0x80, 0x80, 0));
    // Three different bytes show up any swap of channels: red 0x12 ends lowest and blue 0x56
    // highest.
    EXPECT_EQ(toolkit::fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(LayoutTable, LabelsAndButtonsCarryTheirGivenNamesGeometryAndFont)
{
    // The rows give name, geometry, text, font pixel size, bold and colour in that order; the
    // button's row stops after the text and takes the defaults for the rest.
    QWidget window;
    QLabel* label = toolkit::makeLabel(&window,
        { "Label1", { 32, 24, 257, 37 }, QStringLiteral("Hanmire"), 37, true, hangul::clYellow });
    QPushButton* button = toolkit::makeButton(
        &window, { "Button1", { 8, 48, 75, 25 }, QStringLiteral("縦長母音字") });
    // Finding the label by name from the window checks both its object name and that the window is
    // its ancestor.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1")), label);
    EXPECT_EQ(label->geometry(), QRect(32, 24, 257, 37));
    EXPECT_EQ(label->font().pixelSize(), 37);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("Button1")), button);
    EXPECT_EQ(button->text(), QStringLiteral("縦長母音字"));
    EXPECT_EQ(button->geometry(), QRect(8, 48, 75, 25));
}

// Two framed children in a shown main window. The raw pointers are not deleted here: SetUp hands
// area to main and the children to their frames in area, so destroying main frees them all.
class MdiChildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.setCentralWidget(area);
        main.resize(600, 400);
        child->setObjectName(QStringLiteral("Child"));
        other->setObjectName(QStringLiteral("Other"));
        // addMdiChild returns the frame around the widget, and the frame still has to be shown.
        // Only Child's frame is kept, in sub; a test that needs Other's goes through its parent
        // widget.
        sub = toolkit::addMdiChild(area, child, QSize(300, 200));
        toolkit::addMdiChild(area, other, QSize(300, 200))->show();
        sub->show();
        main.show();
    }
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QWidget* child = new QWidget;
    QWidget* other = new QWidget;
    QMdiSubWindow* sub = nullptr;
};

TEST_F(MdiChildTest, CloseBoxMinimisesInsteadOfDestroying)
{
    sub->close();
    EXPECT_TRUE(sub->isMinimized());
    // Both frames must still be in the area's list, and the content must be the same widget as
    // before, so nothing was deleted or made anew.
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(area->findChild<QWidget*>(QStringLiteral("Child")), child);
}

TEST_F(MdiChildTest, ShowBringsAMinimisedChildBackToTheFront)
{
    sub->close();
    // Takes the content widget here, not its frame; a frame made apart is passed itself in a later
    // test.
    toolkit::showMdiChild(child);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(area->activeSubWindow(), sub);
    EXPECT_EQ(area->subWindowList().size(), 2);
}

TEST_F(MdiChildTest, AMaximisedChildComesBackMaximised)
{
    sub->showMaximized();
    sub->close();
    // Without this check the test would also pass if close() did nothing and the window had stayed
    // maximised all along.
    ASSERT_TRUE(sub->isMinimized());
    toolkit::showMdiChild(child);
    EXPECT_TRUE(sub->isMaximized());
}

// The lesson window is its own frame, made apart from addMdiChild: it takes
// the same close box, and a second call adds no second filter that would
// forget, on the second minimise, that the window was maximised.
TEST_F(MdiChildTest, AFrameMadeApartMinimisesOnCloseLikeTheOthers)
{
    auto* frame = new QMdiSubWindow;
    area->addSubWindow(frame);
    // Called twice on purpose: the frame must behave as if it had been called once.
    toolkit::minimiseOnClose(frame);
    toolkit::minimiseOnClose(frame);
    frame->showMaximized();
    frame->close();
    ASSERT_TRUE(frame->isMinimized());
    // The frames of Child and Other from SetUp, plus this one.
    EXPECT_EQ(area->subWindowList().size(), 3);
    toolkit::showMdiChild(frame);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(area->activeSubWindow(), frame);
}

// A menu command whose window was never created must neither crash nor bring
// back or activate some other child.
TEST_F(MdiChildTest, ShowOfNoWindowLeavesEveryChildAsItWas)
{
    sub->close();
    // A QMdiSubWindow becomes the parent of the widget put in it, which is what makes this cast
    // valid.
    auto* otherSub = static_cast<QMdiSubWindow*>(other->parentWidget());
    // Makes Other the active child explicitly, so that the check below compares with a known state
    // rather than with whatever the area chose when Child was minimised.
    area->setActiveSubWindow(otherSub);
    toolkit::showMdiChild(nullptr);
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(area->activeSubWindow(), otherSub);
    EXPECT_EQ(area->subWindowList().size(), 2);
}

} // namespace
