// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lesson2/items.h"

#include <array>
#include <span>
#include <utility>

namespace lesson::content::lesson2 {

// One answer button: the syllable and its picture.
struct Choice
{
    Item item;
    const char* picture = nullptr; // "Images\\gga.bmp": initial, vowel and final stems
};

// Syllables told apart by one sound (가 카 까); a pair leaves the third empty.
struct ChoiceGroup
{
    std::array<Choice, 3> choices;

    int size() const { return choices[2].picture ? 3 : 2; }
};

// The names of a quiz page's controls that act on its questions, kept as
// data so that a search for a name finds its quiz.
struct QuizControlNames
{
    const char* question; // 出題
    std::array<const char*, 3> answers; // これかな？ under each slot
    const char* verdict;
    const char* right; // the right syllable, drawn after a miss
    const char* playChosen; // 選んだ音
    const char* playRight; // 正しい音
};

// A listening quiz: question k plays the k-th syllable counted through the
// groups in order, and offers its group's syllables as the answers. After a
// wrong answer the page shows the right syllable and plays either on request.
struct ListeningQuiz
{
    std::span<const ChoiceGroup> groups;
    // What it asks, the quiz's key in the practice record: "lesson2.tense".
    const char* key;
    // What the names of its page's texts and pictures start with: "ConsonantQuiz"
    // (ConsonantQuizGroup0Picture1 ...); its page in the practice record.
    const char* controls;
    QuizControlNames names;

    int questionCount() const;
    const ChoiceGroup& groupOf(int k) const;
    const Choice& answerOf(int k) const;

private:
    // The group of question k and the answer's place in it; throws
    // std::out_of_range past the last question.
    std::pair<const ChoiceGroup*, int> locate(int k) const;
};

// 母音の聞き分け２: 야/아, 여/어, 요/오, 유/우.
extern const ListeningQuiz YVowelQuiz;
// 平音・激音・濃音の聞き分け: 가카까, 다타따, 바파빠, 자차짜, 사싸.
extern const ListeningQuiz ConsonantQuiz;
// パッチムの聞き分け: 감간강, 반밤방, 각갇갑, 물문, 삼산상.
extern const ListeningQuiz FinalQuiz;

} // namespace lesson::content::lesson2
