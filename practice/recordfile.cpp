// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The record's file: opening it, checking it, moving a damaged one aside,
// and copying its log into it.
#include "practice/record.h"
#include "practice/recordparts.h"
#include "practice/schema.h"
#include "practice/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <pwd.h>
#include <random>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace practice {

using namespace detail;

namespace {

namespace fs = std::filesystem;

std::int64_t systemNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t systemUtcOffset(std::int64_t utcMs)
{
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(utcMs, 1000));
    std::tm local {};
    localtime_r(&seconds, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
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

// What opening found.
enum class Health { Ready, Damaged, NotOurs, Unwritable, TooNew, Busy };

struct Connection
{
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

Health healthOf(int code)
{
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Health::Damaged;
    // Another copy holds a lock a pragma does not wait for (journal_mode=WAL
    // answers SQLITE_BUSY at once): tried again within the busy timeout.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Health::Busy;
    default:
        return Health::Unwritable;
    }
}

int execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The single text a pragma or query answers, or the error code.
int queryText(sqlite3* db, const char* sql, std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const auto* bytes = sqlite3_column_text(statement, 0);
            text = bytes ? reinterpret_cast<const char*>(bytes) : "";
            result = SQLITE_OK;
        } else if (result == SQLITE_DONE) {
            text.clear();
            result = SQLITE_OK;
        }
    }
    if (result == SQLITE_OK)
        result = sqlite3_finalize(statement);
    else
        sqlite3_finalize(statement);
    return result;
}

// Write-ahead logging, synchronous FULL: a commit is synced into the log
// before it returns, so it survives a power cut too (about 0.4 ms more per
// answer on an SSD).
int useWal(sqlite3* db)
{
    std::string mode;
    int result = queryText(db, "PRAGMA journal_mode=WAL", mode);
    if (result == SQLITE_OK && mode != "wal")
        result = SQLITE_CANTOPEN;
    if (result == SQLITE_OK)
        result = execute(db, "PRAGMA synchronous=FULL");
    return result;
}

// "table column type" for every column of every table, in order.
std::vector<std::string> tableShape(sqlite3* db)
{
    std::vector<std::string> shape;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
            "SELECT m.name || ' ' || p.name || ' ' || p.type FROM main.sqlite_schema m"
            " JOIN pragma_table_info(m.name) p WHERE m.type = 'table' ORDER BY m.name, p.cid",
            -1, &statement, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            shape.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return shape;
}

// The keys version 1 stored and what they are now, for the steps to read as
// temp.former_quiz_keys while they run.
int loadFormerKeys(sqlite3* db, const std::vector<QuizPage>& pages)
{
    int result = execute(db,
        "CREATE TEMP TABLE IF NOT EXISTS former_quiz_keys (former TEXT PRIMARY KEY, key TEXT"
        " NOT NULL); DELETE FROM temp.former_quiz_keys");
    sqlite3_stmt* insert = nullptr;
    if (result == SQLITE_OK)
        result = sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO temp.former_quiz_keys VALUES (?, ?)", -1, &insert, nullptr);
    for (const QuizPage& page : pages) {
        if (result != SQLITE_OK || page.formerKey.empty())
            continue;
        sqlite3_bind_text(insert, 1, page.formerKey.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, page.key.c_str(), -1, SQLITE_TRANSIENT);
        result = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    return result;
}

// True when the record's tables in `db` are as the steps make them (other
// tables may stand beside them).
bool hasCurrentTables(sqlite3* db)
{
    static const std::vector<std::string> current = [] {
        sqlite3* memory = nullptr;
        sqlite3_open(":memory:", &memory);
        loadFormerKeys(memory, {});
        for (const char* step : schemaMigrations())
            execute(memory, step);
        std::vector<std::string> made = tableShape(memory);
        sqlite3_close(memory);
        return made;
    }();
    const auto tableOf
        = [](const std::string& column) { return column.substr(0, column.find(' ')); };
    std::vector<std::string> ours;
    for (const std::string& column : tableShape(db))
        if (std::any_of(current.begin(), current.end(),
                [&](const std::string& c) { return tableOf(c) == tableOf(column); }))
            ours.push_back(column);
    return ours == current;
}

// Opens and checks the file, then brings its schema to the current version.
Health openChecked(const fs::path& file, const Record::Options& options, Connection& connection)
{
    int result = sqlite3_open_v2(file.c_str(), &connection.db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK)
        return healthOf(result);
    sqlite3_extended_result_codes(connection.db, 1);
    sqlite3_busy_timeout(connection.db, options.busyTimeoutMs);
    // A write-protected file opens read-only without complaint.
    if (sqlite3_db_readonly(connection.db, "main") == 1)
        return Health::Unwritable;
    // The full check: the quick one passes an index that disagrees with its
    // table, after which a unique index lets in a second row of one item.
    std::string answer;
    result = queryText(connection.db, "PRAGMA integrity_check(1)", answer);
    if (result != SQLITE_OK)
        return healthOf(result);
    if (answer != "ok")
        return Health::Damaged;

    // Until the schema is known to be ours (or made), nothing changes the
    // file for good: a newer program's file, or one to be moved aside, stays
    // byte for byte as it was. So the switch to WAL comes last, except in an
    // empty file, where it spares the schema's making the fsyncs of a
    // rollback journal.
    if ((result = queryText(connection.db, "PRAGMA page_count", answer)) != SQLITE_OK)
        return healthOf(result);
    const bool empty = answer == "0";
    if (empty && (result = useWal(connection.db)) != SQLITE_OK)
        return healthOf(result);
    if ((result = loadFormerKeys(connection.db, options.quizPages)) != SQLITE_OK)
        return healthOf(result);
    if ((result = execute(connection.db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return healthOf(result);
    // Read inside the write lock: another copy may have just migrated.
    result = queryText(connection.db, "PRAGMA user_version", answer);
    const int version = std::atoi(answer.c_str());
    std::string tables;
    if (result == SQLITE_OK)
        result = queryText(
            connection.db, "SELECT count(*) FROM main.sqlite_schema WHERE type = 'table'", tables);
    const auto& steps = schemaMigrations();
    Health health = Health::Ready;
    if (result != SQLITE_OK)
        health = healthOf(result);
    else if (version > static_cast<int>(steps.size()))
        health = Health::TooNew;
    // No version of ours, yet tables: another program's database.
    else if (version <= 0 && tables != "0")
        health = Health::NotOurs;
    for (std::size_t step = static_cast<std::size_t>(std::max(version, 0));
         health == Health::Ready && step < steps.size(); ++step) {
        // A table missing or already there (SQLITE_ERROR): not a record of ours.
        if ((result = execute(connection.db, steps[step])) != SQLITE_OK)
            health = (result & 0xFF) == SQLITE_ERROR ? Health::Damaged : healthOf(result);
    }
    // Tables unlike the ones the steps make: not a record of ours, or one
    // whose version number lies.
    if (health == Health::Ready && !hasCurrentTables(connection.db))
        health = Health::Damaged;
    // An open of a record already current writes nothing.
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(steps.size());
    if (health == Health::Ready
        && ((version != static_cast<int>(steps.size())
                && (result = execute(connection.db, setVersion.c_str())) != SQLITE_OK)
            || (result = execute(connection.db, "COMMIT")) != SQLITE_OK))
        health = healthOf(result);
    if (health != Health::Ready) {
        execute(connection.db, "ROLLBACK");
        return health;
    }
    execute(connection.db, "DROP TABLE temp.former_quiz_keys");

    if (!empty && (result = useWal(connection.db)) != SQLITE_OK)
        return healthOf(result);
    // An 8 MB page cache holds a record of years of daily study whole.
    if ((result = execute(connection.db, "PRAGMA foreign_keys=ON")) != SQLITE_OK
        || (result = execute(connection.db, "PRAGMA cache_size=-8192")) != SQLITE_OK)
        return healthOf(result);
    return Health::Ready;
}

bool nonEmptyFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

// Renames the damaged file and its log and index files; the log goes with
// it so that a fresh record at the old name does not replay it.
bool moveAside(const fs::path& file, const fs::path& target)
{
    std::error_code error;
    if (fs::exists(file, error)) {
        fs::rename(file, target, error);
        if (error)
            return false;
    }
    for (const char* companion : { "-wal", "-shm", "-journal" }) {
        const fs::path from = file.string() + companion;
        if (fs::exists(from, error)) {
            fs::rename(from, target.string() + companion, error);
            if (error && std::string_view(companion) == "-wal")
                return false;
        }
    }
    return true;
}

} // namespace

std::string Record::Opened::message() const
{
    if (error)
        return error->what();
    if (!movedAside || !record)
        return {};
    const std::string file = record->file().string();
    switch (aside) {
    case Aside::LoneLog:
        return "学習の記録 " + file + " の本体がなく、書きかけの記録（" + file
            + "-wal）だけが残っていたため、" + movedAside->string()
            + " に移して新しい記録を始めました";
    case Aside::NotOurs:
        return file + " は学習の記録ではない別のデータベースだったため、" + movedAside->string()
            + " に移して新しい記録を始めました";
    case Aside::Damaged:
        break;
    }
    return "学習の記録 " + file + " が壊れていたため、" + movedAside->string()
        + " に移して新しい記録を始めました";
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
    const auto asideName = [&] {
        const std::int64_t now = options.clock();
        return datedName(file, now, options.utcOffset(now), "-damaged");
    };

    // A log without its database (deleted, emptied, or left by a sync tool):
    // SQLite would delete it on opening. The log is looked at first: a live
    // record's database has its first page before its log has a byte.
    if (nonEmptyFile(file.string() + "-wal") && !nonEmptyFile(file)) {
        const fs::path target = asideName();
        if (!moveAside(file, target)) {
            opened.error = RecordError(fileMessage(file));
            return opened;
        }
        opened.movedAside = target.string() + "-wal";
        opened.aside = Opened::Aside::LoneLog;
    }

    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.busyTimeoutMs);
    for (int moved = 0;;) {
        Connection connection;
        const Health health = openChecked(file, options, connection);
        switch (health) {
        case Health::Ready:
            opened.record.reset(new Record(file, connection.release(), std::move(options)));
            return opened;
        case Health::TooNew:
            opened.error = RecordError("学習の記録 " + file.string()
                + " はこれより新しい Hanmire で作られたため使えません。記録せずに続けます");
            return opened;
        case Health::Busy:
            if (std::chrono::steady_clock::now() < deadline) {
                connection = {};
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            [[fallthrough]];
        case Health::Unwritable:
            opened.movedAside.reset();
            opened.error = RecordError(
                access(folder.c_str(), W_OK) == 0 ? fileMessage(file) : folderMessage(folder));
            return opened;
        case Health::Damaged:
        case Health::NotOurs:
            break;
        }
        // Closing must neither fold a stray log into the damaged file nor
        // delete it: both are moved aside as they are.
        int keep = 1;
        sqlite3_file_control(connection.db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
        sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(connection.release());
        const fs::path target = asideName();
        if (moved++ > 0 || !moveAside(file, target)) {
            opened.movedAside.reset();
            opened.error = RecordError(fileMessage(file));
            return opened;
        }
        opened.movedAside = target;
        opened.aside = health == Health::NotOurs ? Opened::Aside::NotOurs : Opened::Aside::Damaged;
    }
}

// Copies the write-ahead log into the database file on its own thread and
// connection, so that the fsync a checkpoint needs never falls inside a
// recording call (SQLite would otherwise run it in the commit that lets the
// log reach 1000 pages, one answer in a hundred or so). Once the log is
// copied whole, the next commit writes it from its start again, so the log
// stays near Pages. Answers coming faster than a copy (each finding the log
// grown again before the copy ends, so that it never starts again) let it
// grow to twice that; there the commit waits for a copy before it returns.
class Record::Checkpointer
{
public:
    static constexpr int Pages = 500; // 2 MB of 4 KB pages

    // Null when the second connection cannot be had: SQLite's own automatic
    // checkpoints then stay on.
    static std::unique_ptr<Checkpointer> start(sqlite3* recording, const fs::path& file)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK
            || !readOnce(db)) {
            sqlite3_close_v2(db);
            return nullptr;
        }
        std::unique_ptr<Checkpointer> checkpointer(new Checkpointer(db));
        // Replaces the automatic checkpoint, which is a log hook too. SQLite
        // calls it after the commit, its locks released.
        sqlite3_wal_hook(
            recording,
            [](void* self, sqlite3*, const char*, int pages) {
                auto* checkpointer = static_cast<Checkpointer*>(self);
                if (pages >= Pages) {
                    const std::uint64_t ticket = checkpointer->request();
                    if (pages >= 2 * Pages)
                        checkpointer->waitFor(ticket);
                }
                return SQLITE_OK;
            },
            checkpointer.get());
        return checkpointer;
    }

    ~Checkpointer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
        sqlite3_close_v2(m_db);
    }

private:
    explicit Checkpointer(sqlite3* db)
        : m_db(db)
        , m_thread([this] { run(); })
    { }

    // A connection that has never read the database has not opened its log
    // either, and its checkpoints find nothing to copy (they return OK with
    // the log's size unknown, -1).
    static bool readOnce(sqlite3* db)
    {
        return execute(db, "SELECT count(*) FROM sqlite_schema") == SQLITE_OK;
    }

    // The number of the copy that will include the latest commit.
    std::uint64_t request()
    {
        std::uint64_t ticket;
        {
            std::lock_guard lock(m_mutex);
            ticket = ++m_requested;
        }
        m_wake.notify_all();
        return ticket;
    }

    void waitFor(std::uint64_t ticket)
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return m_copied >= ticket || m_stopping; });
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_requested > m_copied || m_stopping; });
            if (m_stopping)
                return;
            const std::uint64_t ticket = m_requested;
            lock.unlock();
            // Passive: copies what no reader still needs, waits for nobody.
            readOnce(m_db);
            sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            m_copied = ticket;
            m_wake.notify_all();
        }
    }

    sqlite3* m_db;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint64_t m_requested = 0;
    std::uint64_t m_copied = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

Record::Record(fs::path file, sqlite3* db, Options options)
    : m_db(std::make_unique<sql::Database>(std::move(file), db))
    , m_options(std::move(options))
    , m_scheduler(m_options.scheduler)
{
    m_checkpointer = Checkpointer::start(db, m_db->file());
}

Record::~Record()
{
    // Stopped first: the hook points at it.
    sqlite3_wal_hook(m_db->handle(), nullptr, nullptr);
    m_checkpointer.reset();
}

const fs::path& Record::file() const
{
    return m_db->file();
}

std::int64_t Record::now() const
{
    return m_options.clock();
}

std::int64_t Record::learningDay(std::int64_t time) const
{
    return floorDiv(time + m_options.utcOffset(time) - DayRollover, MsPerDay);
}

std::int64_t Record::dayStart(std::int64_t time) const
{
    return learningDay(time) * MsPerDay + DayRollover - m_options.utcOffset(time);
}

std::function<double()> Record::defaultFuzz()
{
    auto engine = std::make_shared<std::mt19937_64>(std::random_device {}());
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

fs::path recordPath()
{
    fs::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && *data && fs::path(data).is_absolute())
        base = data;
    else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/";
        }
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path folder = base / "hanmire";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder / "record.sqlite";
}

} // namespace practice
