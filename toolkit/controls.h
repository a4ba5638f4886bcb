// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {

// One row of a window's layout table: a control with its given name (also its
// Qt object name), client geometry, caption and font.
struct LabelSpec
{
    const char* name;
    QRect geometry;
    QString caption;
    int fontPixels = 12;
    bool bold = false;
    hangul::Colour colour = hangul::clBlack;
    bool wordWrap = false;
};
// A label that is not word-wrapped grows to its text when the substituted
// font needs more width than the design gives (the platform's AutoSize).
QLabel* makeLabel(QWidget* parent, const LabelSpec& spec);

struct ButtonSpec
{
    const char* name;
    QRect geometry;
    QString caption;
};
QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec);

// Our own windows' controls, placed by a layout and named for what they
// are. A button is announced by its words (Qt drops the access key's '&');
// a caption with a buddy gives its access key to the buddy.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text);
QLabel* makeCaption(
    QWidget* parent, const char* name, const QString& text = {}, QWidget* buddy = nullptr);

} // namespace toolkit
