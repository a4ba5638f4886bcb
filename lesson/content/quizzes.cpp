// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/quizzes.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"

namespace lesson::content {

const std::array<VowelQuizQuestion, 8> VowelQuiz = { {
    { "Sounds\\a.wav", "Button11", "Image10", "Images\\qa.bmp" },
    { "Sounds\\eo.wav", "Button12", "Image11", "Images\\qeo.bmp" },
    { "Sounds\\o.wav", "Button13", "Image12", "Images\\qo.bmp" },
    { "Sounds\\u.wav", "Button14", "Image13", "Images\\qu.bmp" },
    { "Sounds\\eu.wav", "Button15", "Image14", "Images\\qeu.bmp" },
    { "Sounds\\i.wav", "Button16", "Image15", "Images\\qi.bmp" },
    { "Sounds\\ae.wav", "Button17", "Image16", "Images\\qae.bmp" },
    { "Sounds\\e.wav", "Button18", "Image17", "Images\\qe.bmp" },
} };

const std::array<SyllableQuiz, 4> SyllableQuizzes = { {
    { "TabSheet3", "Button113", { "m", "b", "p", nullptr }, 1, "Label20" },
    { "TabSheet6", "Button116", { "n", "d", "t", "r" }, 25, "Label15" },
    { "TabSheet8", "Button117", { "s", "j", "c", nullptr }, 57, "Label21" },
    { "TabSheet10", "Button128", { "g", "k", "h", nullptr }, 81, "Label26" },
} };

int SyllableQuiz::questionCount() const
{
    int n = 0;
    for (const char* row : rows)
        n += row ? int(VowelLetters.size()) : 0;
    return n;
}

std::string SyllableQuiz::syllableStem(int k) const
{
    const int columns = int(VowelLetters.size());
    return std::string(rows[k / columns]) + VowelLetters[k % columns].stem;
}

std::string SyllableQuiz::recording(int k) const
{
    return recordingPath(syllableStem(k));
}

std::string SyllableQuiz::answerButton(int k) const
{
    return "BitBtn" + std::to_string(firstAnswerButton + k);
}

std::string SyllableQuiz::answerPicture(int k) const
{
    return picturePath(syllableStem(k));
}

} // namespace lesson::content
