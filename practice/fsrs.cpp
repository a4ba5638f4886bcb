// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "practice/fsrs.h"

#include <algorithm>
#include <cmath>

namespace practice {
namespace {

// Computes a card's next memory state and due time for each of the four ratings. preview does the
// work: it counts the days since the last review, gets new difficulty and stability from
// nextMemory, and turns these into a due time through the learning steps or an interval in days.
// next picks one entry of that result. The constructor derives the constants of the forgetting
// curve from the parameters once; later calls change no member, so the same arguments give the
// same schedule.
constexpr double MinStability = 0.001;
constexpr double MaxStability = 36500;

// Half-way cases go up, as JavaScript's Math.round does (std::round takes
// -2.5 to -3); computed without adding 0.5, which rounds 0.49999999999999994
// up in double arithmetic.
double roundHalfUp(double x)
{
    const double whole = std::floor(x);
    return x - whole >= 0.5 ? whole + 1 : whole;
}

// Every stored quantity is kept to 8 decimals, so that our numbers and the
// reference's agree exactly although the two maths libraries may differ in
// the last bit of exp and pow.
double round8(double x)
{
    return roundHalfUp(x * 1e8) / 1e8;
}

// Calendar days in UTC between two times: 23:50 to 00:10 the next day is one.
int utcDaysBetween(std::int64_t from, std::int64_t to)
{
    return static_cast<int>(floorDiv(to, MsPerDay) - floorDiv(from, MsPerDay));
}

int index(Rating rating)
{
    // Ratings start at 1 and array slots at 0, so Good (3) lands in slot 2.
    return static_cast<int>(rating) - 1;
}

constexpr std::array<Rating, 4> Ratings { Rating::Again, Rating::Hard, Rating::Good, Rating::Easy };

} // namespace

FuzzRange fuzzRange(int intervalDays, int elapsedDays, int maximumInterval)
{
    struct Band
    {
        double start, end, factor;
    };
    static constexpr Band Bands[] { { 2.5, 7, 0.15 }, { 7, 20, 0.1 }, { 20, 1e300, 0.05 } };
    const double interval = intervalDays;
    double delta = 1;
    // Adds up the part of the interval that falls in each band. For 10 days: 1 + 0.15 * 4.5 + 0.1
    // * 3 = 1.975, so the range is 8 to 12 days before the limits below.
    for (const Band& band : Bands)
        delta += band.factor * std::max(std::min(interval, band.end) - band.start, 0.0);
    const double capped = std::min(interval, static_cast<double>(maximumInterval));
    FuzzRange range;
    range.min = std::max(2, static_cast<int>(roundHalfUp(capped - delta)));
    range.max = std::min(static_cast<int>(roundHalfUp(capped + delta)), maximumInterval);
    if (capped > elapsedDays)
        range.min = std::max(range.min, elapsedDays + 1);
    // With maximumInterval 1 the lower limit of 2 days would stand above the maximum; min then
    // follows max down to 1, so the range is never upside down.
    range.min = std::min(range.min, range.max);
    return range;
}

Scheduler::Scheduler(Parameters parameters)
    : m_parameters(std::move(parameters))
{
    // Negative, so that recall falls as days pass. Both constants below divide by it, so w[20]
    // must not be 0.
    m_decay = -m_parameters.w[20];
    // The curve's factor is chosen so that recall is 90 % after `stability` days.
    m_factor = round8(std::exp(std::log(0.9) / m_decay) - 1);
    // The forgetting curve solved for time: the days, per day of stability, until recall falls to
    // desiredRetention. At 0.9 it comes to about 1, so the interval is close to the stability
    // itself.
    m_intervalModifier
        = round8((std::pow(m_parameters.desiredRetention, 1 / m_decay) - 1) / m_factor);
}

double Scheduler::forgettingCurve(double elapsedDays, double stability) const
{
    // Recall is 1 after 0 days and about 0.9 after `stability` days. Zero stability and zero days
    // make 0 / 0, and the result is then NaN.
    return round8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

double Scheduler::initDifficulty(Rating rating) const
{
    const auto& w = m_parameters.w;
    // Left unclamped because nextDifficulty needs the raw value for Easy, about -4.77 with the
    // default weights; nextMemory clamps it for a first rating.
    return round8(w[4] - std::exp((static_cast<int>(rating) - 1) * w[5]) + 1);
}

double Scheduler::nextDifficulty(double difficulty, Rating rating) const
{
    const auto& w = m_parameters.w;
    // Again and Hard raise difficulty, Good leaves this term at 0 and Easy lowers it. With the
    // default weights an Again at difficulty 5 gives 6.0388, damped below by 5 / 9 to about 3.355.
    const double delta = -w[6] * (static_cast<int>(rating) - 3);
    // Linear damping: the change shrinks as difficulty nears 10.
    const double damped = difficulty + round8(delta * (10 - difficulty) / 9);
    // Mean reversion towards the difficulty of a first Easy (unclamped).
    const double reverted = round8(w[7] * initDifficulty(Rating::Easy) + (1 - w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

Scheduler::Memory Scheduler::nextMemory(
    Memory memory, int elapsedDays, Rating rating, std::optional<double> r) const
{
    const auto& w = m_parameters.w;
    const int g = static_cast<int>(rating);
    // Difficulty and stability both 0 mean there is no memory yet, whatever the state says.
    // Stability then starts from the rating's own weight: 2.3065 days for Good by default.
    if (memory.difficulty == 0 && memory.stability == 0)
        return { std::clamp(initDifficulty(rating), 1.0, 10.0), std::max(w[g - 1], 0.1) };
    const double d = memory.difficulty;
    const double s = memory.stability;
    const double recall = r ? *r : forgettingCurve(elapsedDays, s);
    double next;
    if (elapsedDays == 0) {
        // A review on the day of the last one: the short-term formula.
        const double sinc = std::pow(s, -w[19]) * std::exp(w[17] * (g - 3 + w[18]));
        // Keeps a same-day Hard, Good or Easy from lowering stability; Again may still lower it.
        const double masked = rating >= Rating::Hard ? std::max(sinc, 1.0) : sinc;
        next = round8(std::clamp(s * masked, MinStability, MaxStability));
    } else if (rating == Rating::Again) {
        const double afterFail = round8(std::clamp(w[11] * std::pow(d, -w[12])
                * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - recall) * w[14]),
            MinStability, MaxStability));
        // Works as an upper limit on afterFail: the smaller of the two is kept, so a lapse leaves
        // at most about s / 1.05 with the default weights, apart from the MinStability limit.
        const double floor = round8(s / std::exp(w[17] * w[18]));
        next = std::min(std::max(floor, MinStability), afterFail);
    } else {
        const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
        const double easyBonus = rating == Rating::Easy ? w[16] : 1;
        // The lower the recall was, the more a success adds. At recall 1 the last exponential term
        // is 0 and stability stays as it was.
        next = round8(std::clamp(s
                * (1
                    + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9])
                        * (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus),
            MinStability, MaxStability));
    }
    return { nextDifficulty(d, rating), next };
}

int Scheduler::nextInterval(double stability, int elapsedDays, std::optional<double> fuzz) const
{
    const int interval
        = static_cast<int>(std::min(std::max(1.0, roundHalfUp(stability * m_intervalModifier)),
            static_cast<double>(m_parameters.maximumInterval)));
    if (!fuzz || interval < 3)
        return interval;
    const FuzzRange range = fuzzRange(interval, elapsedDays, m_parameters.maximumInterval);
    // A draw of 1 or more is pulled just below 1, or the result could reach range.max + 1. With a
    // range of 8 to 12, a draw of 0.5 gives floor(0.5 * 5 + 8) = 10.
    const double draw = std::clamp(*fuzz, 0.0, std::nextafter(1.0, 0.0));
    return static_cast<int>(std::floor(draw * (range.max - range.min + 1) + range.min));
}

std::optional<Scheduler::Step> Scheduler::learningStep(
    CardState state, int step, Rating rating) const
{
    const bool relearning = state == CardState::Relearning || state == CardState::Review;
    const std::vector<int>& steps
        = relearning ? m_parameters.relearningStepsMinutes : m_parameters.learningStepsMinutes;
    const int count = static_cast<int>(steps.size());
    // No step means that schedule graduates the card to review. An index past the end can come
    // from a card stored when the list was longer.
    if (count == 0 || step >= count)
        return std::nullopt;
    if (state == CardState::Review)
        return rating == Rating::Again ? std::optional<Step>({ steps[std::max(0, step)], 0 })
                                       : std::nullopt;
    switch (rating) {
    case Rating::Again:
        return Step { steps[0], 0 };
    case Rating::Hard:
        // Half-way to the next step; one step alone is lengthened by half.
        return Step { static_cast<int>(count == 1 ? roundHalfUp(steps[0] * 1.5)
                                                  : roundHalfUp((steps[0] + steps[1]) / 2.0)),
            step };
    case Rating::Good:
        if (step + 1 >= 0 && step + 1 < count && steps[step + 1] != 0)
            return Step { steps[step + 1], step + 1 };
        return std::nullopt;
    case Rating::Easy:
        break;
    }
    return std::nullopt;
}

// Puts a card rated in the new or a learning state, or rated Again in review,
// into its next (re)learning step, or graduates it to review.
void Scheduler::schedule(Card& next, const Card& before, Rating rating, CardState learningState,
    std::int64_t now, std::optional<double> fuzz) const
{
    const std::optional<Step> step = learningStep(before.state, before.learningSteps, rating);
    const int minutes = step ? std::max(0, step->minutes) : 0;
    const int nextStep = step ? std::max(0, step->next) : 0;
    if (minutes > 0 && minutes < 1440) {
        next.learningSteps = nextStep;
        next.scheduledDays = 0;
        next.state = learningState;
        next.due = now + minutes * MsPerMinute;
        return;
    }
    next.state = CardState::Review;
    // A step of a day or more counts as review but keeps its step index: 2880 minutes gives 2
    // scheduled days.
    if (minutes >= 1440) {
        next.learningSteps = nextStep;
        next.due = now + minutes * MsPerMinute;
        next.scheduledDays = minutes / 1440;
        return;
    }
    next.learningSteps = 0;
    // Reads the stability and elapsed days already in `next`, so preview must fill those in before
    // it calls schedule.
    next.scheduledDays = nextInterval(next.stability, next.elapsedDays, fuzz);
    next.due = now + next.scheduledDays * MsPerDay;
}

std::array<Card, 4> Scheduler::preview(
    const Card& card, std::int64_t now, std::optional<double> fuzz) const
{
    Card current = card;
    // Counts UTC midnights passed, unlike retrievability, which counts full 24-hour spans. From
    // 23:50 to 00:10 is 1 day here and 0 there.
    current.elapsedDays = card.state != CardState::New && card.lastReview
        ? std::max(0, utcDaysBetween(*card.lastReview, now))
        : 0;
    current.lastReview = now;
    current.reps += 1;
    const Memory memory { card.difficulty, card.stability };
    const int elapsed = current.elapsedDays;

    std::array<Card, 4> out;
    if (card.state != CardState::Review) {
        const CardState learningState
            = card.state == CardState::New ? CardState::Learning : card.state;
        for (Rating rating : Ratings) {
            Card& next = out[index(rating)];
            next = current;
            const Memory m = nextMemory(memory, elapsed, rating, std::nullopt);
            next.difficulty = m.difficulty;
            next.stability = m.stability;
            schedule(next, card, rating, learningState, now, fuzz);
        }
        return out;
    }

    const double r = forgettingCurve(elapsed, card.stability);
    for (Rating rating : Ratings) {
        out[index(rating)] = current;
        const Memory m = nextMemory(memory, elapsed, rating, r);
        out[index(rating)].difficulty = m.difficulty;
        out[index(rating)].stability = m.stability;
    }
    // Hard never beyond Good, Good at least a day beyond Hard, Easy beyond Good.
    Card& hard = out[index(Rating::Hard)];
    Card& good = out[index(Rating::Good)];
    Card& easy = out[index(Rating::Easy)];
    int hardDays = nextInterval(hard.stability, elapsed, fuzz);
    int goodDays = nextInterval(good.stability, elapsed, fuzz);
    // Settles the order from Hard upwards. Hard 10, Good 8, Easy 9 become Hard 8, Good 9, Easy 10.
    hardDays = std::min(hardDays, goodDays);
    goodDays = std::max(goodDays, hardDays + 1);
    const int easyDays = std::max(nextInterval(easy.stability, elapsed, fuzz), goodDays + 1);
    for (auto [next, days] :
        { std::pair { &hard, hardDays }, { &good, goodDays }, { &easy, easyDays } }) {
        next->scheduledDays = days;
        next->due = now + days * MsPerDay;
        next->state = CardState::Review;
        next->learningSteps = 0;
    }
    Card& again = out[index(Rating::Again)];
    schedule(again, card, Rating::Again, CardState::Relearning, now, fuzz);
    // Counted only on this path, so an Again during the learning steps is no lapse.
    again.lapses += 1;
    return out;
}

Card Scheduler::next(
    const Card& card, std::int64_t now, Rating rating, std::optional<double> fuzz) const
{
    return preview(card, now, fuzz)[index(rating)];
}

double Scheduler::retrievability(const Card& card, std::int64_t now) const
{
    if (card.state == CardState::New || !card.lastReview)
        return 0;
    const auto days = std::max<std::int64_t>(floorDiv(now - *card.lastReview, MsPerDay), 0);
    return forgettingCurve(static_cast<double>(days), round8(card.stability));
}

} // namespace practice
