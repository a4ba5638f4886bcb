// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/assetnames.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"

#include <array>

namespace lesson::content {

// 練習１－１１: rows of two or three words that sound alike. The row's
// speaker button plays the words' recordings from left to right.
struct SimilarWord
{
    Item word;
    Control label; // shows the word's meaning beside it
};

inline constexpr const char* SimilarRowsSheet = "TabSheet16";

struct SimilarRow
{
    Control button; // a speaker
    std::array<SimilarWord, 3> words; // a row of two leaves the third empty (hangul null)
    const char* picture = SpeakerPicture;

    int wordCount() const { return words[2].word.hangul ? 3 : 2; }
};
extern const std::array<SimilarRow, 12> SimilarRows;

// The paint boxes of the three columns of words, drawn from the top one row
// (SimilarRowPitch) apart: the third has words in the first rows only.
extern const std::array<Control, 3> SimilarColumns;
inline constexpr int SimilarRowPitch = 24;

} // namespace lesson::content
