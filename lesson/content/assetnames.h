// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>

namespace lesson::content {

// Asset paths are written as the tables write them: relative, with a
// backslash, stems in lower case ("Images\\a_1.bmp", "Sounds\\mi.wav").
inline constexpr const char* BlankPicture = "Images\\clear.bmp";
inline constexpr const char* SpeakerPicture = "Images\\speaker.bmp";
inline constexpr const char* RightAnswerSound = "Sounds\\Tada.wav";
inline constexpr const char* WrongAnswerSound = "Sounds\\Chord.wav";

// Every letter demonstration shows this many frames before the final picture.
inline constexpr int StrokeFrameCount = 7;

// "Images\\" + stem + ".bmp": a letter ("a", "q") or a syllable ("mi", "qa").
std::string picturePath(std::string_view stem);

// "Images\\" + stem + "_" + n + ".bmp", n from 1 to StrokeFrameCount.
std::string strokeFramePath(std::string_view stem, int n);

// "Sounds\\" + stem + ".wav".
std::string recordingPath(std::string_view stem);

// The recording of a consonant and a vowel: "m", "i" -> "Sounds\\mi.wav"; a
// vowel alone is named without the silent consonant: "q", "a" -> "Sounds\\a.wav".
std::string syllableRecording(std::string_view consonant, std::string_view vowel);

} // namespace lesson::content
