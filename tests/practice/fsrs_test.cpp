// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The scheduler against reference cases written once by ts-fsrs
// (tools/fsrs-vectors/): every review of each case must give the same card,
// the same retrievability before it and the same due time for each button.
#include "practice/fsrs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace practice;

namespace {

using Row = std::map<std::string, std::string>;

// A CSV file of plain fields (no quoting), as a list of rows by column name.
std::vector<Row> readTable(const std::string& name)
{
    std::ifstream in(std::string(PRACTICE_TEST_DATA) + "/" + name);
    std::vector<std::string> header;
    std::vector<Row> rows;
    // A file that cannot be opened yields no lines, so the result is an empty table and not an
    // error. The tests notice that themselves, by asserting rows or by counting the pairs they
    // need.
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        if (header.empty()) {
            header = fields;
            continue;
        }
        Row row;
        // Splitting drops an empty field at the end of a line: "a,b," gives two fields. Such a row
        // lacks its last column, and a later at() for it throws instead of reading an empty value.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// Throws when the column is absent or holds no number, which GoogleTest reports as a failure of
// the running test.
std::int64_t integer(const Row& row, const char* column)
{
    return std::stoll(row.at(column));
}

double real(const Row& row, const char* column)
{
    return std::stod(row.at(column));
}

Rating ratingNamed(const std::string& name)
{
    const std::map<std::string, Rating> ratings { { "Again", Rating::Again },
        { "Hard", Rating::Hard }, { "Good", Rating::Good }, { "Easy", Rating::Easy } };
    return ratings.at(name);
}

CardState stateNamed(const std::string& name)
{
    const std::map<std::string, CardState> states { { "New", CardState::New },
        { "Learning", CardState::Learning }, { "Review", CardState::Review },
        { "Relearning", CardState::Relearning } };
    return states.at(name);
}

// The reviews of one card in file order. There is at least one, since vectorCases() adds a row to
// each case it starts.
struct VectorCase
{
    std::string name;
    std::vector<Row> steps;
};

// GoogleTest finds this through the namespace of VectorCase, so the two must stay together.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const VectorCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<VectorCase> vectorCases()
{
    std::vector<VectorCase> cases;
    for (const Row& row : readTable("fsrs-vectors.csv")) {
        // Only the previous row's name is compared, so the rows of a case must be adjacent. Names
        // A, A, B give two cases; A, B, A would give three, two of them with the same test name.
        if (cases.empty() || cases.back().name != row.at("case"))
            cases.push_back({ row.at("case"), {} });
        cases.back().steps.push_back(row);
    }
    return cases;
}

class Vectors : public ::testing::TestWithParam<VectorCase>
{
};

TEST_P(Vectors, ReviewsGiveTheReferenceCards)
{
    const Scheduler scheduler;
    Card card;
    // The card starts out due at its first review. From there it is carried from step to step, so
    // one wrong result also shows up in the steps after it.
    card.due = integer(GetParam().steps.front(), "review_ms");
    for (const Row& step : GetParam().steps) {
        SCOPED_TRACE("step " + step.at("step") + " " + step.at("rating"));
        const std::int64_t now = integer(step, "review_ms");
        // Stored quantities are rounded to 8 decimals on both sides, so they
        // match exactly, not just closely.
        EXPECT_EQ(scheduler.retrievability(card, now), real(step, "retrievability"));
        // Retrievability and the four previews belong to the card as it was before this review, so
        // they are checked before next() replaces it.
        const std::array<Card, 4> preview = scheduler.preview(card, now);
        // In the order of the preview array: Again, Hard, Good, Easy.
        const char* dues[] { "due_again_ms", "due_hard_ms", "due_good_ms", "due_easy_ms" };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(preview[i].due, integer(step, dues[i])) << dues[i];

        card = scheduler.next(card, now, ratingNamed(step.at("rating")));
        EXPECT_EQ(card.due, integer(step, "due_ms"));
        EXPECT_EQ(card.state, stateNamed(step.at("state")));
        EXPECT_EQ(card.stability, real(step, "stability"));
        EXPECT_EQ(card.difficulty, real(step, "difficulty"));
        EXPECT_EQ(card.elapsedDays, integer(step, "elapsed_days"));
        EXPECT_EQ(card.scheduledDays, integer(step, "scheduled_days"));
        EXPECT_EQ(card.reps, integer(step, "reps"));
        EXPECT_EQ(card.lapses, integer(step, "lapses"));
        EXPECT_EQ(card.learningSteps, integer(step, "learning_steps"));
        EXPECT_EQ(card.lastReview, now);
    }
}

INSTANTIATE_TEST_SUITE_P(TsFsrs, Vectors, ::testing::ValuesIn(vectorCases()),
    [](const ::testing::TestParamInfo<VectorCase>& info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores in a test name. Two cases that
        // differ only in '-' and '_' would collide here.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(Vectors, CoverEveryStateAndRating)
{
    // A guard against a regenerated table that lost its variety.
    std::map<std::string, int> seen;
    for (const VectorCase& c : vectorCases())
        for (const Row& step : c.steps)
            ++seen[step.at("state") + "/" + step.at("rating")];
    // The state column holds the state after the rating, so "Relearning/Hard" is a Hard that left
    // the card in relearning. A pair that does not occur reads as 0 and fails.
    for (const char* pair : { "Learning/Again", "Learning/Hard", "Learning/Good", "Review/Easy",
             "Review/Good", "Review/Hard", "Relearning/Again", "Relearning/Hard" })
        EXPECT_GT(seen[pair], 0) << pair;
}

TEST(Fuzz, RangesAreTheReferenceRanges)
{
    const std::vector<Row> rows = readTable("fsrs-fuzz-ranges.csv");
    // Without rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        const auto interval = static_cast<int>(integer(row, "interval"));
        const auto elapsed = static_cast<int>(integer(row, "elapsed_days"));
        const auto maximum = static_cast<int>(integer(row, "maximum_interval"));
        // The parentheses around the expected value keep the macro from splitting it at the comma
        // inside the braces.
        EXPECT_EQ(fuzzRange(interval, elapsed, maximum),
            (FuzzRange { static_cast<int>(integer(row, "min_interval")),
                static_cast<int>(integer(row, "max_interval")) }))
            << interval << " days, " << elapsed << " elapsed, at most " << maximum;
    }
}

// A card 40 days into a 40-day interval: its next intervals are long
// enough to be fuzzed.
Card reviewCard(std::int64_t lastReview)
{
    Card card;
    card.state = CardState::Review;
    card.stability = 40;
    card.difficulty = 5;
    card.scheduledDays = 40;
    card.reps = 5;
    card.lastReview = lastReview;
    card.due = lastReview + 40 * MsPerDay;
    return card;
}

TEST(Fuzz, DrawsSpanTheRangeAndKeepTheButtonsInOrder)
{
    const Scheduler scheduler;
    const std::int64_t last = 1767623400000;
    const Card card = reviewCard(last);
    // Reviewed exactly when due, so 40 days have elapsed. The same 40 is passed to fuzzRange() for
    // the expected ranges.
    const std::int64_t now = card.due;
    const std::array<Card, 4> plain = scheduler.preview(card, now);
    for (const double draw : { 0.0, 0.5, 0.9999999 }) {
        SCOPED_TRACE(draw);
        const std::array<Card, 4> fuzzed = scheduler.preview(card, now, draw);
        EXPECT_EQ(fuzzed[0], plain[0]) << "Again goes to a 10-minute step, unfuzzed";
        for (int i = 1; i < 4; ++i) {
            const FuzzRange range = fuzzRange(plain[i].scheduledDays, 40, 36500);
            EXPECT_GE(fuzzed[i].scheduledDays, range.min);
            // Keeping the buttons in order can push one past its own range: if Hard landed on 46
            // days and Good's range ended at 45, Good could still be 47.
            EXPECT_LE(
                fuzzed[i].scheduledDays, std::max(range.max, fuzzed[i - 1].scheduledDays + 1));
            EXPECT_EQ(fuzzed[i].due, now + fuzzed[i].scheduledDays * MsPerDay);
            // Array index 1 is Hard while its enumerator is 2, hence i + 1. A button must promise
            // exactly what next() gives for the same draw.
            EXPECT_EQ(fuzzed[i], scheduler.next(card, now, static_cast<Rating>(i + 1), draw));
        }
        EXPECT_LT(fuzzed[1].scheduledDays, fuzzed[2].scheduledDays);
        EXPECT_LT(fuzzed[2].scheduledDays, fuzzed[3].scheduledDays);
    }
    // The loop only bounds the results; here the lowest and the highest draw must reach the very
    // ends of Good's range.
    const FuzzRange good = fuzzRange(plain[2].scheduledDays, 40, 36500);
    EXPECT_EQ(scheduler.next(card, now, Rating::Good, 0.0).scheduledDays, good.min);
    EXPECT_EQ(scheduler.next(card, now, Rating::Good, 0.9999999).scheduledDays, good.max);
}

TEST(Fuzz, LeavesShortIntervalsAlone)
{
    // A first Good after the learning steps gives a day or two: never moved.
    const Scheduler scheduler;
    Card card;
    const std::int64_t now = 1767623400000;
    // The first Good moves the new card to its 10-minute step, and the second, ten minutes later,
    // takes it out of the steps.
    card = scheduler.next(card, now, Rating::Good);
    const Card plain = scheduler.next(card, now + 10 * MsPerMinute, Rating::Good);
    // The rest of the test means something only while this interval is below the length at which
    // fuzz starts.
    ASSERT_LT(plain.scheduledDays, 3);
    for (const double draw : { 0.0, 0.9999999 })
        EXPECT_EQ(scheduler.next(card, now + 10 * MsPerMinute, Rating::Good, draw), plain);
}

TEST(Scheduler, ClockSetBackCountsAsNoTimeElapsed)
{
    const Scheduler scheduler;
    const std::int64_t last = 1767623400000;
    const Card card = reviewCard(last);
    // Three days before the last review, elapsed time would come out as -3. It must count as 0 and
    // give the same stability as a review at the very moment of the last one.
    const Card back = scheduler.next(card, last - 3 * MsPerDay, Rating::Good);
    EXPECT_EQ(back.elapsedDays, 0);
    EXPECT_EQ(back.stability, scheduler.next(card, last, Rating::Good).stability);
}

} // namespace
