// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "practice/sqlite.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace practice::sql {

Database::Database(std::filesystem::path file, sqlite3* db)
    : m_file(std::move(file))
    , m_db(db)
{ }

Database::~Database()
{
    for (auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void Database::fail() const
{
    // SQLite keeps no errno for an I/O error of the log; fail() comes
    // straight after the call that failed, so errno is still its own.
    const int lastErrno = errno;
    const int code = sqlite3_extended_errcode(m_db) & 0xFF;
    const std::string said = sqlite3_errmsg(m_db);
    const std::string name = m_file.string();
    // SQLite says SQLITE_FULL for a short write; a write refused outright
    // (no space, over quota, over the file size limit) is an I/O error.
    const int system = sqlite3_system_errno(m_db) ? sqlite3_system_errno(m_db) : lastErrno;
    if (code == SQLITE_FULL
        || (code == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT || system == EFBIG)))
        throw RecordError(
            "ディスクがいっぱいです。学習の記録 " + name + " に書き込めません。\n（" + said + "）");
    bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    if (!damaged && code != SQLITE_BUSY && code != SQLITE_LOCKED && code != SQLITE_INTERRUPT) {
        // Some damage shows first as another error: the check tells.
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK
            && sqlite3_step(check) == SQLITE_ROW) {
            const auto* answer = sqlite3_column_text(check, 0);
            damaged = !answer || std::string_view(reinterpret_cast<const char*>(answer)) != "ok";
        }
        sqlite3_finalize(check);
    }
    if (damaged)
        throw RecordDamaged("学習の記録 " + name
            + " が壊れています。次に開くときに別の名前で残し、新しい記録を始めます。\n（" + said
            + "）");
    throw RecordError("学習の記録 " + name + " を読み書きできません（" + said + "）");
}

sqlite3_stmt* Database::cached(const char* sql) const
{
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement
        && sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
            != SQLITE_OK)
        fail();
    return statement;
}

Statement::Statement(const Database& db, const char* sql)
    : m_db(db)
    , m_statement(db.cached(sql))
{
    // The same query while an outer one is still reading its rows gets a
    // statement of its own, or it would reset the outer one.
    if (sqlite3_stmt_busy(m_statement)) {
        if (sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
            db.fail();
        m_own = true;
    }
}

Statement::~Statement()
{
    if (m_own) {
        sqlite3_finalize(m_statement);
        return;
    }
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

Statement& Statement::bind(std::int64_t value)
{
    return check(sqlite3_bind_int64(m_statement, ++m_bound, value));
}

Statement& Statement::bind(double value)
{
    return check(sqlite3_bind_double(m_statement, ++m_bound, value));
}

Statement& Statement::bind(std::string_view text)
{
    return check(sqlite3_bind_text(
        m_statement, ++m_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

Statement& Statement::bindNull()
{
    return check(sqlite3_bind_null(m_statement, ++m_bound));
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        m_db.fail();
    return false;
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::string Statement::text(int column) const
{
    const auto* bytes = sqlite3_column_text(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
               static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

Statement& Statement::check(int result)
{
    if (result != SQLITE_OK)
        m_db.fail();
    return *this;
}

Transaction::Transaction(const Database& db)
    : m_db(db)
{
    Statement(db, "BEGIN IMMEDIATE").run();
}

Transaction::~Transaction()
{
    if (!m_done)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    Statement(m_db, "COMMIT").run();
    m_done = true;
}

Snapshot::Snapshot(const Database& db)
    : m_db(db)
{
    if (sqlite3_exec(db.handle(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        db.fail();
}

Snapshot::~Snapshot()
{
    sqlite3_exec(m_db.handle(), "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace practice::sql
