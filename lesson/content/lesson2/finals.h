// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"

#include <array>
#include <span>

namespace lesson::content::lesson2 {

// One of the seven sounds a final consonant (パッチム) can have.
struct FinalSound
{
    const char* letter; // UTF-8: "ㄱ"
    char letterCode; // the final's byte in the jamo code
    const char* likeJapanese; // "っ", "ん" or "ル": what a Japanese ear takes it for
    const char* explanation;
    Item syllable; // 가 with this final: 각
    const char* syllablePicture; // "Images\\gag.bmp"
    std::array<Item, 2> words;
};
extern const std::array<FinalSound, 7> FinalSounds;

// The letters that are said as one final sound, with words that show it.
struct FinalGroup
{
    const char* sound; // UTF-8: "ㄷ"
    const char* letters; // UTF-8, spaced: "ㄷ ㅅ ㅆ ㅈ ㅊ ㅌ ㅎ"
    const char* lettersCoded; // the same letters in the jamo code, spaced
    std::span<const Item> words;
};
extern const std::array<FinalGroup, 3> FinalGroups;

// Double finals, of which one letter is said: 값 [갑], 앉다 [안따].
extern const char* const DoubleFinalsExplanation;
extern const std::array<Item, 4> DoubleFinalWords;

// パッチム's tables: the seven final sounds, the letters said as one sound,
// and the double finals with their words.
struct FinalTables
{
    std::span<const FinalSound> sounds;
    std::span<const FinalGroup> groups;
    const char* doublesExplanation;
    std::span<const Item> doubleWords;
};
extern const FinalTables Finals;

// A sound change between syllables, each example drawn written and said.
struct SoundChange
{
    const char* name; // "連音化"
    const char* explanation;
    std::array<Item, 3> examples;
};
// 発音の変化: liaison, nasalisation, ㄹ said as ㄴ after ㅁ and ㅇ,
// aspiration, silent ㅎ, palatalisation, tensing, tensing in compounds, and
// ㄴ said as ㄹ beside ㄹ.
extern const std::array<SoundChange, 9> SoundChanges;

// 発音の変化's table.
struct SoundChangeList
{
    std::span<const SoundChange> changes;
};
extern const SoundChangeList SoundChangesPage;

} // namespace lesson::content::lesson2
