// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// A run folder of the fuzz target's own: the program reads its files by
// relative paths ("Data\Verbs.txt"), so each target works in a fresh
// temporary folder holding Data/, Images/ and Sounds/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// Makes the folder (once per process), enters it and returns its path.
inline const std::filesystem::path& enterScratchRunFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "hanmire-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        const std::filesystem::path made(pattern);
        for (const char* sub : { "Data", "Images", "Sounds" })
            std::filesystem::create_directories(made / sub);
        std::filesystem::current_path(made);
        return made;
    }();
    return folder;
}

// Replaces the file's bytes (path relative to the scratch folder).
inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        std::abort();
}

} // namespace fuzz
