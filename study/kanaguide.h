// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A kana guide to a said form: how a Japanese reader would sound the Hangul
// out, in one stated convention. Plain C++, no Qt.
namespace study {

// The convention, as the window states it to the learner.
extern const char* const KanaConvention;

// The kana of one said syllable. voiced: the syllable follows a vowel or a
// voiced final inside its word, where plain ㄱ ㄷ ㅂ ㅈ sound voiced (ガ ダ バ
// ジャ); at a word's start they are カ タ パ チャ. Finals: ㄱ ク, ㄷ ッ, ㅂ プ,
// ㄴ ン, ㅁ ム, ㅇ ン, ㄹ ル (other finals as the one they are said as).
// Kana cannot tell 어 from 오 or 으 from 우: 어 and 오 are both オ, 으 and 우 ウ.
// c must be a Hangul syllable.
std::string syllableKana(char32_t c, bool voiced);

// Whether a plain stop after syllable c in the same word sounds voiced:
// after a vowel or the finals ㄴ ㄹ ㅁ ㅇ (and double finals said as them).
bool voicesNext(char32_t c);

// The guide to each Hangul syllable of a said form, as kanaGuide writes it.
std::vector<std::string> syllableGuides(std::string_view said);

// The guide to a said form (UTF-8), word by word: 감사함니다 -> カムサハムニダ,
// 궁물 -> クンムル; a tense consonant after a vowel is held with ッ, as
// learners' books write it: 마시써요 -> マシッソヨ. What is not a Hangul syllable is kept as it is
// and ends a word, as a space does. Invalid UTF-8 bytes are passed over.
std::string kanaGuide(std::string_view said);

} // namespace study
