// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/assetpath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Rebuilds a path one part at a time, looking each part up in the folder resolved so far, so a
// folder's spelling is corrected before its contents are searched. Lookup failures go into an
// error_code, and a part without a match is kept as written.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Bytes above 7F are compared unchanged, so non-ASCII letters must match exactly.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

// The entry of folder named like name, exact match first.
fs::path findEntry(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    const fs::path exact = folder / name;
    if (fs::exists(exact, error))
        return exact;
    // An empty folder means the current directory, which the iterator needs as "."; the result is
    // still joined to the empty folder, so no "./" appears in it.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
         !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (equalsIgnoringCase(candidate, name))
            return folder / candidate;
    }
    return exact;
}

} // namespace

std::string resolveAssetPath(std::string_view tablePath)
{
    std::string converted(tablePath);
    std::replace(converted.begin(), converted.end(), '\\', '/');

    fs::path resolved;
    std::size_t start = 0;
    // "Sounds/tada.wav" has 15 bytes: the parts start at 0 and 7, then start becomes 16 and the
    // loop ends.
    while (start <= converted.size()) {
        const std::size_t end = std::min(converted.find('/', start), converted.size());
        const std::string part = converted.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            resolved /= part.empty() && start == 0 ? fs::path("/") : fs::path(part);
        else
            resolved = findEntry(resolved, part);
        start = end + 1;
    }
    return resolved.empty() ? converted : resolved.string();
}

} // namespace platform
