// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "strokes/syllable.h"

#include "strokes/forms.h"

#include "hangul/syllable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

namespace strokes {

namespace {

using detail::Position;

constexpr std::array<char32_t, 19> Initials = { U'ㄱ', U'ㄲ', U'ㄴ', U'ㄷ', U'ㄸ', U'ㄹ', U'ㅁ',
    U'ㅂ', U'ㅃ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅉ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ' };

// The finals in Unicode order, a double final as its two letters.
struct Final
{
    char32_t left;
    char32_t right; // 0 for a single final
};
constexpr std::array<Final, 28> Finals
    = { { { 0, 0 }, { U'ㄱ', 0 }, { U'ㄲ', 0 }, { U'ㄱ', U'ㅅ' }, { U'ㄴ', 0 }, { U'ㄴ', U'ㅈ' },
        { U'ㄴ', U'ㅎ' }, { U'ㄷ', 0 }, { U'ㄹ', 0 }, { U'ㄹ', U'ㄱ' }, { U'ㄹ', U'ㅁ' },
        { U'ㄹ', U'ㅂ' }, { U'ㄹ', U'ㅅ' }, { U'ㄹ', U'ㅌ' }, { U'ㄹ', U'ㅍ' }, { U'ㄹ', U'ㅎ' },
        { U'ㅁ', 0 }, { U'ㅂ', 0 }, { U'ㅂ', U'ㅅ' }, { U'ㅅ', 0 }, { U'ㅆ', 0 }, { U'ㅇ', 0 },
        { U'ㅈ', 0 }, { U'ㅊ', 0 }, { U'ㅋ', 0 }, { U'ㅌ', 0 }, { U'ㅍ', 0 }, { U'ㅎ', 0 } } };

struct Span
{
    double from;
    double to;
};

// Where a vowel goes, in Unicode order (ㅏ ㅐ ㅑ ... ㅣ). A vowel has a part on
// the right of the initial (ㅏ), one below it (ㅗ) or both (ㅘ: ㅗ below, ㅏ
// right). The right part spans the height of the cell above any final; the
// below part spans its width, or reaches up to the right part.
struct VowelLayout
{
    char32_t below; // 0 when none
    char32_t right; // 0 when none
    Span rightX; // the right part's box, left to right
    // Without a final and with one: the below part's box, top to bottom, and
    // the bottom of the initial above it.
    Span belowY[2];
    double initialBottom[2];
};

constexpr Span None { 0, 0 };
// ㅗ and ㅛ, ㅜ and ㅠ, ㅡ below the initial; their height leaves it room.
constexpr Span OOpen { 0.5, 0.83 }, OClosed { 0.35, 0.57 };
constexpr Span UOpen { 0.56, 0.98 }, UClosed { 0.42, 0.6 };
// The same beside a vowel on the right, which lets them rise a little.
constexpr Span OBeside { 0.5, 0.78 }, OBesideClosed { 0.33, 0.55 };
constexpr Span UBeside { 0.52, 0.96 }, UBesideClosed { 0.4, 0.6 };
constexpr Span A { 0.742, 0.98 }, Ae { 0.61, 0.89 }, Eo { 0.6, 0.86 }, E { 0.47, 0.89 },
    I { 0.78, 0.86 };

constexpr std::array<VowelLayout, 21> Vowels = { {
    { 0, U'ㅏ', A, {}, {} },
    { 0, U'ㅐ', Ae, {}, {} },
    { 0, U'ㅑ', A, {}, {} },
    { 0, U'ㅒ', Ae, {}, {} },
    { 0, U'ㅓ', Eo, {}, {} },
    { 0, U'ㅔ', E, {}, {} },
    { 0, U'ㅕ', Eo, {}, {} },
    { 0, U'ㅖ', E, {}, {} },
    { U'ㅗ', 0, None, { OOpen, OClosed }, { 0.47, 0.32 } },
    { U'ㅗ', U'ㅏ', A, { OBeside, OBesideClosed }, { 0.47, 0.3 } },
    { U'ㅗ', U'ㅐ', Ae, { OBeside, OBesideClosed }, { 0.47, 0.3 } },
    { U'ㅗ', U'ㅣ', I, { OBeside, OBesideClosed }, { 0.47, 0.3 } },
    { U'ㅛ', 0, None, { OOpen, OClosed }, { 0.47, 0.32 } },
    { U'ㅜ', 0, None, { UOpen, UClosed }, { 0.48, 0.33 } },
    // ㅓ and ㅔ after ㅜ stand clear of its bar, which their own short bar
    // passes under in the font.
    { U'ㅜ', U'ㅓ', { 0.68, 0.86 }, { UBeside, UBesideClosed }, { 0.47, 0.3 } },
    { U'ㅜ', U'ㅔ', { 0.56, 0.9 }, { UBeside, UBesideClosed }, { 0.47, 0.3 } },
    { U'ㅜ', U'ㅣ', I, { UBeside, UBesideClosed }, { 0.47, 0.3 } },
    { U'ㅠ', 0, None, { UOpen, UClosed }, { 0.48, 0.33 } },
    { U'ㅡ', 0, None, { { 0.75, 0.82 }, { 0.52, 0.56 } }, { 0.6, 0.4 } },
    { U'ㅡ', U'ㅣ', I, { { 0.69, 0.75 }, { 0.48, 0.53 } }, { 0.62, 0.42 } },
    { 0, U'ㅣ', I, {}, {} },
} };

// Space kept between the parts of a compound vowel and the initial beside it.
constexpr double Gap = 0.02;
// The initial's box where the vowel leaves it room: beside a vowel on its
// right (bottom without a final and with one), above a vowel below it, and
// the left edge beside a compound vowel.
constexpr Span BesideX { 0.08, 0.64 };
// A final leaves the initial beside the vowel narrower, as the font has it.
constexpr double BesideRight[2] = { 0.64, 0.58 };
constexpr double BesideTop = 0.08;
constexpr double BesideBottom[2] = { 0.74, 0.51 };
constexpr Span AboveX { 0.17, 0.85 };
constexpr double AboveTop = 0.05;
constexpr double CompoundLeft = 0.09;
// The vowel's height on the right, without a final and with one.
constexpr Span RightY[2] = { { 0.01, 0.98 }, { 0.01, 0.6 } };
constexpr Span BelowX { 0.03, 0.97 };
constexpr Box FinalSlot { 0.18, 0.61, 0.86, 0.97 };
// A double final's two letters.
constexpr Box FinalLeft { 0.19, 0.61, 0.48, 0.98 };
constexpr Box FinalRight { 0.54, 0.61, 0.84, 0.98 };

Part part(char32_t jamo, Position position, const Box& slot)
{
    return { jamo, slot, placed(detail::formOf(jamo, position), slot) };
}

// A letter's box in the cell when it is written alone.
Box aloneBox(const Letter& letter)
{
    constexpr double Side = 0.8;
    const double w = letter.aspect >= 1 ? Side : Side * letter.aspect;
    const double h = letter.aspect >= 1 ? Side / letter.aspect : Side;
    return { 0.5 - w / 2, 0.5 - h / 2, 0.5 + w / 2, 0.5 + h / 2 };
}

} // namespace

std::vector<Part> composeSyllable(char32_t syllable)
{
    if (!hangul::isSyllable(syllable))
        throw std::invalid_argument(detail::codePointName(syllable) + " is no Hangul syllable");
    const hangul::SyllableParts letters = hangul::partsOf(syllable);
    const char32_t initial = Initials[static_cast<std::size_t>(letters.initial)];
    const VowelLayout& vowel = Vowels[static_cast<std::size_t>(letters.vowel)];
    const Final& final = Finals[static_cast<std::size_t>(letters.final)];
    const int closed = final.left != 0;

    Box initialSlot;
    if (vowel.below) {
        initialSlot = { vowel.right ? CompoundLeft : AboveX.from, AboveTop,
            vowel.right ? std::min(BesideX.to, vowel.rightX.from - Gap) : AboveX.to,
            vowel.initialBottom[closed] };
    } else {
        initialSlot = { BesideX.from, BesideTop,
            std::min(BesideRight[closed], vowel.rightX.from - Gap), BesideBottom[closed] };
    }
    std::vector<Part> parts;
    parts.push_back(part(initial,
        vowel.right && !vowel.below ? Position::BeforeRightVowel : Position::Alone, initialSlot));
    if (vowel.below) {
        const double right = vowel.right ? vowel.rightX.from - Gap : BelowX.to;
        const Span y = vowel.belowY[closed];
        parts.push_back(part(vowel.below, Position::Alone, { BelowX.from, y.from, right, y.to }));
    }
    if (vowel.right) {
        const Position position = vowel.below == U'ㅜ' ? Position::AfterU : Position::Alone;
        const Span y = RightY[closed];
        parts.push_back(
            part(vowel.right, position, { vowel.rightX.from, y.from, vowel.rightX.to, y.to }));
    }
    if (final.right) {
        parts.push_back(part(final.left, Position::Alone, FinalLeft));
        parts.push_back(part(final.right, Position::Alone, FinalRight));
    } else if (closed) {
        parts.push_back(part(final.left, Position::Alone, FinalSlot));
    }
    return parts;
}

std::vector<Stroke> cellStrokes(char32_t c)
{
    if (hangul::isSyllable(c)) {
        std::vector<Stroke> all;
        for (Part& p : composeSyllable(c))
            std::move(p.strokes.begin(), p.strokes.end(), std::back_inserter(all));
        return all;
    }
    if (const Letter* letter = findLetter(c))
        return placed(letter->strokes, aloneBox(*letter));
    throw std::invalid_argument(detail::codePointName(c) + " is neither a letter nor a syllable");
}

} // namespace strokes
