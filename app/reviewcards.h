// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the 復習 window shows of an item, taken from the lesson's own tables:
// its recording, its meaning, and the syllables a listening card offers.
namespace app {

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

// At most this many choices, so that each has its digit key.
inline constexpr std::size_t MaxChoices = 6;

// The choices of a listening card asking `syllable`, at most MaxChoices, in
// Unicode order. Taken in this order until there are enough: the syllable;
// the one the learner chose for it last time (`lastChosen`); those a
// Japanese ear merges with either, the vowel first (어/오, 여/요, 으/우), then
// the final (ㄴㅁㅇ), then the initial consonant (the plain, aspirated and
// tense ㄱㅋㄲ ㄷㅌㄸ ㅂㅍㅃ ㅈㅊㅉ, ㅅㅆ), then vowel and initial together; then, to make at least
// four, syllables of the lesson with the same vowel. 애 and 에 are never offered for each other, as
// today's Seoul speech merges them. Examples: "거" -> 거 고 꺼 꼬 커 코; "요" after 오 was chosen
// -> 어 여 오 요 and two more; "마" -> 마 and three recorded syllables in ㅏ.
std::vector<std::string> listeningChoices(
    std::string_view syllable, std::string_view lastChosen = {});

} // namespace app
