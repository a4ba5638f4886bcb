// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/assetnames.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>
#include <span>

namespace lesson::content {

// 練習１－１１: rows of two or three words that sound alike. The row's
// speaker button plays the words' recordings from left to right.
struct SimilarWord
{
    Item word;
    Control label; // shows the word's meaning beside it
};

struct SimilarRow
{
    Control button; // a speaker
    std::array<SimilarWord, 3> words; // a row of two leaves the third empty (hangul null)
    const char* picture = SpeakerPicture;

    int wordCount() const { return words[2].word.hangul ? 3 : 2; }
};

// A similar words page's row: its sheet, its rows, and the paint boxes of
// the three columns of words, drawn from the top one row (rowPitch) apart:
// the third has words in the first rows only.
struct SimilarRowsTable
{
    const char* page; // the tab sheet
    std::span<const SimilarRow> rows;
    std::span<const Control, 3> columns;
    int rowPitch;
};
// 練習１－１１.
extern const SimilarRowsTable SimilarWordsExercise;

} // namespace lesson::content
