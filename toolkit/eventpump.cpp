// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/eventpump.h"

#include <QCoreApplication>
#include <QTimer>

namespace toolkit {
namespace {

bool quitting = false;

} // namespace

void processEventsOrSleep(int maxSleepMs)
{
    // The timer only wakes the dispatcher at the deadline; it needs no slot.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(maxSleepMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void requestQuit()
{
    quitting = true;
}

bool quitRequested()
{
    return quitting;
}

void forgetQuitRequest()
{
    quitting = false;
}

} // namespace toolkit
