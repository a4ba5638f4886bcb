// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "vocabulary/vocabulary.h"

#include "platform/assetpath.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <vector>

namespace vocabulary {

// Holds the count as read, even a negative one; the accessors below take their upper bound from
// it, not from the number of records stored.
std::int32_t VerbCount = 0;
std::array<std::string, NounSlots> NounTextA;
std::array<std::int32_t, NounSlots> NounNumber {};
std::array<std::string, NounSlots> NounTextB;
std::array<std::string, NounSlots> NounTextC;

namespace {

struct VerbSlot
{
    std::string textA;
    std::int32_t number = 0;
    std::string textB;
};

// Slots 0 .. size() - 1; the rest of the N + 1 slots are empty.
std::vector<VerbSlot> verbSlots;

// With N = 5 and two records stored, slots 0 to 2 return a pointer, 3 to 5 return null, which the
// accessors turn into "" or 0, and 6 throws.
const VerbSlot* verbSlot(std::int64_t slot)
{
    if (slot < 0 || slot >= VerbSlotCount())
        throw platform::RangeError();
    if (slot >= static_cast<std::int64_t>(verbSlots.size()))
        return nullptr;
    return &verbSlots[static_cast<std::size_t>(slot)];
}

} // namespace

std::int64_t VerbSlotCount()
{
    // Widened before the addition, since 2^31 - 1 plus 1 does not fit in 32 bits.
    return VerbCount < 0 ? 0 : static_cast<std::int64_t>(VerbCount) + 1;
}

// The view points into verbSlots, so it must not be used after LoadVerbs or FreeVocabulary.
std::string_view VerbTextA(std::int64_t slot)
{
    const VerbSlot* s = verbSlot(slot);
    return s ? std::string_view(s->textA) : std::string_view();
}

std::int32_t VerbNumber(std::int64_t slot)
{
    const VerbSlot* s = verbSlot(slot);
    return s ? s->number : 0;
}

std::string_view VerbTextB(std::int64_t slot)
{
    const VerbSlot* s = verbSlot(slot);
    return s ? std::string_view(s->textB) : std::string_view();
}

std::size_t VerbStoredSlots()
{
    return verbSlots.size();
}

namespace {

void readVerbs(platform::TextFile& file)
{
    // If this read throws, the verbs loaded earlier are still in place, as nothing has been
    // cleared yet.
    const std::int32_t count = file.readInteger();
    file.skipLine();

    VerbCount = count;
    verbSlots.clear();
    verbSlots.shrink_to_fit();
    if (count < -1)
        throw platform::RangeError();
    // N = -1 gets past the check above but stores no slot at all; N = 0 stores just this one.
    if (count >= 0)
        verbSlots.emplace_back(); // slot 0, always empty

    // 64-bit index: N + 1 must not overflow for N = 2^31 - 1. Records
    // past the end of the file read as empty, so they need not be stored.
    for (std::int64_t i = 1; i <= count && !file.atEnd(); ++i) {
        // Appended before its fields are read, so a throw partway leaves the partial record in the
        // store.
        VerbSlot& slot = verbSlots.emplace_back();
        slot.textA = file.readLine();
        slot.number = file.readInteger();
        file.skipLine();
        slot.textB = file.readLine();
    }
}

void readNouns(platform::TextFile& file)
{
    for (int i = 1; i < NounSlots; ++i) {
        NounTextA[i] = file.readLine();
        NounNumber[i] = file.readInteger();
        file.skipLine();
        NounTextB[i] = file.readLine();
        NounTextC[i] = file.readLine();
    }
}

} // namespace

void LoadVerbs()
{
    platform::readTextFile(platform::resolveAssetPath(VerbsFilePath), readVerbs);
}

void LoadNouns()
{
    platform::readTextFile(platform::resolveAssetPath(NounsFilePath), readNouns);
}

void FreeVocabulary()
{
    // Reset together with the slots: a count left behind would make freed slots read as empty
    // instead of throwing.
    VerbCount = 0;
    verbSlots.clear();
    verbSlots.shrink_to_fit();
    NounTextA.fill({});
    NounNumber.fill(0);
    NounTextB.fill({});
    NounTextC.fill({});
}

} // namespace vocabulary
