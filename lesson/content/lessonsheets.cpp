// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lessonsheets.h"

namespace lesson::content {

// The names skip 12 and put TabSheet4 before TabSheet3; "練習１－10" has a
// half-width 10.
const std::array<Sheet, 16> Lesson1Sheets = { {
    { "TabSheet1", "単母音字" },
    { "TabSheet2", "母音の聞き分け" },
    { "TabSheet4", "母音だけでできた単語" },
    { "TabSheet3", "唇音" },
    { "TabSheet5", "練習１－４" },
    { "TabSheet6", "歯茎音" },
    { "TabSheet7", "練習１－５" },
    { "TabSheet8", "硬口蓋音" },
    { "TabSheet9", "練習１－６" },
    { "TabSheet10", "軟口蓋音・喉音" },
    { "TabSheet11", "練習１－７ / ８" },
    { "TabSheet13", "反切表（前半）" },
    { "TabSheet14", "反切表（後半）" },
    { "TabSheet15", "練習１－10" },
    { "TabSheet16", "練習１－１１" },
    { "TabSheet17", "練習１－１３" },
} };

} // namespace lesson::content
