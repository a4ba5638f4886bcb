// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QRect>

namespace app {

// Where a window stands once fitted into a screen's available area: moved in
// as little as it takes, and a window that may be resized made no larger than
// the area. A fixed-size window larger than the area keeps its top left corner
// in the area, so that its title and close box stay within reach.
//   window (200, 26) 559 x 414, area (0, 0) 640 x 400, resizable
//     -> (81, 0) 559 x 400
QRect fitIntoArea(const QRect& window, const QRect& area, bool resizable);

// From now on every top-level window (main window, help window, boxes) is
// fitted into the available area of its screen when it is shown: the windows'
// designed places assume a screen of 1024 x 768 at a scale of 1. Once per
// application; later calls do nothing.
void keepWindowsOnScreen();

} // namespace app
