// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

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

// Called once the QApplication exists: removes the QT_SCALE_FACTOR that
// applyDisplayScale() set, so that programs started from this one (a restart,
// the speech) get the learner's own environment.
void forgetDisplayScaleEnvironment();

} // namespace app
