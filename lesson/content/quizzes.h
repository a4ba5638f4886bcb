// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <string>

namespace lesson::content {

// Question k of the vowel quiz on 母音の聞き分け plays `recording`; the answer
// button under `picture` is the right one.
struct VowelQuizQuestion
{
    const char* recording;
    const char* answerButton;
    const char* picture;
    const char* picturePath;
};
extern const std::array<VowelQuizQuestion, 8> VowelQuiz;

// A syllable quiz: question k is the syllable of row k / 8 (a consonant) and
// column k % 8 (VowelLetters). Its answer is the k-th button counted from
// firstAnswerButton ("BitBtn" + number), whose glyph is the syllable's picture.
struct SyllableQuiz
{
    const char* page;
    const char* questionButton;
    std::array<const char*, 4> rows; // consonant stems; unused rows are null
    int firstAnswerButton;
    const char* feedbackLabel;

    int questionCount() const;
    std::string syllableStem(int k) const; // "m" + "eo" -> "meo"
    std::string recording(int k) const; // "Sounds\\meo.wav"
    std::string answerButton(int k) const; // "BitBtn4"
    std::string answerPicture(int k) const; // "Images\\meo.bmp"
};
extern const std::array<SyllableQuiz, 4> SyllableQuizzes;

} // namespace lesson::content
