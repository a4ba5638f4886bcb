// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any table path resolved in a run folder whose names differ in case from the
// tables: the result is the path with '/' for '\', or an existing entry that
// matches it ignoring ASCII case.
#include "platform/assetpath.h"
#include "scratch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void makeRunFolder()
{
    static const bool made = [] {
        fuzz::enterScratchRunFolder();
        for (const char* name : { "Data/HnglFont.txt", "Images/A_1.bmp", "Images/a_2.BMP",
                 "Sounds/Tada.wav", "Sounds/chord.WAV", "Sounds/Deep/Er.wav" }) {
            std::filesystem::create_directories(std::filesystem::path(name).parent_path());
            fuzz::writeFile(name, reinterpret_cast<const std::uint8_t*>("x"), 1);
        }
        return true;
    }();
    (void)made;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    makeRunFolder();
    // Paths stay inside the run folder: the tables hold relative paths only.
    std::string table(reinterpret_cast<const char*>(data), size);
    if (table.find('\0') != std::string::npos || table.find("..") != std::string::npos
        || table.starts_with('/') || table.starts_with('\\'))
        return 0;
    const std::string resolved = platform::resolveAssetPath(table);
    std::string converted = table;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    if (resolved == converted)
        return 0;
    // Otherwise only the case of letters differs (and repeated '/' count as
    // one), or the result is an entry that exists.
    auto folded = [](std::string path) {
        std::transform(path.begin(), path.end(), path.begin(), lower);
        path.erase(std::unique(path.begin(), path.end(),
                       [](char a, char b) { return a == '/' && b == '/'; }),
            path.end());
        return path;
    };
    std::error_code error;
    if (folded(resolved) != folded(converted) && !std::filesystem::exists(resolved, error))
        std::abort();
    return 0;
}
