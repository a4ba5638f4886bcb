// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "practice/record.h"

#include <string>
#include <string_view>
#include <vector>

// What the study windows know of the lessons' items, taken from the
// lessons' own tables in this one place: an item's recording, meaning, said
// form and page, a letter's syllable, and the syllables of the charts the
// record's heat maps show. Plain C++, no Qt.
namespace study {

// What a text of the lesson is in the record: one compatibility jamo a
// letter ("ㄱ", "ㅏ"), one syllable a syllable ("마"), anything longer a word
// ("아이").
practice::Item practiceItem(std::string_view text);

// The lesson's recording that speaks text ("마" -> "Sounds\\ma.wav", "아이" ->
// its word's recording); empty when the lesson has none.
std::string recordingOf(std::string_view text);

// A word's meaning as the lesson's cards and word pages gloss it ("아이" ->
// "子供"); empty when the lesson glosses it nowhere.
std::string meaningOf(std::string_view text);

// How a word is said where that differs from its spelling ("시계" -> "시게",
// "음악" -> "으막"): a said form the lesson's table gives, else the
// pronunciation engine's; empty where it is said as written.
std::string saidFormOf(std::string_view text);

// The lesson page a word is met on, as its tab reads ("아이" ->
// "第１課「母音だけでできた単語」"); empty for a word of no page.
std::string pageOf(std::string_view text);

// The syllable a letter is heard in: a vowel after the silent ㅇ ("ㅓ" -> "어"),
// a consonant before ㅏ ("ㅂ" -> "바"); empty for anything else.
std::string syllableOfLetter(std::string_view letter);

// What plays for a letter or syllable written (書いてみよう, 復習's writing
// cards): its writing choice's recording, else its own; empty when the
// lessons have none.
std::string writingRecordingOf(std::string_view text);

// The syllables the lessons have a recording of, in Unicode order.
std::vector<std::string> recordedSyllables();

// One syllable of a heat map: its Unicode text and the same in the jamo
// code; both empty for a gap.
struct MapCell
{
    std::string text;
    std::string coded;
};

// A heat map's syllables row by row, `columns` to a row.
struct MapCells
{
    int columns = 0;
    std::vector<MapCell> cells;
};

// 第１課's syllable chart: its 14 rows of 8 syllables.
MapCells lesson1Chart();
// 第２課's charts of the tense consonants and of the y-vowels.
MapCells tenseChart();
MapCells yVowelChart();
// 第２課's finals: the final quiz's groups a row each (감 간 강 …), then the
// other syllables of the seven final sounds (가 with each final), three to a
// row.
MapCells finalsMap();

// What 書いてみよう offers to write: the letters of both lessons in lesson
// order, then every syllable of both lessons' charts, words and cards, grouped
// by layout (side by side, one above the other, a compound vowel, each with a
// final, then double finals), in lesson order within a group; each with the
// recording that says it (a letter's: for a letter 第２課 adds, the sound its
// description plays, 야 for ㅑ; for the others, the syllable it is heard in, 가
// for ㄱ), empty for a syllable the lessons only say within a word.
struct WritingChoice
{
    std::string text; // "ㄱ", "가"
    std::string recording;
    bool letter = false;
    std::string group; // of a syllable: "左右（가）"; empty for a letter
};
const std::vector<WritingChoice>& writingChoices();

} // namespace study
