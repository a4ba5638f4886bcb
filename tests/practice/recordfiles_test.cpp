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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace practice;
using namespace practice::testing;

namespace {

// A file that is absent or cannot be opened gives an empty string, not an error. The Damaged test
// relies on this when it reads a "-wal" that most cases never write.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file and makes its folder first. The stream is a temporary, so it is flushed
// and closed when the statement ends, and the caller can open the path at once.
void writeBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL over a plain SQLite connection, past the record's own code, and makes the database if
// there is none. One call may hold several statements parted by semicolons. A failed ASSERT
// returns from this helper only; the test that called it goes on.
void execute(const fs::path& path, const std::string& sql)
{
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // On success `error` is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

const char* const Syllables[] { "가", "나", "다", "라" };

// Records question and first answer `i` with times of their own, so that
// each answer can be found by its time.
void recordAnswer(Record& record, const std::string& quiz, std::int64_t i)
{
    // For i = 5 the item is "나" (5 % 4 = 1), asked at Monday10 + 10 and answered at Monday10 + 11.
    // It counts as correct because 5 % 3 is 2, while i = 0, 3, 6 and so on are wrong. Any run of
    // four or more answers touches all four items and no others.
    const Item item = syllable(Syllables[i % 4]);
    record.record(QuestionAsked { quiz, i, item, Monday10 + 2 * i });
    // The serial `i` is the one the question just used, which ties the answer to it, so the
    // question has to be recorded first.
    record.record(
        AnswerJudged { i, item, i % 3 != 0, true, AnswerContext::SameQuiz, Monday10 + 2 * i + 1 });
}

using RecordFiles = RecordFixture;

// The child sends each index down the pipe after the calls for it have returned. A number the
// parent has read therefore stands for an answer the record had accepted, and that answer must
// still be in the file after the kill.
TEST_F(RecordFiles, EveryReturnedAnswerSurvivesSigkill)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe[0]);
        try {
            auto record = Record::open(file(), options()).record;
            for (std::int64_t i = 0; record; ++i) {
                recordAnswer(*record, "quiz", i);
                if (write(pipe[1], &i, sizeof i) != sizeof i)
                    _exit(3);
            }
        } catch (...) { }
        // _exit ends the child here. An ordinary return would carry on with the test in a second
        // process and run TearDown, which deletes the folder the parent is still using.
        _exit(2);
    }
    // While the parent held its own write end open, a child that died early would leave the read
    // below waiting forever instead of seeing the end of the pipe.
    close(pipe[1]);
    std::int64_t last = -1;
    // `last` is tested before each read, so the loop stops once index 300 has arrived. As the
    // indexes start at 0, that makes 301 answers.
    for (std::int64_t got; last < 300 && read(pipe[0], &got, sizeof got) == sizeof got;)
        last = got;
    // The instant the 300th answer's call has returned, while the child goes on.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe[0]);
    // A child that had already exited by itself is not changed by the kill, so its status shows an
    // exit and not a signal, and the test stops here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed early";
    ASSERT_EQ(last, 300);

    Record::Opened opened = Record::open(file(), options());
    ASSERT_TRUE(opened.record) << opened.message();
    EXPECT_FALSE(opened.movedAside);
    // The child may have committed more answers between its last message and the kill. Counting up
    // to the time of answer `last` leaves those out: for 300 that is Monday10 + 601, and 301 rows
    // are expected.
    const std::string upTo = std::to_string(Monday10 + 2 * last + 1);
    EXPECT_EQ(peek("SELECT count(*) FROM answers WHERE answered_at <= " + upTo), last + 1);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log WHERE reviewed_at <= " + upTo), last + 1);
    // A lost answer and a doubled one would cancel out in the plain count. Each answer has a time
    // of its own, so counting distinct times tells them apart.
    EXPECT_EQ(peek("SELECT count(DISTINCT answered_at) FROM answers WHERE answered_at <= " + upTo),
        last + 1);
}

TEST_F(RecordFiles, TwoRunningCopiesLoseNothing)
{
    constexpr int Answers = 150;
    {
        // The block closes this record before the forks. An SQLite connection must not be carried
        // across a fork, so each child opens its own.
        auto made = open();
    } // both find the schema made
    std::vector<pid_t> children;
    for (const char* quiz : { "first", "second" }) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The code turns 0 after the last answer has been recorded. No record, or an exception
            // on the way, leaves it at 2, and the parent's check of the exit status fails.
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
    // Both children use the same serials, items and times, so the quiz key is what tells their
    // rows apart. An answer tied to the other copy's question would make one count too high and
    // the other too low.
    for (const char* quiz : { "first", "second" })
        EXPECT_EQ(peek(std::string("SELECT count(*) FROM answers a JOIN questions q ON q.id ="
                                   " a.question_id WHERE q.quiz = '")
                      + quiz + "'"),
            Answers);
    // Both rated the same four cards.
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 4);
    // Each child rates 가 and 나 38 times and 다 and 라 37 times, so the four cards should hold 76,
    // 76, 74 and 74, together 300. If one copy overwrote a card from a stale read, the sum would
    // fall short even with every answer row present.
    EXPECT_EQ(peek("SELECT sum(reps) FROM cards"), 2 * Answers);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 2 * Answers);
}

struct DamageCase
{
    const char* name;
    std::function<void(const fs::path&)> damage;
    // Cases that leave this out expect Damaged. The value also decides whether the message must
    // speak of damage or must not.
    Record::Opened::Aside aside = Record::Opened::Aside::Damaged;
};

// GoogleTest finds this by argument lookup and prints the case's name, where it would otherwise
// dump the bytes of the struct.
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
    // Both files are read after the damage and before the open, because afterwards they lie under
    // other names.
    const std::string bytes = readBytes(file());
    const std::string log = readBytes(file().string() + "-wal");

    Record::Opened opened = Record::open(file(), options());
    ASSERT_TRUE(opened.record) << opened.message();
    ASSERT_TRUE(opened.movedAside);
    // The name comes from the test's clock and offset: Monday10 is 10:00:00 on 2 March 2026 in
    // Tokyo, which gives 2026-03-02-100000.
    EXPECT_EQ(*opened.movedAside, file().parent_path() / "record-2026-03-02-100000-damaged.sqlite");
    EXPECT_EQ(readBytes(*opened.movedAside), bytes) << "moved, never changed";
    if (!log.empty()) {
        EXPECT_EQ(readBytes(opened.movedAside->string() + "-wal"), log)
            << "its log goes with it, and is not replayed into the fresh record";
    }
    const std::string message = opened.message();
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find(opened.movedAside->string()), std::string::npos) << message;
    EXPECT_EQ(opened.aside, GetParam().aside);
    // Checked in both directions: a file that belongs to another program is moved too, but the
    // learner must not be told that it is broken.
    const bool saysDamaged = message.find("壊れて") != std::string::npos;
    EXPECT_EQ(saysDamaged, GetParam().aside == Record::Opened::Aside::Damaged) << message;

    // One question into the fresh record must give a count of exactly one, so nothing from the old
    // file or its log has leaked in. The version equals the number of migrations, so the new file
    // has the full schema.
    ask(*opened.record, 1, "가");
    EXPECT_EQ(peek("SELECT count(*) FROM questions"), 1);
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
}

// A record of a few hundred answers, closed, then one of its table pages
// overwritten.
void corruptPage(const fs::path& file)
{
    {
        auto record = Record::open(file, {}).record;
        ASSERT_TRUE(record);
        for (int i = 0; i < 300; ++i)
            recordAnswer(*record, "quiz", i);
    }
    // Opening with both `in` and `out` keeps the rest of the file; `out` alone would cut it to
    // nothing.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so with 4096-byte pages offset 12288 is the start of page 4.
    // The header on page 1 stays whole, and the file still looks like a database at first sight.
    out.seekp(4096 * 3);
    out << std::string(4096, '\x55');
}

// A record whose (kind, text) index has one byte changed: the row number of
// one entry, which only the full integrity check compares with its table.
void changeIndexByte(const fs::path& file)
{
    {
        auto record = Record::open(file, {}).record;
        ASSERT_TRUE(record);
        for (int i = 0; i < 4; ++i)
            recordAnswer(*record, "quiz", i);
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* root = nullptr;
    // With one answer for each of the four syllables the index is small enough to fit on its root
    // page, so the root is the page that holds the entries.
    sqlite3_prepare_v2(db,
        "SELECT rootpage FROM sqlite_schema WHERE tbl_name = 'items' AND type = 'index'", -1, &root,
        nullptr);
    ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
    const std::int64_t page = sqlite3_column_int64(root, 0);
    sqlite3_finalize(root);
    sqlite3_close(db);
    std::string bytes = readBytes(file);
    // Page p covers the bytes from (p - 1) * 4096 to p * 4096 - 1. For page 5 that is 16384 to
    // 20479, so the file needs at least 20480 bytes before its last byte can be changed.
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(page * 4096));
    // Cells fill a page from its end; the last byte is the row number of the
    // first entry written.
    bytes[static_cast<std::size_t>(page * 4096 - 1)] = '\x7F';
    writeBytes(file, bytes);
}

// The last argument makes each case's name the end of the test's name, so names must be unique and
// made of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, Damaged,
    ::testing::Values(
        DamageCase { "NotADatabase",
            [](const fs::path& file) { writeBytes(file, "これは学習の記録ではありません\n"); } },
        DamageCase { "HeaderThenGarbage",
            [](const fs::path& file) {
                // The explicit length of 16 keeps the zero byte that ends SQLite's header string.
                // Without it the string would stop at 15 characters and the header would not
                // match.
                writeBytes(file, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7F'));
            } },
        DamageCase { "CorruptPage", corruptPage },
        DamageCase { "AnotherProgramsDatabase",
            [](const fs::path& file) { execute(file, "CREATE TABLE items (name, price);"); },
            Record::Opened::Aside::NotOurs },
        DamageCase { "AnotherProgramsDatabaseWithOtherTables",
            [](const fs::path& file) {
                // user_version stays 0 here, so nothing claims that the file is a record, and
                // NotOurs is expected.
                execute(file,
                    "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                    "INSERT INTO notes VALUES (1, 'mine');");
            },
            Record::Opened::Aside::NotOurs },
        DamageCase { "IndexByteChanged", changeIndexByte },
        DamageCase { "VersionWithoutTables",
            [](const fs::path& file) {
                // Much the same foreign table as above, but now the version says a migration has
                // run while the record's tables are absent. That is expected to count as damage,
                // not as another program's file.
                execute(file, "CREATE TABLE notes (x); PRAGMA user_version = 1;");
            } },
        DamageCase { "WithAStrayLog",
            [](const fs::path& file) {
                writeBytes(file, std::string(5000, '\x01'));
                writeBytes(file.string() + "-wal", std::string(3000, '\x02'));
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFiles, AnEmptyFileBecomesARecord)
{
    // SQLite takes a file of no bytes as a new, empty database. The fixture's open() also checks
    // that nothing was moved aside for it.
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
    // Compared as a std::string in the test, since comparing the two pointers would not compare
    // the text.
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
    EXPECT_FALSE(opened.record);
    EXPECT_FALSE(opened.movedAside);
    ASSERT_TRUE(opened.error);
    const fs::path named = std::string(GetParam().named) == "folder" ? path.parent_path() : path;
    EXPECT_NE(opened.message().find(named.string()), std::string::npos) << opened.message();
    // Besides naming the place, the message must tell the learner that the program goes on without
    // recording.
    EXPECT_NE(opened.message().find("記録せずに続けます"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Places, Unwritable,
    ::testing::Values(UnwritableCase { "FolderUnderARegularFile",
                          [](const fs::path& dir) {
                              // No folder can be made beneath a regular file, whatever the user's
                              // rights, so the failure comes while the record's folder is being
                              // made.
                              writeBytes(dir / "plain", "a file, not a folder");
                              return dir / "plain" / "hanmire" / "record.sqlite";
                          },
                          "folder" },
        UnwritableCase { "RecordPathIsAFolder",
            [](const fs::path& dir) {
                // Here the folder can be used but the record's own path is a directory, which
                // SQLite cannot open as a database, so the message must name the path itself.
                fs::create_directories(dir / "hanmire" / "record.sqlite");
                return dir / "hanmire" / "record.sqlite";
            },
            "file" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFiles, ANewerProgramsFileIsLeftAlone)
{
    // The table is none of the record's, yet the high version must decide: the file is neither
    // opened nor moved aside as foreign.
    execute(file(), "CREATE TABLE later (x); PRAGMA user_version = 99;");
    const std::string bytes = readBytes(file());
    Record::Opened opened = Record::open(file(), options());
    EXPECT_FALSE(opened.record);
    EXPECT_FALSE(opened.movedAside);
    ASSERT_TRUE(opened.error);
    EXPECT_NE(opened.message().find(file().string()), std::string::npos);
    // Comparing all bytes also catches small changes, such as a switch to WAL mode, which rewrites
    // part of the header.
    EXPECT_EQ(readBytes(file()), bytes);
}

TEST_F(RecordFiles, AFirstVersionFileIsBroughtUpToDate)
{
    // Due an hour before the test's clock, so the card is in the review queue. The last review
    // lies eight days before that, matching the 8 in the card's scheduled days.
    const std::string due = std::to_string(Monday10 - MsPerHour);
    const std::string last = std::to_string(Monday10 - MsPerHour - 8 * MsPerDay);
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
              // Keys as version 1 stored them: the asking page's control name.
              "INSERT INTO questions VALUES (2, 'lesson1.TabSheet3', 1, "
            + last
            + ");"
              "INSERT INTO answers VALUES (2, 2, 1, 0, 'same-quiz', 1, 700, "
            + last
            + ");"
              "INSERT INTO questions VALUES (3, 'lesson2.ConsonantQuiz', 1, "
            + last
            + ");"
              "INSERT INTO answers VALUES (3, 3, 1, 1, 'same-quiz', 1, 800, "
            + last
            + ");"
              "INSERT INTO answers VALUES (4, NULL, 1, 1, 'no-question', 1, NULL, "
            + last
            + ");"
              "PRAGMA user_version = 1;");

    // Each entry gives a quiz's key, its title and the name version 1 stored for it. The migration
    // needs the third to find old rows: 'lesson1.TabSheet3' becomes 'lesson1.lips', while
    // 'lesson1/listening' matches no entry and is kept.
    Record::Options withPages = options();
    withPages.quizPages = { { "lesson1.lips", "唇音", "lesson1.TabSheet3" },
        { "lesson2.tense", "平音・激音・濃音の聞き分け", "lesson2.ConsonantQuiz" } };
    auto record = Record::open(file(), withPages).record;
    ASSERT_TRUE(record);
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
    // Every answer kept, each question under its quiz's key.
    EXPECT_EQ(peek("SELECT count(*) FROM answers"), 4);
    EXPECT_EQ(peek("SELECT count(*) FROM questions WHERE quiz = 'lesson1.lips' AND id = 2"), 1);
    EXPECT_EQ(peek("SELECT count(*) FROM questions WHERE quiz = 'lesson2.tense' AND id = 3"), 1);
    EXPECT_EQ(peek("SELECT count(*) FROM questions WHERE quiz = 'lesson1/listening'"), 1)
        << "a key no page had stays";
    EXPECT_EQ(peek("SELECT count(*) FROM questions WHERE quiz LIKE '%TabSheet%'"), 0);
    const fs::path csv = m_dir / "answers.csv";
    record->exportCsv(csv);
    // The export must show the new key together with the title from the options, so the question
    // moved from the old name is found again under its page.
    EXPECT_NE(readBytes(csv).find(",lesson1.lips,唇音,syllable,가,"), std::string::npos)
        << readBytes(csv);
    const std::vector<DeckCard> queue = record->reviewQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].item, syllable("가"));
    EXPECT_EQ(queue[0].memory.state, CardState::Review);
    // Four answers are in the file, but the one with no question does not count as a review, which
    // leaves three.
    const std::vector<ItemProgress> items = record->progress();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].reviews, 3) << "the first answers of its three quizzes";
    // The stored card had one repetition, so a rating that builds on it gives 2; a card started
    // afresh would give 1.
    const DeckCard rated = record->rate(queue[0].id, Rating::Good);
    EXPECT_EQ(rated.memory.reps, 2);
    EXPECT_TRUE(record->undoLastRating());
}

// Version 2 kept no strokes: the letters written before stay in the deck
// with their ratings, and show no accuracy until written again.
TEST_F(RecordFiles, ASecondVersionFileKeepsEveryAnswerAndRating)
{
    const std::string last = std::to_string(Monday10 - 2 * MsPerDay);
    const std::string due = std::to_string(Monday10 - MsPerHour);
    // The writing card has a rating but no answer, so its log row holds NULL where the listening
    // card's row holds 1. The migration must keep such a rating too.
    execute(file(),
        readBytes(std::string(PRACTICE_TEST_DATA) + "/record-v2.sql")
            + "INSERT INTO items VALUES (1, 'syllable', '가', " + last + ", " + last
            + ");"
              "INSERT INTO items VALUES (2, 'writing', 'ㄱ', "
            + last + ", " + last
            + ");"
              "INSERT INTO cards (id, item_id, side, state, due, stability, difficulty,"
              " elapsed_days, scheduled_days, reps, lapses, learning_steps, last_review)"
              " VALUES (1, 1, 'listening', 2, "
            + due + ", 2.3, 5, 0, 2, 1, 0, 0, " + last
            + "),"
              " (2, 2, 'writing', 2, "
            + due + ", 2.3, 5, 0, 2, 1, 0, 0, " + last
            + ");"
              "INSERT INTO questions VALUES (1, 'lesson1.lips', 1, "
            + last
            + ");"
              "INSERT INTO answers VALUES (1, 1, 1, 1, 'same-quiz', 1, 900, "
            + last + "), (2, 1, 1, 0, 'same-quiz', 0, 1500, " + last
            + ");"
              "INSERT INTO review_log VALUES (1, 1, 3, "
            + last + ", 1, 2, " + due + ", 2.3, 5, 0, 2, 0, " + last
            + ", 0, 0, 0, 0, 0, 0, 0, NULL, NULL),"
              " (2, 2, 3, "
            + last + ", NULL, 2, " + due + ", 2.3, 5, 0, 2, 0, " + last
            + ", 0, 0, 0, 0, 0, 0, 0, NULL, NULL);"
              "PRAGMA user_version = 2;");

    auto record = Record::open(file(), options()).record;
    ASSERT_TRUE(record);
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
    EXPECT_EQ(peek("SELECT count(*) FROM answers"), 2);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 2);
    EXPECT_EQ(peek("SELECT count(*) FROM writings"), 0);
    std::vector<ItemProgress> items = record->progress();
    ASSERT_EQ(items.size(), 2u);
    // Answer 2 is a later try at the same question, so neither number includes it: one review, and
    // that one correct.
    EXPECT_EQ(items[0].reviews, 1);
    EXPECT_EQ(items[0].correct, 1);
    EXPECT_EQ(items[1].item, (Item { ItemKind::Writing, "ㄱ" }));
    EXPECT_TRUE(items[1].retrievability);
    EXPECT_EQ(items[1].strokes, 0);
    EXPECT_EQ(record->reviewQueue().size(), 2u);

    // The card is looked up by its item. Id 2 and two repetitions show that the old card was rated
    // and no second one made.
    const DeckCard rated
        = record->rateItem({ ItemKind::Writing, "ㄱ" }, Rating::Good, WrittenStrokes { 1, 1 });
    EXPECT_EQ(rated.id, 2);
    EXPECT_EQ(rated.memory.reps, 2);
    items = record->progress();
    EXPECT_EQ(items[1].strokesRightFirstTry, 1);
    EXPECT_EQ(items[1].strokes, 1);
}

} // namespace

namespace {

// A -wal left without its database, as a crash, a sync tool or a learner
// tidying up leaves it: the database removed, or emptied.
class LoneLog : public RecordFixture, public ::testing::WithParamInterface<bool>
{
};

// A log holds work that never reached the database, so it must be kept even when there is nothing
// left to apply it to. SQLite deletes a log it finds beside an empty database, so it has to be out
// of the way before that can happen.
TEST_P(LoneLog, IsMovedAsideNeverDeleted)
{
    const bool emptied = GetParam();
    {
        auto record = open();
        ASSERT_TRUE(record);
        for (int i = 0; i < 40; ++i)
            recordAnswer(*record, "quiz", i);
    }
    // The log as a killed program leaves it: real frames, never copied in.
    const std::string log = std::string("\x37\x7f\x06\x82", 4) + std::string(20000, '\x03');
    if (emptied)
        writeBytes(file(), "");
    else
        fs::remove(file());
    // Written after the record is closed and its database removed or emptied, so nothing the
    // record does on closing can touch it.
    writeBytes(file().string() + "-wal", log);

    Record::Opened opened = Record::open(file(), options());
    ASSERT_TRUE(opened.record) << opened.message();
    ASSERT_TRUE(opened.movedAside);
    EXPECT_EQ(opened.aside, Record::Opened::Aside::LoneLog);
    // The log itself is what was moved, so the reported path ends in "-wal", unlike the Damaged
    // cases, where it is the database.
    EXPECT_EQ(
        *opened.movedAside, file().parent_path() / "record-2026-03-02-100000-damaged.sqlite-wal");
    EXPECT_EQ(readBytes(*opened.movedAside), log);
    const std::string message = opened.message();
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find(opened.movedAside->string()), std::string::npos) << message;
    ask(*opened.record, 1, "가");
    // The forty questions recorded above went with the database, so the new one stands alone.
    EXPECT_EQ(peek("SELECT count(*) FROM questions"), 1);
}

INSTANTIATE_TEST_SUITE_P(Database, LoneLog, ::testing::Bool(),
    [](const auto& info) { return info.param ? "Emptied" : "Removed"; });

TEST_F(RecordFiles, TwoCopiesStartingOnAnEmptyFolderBothRecord)
{
    constexpr int Trials = 20;
    constexpr int Answers = 10;
    for (int trial = 0; trial < Trials; ++trial) {
        // The race is over who makes the schema, and that happens once per file, so each trial
        // gets a folder that does not exist yet.
        const fs::path path = m_dir / ("trial" + std::to_string(trial)) / "record.sqlite";
        // Nothing is ever written to this pipe. Both children wait in read until its last write
        // end closes, and that lets them go at the same moment.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (const char* quiz : { "first", "second" }) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The child inherited a write end too. If it kept it, its own read would never see
                // the end of the pipe.
                close(gate[1]);
                char go;
                if (read(gate[0], &go, 1) != 0)
                    _exit(4);
                int code = 2;
                try {
                    Record::Opened opened = Record::open(path, options());
                    // The copy that comes second may meet a file the first is still setting up.
                    // Taking that for damage and moving it aside would lose the first copy's
                    // answers, so it counts as a failure.
                    if (opened.record && !opened.movedAside) {
                        for (int i = 0; i < Answers; ++i)
                            recordAnswer(*opened.record, quiz, i);
                        code = 0;
                    }
                } catch (...) { }
                _exit(code);
            }
            children.push_back(child);
        }
        close(gate[0]);
        close(gate[1]); // both start now
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
        }
        EXPECT_EQ(peek("SELECT count(*) FROM answers", path), 2 * Answers) << "trial " << trial;
    }
}

TEST_F(RecordFiles, TheLogStaysSmallAndTheDatabaseGrows)
{
    constexpr int Answers = 3000;
    auto record = open();
    ASSERT_TRUE(record);
    const fs::path log = file().string() + "-wal";
    std::uintmax_t largest = 0;
    for (int i = 0; i < Answers; ++i) {
        recordAnswer(*record, "quiz", i);
        // Measured after each answer, because the size at the end would not show a log that had
        // grown large earlier.
        largest = std::max(largest, fs::file_size(log));
    }
    // Twice the 500 pages at which a copy starts, and the last commit.
    EXPECT_LT(largest, 5u << 20) << "the log reached " << largest << " bytes";
    // Read with the record still open, as a power cut would find the file.
    EXPECT_GT(fs::file_size(file()), 200u << 10);
    EXPECT_EQ(peek("SELECT count(*) FROM answers"), Answers);
}

TEST_F(RecordFiles, AFullDiskSaysSoInJapanese)
{
    {
        auto made = open();
    }
    // A child whose files may not grow past 64 KB, as on a full disk: it
    // records until the record refuses, and sends the message back.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe[0]);
        // By default this signal kills a process that writes past its limit. Once it is ignored,
        // the write fails with an error that the record can report.
        std::signal(SIGXFSZ, SIG_IGN);
        std::string message = "no record";
        if (auto record = Record::open(file(), options()).record) {
            // Set after the open, so that opening is not what fails. The limit is 65,536 bytes for
            // each file and does not apply to the pipe.
            const rlimit limit { 64 << 10, 64 << 10 };
            setrlimit(RLIMIT_FSIZE, &limit);
            message = "recorded everything";
            try {
                // The bound keeps the child from running on forever. If it is reached, "recorded
                // everything" is sent back and the parent's checks fail.
                for (std::int64_t i = 0; i < 100000; ++i)
                    recordAnswer(*record, "quiz", i);
            } catch (const RecordError& error) {
                message = error.what();
            }
        }
        const bool sent = write(pipe[1], message.data(), message.size())
            == static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 2);
    }
    close(pipe[1]);
    std::string message;
    char buffer[512];
    // The message may come in pieces, so the loop reads until the child's end closes and read
    // gives 0.
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    // rfind from position 0 can match only at the very start, so the Japanese sentence must come
    // first.
    EXPECT_EQ(message.rfind("ディスクがいっぱいです。", 0), 0u) << message;
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    // SQLite's own words on a line of their own.
    const auto second = message.find("\n（");
    EXPECT_NE(second, std::string::npos) << message;
    // The message must be longer than everything up to and including an empty pair of brackets, so
    // there must be some text between them.
    EXPECT_GT(message.size(), second + std::string("\n（）").size()) << message;
    EXPECT_EQ(message.substr(message.size() - std::string("）").size()), "）") << message;
}

} // namespace

namespace {

// Damage that comes while the record is open: what reads it says the record
// is damaged, and the next open moves it aside.
TEST_F(RecordFiles, DamageFoundInUseIsReportedAndMovedAsideAtTheNextOpen)
{
    {
        auto made = open();
        ASSERT_TRUE(made);
        for (int i = 0; i < 300; ++i)
            recordAnswer(*made, "quiz", i);
    }
    // Opened while the file is still whole, so the checks made on opening find nothing and the
    // damage has to be noticed in use.
    auto record = open();
    ASSERT_TRUE(record);
    {
        std::fstream out(file(), std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(4096 * 3);
        out << std::string(4096, '\x55');
    }
    // Another copy's commit makes the record read the file again.
    execute(file(), "INSERT INTO settings VALUES ('touched', 1)");
    try {
        // The indexes go on from 300, so serials and times do not repeat. The damage may show in
        // any of these writes; if not, progress() has to read far enough to meet it.
        for (int i = 300; i < 600; ++i)
            recordAnswer(*record, "quiz", i);
        record->progress();
        // FAIL returns from the test and throws nothing, so the handler below does not run for it.
        FAIL() << "the damage went unseen";
    } catch (const RecordDamaged& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("壊れています"), std::string::npos) << message;
        EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    }
    // The record must let go of the file before the next open, which has to move it.
    record.reset();
    Record::Opened reopened = Record::open(file(), options());
    ASSERT_TRUE(reopened.record) << reopened.message();
    EXPECT_TRUE(reopened.movedAside);
}

} // namespace
