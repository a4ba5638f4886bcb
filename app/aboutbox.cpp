// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/aboutbox.h"

#include "app/coverart.h"
#include "toolkit/childwindow.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace app {

using toolkit::LabelSpec;

// Shows the program's name, version and credit beside a picture in a fixed-size modal dialog. The
// constructor places the children at fixed coordinates and leaves the picture label empty; the
// first show event fills it. OK ends the dialog through accept(), while key presses go on to
// QDialog unless they are a plain Esc.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | toolkit::FixedFrameHints)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setFixedSize(298, 213);
    setFont(toolkit::formFont());
    setModal(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    // Outer bevel lowered, inner bevel raised: a sunken box draws its outer
    // line dark at the top left and its inner line light there (a groove).
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 81);
    // Stretches the 480 x 640 cover to the label's 65 x 81, so it comes out slightly widened (0.75
    // against 0.80).
    ProgramIcon->setScaledContents(true);

    ProductName = toolkit::makeLabel(Panel1,
        LabelSpec { "ProductName", { 88, 24, 151, 21 }, QStringLiteral("Hanmire"), 21, true,
            hangul::clNavy });
    Version = toolkit::makeLabel(Panel1,
        LabelSpec { "Version", { 112, 56, 95, 16 }, QStringLiteral("Version 1.12"), 16, true,
            hangul::clNavy });
    Copyright = toolkit::makeLabel(Panel1,
        LabelSpec { "Copyright", { 40, 104, 189, 16 }, creditLine(), 16, true, hangul::clNavy });

    OKButton
        = toolkit::makeButton(this, { "OKButton", { 111, 180, 75, 25 }, QStringLiteral("OK") });
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, toolkit::guarded([this] { OKButtonClick(); }));

    setTabOrder(Panel1, OKButton);
    // Needs the size set above: on a 1920 x 1080 screen at the origin, (959, 539) - (148, 106)
    // puts the top left corner at (811, 433). With no primary screen the box is not moved.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Later shows find the pixmap in place and skip the drawing.
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(QPixmap::fromImage(makeCoverPicture()));
    QDialog::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Esc, but this box has no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Enter has to reach QDialog, which clicks the default button.
    QDialog::keyPressEvent(event);
}

} // namespace app
