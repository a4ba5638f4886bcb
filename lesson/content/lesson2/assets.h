// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/item.h"
#include "lesson/content/manifest.h"

#include <string>
#include <vector>

namespace lesson::content::lesson2 {

// Every picture the lesson's tables name: the new letters with their stroke
// frames, the chart rows' letters, the quizzes' and the finals' syllables.
struct PictureName
{
    std::string path;
    bool letter; // a letter (stem, frames) rather than a syllable
    std::string stem; // a letter's stem
    std::string hangul; // UTF-8: the jamo or syllable drawn
};
std::vector<PictureName> allPictures();

// The assets of the pictures and items above, as the manifest holds them: a
// letter with its stroke frames, and each recording spoken from its item's
// said form. Paths may repeat.
std::vector<Asset> assets();

} // namespace lesson::content::lesson2
