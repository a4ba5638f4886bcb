// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The practice record on a real file in the temporary folder (WAL,
// synchronous FULL, the log copied on the record's own thread):
//   RecordAnswer   one answer's recording call (with the rating it makes),
//                  which the lesson pays on every click: each call is timed
//                  alone; the counters give the median, the 99th percentile
//                  and the slowest in wall time, and the 99th percentile of
//                  the thread's processor time;
//   ReviewQueue    today's queue over a deck of 10,000 items, 8,000 of them
//                  due: its first card (what the review window asks after
//                  each rating) and the whole of it;
//   DueCounts, Progress   the other queries the windows make on opening;
//   LogOver20000Answers   20,000 questions and answers as fast as they go:
//                  the log's largest size and the database file's size.
#include "practice/record.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace practice;

constexpr std::int64_t Start = 1772413200000; // 2026-03-02 10:00 in Tokyo
constexpr int DeckSize = 10000;

fs::path freshFolder()
{
    std::string pattern = (fs::temp_directory_path() / "hanmire-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// Removes the folder when the program ends.
struct Folder
{
    fs::path path = freshFolder();
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct Clock
{
    std::int64_t now = Start;
};

std::unique_ptr<Record> openAt(const fs::path& file, Clock& clock)
{
    Record::Options options;
    options.clock = [&clock] { return clock.now; };
    options.utcOffset = [](std::int64_t) { return std::int64_t { 9 } * 60 * MsPerMinute; };
    auto record = std::move(Record::open(file, options).record);
    if (!record)
        std::abort();
    return record;
}

// Hangul syllables from 가 on, as UTF-8.
std::string syllable(int index)
{
    const char32_t c = U'\uAC00' + static_cast<char32_t>(index % 11172);
    std::string text;
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
    return text;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// Microseconds of processor time this thread has used: what a call costs
// apart from waiting for a processor the other programs hold.
double threadMicros()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void RecordAnswer(benchmark::State& state)
{
    static Folder folder;
    Clock clock;
    auto record = openAt(folder.path / "answers.sqlite", clock);
    std::vector<double> wall, processor;
    std::int64_t serial = 0;
    for (auto _ : state) {
        const Item item { ItemKind::Syllable, syllable(static_cast<int>(serial % 140)) };
        clock.now += 1500;
        record->record(QuestionAsked { "lesson1/listening", serial, item, std::nullopt });
        clock.now += 1200;
        const AnswerJudged answer { serial, item, serial % 4 != 0, true, AnswerContext::SameQuiz,
            std::nullopt };
        const double cpuBegin = threadMicros();
        const auto begin = std::chrono::steady_clock::now();
        record->record(answer);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
        processor.push_back(threadMicros() - cpuBegin);
        state.SetIterationTime(taken.count());
        wall.push_back(taken.count() * 1e6);
        ++serial;
    }
    state.counters["p50_us"] = percentile(wall, 0.50);
    state.counters["p99_us"] = percentile(wall, 0.99);
    state.counters["max_us"] = percentile(wall, 1.0);
    state.counters["cpu_p99_us"] = percentile(processor, 0.99);
}
BENCHMARK(RecordAnswer)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The log's largest size while 20,000 answers are recorded as fast as the
// record takes them, and the database's size after: the copy into the file
// keeps up, so the log stays small and the file holds the answers.
void LogOver20000Answers(benchmark::State& state)
{
    for (auto _ : state) {
        Folder folder;
        Clock clock;
        const fs::path file = folder.path / "log.sqlite";
        auto record = openAt(file, clock);
        std::uintmax_t largest = 0;
        std::vector<double> wall;
        for (std::int64_t serial = 0; serial < 20000; ++serial) {
            const Item item { ItemKind::Syllable, syllable(static_cast<int>(serial % 140)) };
            clock.now += 1000;
            record->record(QuestionAsked { "lesson1.vowels", serial, item, std::nullopt });
            const auto begin = std::chrono::steady_clock::now();
            record->record(AnswerJudged {
                serial, item, serial % 4 != 0, true, AnswerContext::SameQuiz, std::nullopt });
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
            wall.push_back(taken.count() * 1e6);
            largest = std::max(largest, fs::file_size(file.string() + "-wal"));
        }
        state.counters["wal_max_MB"] = static_cast<double>(largest) / (1 << 20);
        state.counters["db_MB"] = static_cast<double>(fs::file_size(file)) / (1 << 20);
        state.counters["answer_p99_us"] = percentile(wall, 0.99);
    }
}
BENCHMARK(LogOver20000Answers)->Iterations(1)->Unit(benchmark::kMillisecond);

// A deck of 10,000 items met over the last 20 days, all through the lesson:
// a fifth only shown, a few missed once (in relearning steps, overdue), the
// rest answered right twice (in review, mostly due after three weeks away:
// the long queue of a learner coming back).
struct Deck
{
    Folder folder;
    Clock clock;
    std::unique_ptr<Record> record = openAt(folder.path / "deck.sqlite", clock);

    Deck()
    {
        std::int64_t serial = 0;
        const auto answer = [&](const Item& item, bool correct) {
            record->record(QuestionAsked { "quiz", serial, item, std::nullopt });
            record->record(AnswerJudged {
                serial++, item, correct, true, AnswerContext::SameQuiz, std::nullopt });
        };
        for (int i = 0; i < DeckSize; ++i) {
            clock.now = Start - (i % 20 + 1) * MsPerDay - (i % 7) * 60 * MsPerMinute;
            const Item item { ItemKind::Syllable, syllable(i) };
            record->record(Exposed { ExposureKind::ChartCellPlayed, item, std::nullopt });
            if (i % 5 == 0)
                continue;
            answer(item, i % 11 != 0);
            if (i % 11 == 0)
                continue;
            clock.now += 10 * MsPerMinute;
            answer(item, true);
        }
        clock.now = Start;
    }
};

Deck& deck()
{
    static Deck made;
    return made;
}

// The whole queue (Arg 0) or its first card, as a window showing one card at
// a time asks after each rating; both order every due card.
void ReviewQueue(benchmark::State& state)
{
    Record& record = *deck().record;
    const std::size_t limit
        = state.range(0) == 0 ? SIZE_MAX : static_cast<std::size_t>(state.range(0));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<DeckCard> queue = record.reviewQueue(limit);
        size = queue.size();
        benchmark::DoNotOptimize(queue.data());
    }
    state.counters["cards"] = static_cast<double>(size);
    state.counters["due"] = static_cast<double>(record.dueToday().total());
}
BENCHMARK(ReviewQueue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void DueCounts(benchmark::State& state)
{
    Record& record = *deck().record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.dueToday().total());
        benchmark::DoNotOptimize(record.dueTomorrow().total());
    }
}
BENCHMARK(DueCounts)->Unit(benchmark::kMillisecond);

void Progress(benchmark::State& state)
{
    Record& record = *deck().record;
    for (auto _ : state)
        benchmark::DoNotOptimize(record.progress().size());
}
BENCHMARK(Progress)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
