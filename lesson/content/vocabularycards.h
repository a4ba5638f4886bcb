// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/control.h"

#include <array>
#include <span>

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

// The controls of 練習１－１３ that act on the current card.
struct CardsSheet
{
    const char* page;
    Control question; // 出題: draws a new card
    Control card; // the paint box the card is drawn in
    Control meaningButton; // 意味：
    Control meaning; // the meaning, empty until asked for
    Control speaker; // plays the card
    std::span<const Control> labels;
};
extern const CardsSheet CardsPage;

} // namespace lesson::content
