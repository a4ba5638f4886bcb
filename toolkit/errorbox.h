// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class Error;
}

namespace toolkit {

// The application title: the error box's title and the task-bar caption.
inline constexpr const char* ApplicationTitle = "Tolvane112";

// Shows the standard error box: modal, error icon, OK button, titled
// "Tolvane112", the message with "." appended when its last character sorts
// after "." (see platform::errorBoxText). Returns when the learner dismisses it.
void ShowErrorBox(const QString& message);

// Shows an error in the standard error box: its message ended as above, and
// the file it names on a line of its own (platform::Error::boxText).
void ShowErrorBox(const platform::Error& error);

// Replaces what ShowErrorBox does, so that tests can see the text without a
// person clicking OK. The presenter receives the final text (period added).
// Returns the previous presenter; an empty function restores the real box.
using ErrorBoxPresenter = std::function<void(const QString& text)>;
ErrorBoxPresenter setErrorBoxPresenter(ErrorBoxPresenter presenter);

} // namespace toolkit
