// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "platform/errors.h"

#include <string>

namespace platform {

// A picture file that cannot be opened or read: "ファイル %s は開けません" with
// the path as the program looked for it, "/" between folders as the learner
// finds them ("Images/mi.bmp"); a backslash would even read as "¥" in a
// Japanese font.
class FileOpenError : public Error
{
public:
    explicit FileOpenError(const std::string& path);
};

// The sound device's error: the multimedia layer's text for the failure, or
// "原因不明のエラー" when it gives none.
class DeviceError : public Error
{
public:
    explicit DeviceError(const std::string& systemText = {});
};

} // namespace platform
