// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lesson::content {

enum class AssetKind {
    LetterPicture, // a jamo alone: "Images\\a.bmp"
    StrokeFrame, // frame n of a letter's stroke order: "Images\\a_3.bmp"
    SyllablePicture, // "Images\\mi.bmp", "Images\\qa.bmp"
    BlankPicture,
    SpeakerPicture,
    Speech, // Korean spoken: a syllable or a word
    RightAnswerSound,
    WrongAnswerSound,
};

struct Asset
{
    std::string path; // as the tables write it
    AssetKind kind;
    std::string stem; // of letters, frames and syllables: "a", "mi"
    int frame = 0; // of stroke frames: 1 to StrokeFrameCount
    std::string hangul; // UTF-8: the jamo or syllable drawn, or the text spoken
};

bool isPicture(AssetKind kind);

// Every picture and recording the lesson can open, each path once, sorted by
// path. Built from the content tables: a recording of 第１課 speaks the coded
// form of the item that names it, one of 第２課 as lesson2::assets() says.
// Throws std::logic_error when two tables give one recording different words.
const std::vector<Asset>& assetManifest();

const Asset* findAsset(std::string_view path);

} // namespace lesson::content
