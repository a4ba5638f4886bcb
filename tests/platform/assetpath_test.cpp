// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/assetpath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs each case in a scratch run folder holding Images/a_1.bmp and Sounds/Tada.wav.
class AssetPath : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_dir = fs::temp_directory_path() / "hanmire-assetpath-test";
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "Images");
        fs::create_directories(m_dir / "Sounds");
        std::ofstream(m_dir / "Images" / "a_1.bmp") << "x";
        std::ofstream(m_dir / "Sounds" / "Tada.wav") << "x";
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }
    fs::path m_previous;
    fs::path m_dir;
};

TEST_F(AssetPath, ResolvesTablePathsAgainstTheCurrentFolder)
{
    struct Case
    {
        const char* table;
        const char* resolved;
    } cases[] = {
        { "Images\\a_1.bmp", "Images/a_1.bmp" },
        { "Sounds\\tada.wav", "Sounds/Tada.wav" }, // tables and files differ in case
        { "SOUNDS\\TADA.WAV", "Sounds/Tada.wav" },
        { "images\\A_1.BMP", "Images/a_1.bmp" },
        { "Sounds\\Chord.wav", "Sounds/Chord.wav" }, // missing: converted, so the open fails
        { "Missing\\x.wav", "Missing/x.wav" },
        { "Images/a_1.bmp", "Images/a_1.bmp" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::resolveAssetPath(c.table), c.resolved) << c.table;
}

} // namespace
