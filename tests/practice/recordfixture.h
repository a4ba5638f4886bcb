// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// A record in a fresh temporary folder, on a clock the test sets, in Tokyo's
// time zone, with unfuzzed intervals; and a second, plain SQLite connection
// to look at what reached the file.
#pragma once

#include "practice/record.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace practice::testing {

namespace fs = std::filesystem;

constexpr std::int64_t MsPerHour = 60 * MsPerMinute;
constexpr std::int64_t Tokyo = 9 * MsPerHour;
// 2026-03-02 10:00 in Tokyo.
constexpr std::int64_t Monday10 = 1772413200000;

inline Item syllable(const char* text)
{
    return { ItemKind::Syllable, text };
}

class RecordFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "hanmire-record-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path file() const { return m_dir / "hanmire" / "record.sqlite"; }

    Record::Options options()
    {
        Record::Options options;
        options.clock = [this] { return m_now; };
        options.utcOffset = [](std::int64_t) { return Tokyo; };
        options.fuzz = {};
        return options;
    }

    std::unique_ptr<Record> open()
    {
        Record::Opened opened = Record::open(file(), options());
        EXPECT_FALSE(opened.error) << opened.message();
        EXPECT_FALSE(opened.movedAside);
        return std::move(opened.record);
    }

    // One integer from the file, read through a connection of its own.
    std::int64_t peek(const std::string& sql, const fs::path& path = {}) const
    {
        sqlite3* db = nullptr;
        const fs::path target = path.empty() ? file() : path;
        std::int64_t value = -1;
        if (sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
                && sqlite3_step(statement) == SQLITE_ROW)
                value = sqlite3_column_int64(statement, 0);
            else
                ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    std::int64_t cardOf(const char* text) const
    {
        return peek("SELECT c.id FROM cards c JOIN items i ON i.id = c.item_id WHERE i.text = '"
            + std::string(text) + "'");
    }

    // The lesson's question and its first answer, as a quiz reports them.
    void ask(Record& record, std::int64_t serial, const char* text, const char* quiz = "quiz")
    {
        record.record(QuestionAsked { quiz, serial, syllable(text), std::nullopt });
    }
    void answer(Record& record, std::int64_t serial, const char* chosen, bool correct,
        bool first = true, AnswerContext context = AnswerContext::SameQuiz)
    {
        record.record(
            AnswerJudged { serial, syllable(chosen), correct, first, context, std::nullopt });
    }
    void show(Record& record, const char* text)
    {
        record.record(Exposed { ExposureKind::ChartCellPlayed, syllable(text), std::nullopt });
    }

    fs::path m_dir;
    std::int64_t m_now = Monday10;
};

} // namespace practice::testing
