// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>
#include <string>
#include <utility>

namespace lesson::content {

// An answer button of a listening quiz: it is right when the question drawn
// last is its syllable, whose recording asks it. The vowel quiz pictures each
// syllable above its button.
struct QuizAnswer
{
    Control button;
    Item item;
    Control picture = {};
};

// An answer dealt into a slot: the syllable and its picture.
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

// A slot that a quiz's groups are dealt into: the answer button, with the
// shown group's picture above it.
struct QuizSlot
{
    Control button;
    Box picture;
};

// What a quiz shows after a miss: the right syllable drawn large in a paint
// box (scale times the font's size, one scaled pixel in from its corner), and
// two buttons that play the chosen and the right syllable's recordings.
struct QuizComparison
{
    Control right; // null name: nothing shown after a miss
    int scale = 1;
    Control playChosen = {};
    Control playRight = {};
};

// A listening quiz on its page: 出題 draws one of the quiz's syllables at
// random and plays it; each answer is judged against that question, the
// window's, whichever page drew it last.
//
// Its answers are buttons of their own (answers: question k is answer k),
// or groups dealt into three slots with one group shown at a time (groups
// and answerSlots: question k is the k-th syllable counted through the
// groups in order, and 出題 shows its group); a row gives one or the other. What a row leaves out
// is off: 第１課's quizzes give no groups, no comparison, no texts and answer before their first
// 出題.
//
// The controls that act on the questions are named in the row
// ("ConsonantQuizQuestion", "ConsonantQuizAnswer2", "BitBtn52"). A dealt
// group's pictures and the page's texts are named by one rule from the
// quiz's name: "<name>Group<g>Picture<i>" (group g, slot i from 0),
// "<name>Explanation", "<name>Steps".
struct ListeningQuiz
{
    // Its tab sheet ("TabSheet3"); null where the lesson gives its quiz pages
    // in tab order.
    const char* page;
    // What it asks, the quiz's key in the practice record for good, whatever
    // the page's control name: "lesson1.lips".
    const char* key;
    Control question;
    Control verdict; // empty until an answer is judged
    std::span<const QuizAnswer> answers = {};
    std::span<const Control> instructions = {};

    // What its pictures and texts are named from ("ConsonantQuiz"), and the
    // key a record stored for 第２課's quizzes before they had keys of their
    // own ("lesson2.ConsonantQuiz"); null where it has none of those.
    const char* controls = nullptr;
    std::span<const ChoiceGroup> groups = {};
    std::array<QuizSlot, 3> answerSlots = {};
    // After a miss the verdict names the right syllable, and the comparison
    // shows, until the next question or a right answer.
    QuizComparison comparison = {};
    // The page's texts, named from controls; the quiz's boxes count from below them.
    PageTexts texts = {};
    // An answer before the page's own 出題 is neither judged nor reported:
    // the verdict, wrapped to its box, asks for 出題 first.
    bool askFirst = false;

    int questionCount() const;
    // Question k's syllable and its picture, from an answer's row or a group's.
    Choice syllable(int k) const;
    // The group of question k and its answer (groups only); std::out_of_range
    // past the last question.
    const ChoiceGroup& groupOf(int k) const;
    const Choice& answerOf(int k) const;

private:
    std::pair<const ChoiceGroup*, int> locate(int k) const;
};

// 母音の聞き分け, then the syllable grids of 唇音, 歯茎音, 硬口蓋音 and
// 軟口蓋音・喉音 (a row per consonant, a column per vowel as VowelLetters).
extern const std::array<ListeningQuiz, 5> ListeningQuizzes;

} // namespace lesson::content
