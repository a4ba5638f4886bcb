// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// A control of the window found by its object name, as the AT-SPI scripts
// find it; a failure, not a crash, when no such control is there. The window
// is anything that points at a QObject (a pointer or a unique_ptr).
template <typename Control, typename Window>
Control* control(const Window& window, const char* name)
{
    auto* found = window->template findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

} // namespace testsupport
