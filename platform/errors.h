// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Base of the errors the program reports to the learner. what() is the
// user-visible message in UTF-8, exactly as the error box shows it (before the
// box adds its final period).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) { }
};

// Input/output error, chosen by error number like the run-time's:
//   2   "ファイルが見つかりません"
//   106 "入力値が数値ではありません"
//   any other n: "I/O エラー (n)"
class InOutError : public Error {
public:
    static constexpr int FileNotFound = 2;
    static constexpr int AccessDenied = 5;
    static constexpr int InvalidNumericInput = 106;

    explicit InOutError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

// A text that is not a number: "'%s' は数値ではありません" with the text quoted.
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& text);
};

// "範囲チェックエラー"
class RangeError : public Error {
public:
    RangeError();
};

} // namespace platform

namespace platform {

// The text of the standard error box: the message with "." appended when its
// last character (compared as a Unicode code point) sorts after ".".
// "ファイルが見つかりません" -> "ファイルが見つかりません."; "Done." and "(5)" stay.
std::string errorBoxText(const std::string& message);

} // namespace platform
