// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/strokes.h"

#include <vector>

namespace strokes {

// A letter placed in a syllable.
struct Part
{
    char32_t jamo; // the letter (compatibility jamo): U'ㄱ', U'ㅏ'
    Box slot; // where it stands in the unit cell
    std::vector<Stroke> strokes; // stretched over the slot, in the cell's coordinates
};

// The letters of a precomposed syllable (U+AC00-U+D7A3) in writing order,
// each stretched over its slot of the unit cell: the square of the syllable's
// advance, x to the right, y down, as NanumGothic Bold fills it.
//   가 -> ㄱ left, ㅏ right;  고 -> ㄱ above, ㅗ below;
//   과 -> ㄱ top left, ㅗ below it, ㅏ right (a compound vowel gives two parts);
//   닭 -> ㄷ, ㅏ, then the final ㄹ and ㄱ side by side below them.
// Slots lie inside the cell and never overlap (they may touch). A letter may
// take the shape it has there rather than its own (가's ㄱ sweeps to the lower
// left). Throws std::invalid_argument for any other character.
std::vector<Part> composeSyllable(char32_t syllable);

// What the learner writes in one cell of the writing practice, stroke by
// stroke in writing order, in the unit cell: a syllable as composeSyllable
// places it; a letter (compatibility jamo) alone in its own proportions
// (Letter::aspect), centred, its longer side 0.8 of the cell. Throws
// std::invalid_argument for a character that is neither.
std::vector<Stroke> cellStrokes(char32_t c);

} // namespace strokes
