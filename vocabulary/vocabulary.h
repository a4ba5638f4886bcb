// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The vocabulary store: read at start-up, held until the program ends, read by
// no window. Texts are raw Shift-JIS bytes.
namespace vocabulary {

inline constexpr const char* VerbsFilePath = "Data\\Verbs.txt";
inline constexpr const char* NounsFilePath = "Data\\N4Noun.txt";

// The record count N of Data\Verbs.txt, exactly as read (0 before loading).
extern std::int32_t VerbCount;

// The verb arrays have N + 1 slots, 0 to N; record i is slot i, slot 0 stays
// empty. Only the slots the file actually fills are stored: a slot past the
// end of the file reads as "" and 0 without taking memory, so a count near
// 2^31 in a short file costs nothing: one bad byte must not size the arrays
// to N + 1.
std::int64_t VerbSlotCount(); // N + 1, or 0 when N < 0
std::string_view VerbTextA(std::int64_t slot);
std::int32_t VerbNumber(std::int64_t slot);
std::string_view VerbTextB(std::int64_t slot);
// The slots held in memory (tests): never more than the file's records + 1.
std::size_t VerbStoredSlots();

// The noun arrays: 45 slots, 0 to 44; record i is slot i, slot 0 stays empty.
inline constexpr int NounSlots = 45;
extern std::array<std::string, NounSlots> NounTextA;
extern std::array<std::int32_t, NounSlots> NounNumber;
extern std::array<std::string, NounSlots> NounTextB;
extern std::array<std::string, NounSlots> NounTextC;

// Reads Data\Verbs.txt, relative to the current directory:
//   line 1: N; then per record i = 1..N three lines: text A, number, text B.
// Throws platform::InOutError (2 missing, 106 a bad number, other codes for
// other read errors) and platform::RangeError for N < -1 (arrays left empty,
// VerbCount = N), each naming the file. Records read before an error are
// kept; the faulty record keeps what was read of it.
void LoadVerbs();

// Reads Data\N4Noun.txt: 44 records of four lines (text A, number, text B,
// text C); lines after the 176th are not read, missing records stay empty.
// Throws platform::InOutError like LoadVerbs.
void LoadNouns();

// Empties both stores (program end, tests).
void FreeVocabulary();

} // namespace vocabulary
