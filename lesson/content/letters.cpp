// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/letters.h"

#include <stdexcept>

namespace lesson::content {

const std::array<Letter, 8> VowelLetters = { {
    { "i", '\xC4' },
    { "a", '\xB0' },
    { "ae", '\xB1' },
    { "eo", '\xB4' },
    { "e", '\xB5' },
    { "eu", '\xC2' },
    { "o", '\xB8' },
    { "u", '\xBD' },
} };

const std::array<Letter, 14> ConsonantLetters = { {
    { "g", '\x5F' },
    { "n", '\x7B' },
    { "d", '\x7D' },
    { "r", '\xA1' },
    { "m", '\xA2' },
    { "b", '\xA3' },
    { "s", '\xA5' },
    { "q", '\xA7' },
    { "j", '\xA8' },
    { "c", '\xAA' },
    { "k", '\xAB' },
    { "t", '\xAC' },
    { "p", '\xAD' },
    { "h", '\xAE' },
} };

const Letter* findLetter(std::string_view stem)
{
    for (const Letter& l : VowelLetters)
        if (stem == l.stem)
            return &l;
    for (const Letter& l : ConsonantLetters)
        if (stem == l.stem)
            return &l;
    return nullptr;
}

std::optional<SyllableStems> splitSyllableStem(std::string_view stem)
{
    for (const Letter& c : ConsonantLetters) {
        const std::string_view cs = c.stem;
        if (!stem.starts_with(cs))
            continue;
        const std::string_view rest = stem.substr(cs.size());
        for (const Letter& v : VowelLetters)
            if (rest == v.stem)
                return SyllableStems { std::string(cs), std::string(rest) };
    }
    return std::nullopt;
}

std::string syllableCode(std::string_view consonant, std::string_view vowel)
{
    const Letter* c = findLetter(consonant);
    const Letter* v = findLetter(vowel);
    if (!c || !v)
        throw std::invalid_argument("no syllable " + std::string(consonant) + std::string(vowel));
    return { c->code, v->code };
}

namespace {

const Demonstration VowelButtons[] = {
    { "Button6", "日本語の「イ」でよい。筆順は上から下へ", "i", "Image9" },
    { "Button1", "日本語の「ア」でよい。筆順は縦→横", "a", "Image2" },
    { "Button7", "「ア」の口の形で「エ」と言う。筆順は縦→横→縦", "ae", "Image3" },
    { "Button2", "「ア」の口の形で「オ」と言う。筆順は横→縦", "eo", "Image4" },
    { "Button8", "日本語の「エ」でよい。筆順は横→縦→縦", "e", "Image5" },
    { "Button5", "唇を横に引いて「ウ」と言う。筆順は左から右へ", "eu", "Image6" },
    { "Button3", "唇を丸めて「オ」と言う。筆順は縦→横", "o", "Image7" },
    { "Button4", "唇を丸めて「ウ」と言う。筆順は横→縦", "u", "Image8" },
};

const Demonstration LabialButtons[] = {
    { "Button29", "唇の形。筆順は漢字の「口」と同じ", "m", "Image45" },
    { "Button30", "唇が弾けた形。平音のＰ。筆順は縦→縦→横→横", "b", "Image46" },
    // ㅍ is written top bar, left post, right post, bottom bar, as its frames show.
    { "Button31", "唇が激しく弾けた形。激音のＰ。筆順は横→縦→縦→横", "p", "Image47" },
};

const Demonstration AlveolarButtons[] = {
    { "Button50", "舌先が歯茎の裏についた形。筆順は「レ」と同じ", "n", "Image87" },
    { "Button51", "舌先が歯茎の裏について弾けた形。筆順は横→レ", "d", "Image88" },
    { "Button52", "舌先が歯茎の裏について激しく弾けた形。筆順は横→横→レ", "t", "Image89" },
    { "Button53", "舌先が上顎について弾けた形。筆順は「己」と同じ", "r", "Image90" },
};

const Demonstration PalatalButtons[] = {
    { "Button83", "尖った歯の形。筆順は「人」と同じ", "s", "Image157" },
    { "Button84", "人に一画を加えて弾けることを示す。筆順は「ス」と同じ", "j", "Image165" },
    { "Button85", "スに一画を加えて激音であることを示す。筆順は点→ス", "c", "Image166" },
};

const Demonstration VelarGlottalButtons[] = {
    { "Button114", "舌の根元が軟口蓋を塞いでいる形。筆順は「フ」と同じ", "g", "Image227" },
    { "Button115", "「フ」に一画を加えて激音であることを示す。筆順は「フ」→横棒", "k", "Image228" },
    { "Button127", "喉の奥から息が出る形。筆順は「二」→「○」", "h", "Image230" },
};

} // namespace

const std::array<DemonstrationPage, 5> DemonstrationPages = { {
    { "TabSheet1", "ImageBox", true, VowelButtons },
    { "TabSheet3", "Image44", false, LabialButtons },
    { "TabSheet6", "Image91", false, AlveolarButtons },
    { "TabSheet8", "Image167", false, PalatalButtons },
    { "TabSheet10", "Image229", false, VelarGlottalButtons },
} };

} // namespace lesson::content
