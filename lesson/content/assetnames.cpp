// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/assetnames.h"

namespace lesson::content {

// Builds the relative paths of the lesson's pictures and recordings by joining a folder, a stem
// and an extension, without looking at the disk.
std::string picturePath(std::string_view stem)
{
    return "Images\\" + std::string(stem) + ".bmp";
}

std::string strokeFramePath(std::string_view stem, int n)
{
    return "Images\\" + std::string(stem) + "_" + std::to_string(n) + ".bmp";
}

std::string recordingPath(std::string_view stem)
{
    return "Sounds\\" + std::string(stem) + ".wav";
}

std::string syllableRecording(std::string_view consonant, std::string_view vowel)
{
    // Only a consonant that is exactly "q" is dropped; other strings go into the name unchanged.
    return recordingPath(
        (consonant == "q" ? std::string() : std::string(consonant)) + std::string(vowel));
}

} // namespace lesson::content
