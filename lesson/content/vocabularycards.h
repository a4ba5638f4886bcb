// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>

namespace lesson::content {

// 練習１－１３: card k is drawn in Hangul by 出題, its meaning is shown by 意味
// and its recording played by the speaker button.
struct VocabularyCard
{
    const char* coded;
    const char* meaning;
    const char* recording;
};
extern const std::array<VocabularyCard, 56> VocabularyCards;

} // namespace lesson::content
