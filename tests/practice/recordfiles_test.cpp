// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The record's file under harm: damaged, unwritable, from another version,
// its writer killed, written by two programs at once.
#include "recordfixture.h"

#include "practice/schema.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

using namespace practice;
using namespace practice::testing;

namespace {

// A missing file reads as empty, which lets the damage test ask for a log that may not exist.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // next step opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file directly, without going through Record. A failed ASSERT leaves only this
// function, and the calling test goes on.
void execute(const fs::path& path, const std::string& sql)
{
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

const char* const Syllables[] { "가", "나", "다", "라" };

// Records question and first answer `i` with times of their own, so that
// each answer can be found by its time.
void recordAnswer(Record& record, const std::string& quiz, std::int64_t i)
{
    const Item item = syllable(Syllables[i % 4]);
    // Question i is asked at 2i ms and answered at 2i + 1 ms after Monday10, so i = 5 gives 10 and
    // 11. The times are passed explicitly and do not depend on the clock.
    record.record(QuestionAsked { quiz, i, item, Monday10 + 2 * i });
    // Every third answer, beginning with number 0, is wrong, so both outcomes reach the file.
    record.record(
        AnswerJudged { i, item, i % 3 != 0, true, AnswerContext::SameQuiz, Monday10 + 2 * i + 1 });
}

using RecordFiles = RecordFixture;

TEST_F(RecordFiles, EveryReturnedAnswerSurvivesSigkill)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe[0]);
        // No exception may leave the child's branch, or the child would go on to run the rest of
        // the tests as a second test program.
        try {
            auto record = Record::open(file(), options()).record;
            for (std::int64_t i = 0; record; ++i) {
                recordAnswer(*record, "quiz", i);
                // The number is sent only after recordAnswer() has returned. Whatever the parent
                // reads therefore names an answer that must already be kept.
                if (write(pipe[1], &i, sizeof i) != sizeof i)
                    _exit(3);
            }
        } catch (...) { }
        // _exit() skips the cleanup that the child inherited from the test program. Reached only
        // when the record could not be opened or threw.
        _exit(2);
    }
    // As long as the parent held a writing end itself, read() would wait forever after an early
    // death of the child, instead of reporting the end.
    close(pipe[1]);
    std::int64_t last = -1;
    for (std::int64_t got; last < 300 && read(pipe[0], &got, sizeof got) == sizeof got;)
        last = got;
    // The instant the 300th answer's call has returned, while the child goes on.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so it cannot write any more when the file is opened
    // again.
    waitpid(child, &status, 0);
    close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed early";
    ASSERT_EQ(last, 300);

    Record::Opened opened = Record::open(file(), options());
    ASSERT_TRUE(opened.record) << opened.message();
    // A write cut off by the kill must not be mistaken for damage.
    EXPECT_FALSE(opened.movedAside);
    // The child may have recorded more after number 300, so the counts stop at that answer's time,
    // 601 ms after Monday10. Numbers 0 to 300 make 301 rows.
    const std::string upTo = std::to_string(Monday10 + 2 * last + 1);
    EXPECT_EQ(peek("SELECT count(*) FROM answers WHERE answered_at <= " + upTo), last + 1);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log WHERE reviewed_at <= " + upTo), last + 1);
    // Equal totals could hide one lost and one doubled answer; distinct times rule that out.
    EXPECT_EQ(peek("SELECT count(DISTINCT answered_at) FROM answers WHERE answered_at <= " + upTo),
        last + 1);
}

TEST_F(RecordFiles, TwoRunningCopiesLoseNothing)
{
    constexpr int Answers = 150;
    {
        // The inner scope closes this record before the forks. An open SQLite connection must not
        // be carried into a child process.
        auto made = open();
    } // both find the schema made
    std::vector<pid_t> children;
    for (const char* quiz : { "first", "second" }) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stays 2 unless all answers were recorded, so a failed opening and an exception both
            // reach the parent as a failure.
            int code = 2;
            try {
                if (auto record = Record::open(file(), options()).record) {
                    for (int i = 0; i < Answers; ++i)
                        recordAnswer(*record, quiz, i);
                    code = 0;
                }
            } catch (...) { }
            _exit(code);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* quiz : { "first", "second" })
        EXPECT_EQ(peek(std::string("SELECT count(*) FROM answers a JOIN questions q ON q.id ="
                                   " a.question_id WHERE q.quiz = '")
                      + quiz + "'"),
            Answers);
    // Both rated the same four cards.
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 4);
    // If both copies read the same count and each wrote back one more, a review would be lost and
    // the sum would fall short of 300.
    EXPECT_EQ(peek("SELECT sum(reps) FROM cards"), 2 * Answers);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 2 * Answers);
}

// One way to spoil the record; damage is given the path at which the record will then be opened.
struct DamageCase
{
    const char* name;
    std::function<void(const fs::path&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class Damaged : public RecordFixture, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(Damaged, FileIsMovedAsideAndAFreshRecordStarts)
{
    GetParam().damage(file());
    // Taken after the damage and before opening, to prove that the file moved aside is the same
    // byte for byte.
    const std::string bytes = readBytes(file());
    const std::string log = readBytes(file().string() + "-wal");

    Record::Opened opened = Record::open(file(), options());
    ASSERT_TRUE(opened.record) << opened.message();
    ASSERT_TRUE(opened.movedAside);
    EXPECT_EQ(*opened.movedAside, file().parent_path() / "record-2026-03-02-100000-damaged.sqlite");
    EXPECT_EQ(readBytes(*opened.movedAside), bytes) << "moved, never changed";
    // Applies to the case that leaves a log; elsewhere the missing file was read as empty and
    // there is nothing to compare.
    if (!log.empty()) {
        EXPECT_EQ(readBytes(opened.movedAside->string() + "-wal"), log)
            << "its log goes with it, and is not replayed into the fresh record";
    }
    // The learner must be told both where the record was and where the old file is now.
    const std::string message = opened.message();
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find(opened.movedAside->string()), std::string::npos) << message;

    // The new record must be usable at once and have the full schema.
    ask(*opened.record, 1, "가");
    EXPECT_EQ(peek("SELECT count(*) FROM questions"), 1);
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
}

// A record of a few hundred answers, closed, then one of its table pages
// overwritten.
void corruptPage(const fs::path& file)
{
    {
        // The inner scope closes the record before the overwriting, so that its contents are in
        // the main file and not still in the log.
        auto record = Record::open(file, {}).record;
        ASSERT_TRUE(record);
        for (int i = 0; i < 300; ++i)
            recordAnswer(*record, "quiz", i);
    }
    // Opened for reading and writing, which keeps the rest of the file; for writing alone it would
    // be emptied.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Bytes 12288 to 16383 are replaced. The start of the file stays intact, so the damage does
    // not show in its header.
    out.seekp(4096 * 3);
    out << std::string(4096, '\x55');
}

INSTANTIATE_TEST_SUITE_P(Files, Damaged,
    ::testing::Values(
        DamageCase { "NotADatabase",
            [](const fs::path& file) { writeBytes(file, "これは学習の記録ではありません\n"); } },
        DamageCase { "HeaderThenGarbage",
            [](const fs::path& file) {
                // The length is given because the text contains a zero character, which belongs to
                // SQLite's 16-byte file header. Without it the string would end one byte early.
                writeBytes(file, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7F'));
            } },
        DamageCase { "CorruptPage", corruptPage },
        DamageCase { "AnotherProgramsDatabase",
            [](const fs::path& file) { execute(file, "CREATE TABLE items (name, price);"); } },
        DamageCase { "VersionWithoutTables",
            [](const fs::path& file) {
                // The version number claims a schema whose tables are not there, so the number
                // alone must not be believed.
                execute(file, "CREATE TABLE notes (x); PRAGMA user_version = 1;");
            } },
        DamageCase { "WithAStrayLog",
            [](const fs::path& file) {
                writeBytes(file, std::string(5000, '\x01'));
                // A log under the name SQLite looks for beside the database. Left there, it would
                // lie next to the fresh record.
                writeBytes(file.string() + "-wal", std::string(3000, '\x02'));
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFiles, AnEmptyFileBecomesARecord)
{
    // SQLite takes a file of zero length for an empty database, so this does not count as damage.
    writeBytes(file(), "");
    auto record = open();
    ASSERT_TRUE(record);
    show(*record, "가");
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 1);
}

struct UnwritableCase
{
    const char* name;
    // Makes the place unwritable (for root too) and returns the record's path.
    std::function<fs::path(const fs::path& dir)> make;
    const char* named; // what the message names: "folder" or "file"
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

class Unwritable : public RecordFixture, public ::testing::WithParamInterface<UnwritableCase>
{
};

TEST_P(Unwritable, OpenReportsItAndGivesNoRecord)
{
    const fs::path path = GetParam().make(m_dir);
    Record::Opened opened = Record::open(path, options());
    // All three results are checked: no record, nothing moved aside, and an error that explains
    // why.
    EXPECT_FALSE(opened.record);
    EXPECT_FALSE(opened.movedAside);
    ASSERT_TRUE(opened.error);
    // Compared as std::string, since == on two char pointers would compare addresses.
    const fs::path named = std::string(GetParam().named) == "folder" ? path.parent_path() : path;
    EXPECT_NE(opened.message().find(named.string()), std::string::npos) << opened.message();
    // The message also says that the program goes on without recording.
    EXPECT_NE(opened.message().find("記録せずに続けます"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Places, Unwritable,
    ::testing::Values(UnwritableCase { "FolderUnderARegularFile",
                          [](const fs::path& dir) {
                              // A regular file stands where a folder is needed, so nothing can be
                              // created beneath it, whatever the permissions.
                              writeBytes(dir / "plain", "a file, not a folder");
                              return dir / "plain" / "hanmire" / "record.sqlite";
                          },
                          "folder" },
        UnwritableCase { "RecordPathIsAFolder",
            [](const fs::path& dir) {
                // A folder occupies the path of the file itself, so the parent folder is fine and
                // the message must name the record's path.
                fs::create_directories(dir / "hanmire" / "record.sqlite");
                return dir / "hanmire" / "record.sqlite";
            },
            "file" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFiles, ANewerProgramsFileIsLeftAlone)
{
    // A version above the number of known migrations marks a file from a newer program. Unlike
    // damage, it must be neither moved nor changed.
    execute(file(), "CREATE TABLE later (x); PRAGMA user_version = 99;");
    const std::string bytes = readBytes(file());
    Record::Opened opened = Record::open(file(), options());
    EXPECT_FALSE(opened.record);
    EXPECT_FALSE(opened.movedAside);
    ASSERT_TRUE(opened.error);
    EXPECT_NE(opened.message().find(file().string()), std::string::npos);
    EXPECT_EQ(readBytes(file()), bytes);
}

TEST_F(RecordFiles, AFirstVersionFileIsBroughtUpToDate)
{
    const std::string due = std::to_string(Monday10 - MsPerHour);
    // Eight days before the due time, matching the 8 scheduled days in the inserted card, so the
    // card is an hour overdue.
    const std::string last = std::to_string(Monday10 - MsPerHour - 8 * MsPerDay);
    // Builds the file from the first schema, adds one item with its card, question, answer and log
    // entry, and marks it as version 1. The inserts without column names depend on the column
    // order of that schema.
    execute(file(),
        readBytes(std::string(PRACTICE_TEST_DATA) + "/record-v1.sql")
            + "INSERT INTO items VALUES (1, 'syllable', '가', " + last + ", " + last
            + ");"
              "INSERT INTO cards (id, item_id, side, state, due, stability, difficulty,"
              " elapsed_days, scheduled_days, reps, lapses, learning_steps, last_review)"
              " VALUES (1, 1, 'listening', 2, "
            + due + ", 8.2956, 1, 0, 8, 1, 0, 0, " + last
            + ");"
              "INSERT INTO questions VALUES (1, 'lesson1/listening', 1, "
            + last
            + ");"
              "INSERT INTO answers VALUES (1, 1, 1, 1, 'same-quiz', 1, 900, "
            + last
            + ");"
              "INSERT INTO review_log VALUES (1, 1, 4, "
            + last + ", 1, 2, " + due + ", 8.2956, 1, 0, 8, 0, " + last
            + ", 0, 0, 0, 0, 0, 0, 0, NULL, NULL);"
              "PRAGMA user_version = 1;");

    auto record = open();
    ASSERT_TRUE(record);
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
    // The migrated data must still work as before: the old card is due and its old answer counts
    // as a review.
    const std::vector<DeckCard> queue = record->reviewQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].item, syllable("가"));
    EXPECT_EQ(queue[0].memory.state, CardState::Review);
    const std::vector<ItemProgress> items = record->progress();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].reviews, 1);
    // A new rating builds on the old one, so reps goes from 1 to 2, and it can be taken back in
    // the migrated file too.
    const DeckCard rated = record->rate(queue[0].id, Rating::Good);
    EXPECT_EQ(rated.memory.reps, 2);
    EXPECT_TRUE(record->undoLastRating());
}

} // namespace
