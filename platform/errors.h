// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Base of the errors the program reports to the learner. message() is the
// user-visible message in UTF-8 (before the error box adds its final period).
// An error that arose in a file names it, so that the learner knows which
// file to mend: what() is then the message and, on a line of its own,
// "ファイル: " with the path ("Data/HnglFont.txt").
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string& message);

    const std::string& message() const { return m_message; }
    // The path as the program opened it, or "" when no file is named.
    const std::string& file() const { return m_file; }
    // Names the file the error arose in; a file named already stays, since
    // the innermost reader knows best.
    void nameFile(const std::string& path);

    const char* what() const noexcept override { return m_text.c_str(); }
    // The text of the standard error box: the message ended by
    // errorBoxText(), then the file line:
    // "'$' は数値ではありません.\nファイル: Data/HnglFont.txt".
    virtual std::string boxText() const;

private:
    std::string m_message;
    std::string m_file;
    std::string m_text;
};

// Runs work; a platform::Error it raises is passed on with path named as its
// file (see nameFile). Example: namingFile("Sounds/a.wav", [&] { ... }).
template <typename Work> decltype(auto) namingFile(const std::string& path, Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (Error& error) {
        error.nameFile(path);
        throw;
    }
}

// Input/output error, chosen by error number like the run-time's:
//   2   "ファイルが見つかりません"
//   106 "入力値が数値ではありません"
//   any other n: "I/O エラー (n)"
class InOutError : public Error
{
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
class ConvertError : public Error
{
public:
    explicit ConvertError(const std::string& text);
};

// "範囲チェックエラー"
class RangeError : public Error
{
public:
    RangeError();
};

} // namespace platform

namespace platform {

// The text of the standard error box: the message with "." appended when its
// last character (compared as a Unicode code point) sorts after ".".
// "ファイルが見つかりません" -> "ファイルが見つかりません."; "Done." and "(5)" stay.
std::string errorBoxText(const std::string& message);

// Gathers the errors of steps that do not depend on each other, so that one
// failing step costs only its own result and the others still run. Each
// error is kept as its box would show it (Error::boxText), and only once: a
// damaged file that thirteen controls show is named once.
class ErrorList
{
public:
    template <typename Step> void attempt(Step&& step)
    {
        try {
            std::forward<Step>(step)();
        } catch (const Error& error) {
            add(error);
        }
    }
    void add(const Error& error);
    bool empty() const { return m_texts.empty(); }

    // Throws one Error whose box text holds every error kept, in order, each
    // on its own line(s) as its own box would show it; returns when none was
    // kept.
    void throwIfAny() const;

private:
    std::vector<std::string> m_texts;
};

} // namespace platform
