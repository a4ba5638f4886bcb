// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/mediaerrors.h"

namespace platform {

FileOpenError::FileOpenError(const std::string& path)
    : Error("ファイル " + path + " は開けません")
{ }

DeviceError::DeviceError(const std::string& systemText)
    : Error(systemText.empty() ? std::string("原因不明のエラー") : systemText)
{ }

} // namespace platform
