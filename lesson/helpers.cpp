// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/helpers.h"

#include "lesson/lesson1.h"
#include "platform/tickclock.h"
#include "toolkit/eventpump.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"

#include <QLabel>

#include <algorithm>

namespace lesson {

std::int32_t CurrentQuestion = 0;

void WaitMs(std::uint32_t ms)
{
    if (toolkit::quitRequested())
        return;
    const std::uint32_t start = platform::GetTickCount();
    std::uint32_t elapsed = 0;
    do {
        // Sleep no further than one tick past the deadline.
        const std::uint32_t left = elapsed <= ms ? ms - elapsed + 1 : 0;
        toolkit::processEventsOrSleep(static_cast<int>(std::min<std::uint32_t>(left, 1u << 30)));
        // The quit may have been asked for during that pass.
        if (toolkit::quitRequested())
            return;
        elapsed = platform::GetTickCount() - start; // modulo 2^32
    } while (elapsed <= ms);
}

void PlaySoundFile(const std::string& path)
{
    toolkit::MediaPlayer& player = *Lesson1->MediaPlayer1;
    player.setFileName(path);
    player.open();
    player.play();
}

namespace {

void showVerdict(QLabel* label, const char* sound, const QColor& colour, const QString& text)
{
    toolkit::playFeedbackSound(sound);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
}

} // namespace

void ShowCorrect(QLabel* label)
{
    showVerdict(label, "Sounds\\Tada.wav", QColor(0x00, 0x80, 0x00), QStringLiteral("正解！"));
}

void ShowWrong(QLabel* label)
{
    showVerdict(label, "Sounds\\Chord.wav", QColor(0xFF, 0x00, 0x00), QStringLiteral("間違い！"));
}

} // namespace lesson
