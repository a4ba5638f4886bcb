// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The letters of a syllable, named, with the lesson page that teaches each,
// found in the lessons' own tables. Plain C++, no Qt.
namespace study {

// A tab page of a lesson window.
struct LessonPage
{
    int lesson = 1; // 1: 第１課, 2: 第２課
    std::string sheet; // the page's object name: "TabSheet3", "Lesson2Sheet6"
    std::string caption; // its tab's caption: "唇音"

    bool operator==(const LessonPage&) const = default;
};

// "第１課「唇音」".
std::string pageTitle(const LessonPage& page);

enum class LetterRole { Initial, Vowel, Final };

struct LetterPart
{
    LetterRole role = LetterRole::Initial;
    std::string jamo; // a compatibility jamo: "ㄱ"
    std::string name; // its Korean name: "기역"; a vowel is named by its sound: "아"
    std::optional<LessonPage> page; // none for the silent ㅇ's role as a final's sound
};

// "初声", "中声", "終声（パッチム）".
std::string_view roleName(LetterRole role);

// The page that teaches a letter in a role: the lesson 1 page demonstrating
// the letter, the lesson 2 page demonstrating a letter it adds, and for a
// final the パッチム page. None for a letter no page teaches.
std::optional<LessonPage> teachingPage(std::string_view jamo, LetterRole role);

// The initial, vowel and final (when there is one) of syllable c, which must
// be a Hangul syllable: 국 -> ㄱ 기역 初声, ㅜ 우 中声, ㄱ 기역 終声.
std::vector<LetterPart> lettersOf(char32_t c);

} // namespace study
