// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "platform/errors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reads an 8-bit text file the way the program's data files are written.
//
// - A line ends at CR; one LF right after the CR belongs to that line end.
//   An LF on its own is an ordinary byte of the line.
// - A byte 1A ends the text, as does the physical end of the file.
// - Reading past the end is not an error: lines read as "" and numbers as 0.
//
// Example: the bytes "ab\r\ncd\ne\r" read as the lines "ab", "cd\ne", then ""
// for ever.
//
// Bytes are returned as they are; no character set is converted.
class TextFile
{
public:
    // Opens and reads the whole file. Throws InOutError: 2 when the file is
    // missing, another code when it cannot be read.
    explicit TextFile(const std::string& path);

    // Builds a reader over bytes already in memory (tests, fuzzing).
    static TextFile fromBytes(std::string_view bytes);

    // True once the reader stands at the end of the text.
    bool atEnd() const { return m_pos >= m_text.size(); }

    // Reads the rest of the current line and moves to the start of the next.
    std::string readLine();

    // Moves to the start of the next line, discarding the rest of this one.
    void skipLine();

    // Reads a number field: skips bytes up to 20 (blanks, tabs, line ends),
    // then takes up to 32 bytes up to the next byte of 20 or below and
    // converts them with parseInteger(). The rest of the line stays unread.
    // At the end of the text it returns 0. Throws InOutError(106) when the
    // field is not a number.
    std::int32_t readInteger();

private:
    TextFile() = default;
    std::string m_text;
    std::size_t m_pos = 0;
};

// Opens the text file at path and hands it to read. Every platform::Error
// raised on the way, in opening the file, in reading it or in what read makes
// of its text, names the file (Error::nameFile), so the learner's box says
// which file is at fault.
template <typename Read> decltype(auto) readTextFile(const std::string& path, Read&& read)
{
    return namingFile(path, [&]() -> decltype(auto) {
        TextFile file(path);
        return std::forward<Read>(read)(file);
    });
}

// Converts a signed 32-bit integer written in decimal ("-12", "+7") or in
// hexadecimal with the prefix "$", "x" or "0x" ("$1F", "0xff", "-$10").
// Hexadecimal values take all 32 bits ("$FFFFFFFF" is -1); decimal values must
// lie in the signed range. Nothing else is allowed, not even a blank.
// Returns false when the text is not such a number.
bool parseInteger(std::string_view text, std::int32_t& value);

// Converts text the way the font file's row lines are converted: throws
// ConvertError quoting the text when parseInteger() fails.
// Example: toInteger("$0ff8") == 0x0FF8; toInteger("$ 1") throws "'$ 1' は数値ではありません".
std::int32_t toInteger(std::string_view text);

} // namespace platform
