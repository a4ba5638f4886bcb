// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Any bytes as text to say: a said form or NotHangul for invalid UTF-8, never
// a crash. The said form keeps one syllable per written syllable (the lexicon
// respells syllable for syllable), the phonetic forms cover every syllable
// with phones, and text without Hangul is refused by the phonetic form only.
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "pronounce/pronounce.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Hangul syllables in text, or -1 when it is not valid UTF-8.
long syllables(std::string_view text)
{
    long count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = hangul::nextUtf8(text, pos);
        if (!c)
            return -1;
        count += hangul::isSyllable(*c) ? 1 : 0;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const long written = syllables(text);
    pronounce::Pronunciation p;
    try {
        p = pronounce::pronounce(text);
    } catch (const pronounce::NotHangul&) {
        if (written >= 0)
            std::abort(); // valid UTF-8 always has a said form
        return 0;
    }
    if (written < 0 || syllables(p.said) != written || pronounce::saidForm(text) != p.said)
        std::abort();
    for (const auto& other : p.alsoAllowed)
        if (syllables(other) != written)
            std::abort();

    try {
        long said = 0;
        for (const pronounce::PhoneticForm& form : pronounce::phoneticForms(text)) {
            if (form.phones.empty() || pronounce::ipa(form).empty()
                || !form.phones[0].syllableStart)
                std::abort();
            said += syllables(form.said);
        }
        if (said != written)
            std::abort();
    } catch (const pronounce::NotHangul&) {
        if (written > 0)
            std::abort();
    }
    return 0;
}
