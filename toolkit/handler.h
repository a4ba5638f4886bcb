// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "platform/errors.h"
#include "toolkit/errorbox.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace toolkit {

// Runs an event handler the way the program's windows expect: an error it
// raises ends the handler and is reported in the standard error box, and the
// program goes on. Exceptions must never cross Qt's event loop, so every
// handler (creation handlers too) runs through here.
template <typename Handler, typename... Args> void runHandler(Handler&& handler, Args&&... args)
{
    try {
        std::forward<Handler>(handler)(std::forward<Args>(args)...);
    } catch (const platform::Error& error) {
        ShowErrorBox(error);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromStdString(error.what()));
    }
}

// Wraps a handler for connect(): the returned callable runs it through runHandler().
// Example: connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
template <typename Handler> auto guarded(Handler handler)
{
    // Signals may carry more arguments than the handler takes (clicked(bool)
    // to a handler without parameters): those are dropped.
    return [handler = std::move(handler)](auto&&... args) mutable {
        if constexpr (std::is_invocable_v<Handler&, decltype(args)...>)
            runHandler(handler, std::forward<decltype(args)>(args)...);
        else
            runHandler(handler);
    };
}

} // namespace toolkit
