// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/errors.h"

#include <algorithm>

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

Error::Error(const std::string& message)
    : std::runtime_error(message)
    , m_message(message)
    , m_text(message)
{ }

void Error::nameFile(const std::string& path)
{
    if (!m_file.empty() || path.empty())
        return;
    m_file = path;
    m_text = m_message + "\nファイル: " + path;
}

InOutError::InOutError(int code)
    : Error(inOutMessage(code))
    , m_code(code)
{ }

ConvertError::ConvertError(const std::string& text)
    : Error("'" + text + "' は数値ではありません")
{ }

RangeError::RangeError()
    : Error("範囲チェックエラー")
{ }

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

std::string Error::boxText() const
{
    const std::string text = errorBoxText(m_message);
    return m_file.empty() ? text : text + "\nファイル: " + m_file;
}

namespace {

// Box texts of several errors, one after the other: each is ended already,
// and the last may end in a file's name, which takes no period.
class ListedErrors : public Error
{
public:
    using Error::Error;
    std::string boxText() const override { return message(); }
};

} // namespace

void ErrorList::add(const Error& error)
{
    std::string text = error.boxText();
    if (std::find(m_texts.begin(), m_texts.end(), text) == m_texts.end())
        m_texts.push_back(std::move(text));
}

void ErrorList::throwIfAny() const
{
    if (m_texts.empty())
        return;
    std::string text = m_texts.front();
    for (std::size_t i = 1; i < m_texts.size(); ++i)
        text += '\n' + m_texts[i];
    throw ListedErrors(text);
}

} // namespace platform
