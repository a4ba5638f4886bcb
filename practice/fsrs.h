// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The Free Spaced Repetition Scheduler, version 6, as the ts-fsrs package 5.x
// schedules with short-term steps on: the same numbers to 8 decimals, the same
// due times to the millisecond (tests/practice/data/fsrs-vectors.csv holds its
// reference cases). Times are milliseconds since the Unix epoch, UTC.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

// How well the learner recalled: もう一度 / 難しい / 正解 / 簡単.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

constexpr std::int64_t MsPerMinute = 60 * 1000;
constexpr std::int64_t MsPerDay = 24 * 60 * MsPerMinute;

// a / b rounded down, so that times before 1970 fall in the right day too.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The memory of one card. A new card has stability and difficulty 0 and no
// last review; its due time is when it was made.
struct Card
{
    std::int64_t due = 0;
    double stability = 0; // days until recall falls to 90 %
    double difficulty = 0; // 1 (easy) to 10 (hard)
    int elapsedDays = 0; // calendar days (UTC) between the last two reviews
    int scheduledDays = 0; // days from the last review to due; 0 while in steps
    int reps = 0;
    int lapses = 0; // Again given in the review state
    int learningSteps = 0; // index of the current (re)learning step
    CardState state = CardState::New;
    std::optional<std::int64_t> lastReview;

    bool operator==(const Card&) const = default;
};

struct Parameters
{
    // The 21 weights of FSRS-6 trained on a large collection of Anki reviews.
    std::array<double, 21> w { 0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722,
        0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658,
        0.1542 };
    double desiredRetention = 0.9; // in (0, 1]
    int maximumInterval = 36500; // days
    std::vector<int> learningStepsMinutes { 1, 10 };
    std::vector<int> relearningStepsMinutes { 10 };
};

// The days an interval may be moved to, both ends included.
struct FuzzRange
{
    int min = 0;
    int max = 0;
    bool operator==(const FuzzRange&) const = default;
};

// The range a fuzzed interval is drawn from: the wider the longer the
// interval (15 % of the days from 2.5 to 7, 10 % to 20, 5 % beyond, plus a
// day), never below 2 days, never past maximumInterval, and never back to a
// day already elapsed when the interval is longer than that.
FuzzRange fuzzRange(int intervalDays, int elapsedDays, int maximumInterval);

class Scheduler
{
public:
    explicit Scheduler(Parameters parameters = {});

    // The card after rating it at `now`. A `now` before the last review (a
    // clock set back) counts as no time elapsed.
    // fuzz is a draw in [0, 1) that spreads intervals of 3 days and more over
    // their fuzzRange, so cards learnt together do not stay together; none
    // gives the interval unfuzzed. A new card's Again, Hard and Good enter
    // the learning steps (1 min, 6 min, 10 min), Easy goes straight to review.
    Card next(const Card& card, std::int64_t now, Rating rating,
        std::optional<double> fuzz = std::nullopt) const;

    // next() for each rating, Again first: what each button would schedule.
    // Given the same fuzz, preview(...)[r - 1] equals next(..., r, ...).
    std::array<Card, 4> preview(
        const Card& card, std::int64_t now, std::optional<double> fuzz = std::nullopt) const;

    // The probability of recalling the card at `now`, from the forgetting
    // curve over whole days since its last review; 0 for a new card.
    double retrievability(const Card& card, std::int64_t now) const;

    const Parameters& parameters() const { return m_parameters; }

private:
    Parameters m_parameters;
    double m_decay;
    double m_factor;
    double m_intervalModifier;

    struct Memory
    {
        double difficulty;
        double stability;
    };
    struct Step
    {
        int minutes;
        int next;
    };

    double forgettingCurve(double elapsedDays, double stability) const;
    Memory nextMemory(Memory memory, int elapsedDays, Rating rating, std::optional<double> r) const;
    double initDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    int nextInterval(double stability, int elapsedDays, std::optional<double> fuzz) const;
    std::optional<Step> learningStep(CardState state, int step, Rating rating) const;
    void schedule(Card& next, const Card& before, Rating rating, CardState learningState,
        std::int64_t now, std::optional<double> fuzz) const;
};

} // namespace practice
