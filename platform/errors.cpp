// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"

namespace platform {
namespace {

std::string inOutMessage(int code)
{
    switch (code) {
    case InOutError::FileNotFound:
        return "ファイルが見つかりません";
    case InOutError::InvalidNumericInput:
        return "入力値が数値ではありません";
    default:
        return "I/O エラー (" + std::to_string(code) + ")";
    }
}

} // namespace

InOutError::InOutError(int code) : Error(inOutMessage(code)), m_code(code) { }

ConvertError::ConvertError(const std::string& text) : Error("'" + text + "' は数値ではありません")
{
}

RangeError::RangeError() : Error("範囲チェックエラー") { }

} // namespace platform

namespace platform {

std::string errorBoxText(const std::string& message)
{
    // Walk back over UTF-8 continuation bytes to the last character's lead
    // byte; any lead byte of a multi-byte character means a code point above
    // 7F, which sorts after '.'.
    std::size_t last = message.size();
    while (last > 0 && (static_cast<unsigned char>(message[last - 1]) & 0xC0) == 0x80)
        --last;
    if (last == 0)
        return message;
    const auto lead = static_cast<unsigned char>(message[last - 1]);
    return lead > '.' ? message + "." : message;
}

} // namespace platform
