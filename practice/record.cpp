// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "practice/record.h"

#include "practice/schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <pwd.h>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace practice {
namespace {

namespace fs = std::filesystem;

// Keeps the learning record in an SQLite file. Record::open checks and migrates the file, moves a
// damaged one aside, and only then builds a Record. Recording, rating, undo and reset each run in
// an immediate Transaction that rolls back unless committed, while queries of several statements
// share a Snapshot. Quiz answers and direct ratings meet in rateInTransaction, which stores the
// scheduler's result and logs the state before it, so that undoLastRating can put it back. A
// second connection on a thread of its own copies the write-ahead log into the database file.
constexpr std::int64_t MsPerHour = 60 * MsPerMinute;
// Anki's day starts at 4:00, so that a late session counts for its evening.
constexpr std::int64_t DayRollover = 4 * MsPerHour;
// Anki's learn-ahead limit: a learning card due this soon is shown now.
constexpr std::int64_t LearnAhead = 20 * MsPerMinute;
constexpr int DefaultNewPerDay = 20;
constexpr const char* ReviewQuiz = "review";

// Ties an enum value to the text kept in the database. Changing a text cuts the rows already
// stored off from their value, since valueOf no longer finds it.
template <typename Enum> struct Name
{
    Enum value;
    const char* text;
};

constexpr Name<ItemKind> ItemKinds[] { { ItemKind::Letter, "letter" },
    { ItemKind::Syllable, "syllable" }, { ItemKind::Word, "word" },
    { ItemKind::Writing, "writing" } };
constexpr Name<AnswerContext> Contexts[] { { AnswerContext::SameQuiz, "same-quiz" },
    { AnswerContext::OtherPage, "other-page" }, { AnswerContext::NoQuestion, "no-question" } };
constexpr Name<ExposureKind> ExposureKinds[] { { ExposureKind::CardDrawn, "card-drawn" },
    { ExposureKind::MeaningOpened, "meaning-opened" }, { ExposureKind::WordPlayed, "word-played" },
    { ExposureKind::ChartRowPlayed, "chart-row-played" },
    { ExposureKind::ChartCellPlayed, "chart-cell-played" },
    { ExposureKind::SimilarRowPlayed, "similar-row-played" },
    { ExposureKind::DemonstrationWatched, "demonstration-watched" } };
constexpr Name<CardSide> Sides[] { { CardSide::Listening, "listening" },
    { CardSide::Reading, "reading" }, { CardSide::Writing, "writing" } };

// A value missing from the table gets the first entry's text, so a new enumerator needs its row in
// the table or it is stored under another one's name.
template <typename Enum, std::size_t N> const char* nameOf(const Name<Enum> (&names)[N], Enum value)
{
    for (const auto& name : names)
        if (name.value == value)
            return name.text;
    return names[0].text;
}

// Text that matches no entry reads as the first one: an unknown side in the file becomes
// Listening.
template <typename Enum, std::size_t N>
Enum valueOf(const Name<Enum> (&names)[N], std::string_view text)
{
    for (const auto& name : names)
        if (text == name.text)
            return name.value;
    return names[0].value;
}

// Letters and syllables are practised by ear, words by reading.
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
    return CardSide::Listening;
}

std::int64_t systemNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Asks for the offset at the given instant, not at the present one, so times on either side of a
// clock change each get their own.
std::int64_t systemUtcOffset(std::int64_t utcMs)
{
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(utcMs, 1000));
    std::tm local {};
    localtime_r(&seconds, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

// 2026-01-05T23:30:00.000+09:00
std::string isoTime(std::int64_t utcMs, std::int64_t offsetMs)
{
    // Shifts the time by the offset and then formats it as if it were UTC, so gmtime_r yields
    // local fields. Rounding down keeps the milliseconds at 0 to 999 before 1970 too: -1 ms gives
    // second -1 and 999 ms.
    const std::int64_t local = utcMs + offsetMs;
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(local, 1000));
    std::tm tm {};
    gmtime_r(&seconds, &tm);
    const auto offsetMinutes = offsetMs / MsPerMinute;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d",
        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
        static_cast<int>(local - floorDiv(local, 1000) * 1000), offsetMinutes < 0 ? '-' : '+',
        static_cast<int>(std::abs(offsetMinutes) / 60),
        static_cast<int>(std::abs(offsetMinutes) % 60));
    return text;
}

// A free name beside `file` carrying the local date and time:
// record-2026-01-05-233000.sqlite, record-2026-01-05-233000-damaged.sqlite,
// with -2, -3 ... added while taken.
fs::path datedName(
    const fs::path& file, std::int64_t utcMs, std::int64_t offsetMs, const std::string& suffix)
{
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
        // A log left beside a missing database also counts as taken, or it would end up next to a
        // file it does not belong to.
        if (!fs::exists(candidate, error) && !fs::exists(candidate.string() + "-wal", error))
            return candidate;
    }
}

// RFC 4180: a field with a comma, quote or line break is quoted, quotes doubled.
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // The quote is written once here and once below, so a"b comes out as "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string folderMessage(const fs::path& folder)
{
    return "学習の記録を保存するフォルダー " + folder.string()
        + " に書き込めません。記録せずに続けます";
}

std::string fileMessage(const fs::path& file)
{
    return "学習の記録 " + file.string() + " に書き込めません。記録せずに続けます";
}

} // namespace

// A prepared statement of the record, kept for the record's life and reset
// when this handle ends. Steps throw RecordError.
class Record::Statement
{
public:
    Statement(const Record& record, const char* sql)
        : m_record(record)
    {
        // The first use of a query makes a null entry, which the prepare fills through the
        // reference. A failed prepare leaves it null, so the next use tries again.
        sqlite3_stmt*& cached = record.m_statements[sql];
        if (!cached
            && sqlite3_prepare_v3(record.m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr)
                != SQLITE_OK)
            record.fail();
        m_statement = cached;
        // The same query while an outer one is still reading its rows gets a
        // statement of its own, or it would reset the outer one.
        if (sqlite3_stmt_busy(cached)) {
            if (sqlite3_prepare_v2(record.m_db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
                record.fail();
            m_own = true;
        }
    }
    ~Statement()
    {
        // A statement of its own has no place in the cache, so nothing else would free it.
        if (m_own) {
            sqlite3_finalize(m_statement);
            return;
        }
        // The cached statement stays prepared for the next use. The reset ends its read, which
        // could otherwise hold a read transaction open, and clearing the bindings keeps old values
        // out of the next use.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Each bind fills the next parameter, so the calls must follow the order of the question
    // marks. The count never goes back, so one handle takes one set of values; a second run needs
    // a new handle.
    Statement& bind(std::int64_t value)
    {
        return check(sqlite3_bind_int64(m_statement, ++m_bound, value));
    }
    // Without the int and bool overloads such a call would be ambiguous, because both convert
    // equally well to a 64-bit integer and to double.
    Statement& bind(int value) { return bind(static_cast<std::int64_t>(value)); }
    Statement& bind(bool value) { return bind(static_cast<std::int64_t>(value)); }
    Statement& bind(double value)
    {
        return check(sqlite3_bind_double(m_statement, ++m_bound, value));
    }
    Statement& bind(std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, because callers pass temporaries
        // that are gone before the statement runs. The length is passed because a string_view need
        // not end in a null character.
        return check(sqlite3_bind_text(
            m_statement, ++m_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    // Without this overload a string literal would choose bind(bool), since a pointer converts to
    // bool by a built-in conversion, which is preferred to building a string_view.
    Statement& bind(const char* text) { return bind(std::string_view(text)); }
    template <typename T> Statement& bind(const std::optional<T>& value)
    {
        if (value)
            return bind(*value);
        // The null takes up a parameter as well, so the binds after it keep their places.
        return check(sqlite3_bind_null(m_statement, ++m_bound));
    }

    // True while there is a row to read.
    bool step()
    {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            m_record.fail();
        return false;
    }
    void run()
    {
        while (step()) { }
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    double real(int column) const { return sqlite3_column_double(m_statement, column); }
    bool isNull(int column) const
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    std::string text(int column) const
    {
        // The text is fetched before its length, because fetching may convert the value and change
        // its size. NULL comes back as an empty string, which exportCsv relies on for answers
        // without a question.
        const auto* bytes = sqlite3_column_text(m_statement, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                   static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }
    std::optional<std::int64_t> optionalInteger(int column) const
    {
        return isNull(column) ? std::nullopt : std::optional(integer(column));
    }
    std::optional<double> optionalReal(int column) const
    {
        return isNull(column) ? std::nullopt : std::optional(real(column));
    }

private:
    Statement& check(int result)
    {
        if (result != SQLITE_OK)
            m_record.fail();
        return *this;
    }

    const Record& m_record;
    sqlite3_stmt* m_statement;
    bool m_own = false;
    int m_bound = 0;
};

// BEGIN IMMEDIATE takes the write lock at once: a deferred transaction that
// reads first and then writes fails outright when another copy wrote in
// between, where the busy timeout cannot help.
class Record::Transaction
{
public:
    explicit Transaction(Record& record)
        : m_record(record)
    {
        // If this throws, the object was never built and its destructor does not run, so no
        // ROLLBACK is sent for a transaction that did not begin.
        Statement(record, "BEGIN IMMEDIATE").run();
    }
    // Undoes the work when an exception or an early return leaves the scope. It calls SQLite
    // directly and ignores the result, because a Statement could throw, which a destructor must
    // not do.
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_record.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        Statement(m_record, "COMMIT").run();
        // Set only after COMMIT has succeeded. When COMMIT throws, the destructor still rolls
        // back.
        m_done = true;
    }

private:
    Record& m_record;
    bool m_done = false;
};

// One read snapshot for a query of several statements, each of which would
// otherwise begin and end a read transaction of its own.
class Record::Snapshot
{
public:
    // A plain BEGIN takes no lock; the snapshot is fixed by the first read after it. SQLite does
    // not nest BEGIN, so this must not be made inside a Transaction or another Snapshot. Helpers
    // called under one, such as freshLeftToday and dueBetween, therefore open none themselves.
    explicit Snapshot(const Record& record)
        : m_record(record)
    {
        if (sqlite3_exec(record.m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            record.fail();
    }
    ~Snapshot() { sqlite3_exec(m_record.m_db, "COMMIT", nullptr, nullptr, nullptr); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    const Record& m_record;
};

namespace {

// What opening found.
enum class Health { Ready, Damaged, Unwritable, TooNew };

// Owns the handle until release passes it on to the Record. Each other way out of Record::open
// closes it.
struct Connection
{
    sqlite3* db = nullptr;
    // Needed after a failed open too, since sqlite3_open_v2 usually hands out a handle even then.
    // A null handle is a harmless no-op.
    ~Connection() { sqlite3_close_v2(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

bool damagedCode(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Whatever is not plain corruption counts as Unwritable, a file locked by another program
// included, so only a file reported as corrupt or as no database is moved aside for its error
// code.
Health healthOf(int code)
{
    return damagedCode(code) ? Health::Damaged : Health::Unwritable;
}

int execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The single text a pragma answers, or the error code.
int pragmaText(sqlite3* db, const char* sql, std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const auto* bytes = sqlite3_column_text(statement, 0);
            // Copied here because finalizing the statement frees the text.
            text = bytes ? reinterpret_cast<const char*>(bytes) : "";
            result = SQLITE_OK;
        } else if (result == SQLITE_DONE) {
            text.clear();
            result = SQLITE_OK;
        }
    }
    // After a failure the first error code is the one worth returning, so the result of finalize
    // counts only when all went well before it.
    if (result == SQLITE_OK)
        result = sqlite3_finalize(statement);
    else
        sqlite3_finalize(statement);
    return result;
}

// Write-ahead logging, synchronous NORMAL: a commit reaches the log with
// write() and survives the program's death; only a power cut may lose the
// latest ones.
int useWal(sqlite3* db)
{
    std::string mode;
    int result = pragmaText(db, "PRAGMA journal_mode=WAL", mode);
    // SQLite reports no error when it cannot change the journal mode; it answers with the mode
    // still in force. Any answer but wal is therefore turned into an error here.
    if (result == SQLITE_OK && mode != "wal")
        result = SQLITE_CANTOPEN;
    if (result == SQLITE_OK)
        result = execute(db, "PRAGMA synchronous=NORMAL");
    return result;
}

// "table column type" for every column of every table, in order.
std::vector<std::string> tableShape(sqlite3* db)
{
    // An error leaves the list short or empty rather than being reported; such a list then fails
    // the comparison in hasCurrentTables.
    std::vector<std::string> shape;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
            "SELECT m.name || ' ' || p.name || ' ' || p.type FROM sqlite_schema m"
            " JOIN pragma_table_info(m.name) p WHERE m.type = 'table' ORDER BY m.name, p.cid",
            -1, &statement, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            shape.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return shape;
}

// True when the record's tables in `db` are as the steps make them (other
// tables may stand beside them).
bool hasCurrentTables(sqlite3* db)
{
    // Made once per process by running the migrations in an in-memory database, so the expected
    // shape follows the steps and needs no second list to keep up with them.
    static const std::vector<std::string> current = [] {
        sqlite3* memory = nullptr;
        sqlite3_open(":memory:", &memory);
        for (const char* step : schemaMigrations())
            execute(memory, step);
        std::vector<std::string> made = tableShape(memory);
        sqlite3_close(memory);
        return made;
    }();
    const auto tableOf
        = [](const std::string& column) { return column.substr(0, column.find(' ')); };
    std::vector<std::string> ours;
    // Keeps the columns of tables whose names the steps also use, and drops other tables. An
    // extra, missing, reordered or retyped column in one of ours still makes the lists differ.
    for (const std::string& column : tableShape(db))
        if (std::any_of(current.begin(), current.end(),
                [&](const std::string& c) { return tableOf(c) == tableOf(column); }))
            ours.push_back(column);
    return ours == current;
}

// Opens and checks the file, then brings its schema to the current version.
Health openChecked(const fs::path& file, int busyTimeoutMs, Connection& connection)
{
    // NOMUTEX leaves out SQLite's own locking of the connection, so only one thread at a time may
    // use it. The Checkpointer opens a connection of its own for that reason.
    int result = sqlite3_open_v2(file.c_str(), &connection.db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK)
        return healthOf(result);
    sqlite3_extended_result_codes(connection.db, 1);
    sqlite3_busy_timeout(connection.db, busyTimeoutMs);
    // A write-protected file opens read-only without complaint.
    if (sqlite3_db_readonly(connection.db, "main") == 1)
        return Health::Unwritable;
    std::string answer;
    // Opening hardly reads the file, so one that is no database at all is usually found out here,
    // as an error code and not as an answer.
    result = pragmaText(connection.db, "PRAGMA quick_check(1)", answer);
    if (result != SQLITE_OK)
        return healthOf(result);
    if (answer != "ok")
        return Health::Damaged;

    // Until the schema is known to be ours (or made), nothing changes the
    // file for good: a newer program's file, or one to be moved aside, stays
    // byte for byte as it was. So the switch to WAL comes last, except in an
    // empty file, where it spares the schema's making the fsyncs of a
    // rollback journal.
    if ((result = pragmaText(connection.db, "PRAGMA page_count", answer)) != SQLITE_OK)
        return healthOf(result);
    // A file just created by the open above has no pages yet.
    const bool empty = answer == "0";
    if (empty && (result = useWal(connection.db)) != SQLITE_OK)
        return healthOf(result);
    if ((result = execute(connection.db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return healthOf(result);
    // Read inside the write lock: another copy may have just migrated.
    result = pragmaText(connection.db, "PRAGMA user_version", answer);
    const int version = std::atoi(answer.c_str());
    const auto& steps = schemaMigrations();
    Health health = Health::Ready;
    if (result != SQLITE_OK)
        health = healthOf(result);
    else if (version > static_cast<int>(steps.size()))
        health = Health::TooNew;
    // user_version is the number of steps already applied: with three steps and version 1,
    // steps[1] and steps[2] run. A negative number starts from the first step, and the loop ends
    // at the first step that fails.
    for (std::size_t step = static_cast<std::size_t>(std::max(version, 0));
         health == Health::Ready && step < steps.size(); ++step) {
        // A table of that name already there (SQLITE_ERROR): another program's database.
        if ((result = execute(connection.db, steps[step])) != SQLITE_OK)
            health = (result & 0xFF) == SQLITE_ERROR ? Health::Damaged : healthOf(result);
    }
    // Tables unlike the ones the steps make: not a record of ours, or one
    // whose version number lies.
    if (health == Health::Ready && !hasCurrentTables(connection.db))
        health = Health::Damaged;
    // The version lives in the database file and is written under the same transaction as the
    // steps, so both are kept or both are rolled back.
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(steps.size());
    if (health == Health::Ready
        && ((result = execute(connection.db, setVersion.c_str())) != SQLITE_OK
            || (result = execute(connection.db, "COMMIT")) != SQLITE_OK))
        health = healthOf(result);
    if (health != Health::Ready) {
        execute(connection.db, "ROLLBACK");
        return health;
    }

    // Comes after the COMMIT because the journal mode cannot change inside a transaction, and
    // foreign_keys, set below, has no effect inside one.
    if (!empty && (result = useWal(connection.db)) != SQLITE_OK)
        return healthOf(result);
    // An 8 MB page cache holds a record of years of daily study whole.
    if ((result = execute(connection.db, "PRAGMA foreign_keys=ON")) != SQLITE_OK
        || (result = execute(connection.db, "PRAGMA cache_size=-8192")) != SQLITE_OK)
        return healthOf(result);
    return Health::Ready;
}

// Renames the damaged file and its log and index files; the log goes with
// it so that a fresh record at the old name does not replay it.
bool moveAside(const fs::path& file, const fs::path& target)
{
    std::error_code error;
    fs::rename(file, target, error);
    if (error)
        return false;
    // SQLite finds these files by the database's name plus the suffix, so they take the target's
    // full name with the same endings.
    for (const char* companion : { "-wal", "-shm", "-journal" }) {
        const fs::path from = file.string() + companion;
        if (fs::exists(from, error))
            fs::rename(from, target.string() + companion, error);
    }
    return true;
}

} // namespace

std::string Record::Opened::message() const
{
    // An error wins over the news of a moved file. The result is empty when opening went through
    // with nothing to tell.
    if (error)
        return error->what();
    if (movedAside && record)
        return "学習の記録 " + record->file().string() + " が壊れていたため、"
            + movedAside->string() + " に移して新しい記録を始めました";
    return {};
}

Record::Opened Record::open(const fs::path& file)
{
    return open(file, Options {});
}

Record::Opened Record::open(const fs::path& file, Options options)
{
    if (!options.clock)
        options.clock = systemNow;
    if (!options.utcOffset)
        options.utcOffset = systemUtcOffset;
    Opened opened;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        opened.error = RecordError(folderMessage(folder));
        return opened;
    }

    // The second round exists for one case: the first found a damaged file and moved it away, so a
    // fresh one can be made. If that is damaged too, opening gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Connection connection;
        switch (openChecked(file, options.busyTimeoutMs, connection)) {
        case Health::Ready:
            // The options are moved from here, which is sound inside the loop only because the
            // function returns straight after.
            opened.record.reset(new Record(file, connection.release(), std::move(options)));
            return opened;
        case Health::TooNew:
            opened.error = RecordError("学習の記録 " + file.string()
                + " はこれより新しい Hanmire で作られたため使えません。記録せずに続けます");
            return opened;
        case Health::Unwritable:
            // When the folder can be written to, the trouble lies with the file itself, and the
            // message names the file instead of the folder.
            opened.error = RecordError(
                access(folder.c_str(), W_OK) == 0 ? fileMessage(file) : folderMessage(folder));
            return opened;
        case Health::Damaged:
            break;
        }
        // Closing must neither fold a stray log into the damaged file nor
        // delete it: both are moved aside as they are.
        int keep = 1;
        sqlite3_file_control(connection.db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Closed before the renames below, so that SQLite no longer has the files open under their
        // old names. Taking the handle out of `connection` keeps it from being closed twice.
        sqlite3_close_v2(connection.release());
        const std::int64_t now = options.clock();
        const fs::path target = datedName(file, now, options.utcOffset(now), "-damaged");
        // A file found damaged on the second round stays where it is, and opening ends with an
        // error.
        if (attempt > 0 || !moveAside(file, target)) {
            opened.movedAside.reset();
            opened.error = RecordError(fileMessage(file));
            return opened;
        }
        opened.movedAside = target;
    }
    return opened;
}

// Copies the write-ahead log into the database file on its own thread and
// connection, so that the fsync a checkpoint needs never falls inside a
// recording call (SQLite would otherwise run it in the commit that lets the
// log reach 1000 pages, one answer in a hundred or so).
class Record::Checkpointer
{
public:
    static constexpr int Pages = 1000;

    // Null when the second connection cannot be had: SQLite's own automatic
    // checkpoints then stay on.
    static std::unique_ptr<Checkpointer> start(sqlite3* recording, const fs::path& file)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            // The handle may exist although opening failed, and then it still has to be closed.
            sqlite3_close_v2(db);
            return nullptr;
        }
        std::unique_ptr<Checkpointer> checkpointer(new Checkpointer(db));
        // Replaces the automatic checkpoint, which is a log hook too.
        sqlite3_wal_hook(
            recording,
            [](void* self, sqlite3*, const char*, int pages) {
                // Runs on the recording thread at the end of a commit, so it does no more than
                // raise a flag. While the log stays at 1000 pages or more, each further commit
                // asks again.
                if (pages >= Pages)
                    static_cast<Checkpointer*>(self)->request();
                // An error returned here would come back as the result of the statement that
                // committed.
                return SQLITE_OK;
            },
            checkpointer.get());
        return checkpointer;
    }

    // The thread is joined before its connection is closed, because a checkpoint may still be
    // running on it. Stopping wins over a waiting request, so a checkpoint asked for just before
    // may not run.
    ~Checkpointer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
        sqlite3_close_v2(m_db);
    }

private:
    explicit Checkpointer(sqlite3* db)
        : m_db(db)
        , m_thread([this] { run(); })
    { }

    void request()
    {
        {
            // Setting the flag under the mutex keeps the wake-up from slipping in between the
            // thread's test of the flag and its going to sleep.
            std::lock_guard lock(m_mutex);
            m_wanted = true;
        }
        m_wake.notify_one();
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // The condition is tested before sleeping as well, so a request made during the last
            // checkpoint is taken up at once, and a chance wake-up does nothing.
            m_wake.wait(lock, [this] { return m_wanted || m_stopping; });
            if (m_stopping)
                return;
            // Cleared before the checkpoint and not after it, or a request arriving meanwhile
            // would be wiped out.
            m_wanted = false;
            // The mutex is let go for the slow part; otherwise request() would make a commit wait
            // for the disk, which is what this thread is there to avoid.
            lock.unlock();
            // Passive: copies what no reader still needs, waits for nobody.
            sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    sqlite3* m_db;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_stopping = false;
    // Declared last so that the mutex, the condition and the flags exist before the thread starts
    // to use them. Moving it up would break that.
    std::thread m_thread;
};

Record::Record(fs::path file, sqlite3* db, Options options)
    : m_file(std::move(file))
    , m_db(db)
    , m_options(std::move(options))
    , m_scheduler(m_options.scheduler)
{
    // learning_day(ms) for the statistics' GROUP BY, in the learner's zone.
    sqlite3_create_function_v2(
        m_db, "learning_day", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this,
        [](sqlite3_context* context, int, sqlite3_value** values) {
            // The function is registered as deterministic, so the time zone source must give the
            // same offset whenever it is asked about the same time.
            const auto* self = static_cast<const Record*>(sqlite3_user_data(context));
            sqlite3_result_int64(context, self->learningDay(sqlite3_value_int64(values[0])));
        },
        nullptr, nullptr, nullptr);
    m_checkpointer = Checkpointer::start(m_db, m_file);
}

Record::~Record()
{
    // Stopped first: the hook points at it.
    sqlite3_wal_hook(m_db, nullptr, nullptr);
    m_checkpointer.reset();
    // Statements are finalized before the connection is closed; with any left, sqlite3_close_v2
    // would keep the connection alive behind the scenes.
    for (auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

void Record::fail() const
{
    // sqlite3_errmsg describes the latest call on the connection, so fail must be called directly
    // after the one that went wrong.
    throw RecordError(
        "学習の記録 " + m_file.string() + " を読み書きできません（" + sqlite3_errmsg(m_db) + "）");
}

std::int64_t Record::now() const
{
    return m_options.clock();
}

// Numbers the learner's days, counted from the epoch in local time, with the change at 4:00. At
// 03:00 on 6 January the subtraction gives 23:00 on the 5th, so the session belongs to the 5th.
std::int64_t Record::learningDay(std::int64_t time) const
{
    return floorDiv(time + m_options.utcOffset(time) - DayRollover, MsPerDay);
}

// The UTC time at which the learning day of `time` began. At 02:00 on the 6th in a zone of +9
// hours it is 04:00 on the 5th, which is 19:00 UTC on the 4th. The offset used is the one at
// `time`, which matters on a day when the clocks change.
std::int64_t Record::dayStart(std::int64_t time) const
{
    return learningDay(time) * MsPerDay + DayRollover - m_options.utcOffset(time);
}

std::function<double()> Record::defaultFuzz()
{
    // Held by a shared pointer, so copies of the returned function go on drawing from one sequence
    // and do not each repeat the same numbers.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device {}());
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// The item's row, made on first mention. shownAt puts it in the deck (with
// its card) if it is not there yet.
std::int64_t Record::itemId(
    const Item& item, std::int64_t time, std::optional<std::int64_t> shownAt)
{
    // Looked up first: nearly every mention is of an item already there.
    // (An upsert with RETURNING would build a temporary table each time.)
    std::optional<std::int64_t> id;
    bool inDeck = false;
    {
        // The inner block ends this read, and resets the statement, before the row is changed
        // below.
        Statement select(
            *this, "SELECT id, first_shown IS NOT NULL FROM items WHERE kind = ? AND text = ?");
        if (select.bind(nameOf(ItemKinds, item.kind)).bind(item.text).step()) {
            id = select.integer(0);
            inDeck = select.integer(1) != 0;
        }
    }
    if (!id) {
        Statement insert(
            *this, "INSERT INTO items (kind, text, first_shown, last_seen) VALUES (?, ?, ?, ?)");
        insert.bind(nameOf(ItemKinds, item.kind)).bind(item.text).bind(shownAt).bind(time).run();
        // Must be read before any other insert on this connection, the card's below included.
        id = sqlite3_last_insert_rowid(m_db);
    } else {
        // first_shown is filled once and then kept, while last_seen only moves forward: an event
        // that carries an older time does not turn it back.
        Statement update(*this,
            "UPDATE items SET first_shown = coalesce(first_shown, ?),"
            " last_seen = max(coalesce(last_seen, ?), ?) WHERE id = ?");
        update.bind(shownAt).bind(time).bind(time).bind(*id).run();
    }
    // An item named without being shown, such as a wrong choice, gets a row but no card. It enters
    // the deck when a later call brings a shownAt, and its card is due from that moment.
    if (shownAt && !inDeck) {
        Statement card(*this,
            "INSERT INTO cards (item_id, side, due, fuzz) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (item_id, side) DO NOTHING");
        // The draw for the next rating is made in advance and stored with the card, so that
        // preview and the rating itself use the same number. Without a fuzz source it stays null
        // and intervals are not spread.
        std::optional<double> fuzz;
        if (m_options.fuzz)
            fuzz = m_options.fuzz();
        card.bind(*id).bind(nameOf(Sides, sideOf(item.kind))).bind(*shownAt).bind(fuzz).run();
    }
    return *id;
}

void Record::record(const QuestionAsked& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*this);
    const std::int64_t item = itemId(event.item, time, time);
    Statement insert(*this, "INSERT INTO questions (quiz, item_id, asked_at) VALUES (?, ?, ?)");
    insert.bind(event.quizKey).bind(item).bind(time).run();
    const std::int64_t question = sqlite3_last_insert_rowid(m_db);
    transaction.commit();
    // Remembered only after the commit, so a serial never leads to a question that was rolled
    // back.
    m_questions[event.serial] = question;
}

// Expects the caller's Transaction to be open, since it may add an item as well as the answer. The
// chosen item is passed without a shownAt, so choosing it does not put it in the deck.
std::int64_t Record::insertAnswer(std::optional<std::int64_t> questionId, const Item& chosen,
    bool correct, bool first, AnswerContext context, std::optional<std::int64_t> answerMs,
    std::int64_t time)
{
    const std::int64_t chosenId = itemId(chosen, time, std::nullopt);
    Statement insert(*this,
        "INSERT INTO answers (question_id, item_id, correct, context, first, answer_ms, "
        "answered_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(questionId)
        .bind(chosenId)
        .bind(correct)
        .bind(nameOf(Contexts, context))
        .bind(first)
        .bind(answerMs)
        .bind(time)
        .run();
    return sqlite3_last_insert_rowid(m_db);
}

void Record::record(const AnswerJudged& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*this);
    // The question's row as this transaction sees it: a reset in another
    // running copy may have removed it.
    std::optional<std::int64_t> question, asked, askedAt;
    // An answer whose question is unknown or gone is still stored, with null for both its question
    // and its answer time, and it rates no card.
    if (event.questionSerial) {
        if (auto known = m_questions.find(*event.questionSerial); known != m_questions.end()) {
            Statement select(*this, "SELECT item_id, asked_at FROM questions WHERE id = ?");
            if (select.bind(known->second).step()) {
                question = known->second;
                asked = select.integer(0);
                askedAt = select.integer(1);
            }
        }
    }
    // If the clock was set back between question and answer the difference is negative, and 0 is
    // stored instead.
    const std::optional<std::int64_t> answerMs
        = askedAt ? std::optional(std::max<std::int64_t>(0, time - *askedAt)) : std::nullopt;
    const std::int64_t answer = insertAnswer(
        question, event.chosen, event.correct, event.firstAnswer, event.context, answerMs, time);
    // The card rated is that of the item asked, not of the one chosen. Second tries and answers
    // from another page are stored as answers but leave the schedule alone.
    if (question && event.firstAnswer && event.context == AnswerContext::SameQuiz) {
        Statement card(*this, "SELECT min(id) FROM cards WHERE item_id = ?");
        // min(id) gives one row even when the item has no card; its value is then null, hence the
        // second test.
        if (card.bind(*asked).step() && !card.isNull(0)) {
            const std::int64_t cardId = card.integer(0);
            rateInTransaction(
                readCard(cardId), event.correct ? Rating::Good : Rating::Again, time, answer);
        }
    }
    transaction.commit();
}

void Record::record(const Exposed& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*this);
    // Passing the time as shownAt means that an exposure alone puts the item in the deck, with a
    // new card.
    const std::int64_t item = itemId(event.item, time, time);
    Statement insert(*this, "INSERT INTO exposures (kind, item_id, at) VALUES (?, ?, ?)");
    insert.bind(nameOf(ExposureKinds, event.kind)).bind(item).bind(time).run();
    transaction.commit();
}

int Record::newPerDay() const
{
    Statement select(*this, "SELECT value FROM settings WHERE key = 'new_per_day'");
    return select.step() ? static_cast<int>(select.integer(0)) : DefaultNewPerDay;
}

void Record::setNewPerDay(int count)
{
    Statement upsert(*this,
        "INSERT INTO settings (key, value) VALUES ('new_per_day', ?)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    // Below 0 is stored as 0, which means no new cards. Being a single statement, it needs no
    // Transaction and commits by itself.
    upsert.bind(std::max(0, count)).run();
}

// cardFrom reads these columns by position, 0 to 13, and readCard takes the fuzz from 14. progress
// adds the item's id behind them as column 15. A column put in or moved here means changing those
// numbers too. The query must name its tables c and i.
#define CARD_COLUMNS                                                                               \
    "c.id, i.kind, i.text, c.side, c.state, c.due, c.stability, c.difficulty, c.elapsed_days,"     \
    " c.scheduled_days, c.reps, c.lapses, c.learning_steps, c.last_review, c.fuzz"

namespace {

// A card as read from the file, brought into the ranges the scheduler is
// made for: the file may have been written by anything.
Card saneCard(Card card)
{
    // These limits keep later sums far from overflow: the latest time plus a million days of
    // milliseconds is under 2 * 10^14.
    static constexpr std::int64_t LatestTime = 100'000'000'000'000; // the year 5138
    static constexpr int Most = 1'000'000;
    const auto count = [](int value) { return std::clamp(value, 0, Most); };
    // Tested for NaN and infinity first, because clamp compares its values and cannot bring a NaN
    // into range.
    const auto real = [](double value, double most) {
        return std::isfinite(value) ? std::clamp(value, 0.0, most) : 0.0;
    };
    // Also catches the extreme values that smallInteger gives for a state far out of range. Such a
    // card counts as new again.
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

// Limits the value before narrowing it. A plain cast would turn 2^32 + 1 into 1, a believable
// state or count.
int smallInteger(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Relies on the column order of CARD_COLUMNS. Each integer passes through smallInteger and the
// whole card through saneCard, so the scheduler never sees a raw value from the file.
template <typename Row> DeckCard cardFrom(const Row& row)
{
    DeckCard card;
    card.id = row.integer(0);
    card.item = { valueOf(ItemKinds, row.text(1)), row.text(2) };
    card.side = valueOf(Sides, row.text(3));
    Card& m = card.memory;
    m.state = static_cast<CardState>(smallInteger(row.integer(4)));
    m.due = row.integer(5);
    m.stability = row.real(6);
    m.difficulty = row.real(7);
    m.elapsedDays = smallInteger(row.integer(8));
    m.scheduledDays = smallInteger(row.integer(9));
    m.reps = smallInteger(row.integer(10));
    m.lapses = smallInteger(row.integer(11));
    m.learningSteps = smallInteger(row.integer(12));
    m.lastReview = row.optionalInteger(13);
    m = saneCard(m);
    return card;
}

} // namespace

Record::StoredCard Record::readCard(std::int64_t cardId) const
{
    Statement select(*this,
        "SELECT " CARD_COLUMNS " FROM cards c JOIN items i ON i.id = c.item_id WHERE c.id = ?");
    // The id may have come from an earlier query, and a reset in another running copy can have
    // removed the card since.
    if (!select.bind(cardId).step())
        throw RecordError("このカードは学習の記録にもうありません");
    return { cardFrom(select), select.optionalReal(14) };
}

// Must run inside the caller's Transaction, with `stored` read under it too: it changes the item,
// the card and the log, and these have to agree. Returns the id of the log row, which rate keeps
// for undo.
std::int64_t Record::rateInTransaction(const StoredCard& stored, Rating rating, std::int64_t time,
    std::optional<std::int64_t> answerId)
{
    const Card& before = stored.card.memory;
    const Card after = m_scheduler.next(before, time, rating, stored.fuzz);
    Statement seen(*this,
        "UPDATE items SET last_seen = max(coalesce(last_seen, ?), ?)"
        " WHERE id = (SELECT item_id FROM cards WHERE id = ?)");
    seen.bind(time).bind(time).bind(stored.card.id).run();
    // The stored draw was used up by the scheduler above; this is a new one for the rating after
    // this.
    std::optional<double> fuzz;
    if (m_options.fuzz)
        fuzz = m_options.fuzz();
    Statement update(*this,
        "UPDATE cards SET state = ?, due = ?, stability = ?, difficulty = ?, elapsed_days = ?,"
        " scheduled_days = ?, reps = ?, lapses = ?, learning_steps = ?, last_review = ?, fuzz = ?"
        " WHERE id = ?");
    update.bind(static_cast<int>(after.state))
        .bind(after.due)
        .bind(after.stability)
        .bind(after.difficulty)
        .bind(after.elapsedDays)
        .bind(after.scheduledDays)
        .bind(after.reps)
        .bind(after.lapses)
        .bind(after.learningSteps)
        .bind(after.lastReview)
        .bind(fuzz)
        .bind(stored.card.id)
        .run();
    // Logs the new schedule and the complete state before it, the old draw included, so that undo
    // can restore the card exactly. The 21 values are bound in the order of the columns: 4 for the
    // rating, 6 after it, 11 before it.
    Statement log(*this,
        "INSERT INTO review_log (card_id, rating, reviewed_at, answer_id, state, due, stability,"
        " difficulty, elapsed_days, scheduled_days, prev_state, prev_due, prev_stability,"
        " prev_difficulty, prev_elapsed_days, prev_scheduled_days, prev_reps, prev_lapses,"
        " prev_learning_steps, prev_last_review, prev_fuzz)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    log.bind(stored.card.id)
        .bind(static_cast<int>(rating))
        .bind(time)
        .bind(answerId)
        .bind(static_cast<int>(after.state))
        .bind(after.due)
        .bind(after.stability)
        .bind(after.difficulty)
        .bind(after.elapsedDays)
        .bind(after.scheduledDays)
        .bind(static_cast<int>(before.state))
        .bind(before.due)
        .bind(before.stability)
        .bind(before.difficulty)
        .bind(before.elapsedDays)
        .bind(before.scheduledDays)
        .bind(before.reps)
        .bind(before.lapses)
        .bind(before.learningSteps)
        .bind(before.lastReview)
        .bind(stored.fuzz)
        .run();
    return sqlite3_last_insert_rowid(m_db);
}

int Record::freshLeftToday(std::int64_t time) const
{
    // A rating that found the card new marks its introduction, so counting those since 4:00 tells
    // how much of the allowance is used. Undo deletes the log row and thereby gives the place
    // back.
    Statement introduced(
        *this, "SELECT count(*) FROM review_log WHERE prev_state = 0 AND reviewed_at >= ?");
    introduced.bind(dayStart(time)).step();
    const int left = newPerDay() - static_cast<int>(introduced.integer(0));
    Statement fresh(*this, "SELECT count(*) FROM cards WHERE state = 0");
    fresh.step();
    // With 20 a day, 15 introduced and 3 new cards in the deck, the result is 3. Lowering the
    // allowance during the day can make `left` negative, which counts as 0.
    return std::clamp(left, 0, static_cast<int>(fresh.integer(0)));
}

std::vector<DeckCard> Record::reviewQueue(std::size_t limit) const
{
    const Snapshot snapshot(*this);
    const std::int64_t time = now();
    const std::int64_t dayEnd = dayStart(time) + MsPerDay;
    // First the order, from the due index alone (it holds what the order
    // needs); then whole cards, with their items, only for the `limit` first.
    struct Place
    {
        int group; // 0 learning due, 1 review, 2 new, 3 learning ahead
        double key; // retrievability for reviews, else due time
        std::int64_t due;
        std::int64_t id;
        bool operator<(const Place& other) const
        {
            return std::tie(group, key, due, id)
                < std::tie(other.group, other.key, other.due, other.id);
        }
    };
    std::vector<Place> places;
    {
        Statement due(*this,
            "SELECT id, state, due, stability, last_review FROM cards"
            " WHERE state != 0 AND due < ?");
        // Usually the end of the day is the later limit, but at 03:50 the learn-ahead time reaches
        // to 04:10, past it. The 1 is added because the query asks for less than the limit while
        // the test below includes it.
        due.bind(std::max(dayEnd, time + LearnAhead + 1));
        while (due.step()) {
            Card memory;
            memory.state = static_cast<CardState>(smallInteger(due.integer(1)));
            memory.due = due.integer(2);
            memory.stability = due.real(3);
            memory.lastReview = due.optionalInteger(4);
            memory = saneCard(memory);
            const std::int64_t id = due.integer(0);
            if (memory.state == CardState::Review) {
                // Zero stability (only in a file written by something else)
                // gives no number: counted as forgotten.
                const double recall = m_scheduler.retrievability(memory, time);
                // Tested again because the query may reach past the end of the day for learning
                // cards. The lowest recall sorts first, and a NaN must not get into the keys, as
                // it has no order and would upset the sort.
                if (memory.due < dayEnd)
                    places.push_back({ 1, std::isnan(recall) ? 0.0 : recall, memory.due, id });
            } else if (memory.due <= time) {
                places.push_back({ 0, static_cast<double>(memory.due), memory.due, id });
            } else if (memory.due <= time + LearnAhead) {
                places.push_back({ 3, static_cast<double>(memory.due), memory.due, id });
            }
        }
    }
    // New cards all have the key 0, so their ids decide, which is the order in which they entered
    // the deck.
    if (const int left = freshLeftToday(time); left > 0) {
        Statement fresh(*this, "SELECT id FROM cards WHERE state = 0 ORDER BY id LIMIT ?");
        fresh.bind(left);
        while (fresh.step())
            places.push_back({ 2, 0, 0, fresh.integer(0) });
    }
    // Taken after the last push_back, since growing the vector would make the iterator invalid. A
    // limit above the number of places takes them all.
    const auto first = places.begin() + static_cast<std::ptrdiff_t>(std::min(limit, places.size()));
    std::partial_sort(places.begin(), first, places.end());
    std::vector<DeckCard> queue;
    queue.reserve(static_cast<std::size_t>(first - places.begin()));
    for (auto place = places.begin(); place != first; ++place)
        queue.push_back(readCard(place->id).card);
    return queue;
}

DueCounts Record::dueBetween(std::int64_t from, std::int64_t to) const
{
    // total() gives 0.0 when no row matches, where sum() would give NULL; being floating point, it
    // is read with real(). The range includes `from` but not `to`, so neighbouring days share no
    // card.
    Statement count(*this,
        "SELECT total(state = 2), total(state != 2) FROM cards"
        " WHERE state != 0 AND due >= ? AND due < ?");
    count.bind(from).bind(to).step();
    DueCounts counts;
    counts.review = static_cast<int>(count.real(0));
    counts.learning = static_cast<int>(count.real(1));
    return counts;
}

DueCounts Record::dueToday() const
{
    const Snapshot snapshot(*this);
    const std::int64_t time = now();
    // With no lower limit, cards overdue from earlier days count for today.
    DueCounts counts = dueBetween(INT64_MIN, dayStart(time) + MsPerDay);
    counts.fresh = freshLeftToday(time);
    return counts;
}

DueCounts Record::dueTomorrow() const
{
    const Snapshot snapshot(*this);
    const std::int64_t time = now();
    const std::int64_t tomorrow = dayStart(time) + MsPerDay;
    DueCounts counts = dueBetween(tomorrow, tomorrow + MsPerDay);
    const int takenToday = freshLeftToday(time);
    Statement fresh(*this, "SELECT count(*) FROM cards WHERE state = 0");
    fresh.step();
    // Takes it that today's share will still be studied. With 30 new cards, 20 a day and none
    // introduced yet, today takes 20 and tomorrow is left with 10.
    counts.fresh = std::clamp(static_cast<int>(fresh.integer(0)) - takenToday, 0, newPerDay());
    return counts;
}

std::array<Card, 4> Record::preview(std::int64_t cardId) const
{
    const Snapshot snapshot(*this);
    const StoredCard stored = readCard(cardId);
    // Uses the draw stored with the card, as rate does, so the intervals shown are those a rating
    // at the same moment would give.
    return m_scheduler.preview(stored.card.memory, now(), stored.fuzz);
}

DeckCard Record::rate(std::int64_t cardId, Rating rating, std::optional<ReviewAnswer> answer)
{
    const std::int64_t time = now();
    Transaction transaction(*this);
    const StoredCard stored = readCard(cardId);
    std::optional<std::int64_t> answerId;
    if (answer) {
        const std::int64_t item = itemId(stored.card.item, time, std::nullopt);
        // The review page has no question row yet, so one is made here and dated back by the
        // answer time: an answer after 3000 ms gets a question asked 3 seconds before it.
        Statement question(
            *this, "INSERT INTO questions (quiz, item_id, asked_at) VALUES (?, ?, ?)");
        question.bind(ReviewQuiz).bind(item).bind(time - answer->answerMs).run();
        // The question's id is read while the arguments are evaluated, before insertAnswer adds
        // rows of its own and changes the last id.
        answerId = insertAnswer(sqlite3_last_insert_rowid(m_db), answer->chosen, answer->correct,
            true, AnswerContext::SameQuiz, answer->answerMs, time);
    }
    const std::int64_t log = rateInTransaction(stored, rating, time, answerId);
    // Read back under the same transaction, so the caller gets the card as it was stored, with no
    // other copy's change in between.
    DeckCard rated = readCard(cardId).card;
    transaction.commit();
    // Added after the commit, so that a rating that was rolled back cannot be undone later.
    m_undo.push_back(log);
    return rated;
}

// Rates an item that may not be in the deck yet: itemId makes its row and card first. The log id
// is not kept for undo, so undoLastRating does not reach these ratings.
DeckCard Record::rateItem(const Item& item, Rating rating)
{
    const std::int64_t time = now();
    Transaction transaction(*this);
    const std::int64_t itemRow = itemId(item, time, time);
    Statement select(*this, "SELECT id FROM cards WHERE item_id = ? AND side = ?");
    if (!select.bind(itemRow).bind(nameOf(Sides, sideOf(item.kind))).step())
        throw RecordError("このカードは学習の記録にもうありません");
    const std::int64_t cardId = select.integer(0);
    rateInTransaction(readCard(cardId), rating, time, std::nullopt);
    DeckCard rated = readCard(cardId).card;
    transaction.commit();
    return rated;
}

std::optional<DeckCard> Record::undoLastRating()
{
    if (m_undo.empty())
        return std::nullopt;
    const std::int64_t log = m_undo.back();
    // Taken off before anything else, so each rating gets one attempt at undo, whatever comes of
    // it.
    m_undo.pop_back();
    Transaction transaction(*this);
    Statement select(*this,
        "SELECT r.card_id, r.answer_id, r.prev_state, r.prev_due, r.prev_stability,"
        " r.prev_difficulty, r.prev_elapsed_days, r.prev_scheduled_days, r.prev_reps,"
        " r.prev_lapses, r.prev_learning_steps, r.prev_last_review, r.prev_fuzz,"
        // Still the card's latest rating: no repetition counted since.
        " c.reps = r.prev_reps + 1 AND c.last_review = r.reviewed_at"
        " FROM review_log r JOIN cards c ON c.id = r.card_id WHERE r.id = ?");
    // No row means that the log or the card is gone, for instance after a reset in another copy.
    // Column 13 is 0 when the card was rated since: with prev_reps 4 it must still stand at 5.
    // Returning here rolls back a transaction that has changed nothing.
    if (!select.bind(log).step() || select.integer(13) == 0)
        return std::nullopt;
    const std::int64_t cardId = select.integer(0);
    const std::optional<std::int64_t> answerId = select.optionalInteger(1);
    Statement restore(*this,
        "UPDATE cards SET state = ?, due = ?, stability = ?, difficulty = ?, elapsed_days = ?,"
        " scheduled_days = ?, reps = ?, lapses = ?, learning_steps = ?, last_review = ?, fuzz = ?"
        " WHERE id = ?");
    // The old values go from the row of `select` into the bindings before run() changes the card,
    // so the handle must not be stepped again until then.
    restore.bind(select.integer(2))
        .bind(select.integer(3))
        .bind(select.real(4))
        .bind(select.real(5))
        .bind(select.integer(6))
        .bind(select.integer(7))
        .bind(select.integer(8))
        .bind(select.integer(9))
        .bind(select.integer(10))
        .bind(select.optionalInteger(11))
        .bind(select.optionalReal(12))
        .bind(cardId)
        .run();
    // The log row names the answer and the answer names its question, so they are deleted in this
    // order. Items stay, along with the last_seen the rating gave them.
    Statement forget(*this, "DELETE FROM review_log WHERE id = ?");
    forget.bind(log).run();
    if (answerId) {
        Statement question(*this, "SELECT question_id FROM answers WHERE id = ?");
        const std::optional<std::int64_t> questionId
            = question.bind(*answerId).step() ? question.optionalInteger(0) : std::nullopt;
        Statement deleteAnswer(*this, "DELETE FROM answers WHERE id = ?");
        deleteAnswer.bind(*answerId).run();
        // If the answer had no question, null is bound here; no id equals NULL in SQL, so nothing
        // is deleted.
        Statement deleteQuestion(*this, "DELETE FROM questions WHERE id = ?");
        deleteQuestion.bind(questionId).run();
    }
    DeckCard card = readCard(cardId).card;
    transaction.commit();
    return card;
}

std::vector<ItemProgress> Record::progress() const
{
    const Snapshot snapshot(*this);
    const std::int64_t time = now();
    std::vector<ItemProgress> items;
    // Holds positions and not pointers, because the vector moves its elements as it grows.
    std::unordered_map<std::int64_t, std::size_t> index;
    {
        Statement select(*this,
            "SELECT id, kind, text, last_seen FROM items WHERE first_shown IS NOT NULL"
            " ORDER BY first_shown, id");
        while (select.step()) {
            index.emplace(select.integer(0), items.size());
            ItemProgress& item = items.emplace_back();
            item.item = { valueOf(ItemKinds, select.text(1)), select.text(2) };
            item.lastSeen = select.optionalInteger(3);
        }
    }
    const auto at = [&](std::int64_t id) -> ItemProgress* {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : &items[found->second];
    };
    {
        // Counts under the item that was asked, with the same condition under which an answer
        // rates a card: the first one, given in the same quiz.
        Statement select(*this,
            "SELECT q.item_id, count(*), sum(a.correct) FROM answers a"
            " JOIN questions q ON q.id = a.question_id"
            " WHERE a.first AND a.context = 'same-quiz' GROUP BY q.item_id");
        while (select.step())
            if (ItemProgress* item = at(select.integer(0))) {
                item->reviews = static_cast<int>(select.integer(1));
                item->correct = static_cast<int>(select.integer(2));
            }
    }
    {
        // New cards are left out, so an item that was shown but never rated keeps an empty
        // retrievability instead of a 0.
        Statement select(*this,
            "SELECT " CARD_COLUMNS ", c.item_id FROM cards c JOIN items i ON i.id = c.item_id"
            " WHERE c.state != 0");
        while (select.step())
            if (ItemProgress* item = at(select.integer(15))) {
                // An item practised two ways is as known as its weaker way.
                const Card memory = cardFrom(select).memory;
                item->learning = item->learning || memory.state == CardState::Learning
                    || memory.state == CardState::Relearning;
                double r = m_scheduler.retrievability(memory, time);
                if (std::isnan(r))
                    r = 0;
                // For the first card value_or yields r itself; with a second card at 0.7 beside
                // one at 0.9, the item ends at 0.7.
                item->retrievability = std::min(item->retrievability.value_or(r), r);
            }
    }
    return items;
}

int Record::daysStudied() const
{
    // A day counts as soon as any of the four tables has an entry on it. The learning day is
    // worked out for each entry, so one at 03:00 falls to the day before.
    Statement select(*this,
        "SELECT count(DISTINCT learning_day(t)) FROM (SELECT asked_at AS t FROM questions"
        " UNION ALL SELECT answered_at FROM answers UNION ALL SELECT at FROM exposures"
        " UNION ALL SELECT reviewed_at FROM review_log)");
    select.step();
    return static_cast<int>(select.integer(0));
}

std::vector<DayCount> Record::reviewsPerDay(int days) const
{
    const Snapshot snapshot(*this);
    const std::int64_t time = now();
    const std::int64_t today = learningDay(time);
    std::vector<DayCount> counts;
    for (int back = days - 1; back >= 0; --back) {
        // Noon of each day, so a day of a clock change still finds its start.
        const std::int64_t noon = dayStart(time) - back * MsPerDay + 8 * MsPerHour;
        counts.push_back({ dayStart(noon), 0 });
    }
    // Zero or fewer days leave the list empty, and front() below needs an element.
    if (counts.empty())
        return counts;
    Statement select(*this,
        "SELECT learning_day(reviewed_at), count(*) FROM review_log"
        " WHERE reviewed_at >= ? GROUP BY 1");
    select.bind(counts.front().dayStart);
    while (select.step()) {
        // Today goes to the last slot: over 7 days, today has index 6 and yesterday 5. A review
        // dated after today, from a clock since set back, gives a negative number and is passed
        // over.
        const std::int64_t back = today - select.integer(0);
        if (back >= 0 && back < days)
            counts[static_cast<std::size_t>(days - 1 - back)].reviews
                = static_cast<int>(select.integer(1));
    }
    return counts;
}

void Record::exportCsv(const fs::path& target) const
{
    // Written under a temporary name and renamed at the end, so that a failed export leaves a file
    // already at the target as it was.
    const fs::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << "time,quiz,asked_kind,asked,chosen_kind,chosen,correct,answer_ms,first_answer,"
               "context\r\n";
        Statement select(*this,
            "SELECT a.answered_at, q.quiz, qi.kind, qi.text, ci.kind, ci.text, a.correct,"
            " a.answer_ms, a.first, a.context FROM answers a"
            " JOIN items ci ON ci.id = a.item_id"
            " LEFT JOIN questions q ON q.id = a.question_id"
            " LEFT JOIN items qi ON qi.id = q.item_id ORDER BY a.answered_at, a.id");
        while (select.step()) {
            const std::int64_t at = select.integer(0);
            out << isoTime(at, m_options.utcOffset(at));
            // Quiz, asked kind, asked, chosen kind and chosen. The first three are empty for an
            // answer without a question, thanks to the LEFT JOINs.
            for (int column = 1; column <= 5; ++column)
                out << ',' << csvField(select.text(column));
            out << ',' << select.integer(6) << ',';
            // An unknown answer time stays an empty field, so that it is not taken for 0 ms.
            if (!select.isNull(7))
                out << select.integer(7);
            out << ',' << select.integer(8) << ',' << csvField(select.text(9)) << "\r\n";
        }
        // Pushes out what is still buffered, so that a full disk shows up in the test below and
        // not after the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw RecordError(target.string() + " に書き出せません");
        }
    }
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) {
        fs::remove(partial, error);
        throw RecordError(target.string() + " に書き出せません");
    }
}

fs::path Record::reset()
{
    const std::int64_t time = now();
    const fs::path backup = datedName(m_file, time, m_options.utcOffset(time), "");
    {
        // A consistent copy even while another running copy writes.
        Statement copy(*this, "VACUUM INTO ?");
        // SQLite refuses VACUUM inside a transaction, so the copy is made before one begins. If it
        // fails, the exception leaves before anything is deleted.
        copy.bind(backup.string()).run();
    }
    Transaction transaction(*this);
    // Rows that name others go before the rows they name. The settings are not in the list, so the
    // number of new cards per day survives a reset.
    for (const char* sql :
        { "DELETE FROM review_log", "DELETE FROM answers", "DELETE FROM questions",
            "DELETE FROM exposures", "DELETE FROM cards", "DELETE FROM items" })
        Statement(*this, sql).run();
    transaction.commit();
    // Both hold ids of rows that no longer exist. They are cleared after the commit, so a failed
    // reset leaves them usable.
    m_questions.clear();
    m_undo.clear();
    return backup;
}

fs::path recordPath()
{
    fs::path base;
    // A relative path is ignored, as the XDG rules ask; otherwise the record's place would change
    // with the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && *data && fs::path(data).is_absolute())
        base = data;
    else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // Without HOME the password database is asked, and if it has no entry for the user
            // either, the root folder is used.
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/";
        }
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path folder = base / "hanmire";
    std::error_code ignored;
    // A failure is not reported here, because Record::open creates the folder again and returns
    // the error with a message.
    fs::create_directories(folder, ignored);
    return folder / "record.sqlite";
}

} // namespace practice
