// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "practice/recordparts.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <system_error>

namespace practice::detail {

namespace fs = std::filesystem;

// Carries cards between database rows and memory, and finds free dated names for copies of the
// record. CardColumns drives the card part: cardColumnList writes its names into SQL, bindCard
// binds values in the same order, and cardFromRow reads them back by position. The three agree as
// long as a statement is built and bound with the same afterOnly choice. Each card read passes
// through saneCard before the caller gets it.
CardSide sideOf(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Word:
        return CardSide::Reading;
    case ItemKind::Writing:
        return CardSide::Writing;
    case ItemKind::Letter:
    case ItemKind::Syllable:
        break;
    }
    // Letters and syllables arrive here, and so does a value outside the enum, so there is a
    // result for every input.
    return CardSide::Listening;
}

fs::path datedName(
    const fs::path& file, std::int64_t utcMs, std::int64_t offsetMs, const std::string& suffix)
{
    // Adding the offset first and formatting with gmtime_r gives local time whatever the process's
    // time zone: 14:30 UTC with an offset of 32,400,000 ms is stamped 233000.
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(utcMs + offsetMs, 1000));
    std::tm tm {};
    gmtime_r(&seconds, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &tm);
    const std::string base = file.stem().string() + "-" + stamp + suffix;
    for (int n = 1;; ++n) {
        fs::path candidate = file.parent_path()
            / (base + (n > 1 ? "-" + std::to_string(n) : "") + file.extension().string());
        std::error_code error;
        // With the error_code overload a failed look-up counts as not existing, so it ends the
        // search instead of throwing. The -wal name is checked too, because SQLite would take a
        // leftover log there as belonging to the new database.
        if (!fs::exists(candidate, error) && !fs::exists(candidate.string() + "-wal", error))
            return candidate;
    }
}

int smallInteger(std::int64_t value)
{
    // Clamped before the cast: 3,000,000,000 becomes 2,147,483,647, where a bare cast would give a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The first six columns are also logged after a rating; the other five are logged only as they
// were before it. The fuzz lies outside Card, so every bind takes it as an extra argument and only
// the last one uses it. A new entry also needs its column in cards and, with the prev_ prefix, in
// review_log.
const std::array<CardColumn, 11> CardColumns { {
    { "state", true,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.state = static_cast<CardState>(smallInteger(row.integer(i)));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) {
            s.bind(static_cast<int>(c.state));
        } },
    { "due", true,
        [](const sql::Statement& row, int i, StoredCard& c) { c.card.memory.due = row.integer(i); },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.due); } },
    { "stability", true,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.stability = row.real(i);
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.stability); } },
    { "difficulty", true,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.difficulty = row.real(i);
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.difficulty); } },
    { "elapsed_days", true,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.elapsedDays = smallInteger(row.integer(i));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.elapsedDays); } },
    { "scheduled_days", true,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.scheduledDays = smallInteger(row.integer(i));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.scheduledDays); } },
    { "reps", false,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.reps = smallInteger(row.integer(i));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.reps); } },
    { "lapses", false,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.lapses = smallInteger(row.integer(i));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.lapses); } },
    { "learning_steps", false,
        [](const sql::Statement& row, int i, StoredCard& c) {
            c.card.memory.learningSteps = smallInteger(row.integer(i));
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.learningSteps); } },
    { "last_review", false,
        [](const sql::Statement& row, int i, StoredCard& c) {
            // NULL stays an empty optional, distinct from a review at time 0.
            c.card.memory.lastReview = row.optionalInteger(i);
        },
        [](sql::Statement& s, const Card& c, std::optional<double>) { s.bind(c.lastReview); } },
    { "fuzz", false,
        [](const sql::Statement& row, int i, StoredCard& c) { c.fuzz = row.optionalReal(i); },
        [](sql::Statement& s, const Card&, std::optional<double> fuzz) { s.bind(fuzz); } },
} };

std::string cardColumnList(
    std::string_view tablePrefix, std::string_view namePrefix, bool afterOnly)
{
    std::string list;
    for (const CardColumn& column : CardColumns) {
        if (afterOnly && !column.logAfter)
            continue;
        if (!list.empty())
            list += ", ";
        list.append(tablePrefix).append(namePrefix).append(column.name);
    }
    return list;
}

// No index is passed, so the values go to the statement's next placeholders: eleven of them, or
// six with afterOnly. Anything placed earlier in the SQL must be bound before this call.
void bindCard(
    sql::Statement& statement, const Card& card, std::optional<double> fuzz, bool afterOnly)
{
    for (const CardColumn& column : CardColumns)
        if (!afterOnly || column.logAfter)
            column.bind(statement, card, fuzz);
}

const std::string& wholeCardColumns()
{
    static const std::string columns = "c.id, i.kind, i.text, c.side, " + cardColumnList("c.");
    return columns;
}

StoredCard cardFromRow(const sql::Statement& row, int first)
{
    StoredCard stored;
    DeckCard& card = stored.card;
    card.id = row.integer(first);
    // A kind or side the tables don't know becomes their first entry, Letter or Listening.
    card.item = { valueOf(ItemKinds, row.text(first + 1)), row.text(first + 2) };
    card.side = valueOf(Sides, row.text(first + 3));
    // With first at 0, the state is read from column 4 and the fuzz from column 14.
    int column = first + WholeCardFixed;
    for (const CardColumn& c : CardColumns)
        c.read(row, column++, stored);
    card.memory = saneCard(card.memory);
    return stored;
}

Card saneCard(Card card)
{
    static constexpr std::int64_t LatestTime = 100'000'000'000'000; // the year 5138
    static constexpr int Most = 1'000'000;
    const auto count = [](int value) { return std::clamp(value, 0, Most); };
    const auto real = [](double value, double most) {
        // NaN would pass through std::clamp unchanged, since its comparisons are false. It becomes
        // 0 here, and so does infinity, rather than the maximum.
        return std::isfinite(value) ? std::clamp(value, 0.0, most) : 0.0;
    };
    // Relies on New being the lowest enumerator and Relearning the highest.
    if (card.state < CardState::New || card.state > CardState::Relearning)
        card.state = CardState::New;
    card.due = std::clamp<std::int64_t>(card.due, 0, LatestTime);
    if (card.lastReview)
        card.lastReview = std::clamp<std::int64_t>(*card.lastReview, 0, LatestTime);
    card.stability = real(card.stability, 36500);
    card.difficulty = real(card.difficulty, 10);
    card.elapsedDays = count(card.elapsedDays);
    card.scheduledDays = count(card.scheduledDays);
    card.reps = count(card.reps);
    card.lapses = count(card.lapses);
    card.learningSteps = count(card.learningSteps);
    return card;
}

} // namespace practice::detail
