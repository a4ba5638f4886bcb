// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
#include <span>
#include <string>

namespace lesson::content {

// An answer button of a listening quiz: it is right when the question drawn
// last is the syllable of stem ("qa" for 아, "reo" for 러), whose recording
// asks it. The vowel quiz pictures each syllable above its button.
struct QuizAnswer
{
    Control button;
    const char* stem;
    Control picture = {};

    std::string recording() const; // "Sounds\\reo.wav"; the vowels alone: "qa" -> "Sounds\\a.wav"
};

// A listening quiz on its page: 出題 draws one of the answers' syllables at
// random and plays it; each answer is judged against that question.
struct ListeningQuiz
{
    const char* page;
    // What it asks, the quiz's key in the practice record for good, whatever
    // the page's control name: "lesson1.lips".
    const char* key;
    Control question;
    Control feedback; // the verdict, empty until an answer is judged
    std::span<const QuizAnswer> answers;
    std::span<const Control> instructions;
};

// 母音の聞き分け, then the syllable grids of 唇音, 歯茎音, 硬口蓋音 and
// 軟口蓋音・喉音 (a row per consonant, a column per vowel as VowelLetters).
extern const std::array<ListeningQuiz, 5> ListeningQuizzes;

} // namespace lesson::content
