// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>

namespace lesson::content {

// 練習１－１１: rows of two or three words that sound alike. The row's
// speaker button plays the words' recordings from left to right.
struct SimilarWord
{
    const char* coded;
    const char* label; // the meaning label beside the word
    const char* meaning;
    bool underlined;
    const char* recording;
};

struct SimilarRow
{
    const char* button;
    std::array<SimilarWord, 3> words; // a row of two leaves the third empty (coded null)

    int wordCount() const { return words[2].coded ? 3 : 2; }
};
extern const std::array<SimilarRow, 12> SimilarRows;

} // namespace lesson::content
