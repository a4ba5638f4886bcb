// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

// 書いてみよう's way to the study items while it still sits in app/; it goes
// when that window joins the others in study/.
#include "study/studyitems.h"

namespace app {
using study::recordingOf;
using study::syllableOfLetter;
using study::writingRecordingOf;
} // namespace app
