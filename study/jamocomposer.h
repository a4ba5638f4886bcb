// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The on-screen keyboard's composition: jamo clicked one by one become
// syllables as a Korean input method makes them, and backspace takes back the
// last jamo clicked, not the whole syllable. Plain C++, no Qt.
namespace study {

class JamoComposer
{
public:
    // Adds a compatibility jamo (UTF-8, U+3131 to U+3163); anything else is
    // refused (false). ㅗ then ㅏ makes ㅘ; ㄹ then ㄱ as finals make ㄺ; a
    // vowel after a final takes it as its initial: 갑 + ㅅ = 값, 읽 + ㄷ = 읽ㄷ,
    // 잃 + ㅏ = 일하.
    bool add(std::string_view jamo);

    // Takes back the last jamo: 괜 -> 괘 -> 고 -> ㄱ -> "". False when there
    // is nothing to take back.
    bool backspace();

    // What the jamo clicked so far make, in Unicode (UTF-8).
    std::string text() const;
    bool empty() const { return m_keys.empty(); }
    void clear() { m_keys.clear(); }

private:
    std::vector<char32_t> m_keys;
};

} // namespace study
