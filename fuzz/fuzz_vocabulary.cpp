// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The same bytes as Data/Verbs.txt and Data/N4Noun.txt: each loader fills its
// store or throws the platform's error, and every slot it reports can be read.
#include "app/vocabulary.h"
#include "platform/errors.h"
#include "scratch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::enterScratchRunFolder();
    fuzz::writeFile("Data/Verbs.txt", data, size);
    fuzz::writeFile("Data/N4Noun.txt", data, size);
    try {
        app::LoadVerbs();
    } catch (const platform::Error&) { }
    // A short file holds few records however large its count.
    if (app::VerbStoredSlots() > size + 1)
        std::abort();
    const std::int64_t slots = app::VerbSlotCount();
    std::size_t bytes = 0;
    for (std::int64_t slot = 0; slot < std::min<std::int64_t>(slots, size + 2); ++slot)
        bytes += app::VerbTextA(slot).size() + app::VerbTextB(slot).size()
            + static_cast<std::size_t>(app::VerbNumber(slot) & 1);
    if (slots > 0)
        bytes += app::VerbTextA(slots - 1).size();
    try {
        app::LoadNouns();
    } catch (const platform::Error&) { }
    for (int slot = 0; slot < app::NounSlots; ++slot)
        bytes += app::NounTextA[slot].size() + app::NounTextC[slot].size();
    if (bytes > 4 * size + 64)
        std::abort();
    app::FreeVocabulary();
    return 0;
}
