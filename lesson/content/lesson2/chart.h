// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/chart.h"

namespace lesson::content::lesson2 {

// 反切表（濃音）: ㄲ ㄸ ㅃ ㅆ ㅉ with ㅏ ㅐ ㅓ ㅔ ㅗ ㅜ ㅡ ㅣ, as the first lesson's chart.
extern const Chart TenseChart;
// 反切表（ヤ行の母音）: the fourteen consonants with ㅑ ㅕ ㅛ ㅠ.
extern const Chart YVowelChart;

} // namespace lesson::content::lesson2
