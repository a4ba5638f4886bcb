// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// 学習の記録 over a record of 100,000 answers to 1,000 items, made once in
// the temporary folder (offscreen):
//   RecordOpen       the record's opening, its full integrity check included
//                    (the first use of the record in a run);
//   ProgressOpens    the window made, shown and filled from an open record;
//   ProgressRefresh  the window read again, as each time it is shown;
//   Query/0..2       what it reads: progress(), daysStudied(), reviewsPerDay().
#include "practice/record.h"
#include "study/progresswindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t Start = 1772413200000; // 2026-03-02 10:00 in Tokyo

struct BigRecord
{
    fs::path folder;
    fs::path file;

    BigRecord()
    {
        std::string pattern = (fs::temp_directory_path() / "hanmire-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        file = folder / "record.sqlite";
        {
            auto record = practice::Record::open(file, options()).record;
            if (!record)
                std::abort();
        }
        // Written in one transaction, straight into the tables: through the
        // record's calls, each synced, it would take minutes.
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const char* fill = R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO items (id, kind, text, first_shown, last_seen)
SELECT i + 1, 'syllable', char(44032 + i * 11), 1770000000000 + i, 1772400000000 FROM n;
INSERT INTO cards (item_id, side, state, due, stability, difficulty, reps, last_review)
SELECT id, 'listening', 2, 1772400000000 + id * 60000, 5 + id % 20, 5, 3, 1772000000000 FROM items;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)
INSERT INTO questions (id, quiz, item_id, asked_at)
SELECT i + 1, 'lesson1.vowels', i % 1000 + 1, 1770000000000 + i * 20000 FROM n;
INSERT INTO answers (question_id, item_id, correct, context, first, answer_ms, answered_at)
SELECT id, item_id, id % 4 != 0, 'same-quiz', 1, 900, asked_at + 900 FROM questions;
INSERT INTO review_log (card_id, rating, reviewed_at, answer_id, state, due, stability,
    difficulty, elapsed_days, scheduled_days, prev_state, prev_due, prev_stability,
    prev_difficulty, prev_elapsed_days, prev_scheduled_days, prev_reps, prev_lapses,
    prev_learning_steps)
SELECT a.item_id, 3, a.answered_at, a.id, 2, a.answered_at + 86400000, 5, 5, 1, 1, 2,
    a.answered_at, 5, 5, 1, 1, 2, 0, 0 FROM answers a;
COMMIT;
)sql";
        if (sqlite3_exec(db, fill, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(db);
    }
    ~BigRecord()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static practice::Record::Options options()
    {
        practice::Record::Options options;
        options.clock = [] { return Start; };
        options.utcOffset = [](std::int64_t) { return std::int64_t { 9 } * 3600 * 1000; };
        return options;
    }
};

BigRecord& bigRecord()
{
    static BigRecord made;
    return made;
}

void RecordOpen(benchmark::State& state)
{
    const fs::path file = bigRecord().file;
    for (auto _ : state) {
        auto record = practice::Record::open(file, BigRecord::options()).record;
        if (!record)
            std::abort();
        benchmark::DoNotOptimize(record.get());
    }
}
BENCHMARK(RecordOpen)->Unit(benchmark::kMillisecond);

void ProgressOpens(benchmark::State& state)
{
    auto record = practice::Record::open(bigRecord().file, BigRecord::options()).record;
    for (auto _ : state) {
        study::TProgress window([&] { return record.get(); });
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
    }
    state.counters["items"] = static_cast<double>(record->progress().size());
}
BENCHMARK(ProgressOpens)->Unit(benchmark::kMillisecond);

void ProgressRefresh(benchmark::State& state)
{
    auto record = practice::Record::open(bigRecord().file, BigRecord::options()).record;
    study::TProgress window([&] { return record.get(); });
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.refresh();
}
BENCHMARK(ProgressRefresh)->Unit(benchmark::kMillisecond);

void Query(benchmark::State& state)
{
    auto record = practice::Record::open(bigRecord().file, BigRecord::options()).record;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(record->progress().size());
            break;
        case 1:
            benchmark::DoNotOptimize(record->daysStudied());
            break;
        default:
            benchmark::DoNotOptimize(record->reviewsPerDay(30).size());
        }
    }
}
BENCHMARK(Query)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
