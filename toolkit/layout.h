// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace toolkit {

// The windows' font family as the window layouts name it. It is not on Linux:
// installFontSubstitutions() maps it to a Japanese proportional Gothic.
inline constexpr const char* FormFontFamily = "ＭＳ Ｐゴシック";

// Registers the substitutes of "ＭＳ Ｐゴシック": IPAPGothic (Debian package
// fonts-ipafont-gothic), then Noto Sans CJK JP. Call once after the
// application object exists, before any window is created.
void installFontSubstitutions();

// "ＭＳ Ｐゴシック" at a height in pixels, as the forms give their fonts.
QFont formFont(int pixelHeight = 12, bool bold = false);

// The platform's 24-bit blue-green-red colours: 0x800000 is navy.
QColor toQColor(hangul::Colour colour);
hangul::Colour fromQColor(const QColor& colour);

// More colours the windows use (blue-green-red).
inline constexpr hangul::Colour clOlive = 0x008080;
inline constexpr hangul::Colour clYellow = 0x00FFFF;

// Fills a window's or control's background with a colour.
void setBackground(QWidget* widget, hangul::Colour colour);

// One row of a window's layout table: a control with its spec name (also its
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

// Adds a child window to a multiple-document parent, the platform's way:
// closing it with its close box minimises it inside the parent instead of
// destroying or hiding it. `outer` is the design size of the whole child
// window, frame included.
QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window, QSize outer);

// The frame of a fixed-size window with a close box and no resizing (the
// help window, the about box).
inline constexpr Qt::WindowFlags FixedFrameHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// What a child window's close box does: remembers whether it was maximised
// (for showMdiChild) and minimises it inside its parent.
void minimiseMdiChild(QMdiSubWindow* sub);

// The platform's Show for a child window: makes it visible, brings it back
// from minimised (to maximised if it was maximised before) and to the front,
// and activates it. Nothing happens for a null window.
void showMdiChild(QWidget* window);

// The platform's Update: paints a window at once, outside the message loop.
// On a windowing system that maps windows asynchronously it first waits a
// short while for the window to be exposed, handling only window-system events.
void updateNow(QWidget* window);

} // namespace toolkit
