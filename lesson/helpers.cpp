// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/helpers.h"

#include "platform/tickclock.h"
#include "toolkit/eventpump.h"

#include <QLabel>

#include <algorithm>

namespace lesson {

// Helpers that wait while events are still handled, start recordings on the first lesson's player
// and show a verdict, where ShowCorrect and ShowWrong start a sound and leave text and colour to
// showVerdictText.
void WaitMs(std::uint32_t ms)
{
    if (toolkit::quitRequested())
        return;
    const std::uint32_t start = platform::GetTickCount();
    std::uint32_t elapsed = 0;
    do {
        // Sleep no further than one tick past the deadline.
        const std::uint32_t left = elapsed <= ms ? ms - elapsed + 1 : 0;
        // The cap of 2^30 keeps the cast to int positive however large ms is.
        toolkit::processEventsOrSleep(static_cast<int>(std::min<std::uint32_t>(left, 1u << 30)));
        // The quit may have been asked for during that pass.
        if (toolkit::quitRequested())
            return;
        // Unsigned subtraction survives the wrap: a start of 0xFFFFFFF0 and a count of 0x10 give
        // 32.
        elapsed = platform::GetTickCount() - start; // modulo 2^32
    } while (elapsed <= ms);
}

void showVerdictText(QLabel* label, bool right)
{
    // Works on a copy of the palette, so the label's other colours stay.
    QPalette palette = label->palette();
    palette.setColor(
        QPalette::WindowText, right ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));
    label->setPalette(palette);
    label->setText(right ? QStringLiteral("正解！") : QStringLiteral("間違い！"));
}

} // namespace lesson
