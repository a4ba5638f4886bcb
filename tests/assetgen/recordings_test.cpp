// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// The acoustic check of every recording the build made, each against what
// the engine's phonetic form of its text predicts.
#include "lesson/content/manifest.h"
#include "tools/assetgen/onset.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

std::vector<assetgen::RecordingToCheck> buildRecordings()
{
    std::vector<assetgen::RecordingToCheck> out;
    for (const lesson::content::Asset& a : lesson::content::assetManifest())
        if (a.kind == lesson::content::AssetKind::Speech)
            out.push_back(
                { std::string(HANMIRE_RUN_DIR) + "/Sounds/" + a.path.substr(7), a.hangul });
    return out;
}

} // namespace

// Voicing through a medial plain stop's closure, the noise before the voice
// at a word's start, the start's pitch by the tone rule, silence after a held
// final, and no two different forms in the same bytes.
TEST(Recordings, EachSaysWhatItsPhoneticFormPredicts)
{
    const std::vector<assetgen::RecordingToCheck> recordings = buildRecordings();
    ASSERT_GT(recordings.size(), 400u);
    const assetgen::SoundCheck check = assetgen::checkRecordings(recordings);
    for (const assetgen::CheckedRecording& r : check.recordings)
        for (const std::string& fault : r.faults)
            ADD_FAILURE() << r.recording.file << " " << r.recording.text << " [" << r.ipa
                          << "]: " << fault;
    for (const std::string& fault : check.faults)
        ADD_FAILURE() << fault;
    std::cout << assetgen::resultTable(check);
}
