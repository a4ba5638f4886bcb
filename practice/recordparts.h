// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// What the record's source files share: the names its enums have in the
// file, the learning day's constants, and the card's columns.
#pragma once

#include "practice/record.h"
#include "practice/sqlite.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace practice::detail {

constexpr std::int64_t MsPerHour = 60 * MsPerMinute;
// Anki's day starts at 4:00, so that a late session counts for its evening.
constexpr std::int64_t DayRollover = 4 * MsPerHour;
constexpr std::int64_t LearnAhead = Record::LearnAhead;
constexpr int DefaultNewPerDay = 20;
constexpr const char* ReviewQuiz = "review";

template <typename Enum> struct Name
{
    Enum value;
    const char* text;
};

inline constexpr Name<ItemKind> ItemKinds[] { { ItemKind::Letter, "letter" },
    { ItemKind::Syllable, "syllable" }, { ItemKind::Word, "word" },
    { ItemKind::Writing, "writing" } };
inline constexpr Name<AnswerContext> Contexts[] { { AnswerContext::SameQuiz, "same-quiz" },
    { AnswerContext::OtherPage, "other-page" }, { AnswerContext::NoQuestion, "no-question" } };
inline constexpr Name<ExposureKind> ExposureKinds[] { { ExposureKind::CardDrawn, "card-drawn" },
    { ExposureKind::MeaningOpened, "meaning-opened" }, { ExposureKind::WordPlayed, "word-played" },
    { ExposureKind::ChartRowPlayed, "chart-row-played" },
    { ExposureKind::ChartCellPlayed, "chart-cell-played" },
    { ExposureKind::SimilarRowPlayed, "similar-row-played" },
    { ExposureKind::DemonstrationWatched, "demonstration-watched" },
    { ExposureKind::WordRead, "word-read" } };
inline constexpr Name<CardSide> Sides[] { { CardSide::Listening, "listening" },
    { CardSide::Reading, "reading" }, { CardSide::Writing, "writing" } };

template <typename Enum, std::size_t N> const char* nameOf(const Name<Enum> (&names)[N], Enum value)
{
    for (const auto& name : names)
        if (name.value == value)
            return name.text;
    return names[0].text;
}

template <typename Enum, std::size_t N>
Enum valueOf(const Name<Enum> (&names)[N], std::string_view text)
{
    for (const auto& name : names)
        if (text == name.text)
            return name.value;
    return names[0].value;
}

// Whether an exposure of this kind puts its item in the deck.
constexpr bool putsInDeck(ExposureKind kind)
{
    return kind != ExposureKind::WordRead;
}

// Letters and syllables are practised by ear, words by reading.
CardSide sideOf(ItemKind kind);

// A free name beside `file` carrying the local date and time:
// record-2026-01-05-233000.sqlite, record-2026-01-05-233000-damaged.sqlite,
// with -2, -3 ... added while taken.
std::filesystem::path datedName(const std::filesystem::path& file, std::int64_t utcMs,
    std::int64_t offsetMs, const std::string& suffix);

struct StoredCard
{
    DeckCard card;
    std::optional<double> fuzz; // the draw for the card's next review
};

// The card's scheduling columns, in the order of this table wherever a
// statement names them: the reads, the update after a rating, the review
// log's copies before and after, and the undo that restores them.
struct CardColumn
{
    const char* name;
    bool logAfter; // the review log keeps its value after the rating too
    void (*read)(const sql::Statement& row, int column, StoredCard& card);
    void (*bind)(sql::Statement& statement, const Card& card, std::optional<double> fuzz);
};
extern const std::array<CardColumn, 11> CardColumns;

// "prefix.state, prefix.due, ..." (with `namePrefix` before each column's
// name: "prev_" for the review log's copy before a rating). Only the columns
// kept after a rating when `afterOnly`.
std::string cardColumnList(
    std::string_view tablePrefix, std::string_view namePrefix = {}, bool afterOnly = false);
// Binds the columns in the table's order (or the kept-after ones).
void bindCard(sql::Statement& statement, const Card& card, std::optional<double> fuzz,
    bool afterOnly = false);

// SELECT list of a whole card with its item: the columns read by readCard().
const std::string& wholeCardColumns(); // "c.id, i.kind, i.text, c.side, c.state, ..."
constexpr int WholeCardFixed = 4; // id, kind, text, side before the table's columns
// The card of a row selected as wholeCardColumns(), starting at `first`.
StoredCard cardFromRow(const sql::Statement& row, int first = 0);

// A CSV field as the export writes it (see Record::exportCsv).
std::string csvField(std::string_view text);

// A card as read from the file, brought into the ranges the scheduler is
// made for: the file may have been written by anything.
Card saneCard(Card card);
int smallInteger(std::int64_t value);

} // namespace practice::detail
