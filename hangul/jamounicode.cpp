// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"

#include "hangul/codedtext.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <array>
#include <cstdio>

namespace hangul {
namespace {

// Converts Hangul text between UTF-8 and the one-byte-per-jamo code. Both directions go through
// the same index tables: encoding searches them for a Unicode index and decoding subscripts them
// with a jamo index. encodeJamo works one code point at a time, then runs decodeJamo on its own
// result and accepts it only if the input comes back. A change to how decodeJamo groups bytes
// therefore also changes which texts encodeJamo accepts. Failures leave as ConversionError, with
// no partial result.
constexpr char32_t CompatVowelBase = 0x314F;
// These are positions in the code tables: "@" is the 20th initial, AF the 22nd vowel, and "x"
// first stands 5th among the finals. A lookup returns the first match, so the other two fillers, 9
// and 14, never come out of one.
constexpr int BlankInitial = 20;
constexpr int BlankVowel = 22;
constexpr int FillerFinal = 5;

// Our vowel index 1-21 to the Unicode vowel index 0-20 (ㅏ ㅐ ㅑ ... ㅣ).
constexpr std::array<int, 22> VowelToUnicode { -1, 0, 1, 2, 3, 4, 5, 6, 7, 20, 8, 12, 13, 17, 18, 9,
    10, 11, 14, 15, 16, 19 };

// Our final index 1-30 to the Unicode final index 1-27; fillers are -1.
constexpr std::array<int, 31> FinalToUnicode { -1, 1, 2, 4, 7, -1, 8, 16, 17, -1, 19, 20, 21, 22,
    -1, 23, 24, 25, 26, 27, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 18 };

// Compatibility jamo of the consonants: by initial index 1-19, by Unicode final 1-27.
constexpr std::array<char32_t, 20> InitialCompat { 0, 0x3131, 0x3132, 0x3134, 0x3137, 0x3138,
    0x3139, 0x3141, 0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C,
    0x314D, 0x314E };
constexpr std::array<char32_t, 28> FinalCompat { 0, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
    0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144,
    0x3145, 0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E };

std::string hexByte(unsigned char b)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", b);
    return text;
}

std::string codePoint(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Decodes one UTF-8 sequence at text[pos], moving pos past it.
char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    if (const std::optional<char32_t> c = nextUtf8(text, pos))
        return *c;
    throw ConversionError("invalid UTF-8 at byte " + std::to_string(pos + 1));
}

// The index must be 1 or more; 0, the not-found result, would wrap round to a huge subscript.
char byteOf(std::string_view table, int index)
{
    return table[static_cast<std::size_t>(index) - 1];
}

// The index (from 1) at which table holds value, 0 when it does not: our
// index for a Unicode one, or a consonant's index for its compatibility jamo.
template <typename T, std::size_t N, typename V> int indexOf(const std::array<T, N>& table, V value)
{
    // Entry 0 of each table is a placeholder, so the search skips it and 0 is free to mean not
    // found.
    for (std::size_t i = 1; i < N; ++i)
        if (table[i] == static_cast<T>(value))
            return static_cast<int>(i);
    return 0;
}

void encodeCodePoint(std::string& out, char32_t c, std::size_t position)
{
    if (isSyllable(c)) {
        const SyllableParts parts = partsOf(c);
        // Unicode initials 0-18 become 1-19, so the blank initial 20 is never written.
        out += byteOf(InitialCodes, parts.initial + 1);
        out += byteOf(VowelCodes, indexOf(VowelToUnicode, parts.vowel));
        if (parts.final)
            out += byteOf(FinalCodes, indexOf(FinalToUnicode, parts.final));
    } else if (const int i = indexOf(InitialCompat, c)) {
        out += byteOf(InitialCodes, i);
    } else if (const int t = indexOf(FinalCompat, c)) {
        // Single consonants were caught by the branch above. For example, U+3133 is found at 3 in
        // FinalCompat, and 3 stands at 20 in FinalToUnicode, giving byte C7.
        out += byteOf(FinalCodes, indexOf(FinalToUnicode, t)); // double finals only
    } else if (c >= CompatVowelBase && c < CompatVowelBase + VowelCount) {
        out += byteOf(VowelCodes, indexOf(VowelToUnicode, static_cast<int>(c - CompatVowelBase)));
    } else if (c < 0x80 && !InitialIndex(c) && !VowelIndex(c) && !FinalIndex(c)) {
        // The range test has to come before the lookups: they take an unsigned char, so U+015F
        // would be cut to 5F and mistaken for an initial. The code's own signs, "x" among them,
        // are refused because they would read back as jamo.
        out += static_cast<char>(c);
    } else {
        throw ConversionError("cannot write " + codePoint(c) + " (character "
            + std::to_string(position) + ") in the jamo code");
    }
}

} // namespace

std::string encodeJamo(std::string_view utf8)
{
    std::string coded;
    std::size_t pos = 0;
    for (std::size_t position = 1; pos < utf8.size(); ++position)
        encodeCodePoint(coded, nextCodePoint(utf8, pos), position);
    // Neighbouring characters can merge into one syllable, which only a full decode reveals.
    // decodeJamo may also throw here itself, and its message then counts bytes of the coded text,
    // not of the input.
    if (decodeJamo(coded) != utf8)
        throw ConversionError("the jamo code of \"" + std::string(utf8)
            + "\" would be drawn differently; write the jamo as whole syllables");
    return coded;
}

std::string decodeJamo(std::string_view s)
{
    std::string out;
    // Past the end this yields 0, which is in none of the code tables, so the look-ahead to k + 1
    // and k + 2 needs no length checks.
    auto byteAt = [&](std::size_t k) -> unsigned char { return k < s.size() ? s[k] : '\0'; };
    auto fail = [&](std::size_t k, const std::string& why) {
        throw ConversionError(
            "byte " + std::to_string(k + 1) + " (" + hexByte(byteAt(k)) + "): " + why);
    };
    // AE B0 C8 arrives as i = 19, v = 1, f = 3 and becomes the Unicode parts 18, 0, 4, which is
    // U+D55C. The checks come first because the fillers and the blanks have no usable table entry.
    auto syllable = [&](std::size_t k, int i, int v, int f) {
        if (i == BlankInitial)
            fail(k, "a syllable with the blank initial and a final has no Unicode form");
        if (v == 0 || v == BlankVowel)
            fail(k, "a syllable without a vowel has no Unicode form");
        if (f == FillerFinal)
            fail(k, "the filler final 'x' has no Unicode form");
        const int t = f ? FinalToUnicode[static_cast<std::size_t>(f)] : 0;
        appendUtf8(out, syllableOf({ i - 1, VowelToUnicode[static_cast<std::size_t>(v)], t }));
    };
    auto loneVowel = [&](std::size_t k, int v) {
        if (v == BlankVowel)
            fail(k, "the blank vowel has no Unicode form");
        appendUtf8(out, CompatVowelBase + VowelToUnicode[static_cast<std::size_t>(v)]);
    };
    auto loneFinal = [&](std::size_t k, int f) {
        if (f == FillerFinal)
            fail(k, "the filler final 'x' has no Unicode form");
        // A lone final shares its compatibility jamo with the initial: C5 becomes U+3131, which
        // encodeJamo would write as 5F.
        appendUtf8(out,
            FinalCompat[static_cast<std::size_t>(FinalToUnicode[static_cast<std::size_t>(f)])]);
    };

    std::size_t k = 0;
    while (k < s.size()) {
        const unsigned char a = byteAt(k);
        if (const int i = InitialIndex(a)) {
            // The final is looked up whatever stands at k + 1. An initial, a byte that is no vowel
            // and then a final are thus reported as a syllable without a vowel.
            const int f = FinalIndex(byteAt(k + 2));
            const int v = VowelIndex(byteAt(k + 1));
            if (f) {
                syllable(k, i, v, f);
                k += 3;
            } else if (v && i == BlankInitial) {
                // The blank initial only carries the vowel, so errors are reported at the vowel's
                // own byte.
                loneVowel(k + 1, v);
                k += 2;
            } else if (v) {
                syllable(k, i, v, 0);
                k += 2;
            } else {
                if (i == BlankInitial)
                    fail(k, "the blank initial alone has no Unicode form");
                appendUtf8(out, InitialCompat[static_cast<std::size_t>(i)]);
                k += 1;
            }
        } else if (const int v = VowelIndex(a)) {
            if (FinalIndex(byteAt(k + 1)))
                fail(k, "a vowel with a final but no initial has no Unicode form");
            loneVowel(k, v);
            k += 1;
        } else if (const int f = FinalIndex(a)) {
            loneFinal(k, f);
            k += 1;
        } else if (a < 0x80) {
            out += static_cast<char>(a);
            k += 1;
        } else {
            fail(k, "not a jamo");
        }
    }
    return out;
}

} // namespace hangul
