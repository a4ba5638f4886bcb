// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/textfile.h"

#include "platform/errors.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace platform {
namespace {

// Loads a whole text into memory, cut at the end mark, and hands out lines and numbers by moving
// one position forward. Line and number reads share that position and may be mixed, but a number
// read stops right behind its field, so skipLine() has to come before reading the following line.
// Number conversion goes through parseInteger(), which reports failure by its result, and each
// caller picks its own exception.
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfText = '\x1A';
constexpr std::size_t MaxNumberLength = 32;

// A missing folder on the way counts as a missing file; codes not listed pass through and appear
// as numbers in the message.
int inOutCodeFor(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return InOutError::FileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return InOutError::AccessDenied;
    default:
        return error;
    }
}

// Accepts hexadecimal digits whatever the base; parseInteger() turns down those too large, so "1A"
// fails as decimal because A gives 10.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

TextFile::TextFile(const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        throw InOutError(inOutCodeFor(errno));
    // Opening a directory as a stream can succeed and fail only on reading, so it is refused here.
    if (S_ISDIR(info.st_mode))
        throw InOutError(InOutError::AccessDenied);

    std::ifstream in(path, std::ios::binary);
    // The stream library need not set errno, hence the fallback code.
    if (!in)
        throw InOutError(inOutCodeFor(errno != 0 ? errno : EACCES));
    m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        throw InOutError(inOutCodeFor(errno != 0 ? errno : EIO));
    if (const auto end = m_text.find(EndOfText); end != std::string::npos)
        m_text.resize(end);
}

TextFile TextFile::fromBytes(std::string_view bytes)
{
    TextFile file;
    file.m_text.assign(bytes.substr(0, bytes.find(EndOfText)));
    return file;
}

std::string TextFile::readLine()
{
    // Without a CR, find() gives npos and min() turns it into the text's end, so m_pos never
    // passes the size and substr() cannot throw.
    const auto end = std::min(m_text.find(CR, m_pos), m_text.size());
    std::string line = m_text.substr(m_pos, end - m_pos);
    m_pos = end;
    skipLine();
    return line;
}

void TextFile::skipLine()
{
    m_pos = std::min(m_text.find(CR, m_pos), m_text.size());
    if (m_pos < m_text.size()) {
        ++m_pos;
        // Just one LF is taken: after "a\r\n\nb" the next line is "\nb".
        if (m_pos < m_text.size() && m_text[m_pos] == LF)
            ++m_pos;
    }
}

std::int32_t TextFile::readInteger()
{
    auto isSeparator = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    // Line ends are separators too, so blank lines before a number are crossed.
    while (!atEnd() && isSeparator(m_text[m_pos]))
        ++m_pos;
    const std::size_t start = m_pos;
    while (!atEnd() && !isSeparator(m_text[m_pos]) && m_pos - start < MaxNumberLength)
        ++m_pos;
    // Nothing was taken only when the text has ended, since any other byte here starts a field.
    if (start == m_pos)
        return 0;
    std::int32_t value = 0;
    if (!parseInteger(std::string_view(m_text).substr(start, m_pos - start), value))
        throw InOutError(InOutError::InvalidNumericInput);
    return value;
}

bool parseInteger(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    // The sign goes before the prefix: "-$10" loses "-", then "$", and gives -16.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;

    // Hexadecimal may use all 32 bits; decimal must fit the signed range,
    // whose negative end is one larger than its positive end.
    const std::uint64_t limit
        = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        // Testing after each digit keeps magnitude within 32 bits before the next multiplication,
        // so 64 bits suffice for any length of text.
        if (magnitude > limit)
            return false;
    }
    // Two's-complement wrap-around, defined for unsigned arithmetic.
    auto bits = static_cast<std::uint32_t>(magnitude);
    // For "-2147483648" the bits 80000000 negate to themselves, which is the lowest signed value.
    if (negative)
        bits = 0u - bits;
    // Written on success only; a failed call leaves the caller's value as it was.
    value = static_cast<std::int32_t>(bits);
    return true;
}

std::int32_t toInteger(std::string_view text)
{
    std::int32_t value = 0;
    if (!parseInteger(text, value))
        throw ConvertError(std::string(text));
    return value;
}

} // namespace platform
