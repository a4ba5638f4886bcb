// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// korean-voice record, run as from a shell: the file it writes is the
// recording the program itself plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Pastes the arguments into a shell line unquoted, so a space ends a word and paths must hold
// none. Gives the exit code, or -1 when the shell could not be started or was ended by a signal.
int run(const std::string& arguments)
{
    const int status
        = std::system((std::string(KOREAN_VOICE_TOOL) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

class KoreanVoiceRecord : public ::testing::Test
{
protected:
    void TearDown() override { fs::remove_all(dir); }

    // The process id keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("hanmire-record-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(KoreanVoiceRecord, WritesTheRecordingTheLessonPlays)
{
    fs::create_directories(dir);
    for (const auto& [word, recording] : { std::pair { "야구", "l2_yagu.wav" },
             std::pair { "각", "l2_gak.wav" }, std::pair { "사", "l2_sa.wav" } }) {
        const fs::path out = dir / recording;
        ASSERT_EQ(run("record --out " + out.string() + " " + word), 0) << word;
        const std::string built = bytesOf(fs::path(HANMIRE_RUN_DIR) / "Sounds" / recording);
        // Missing files would compare equal as empty strings, so the built recording must first
        // prove to have content.
        ASSERT_FALSE(built.empty()) << recording;
        EXPECT_EQ(bytesOf(out), built) << word;
    }
}

TEST_F(KoreanVoiceRecord, RefusesWhatItCannotSay)
{
    fs::create_directories(dir);
    const fs::path out = dir / "x.wav";
    EXPECT_EQ(run("record --out " + out.string() + " hello"), 1);
    EXPECT_EQ(run("record --out " + (dir / "no-such-folder" / "x.wav").string() + " 가"), 1);
    // A command line without --out, or without a word, exits with 2; a word or path that fails
    // exits with 1.
    EXPECT_EQ(run("record " + out.string() + " 가"), 2);
    EXPECT_EQ(run("record --out " + out.string()), 2);
    EXPECT_FALSE(fs::exists(out));
}
