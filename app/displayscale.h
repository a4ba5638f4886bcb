// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QSize>

namespace app {

// The display scales the learner can choose, in percent.
inline constexpr int DisplayScales[] = { 100, 200, 300 };

// The learner's display scale, kept between runs in
// $XDG_CONFIG_HOME/hanmire/hanmire.conf ([display] scale=200); 100 when none
// was chosen or the file holds something else.
int savedDisplayScale();
void saveDisplayScale(int percent);

// True when the learner's environment sets the scale itself (QT_SCALE_FACTOR
// or QT_SCREEN_SCALE_FACTORS): the saved scale is then not applied.
bool displayScaleSetByEnvironment();

// Called before the QApplication is made, since Qt takes its scale then: the
// device-pixel ratio becomes the desktop's scale rounded to a whole number
// (1.25 -> 1, 1.5 -> 2) times the saved scale, so that the bitmap font and
// the pictures are drawn in whole pixels (crisp) on any desktop. Does nothing
// when the environment sets the scale. Returns true when it set
// QT_SCALE_FACTOR, which forgetDisplayScaleEnvironment() then takes back.
bool applyDisplayScale();

// The scale this run was started at, in percent: the saved one that
// applyDisplayScale() applied, or the environment's QT_SCALE_FACTOR; 100
// before applyDisplayScale() ran or when neither applies.
int appliedDisplayScale();

// Whether a window fits a screen at a scale: design is its size at 100% in
// logical pixels, frame what the window system adds around it and area the
// screen's available area, both in device pixels; desktopRatio is the device
// pixels per logical pixel the desktop gives at 100% (1 on a 96 dpi screen).
//   559 x 414 with a 2 x 20 frame on 1280 x 1024 at 1: 200% fits, 300% does not
bool fitsAtScale(QSize design, QSize frame, QSize area, double desktopRatio, int percent);

// Called once the QApplication exists: removes the QT_SCALE_FACTOR that
// applyDisplayScale() set, so that programs started from this one (a restart,
// the speech) get the learner's own environment.
void forgetDisplayScaleEnvironment();

} // namespace app
