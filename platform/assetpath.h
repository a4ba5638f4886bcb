// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Turns an asset path as the program's tables write it ("Images\a_1.bmp",
// "Sounds\Tada.wav") into a path to open, relative to the current directory:
// backslashes become '/', and where no file has that exact name, the first
// entry of the same folder whose name matches ignoring ASCII case is taken
// ("Sounds\tada.wav" finds "Sounds/Tada.wav"). Folders are matched the same
// way. When nothing matches, the converted path is returned unchanged, so the
// caller's open fails with the usual "not found" error.
std::string resolveAssetPath(std::string_view tablePath);

} // namespace platform
