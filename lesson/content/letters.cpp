// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/letters.h"

#include <stdexcept>

namespace lesson::content {

// The stems double as parts of file names and the codes as bytes of coded text, so a stem changed
// here must change in the demonstration tables and picture paths too. Some stems begin with
// another, as "eo" and "eu" do with "e", which is why the lookups compare whole stems.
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

// Each stem is a single character and none is also a vowel's stem. So a syllable stem can match
// only one consonant, and findLetter can search both tables without ambiguity.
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

// Only an exact match counts: "e" does not find "eo", and "mi" or an empty stem gives null. The
// manifest uses that null to tell a syllable's picture from a letter's. The pointer refers to an
// entry of the static tables, so the caller never frees it.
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

// Takes a consonant off the front and requires the remainder to be exactly one vowel. "qeo"
// matches "q" and leaves "eo", which is in the vowel table. "ae" starts with no consonant and
// gives nothing.
std::optional<SyllableStems> splitSyllableStem(std::string_view stem)
{
    for (const Letter& c : ConsonantLetters) {
        const std::string_view cs = c.stem;
        if (!stem.starts_with(cs))
            continue;
        // The starts_with test has shown that the stem is at least as long as cs, so substr cannot
        // throw. A lone "m" leaves an empty rest, which equals no vowel stem.
        const std::string_view rest = stem.substr(cs.size());
        for (const Letter& v : VowelLetters)
            if (rest == v.stem)
                return SyllableStems { std::string(cs), std::string(rest) };
    }
    return std::nullopt;
}

// Each stem is looked up in both tables, so the check is only that both are letters. The caller
// must pass the consonant first, because the bytes are joined in argument order.
std::string syllableCode(std::string_view consonant, std::string_view vowel)
{
    const Letter* c = findLetter(consonant);
    const Letter* v = findLetter(vowel);
    if (!c || !v)
        throw std::invalid_argument("no syllable " + std::string(consonant) + std::string(vowel));
    // The braces build a string of exactly these two characters. Parentheses would pick the
    // constructor that takes a count and a character.
    return { c->code, v->code };
}

namespace {

constexpr const char* VowelHint = "単母音の筆順と発音を示す";
constexpr const char* ConsonantHint = "子音の筆順が示されます";

// The stem and the picture's path are given separately and must name the same letter, as "m" and
// "Images\\m.bmp" do. The sound is left at its empty default, so a consonant's button has none.
constexpr Demonstration described(const char* button, Box box, const char* caption,
    const char* hint, const char* stem, const char* letter, Box letterBox, const char* path)
{
    return { { .name = button, .box = box, .caption = caption, .hint = hint }, stem,
        { .name = letter, .box = letterBox, .kind = Kind::Picture, .picture = path } };
}

// A vowel's button also plays the vowel said alone.
constexpr Demonstration voiced(const char* button, Box box, const char* caption, const char* stem,
    const char* letter, Box letterBox, const char* path, Item sound)
{
    // Reuses the silent form and adds the sound afterwards, so both kinds of button are laid out
    // by the same code.
    Demonstration d = described(button, box, caption, VowelHint, stem, letter, letterBox, path);
    d.sound = sound;
    return d;
}

constexpr Control stage(const char* name, Box box)
{
    return { .name = name, .box = box, .kind = Kind::Stage };
}

constexpr Look Note { 12, true, false, hangul::clNavy };

// The notes stand 24 apart and the last ends at 56 + 16 = 72, above the stage, which starts at
// 104.
const Control VowelNotes[] = {
    { .name = "Label6",
        .box = { 312, 8, 200, 16 },
        .caption = "母音の説明ボタンをクリックすると",
        .look = Note,
        .kind = Kind::Label },
    { .name = "Label7",
        .box = { 312, 32, 200, 16 },
        .caption = "筆順が示された後発音が聞けます",
        .look = Note,
        .kind = Kind::Label },
    { .name = "Label22",
        .box = { 312, 56, 200, 16 },
        .caption = "再確認はプレイボタンで可能です",
        .look = Note,
        .kind = Kind::Label },
};

// In keyboard order: the eu button comes last, though it stands sixth.
const Demonstration VowelButtons[] = {
    voiced("Button6", { 56, 16, 225, 25 }, "日本語の「イ」でよい。筆順は上から下へ", "i", "Image9",
        { 16, 16, 24, 24 }, "Images\\i.bmp", { "이", "\xA7\xC4", "", "", "", "Sounds\\i.wav" }),
    voiced("Button1", { 56, 48, 204, 25 }, "日本語の「ア」でよい。筆順は縦→横", "a", "Image2",
        { 16, 48, 24, 24 }, "Images\\a.bmp", { "아", "\xA7\xB0", "", "", "", "Sounds\\a.wav" }),
    voiced("Button7", { 56, 80, 257, 25 }, "「ア」の口の形で「エ」と言う。筆順は縦→横→縦", "ae",
        "Image3", { 16, 80, 24, 24 }, "Images\\ae.bmp",
        { "애", "\xA7\xB1", "", "", "", "Sounds\\ae.wav" }),
    voiced("Button2", { 56, 112, 233, 25 }, "「ア」の口の形で「オ」と言う。筆順は横→縦", "eo",
        "Image4", { 16, 112, 24, 24 }, "Images\\eo.bmp",
        { "어", "\xA7\xB4", "", "", "", "Sounds\\eo.wav" }),
    voiced("Button8", { 56, 144, 225, 25 }, "日本語の「エ」でよい。筆順は横→縦→縦", "e", "Image5",
        { 16, 144, 24, 24 }, "Images\\e.bmp", { "에", "\xA7\xB5", "", "", "", "Sounds\\e.wav" }),
    voiced("Button3", { 56, 208, 208, 25 }, "唇を丸めて「オ」と言う。筆順は縦→横", "o", "Image7",
        { 16, 208, 24, 24 }, "Images\\o.bmp", { "오", "\xA7\xB8", "", "", "", "Sounds\\o.wav" }),
    voiced("Button4", { 56, 240, 209, 25 }, "唇を丸めて「ウ」と言う。筆順は横→縦", "u", "Image8",
        { 16, 240, 24, 24 }, "Images\\u.bmp", { "우", "\xA7\xBD", "", "", "", "Sounds\\u.wav" }),
    voiced("Button5", { 56, 176, 249, 25 }, "唇を横に引いて「ウ」と言う。筆順は左から右へ", "eu",
        "Image6", { 16, 176, 24, 24 }, "Images\\eu.bmp",
        { "으", "\xA7\xC2", "", "", "", "Sounds\\eu.wav" }),
};

// Each button is centred on its picture: the picture is 33 high and the button 25, so the button
// starts (33 - 25) / 2 = 4 lower, at 12 against 8.
const Demonstration LabialButtons[] = {
    described("Button29", { 64, 12, 193, 25 }, "唇の形。筆順は漢字の「口」と同じ", ConsonantHint,
        "m", "Image45", { 16, 8, 33, 33 }, "Images\\m.bmp"),
    described("Button30", { 64, 52, 273, 25 }, "唇が弾けた形。平音のＰ。筆順は縦→縦→横→横",
        ConsonantHint, "b", "Image46", { 16, 48, 33, 33 }, "Images\\b.bmp"),
    // ㅍ is written top bar, left post, right post, bottom bar, as its frames show.
    described("Button31", { 64, 92, 302, 25 }, "唇が激しく弾けた形。激音のＰ。筆順は横→縦→縦→横",
        ConsonantHint, "p", "Image47", { 16, 88, 33, 33 }, "Images\\p.bmp"),
};

// Four rows stand 32 apart here, with pictures of 24. The widest button ends at 40 + 325 = 365,
// short of the stage at 400.
const Demonstration AlveolarButtons[] = {
    described("Button50", { 40, 0, 257, 25 }, "舌先が歯茎の裏についた形。筆順は「レ」と同じ",
        ConsonantHint, "n", "Image87", { 8, 0, 24, 24 }, "Images\\n.bmp"),
    described("Button51", { 40, 32, 273, 25 }, "舌先が歯茎の裏について弾けた形。筆順は横→レ",
        ConsonantHint, "d", "Image88", { 8, 32, 24, 24 }, "Images\\d.bmp"),
    described("Button52", { 40, 64, 325, 25 },
        "舌先が歯茎の裏について激しく弾けた形。筆順は横→横→レ", ConsonantHint, "t", "Image89",
        { 8, 64, 24, 24 }, "Images\\t.bmp"),
    described("Button53", { 40, 96, 268, 25 }, "舌先が上顎について弾けた形。筆順は「己」と同じ",
        ConsonantHint, "r", "Image90", { 8, 96, 24, 24 }, "Images\\r.bmp"),
};

// These buttons are 29 high, so they start only 2 below their 33-high pictures.
const Demonstration PalatalButtons[] = {
    described("Button83", { 64, 10, 185, 29 }, "尖った歯の形。筆順は「人」と同じ", ConsonantHint,
        "s", "Image157", { 16, 8, 33, 33 }, "Images\\s.bmp"),
    described("Button84", { 64, 50, 291, 29 },
        "人に一画を加えて弾けることを示す。筆順は「ス」と同じ", ConsonantHint, "j", "Image165",
        { 16, 48, 33, 33 }, "Images\\j.bmp"),
    described("Button85", { 64, 90, 297, 29 }, "スに一画を加えて激音であることを示す。筆順は点→ス",
        ConsonantHint, "c", "Image166", { 16, 88, 33, 33 }, "Images\\c.bmp"),
};

// The widest button ends at 64 + 329 = 393, leaving 15 before the stage at 408. The consonant "q"
// has no button on these pages, though the letter table still gives it a picture and stroke frames
// in the manifest.
const Demonstration VelarGlottalButtons[] = {
    described("Button114", { 64, 12, 289, 25 },
        "舌の根元が軟口蓋を塞いでいる形。筆順は「フ」と同じ", ConsonantHint, "g", "Image227",
        { 16, 8, 33, 33 }, "Images\\g.bmp"),
    described("Button115", { 64, 52, 329, 25 },
        "「フ」に一画を加えて激音であることを示す。筆順は「フ」→横棒", ConsonantHint, "k",
        "Image228", { 16, 48, 33, 33 }, "Images\\k.bmp"),
    described("Button127", { 64, 92, 241, 25 }, "喉の奥から息が出る形。筆順は「二」→「○」",
        ConsonantHint, "h", "Image230", { 16, 88, 33, 33 }, "Images\\h.bmp"),
};

} // namespace

// The sheet names must match those in Lesson1Sheets. Where the flag after the stage is false, on
// TabSheet6 and TabSheet10, the stage keeps its 105 by 105 box whatever bitmap it shows. The spans
// view the static arrays above, so they stay valid for the whole program.
const std::array<DemonstrationPage, 5> DemonstrationPages = { {
    { "TabSheet1", stage("ImageBox", { 376, 104, 105, 105 }), true, VowelButtons, VowelNotes },
    { "TabSheet3", stage("Image44", { 408, 32, 105, 113 }), true, LabialButtons, {} },
    { "TabSheet6", stage("Image91", { 400, 40, 105, 105 }), false, AlveolarButtons, {} },
    { "TabSheet8", stage("Image167", { 400, 16, 105, 105 }), true, PalatalButtons, {} },
    { "TabSheet10", stage("Image229", { 408, 32, 105, 105 }), false, VelarGlottalButtons, {} },
} };

} // namespace lesson::content
