// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/cover.h"

#include "app/coverart.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace app {

using toolkit::LabelSpec;

// Builds a frameless splash window from four labels and a picture, then centres it on the primary
// screen. All the work is done in the constructor, the drawing of the picture included, so the
// window is complete before it is shown. The children sit at fixed coordinates and belong to the
// window.
TCover::TCover(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Cover"));
    setWindowTitle(QStringLiteral("Title"));
    setFixedSize(320, 387);
    setFont(toolkit::formFont());
    toolkit::setBackground(this, hangul::clNavy);

    Label1 = toolkit::makeLabel(this,
        LabelSpec {
            "Label1", { 32, 24, 257, 37 }, QStringLiteral("Hanmire"), 37, true, hangul::clYellow });
    Label2 = toolkit::makeLabel(this,
        LabelSpec { "Label2", { 112, 72, 98, 24 }, QStringLiteral("Ver. 1.12"), 24, true,
            hangul::clYellow });
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(80, 128, 140, 190);
    // Shrinks the 168 x 244 picture to 140 x 190, a little more in height (0.78) than in width
    // (0.83).
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(makeTitlePicture()));
    // Word-wrapped in a narrow box: one character a line, read top to bottom.
    Label3 = toolkit::makeLabel(this,
        LabelSpec {
            "Label3", { 256, 152, 34, 132 }, creditVertical(), 32, true, hangul::clOlive, true });
    Label4 = toolkit::makeLabel(this,
        LabelSpec { "Label4", { 48, 352, 195, 13 },
            QStringLiteral("準備中．　少しお待ち下さい．．．"), 13, true, hangul::clWhite });

    // Uses the fixed size set above; with no primary screen the window is not moved.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace app
