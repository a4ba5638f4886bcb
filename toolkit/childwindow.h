// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QSize>
#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace toolkit {

// The frame of a fixed-size window with a close box and no resizing (the
// help window, the about box).
inline constexpr Qt::WindowFlags FixedFrameHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Adds a child window to a multiple-document parent, the platform's way:
// closing it with its close box minimises it inside the parent instead of
// destroying or hiding it (minimiseOnClose). `outer` is the design size of
// the whole child window, frame included.
QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window, QSize outer);

// Makes a child window's close box minimise it inside its parent, remembering
// whether it was maximised so that showMdiChild() puts it back that way. Every
// child window that lives until the program ends goes through here, the lesson
// window included, which is its own frame. A second call changes nothing.
void minimiseOnClose(QMdiSubWindow* sub);

// The platform's Show for a child window: makes it visible, brings it back
// from minimised (to maximised if it was maximised before) and to the front,
// and activates it. Nothing happens for a null window.
void showMdiChild(QWidget* window);

// The platform's Update: paints a window at once, outside the message loop.
// On a windowing system that maps windows asynchronously it first waits a
// short while for the window to be exposed, handling only window-system events.
void updateNow(QWidget* window);

} // namespace toolkit
