// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The same bytes as Data/Verbs.txt and Data/N4Noun.txt: each loader fills its
// store or throws the platform's error, and every slot it reports can be read.
#include "platform/errors.h"
#include "scratch.h"
#include "vocabulary/vocabulary.h"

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
        vocabulary::LoadVerbs();
    } catch (const platform::Error&) { }
    // A short file holds few records however large its count.
    if (vocabulary::VerbStoredSlots() > size + 1)
        std::abort();
    const std::int64_t slots = vocabulary::VerbSlotCount();
    std::size_t bytes = 0;
    for (std::int64_t slot = 0; slot < std::min<std::int64_t>(slots, size + 2); ++slot)
        bytes += vocabulary::VerbTextA(slot).size() + vocabulary::VerbTextB(slot).size()
            + static_cast<std::size_t>(vocabulary::VerbNumber(slot) & 1);
    if (slots > 0)
        bytes += vocabulary::VerbTextA(slots - 1).size();
    try {
        vocabulary::LoadNouns();
    } catch (const platform::Error&) { }
    for (int slot = 0; slot < vocabulary::NounSlots; ++slot)
        bytes += vocabulary::NounTextA[slot].size() + vocabulary::NounTextC[slot].size();
    if (bytes > 4 * size + 64)
        std::abort();
    vocabulary::FreeVocabulary();
    return 0;
}
