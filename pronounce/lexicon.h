// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <span>
#include <string_view>

namespace pronounce {

// One row of data/pronounce/lexicon.tsv, a word whose said form the rules
// alone get wrong because it needs the word's make-up. form is the word
// respelled for the rules, with marks between syllables:
//   |  a boundary before a real word or stem: the final takes its
//      representative sound before it moves on (맛|없다 → 마덥따)
//   +  a compound boundary where ㄴ is inserted (꽃+잎 → 꼰닙)
//   *  the next plain consonant is said tense (발*전 → 발쩐, 비빔*밥)
//   !  ㄹ after ㄴ is said ㄴ, not ㄴ said ㄹ (의견!란 → 의견난)
// also is another form the standard allows, or, after "~", the form of
// another word spelled alike (신고: 申告 [신고], ~신*고 the verb [신꼬]).
// The key matches a whole word or its beginning (a stem before an ending);
// written with a trailing "=" in the file, only a whole word (들일 [들릴] is
// field work, but 들일까요 is 들이다's [드릴까요]).
struct LexiconEntry
{
    std::string_view key;
    std::string_view form;
    std::string_view also;
    std::string_view reason;
    bool wholeWord = false;
};

// Sorted by key (bytewise), made at build time from the TSV file.
std::span<const LexiconEntry> lexicon();

} // namespace pronounce
