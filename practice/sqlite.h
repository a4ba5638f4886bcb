// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The record's own small layer over SQLite's C interface: a connection that
// keeps its prepared statements, a statement handle, and transactions. It is
// written here rather than taken from a wrapper library because the record
// needs SQLite's log hook, file controls and SQL functions on the raw handle
// in any case, and a wrapper would cache no statements.
//
// Every failure throws RecordError with the learner's message, naming the
// file: a full disk says so in Japanese with SQLite's words on a line below.
#pragma once

#include "practice/record.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace practice::sql {

class Database
{
public:
    // Takes the open connection `db` to `file`.
    Database(std::filesystem::path file, sqlite3* db);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return m_db; }
    const std::filesystem::path& file() const { return m_file; }
    std::int64_t lastInsertId() const;

    // Throws the RecordError for the connection's latest error. A damaged
    // file (SQLITE_CORRUPT, or an integrity check failing after another
    // error) throws RecordDamaged.
    [[noreturn]] void fail() const;

private:
    friend class Statement;
    sqlite3_stmt* cached(const char* sql) const;

    std::filesystem::path m_file;
    sqlite3* m_db;
    mutable std::map<const char*, sqlite3_stmt*> m_statements;
};

// A prepared statement of the record, kept for the connection's life (its
// SQL text's address is the key, so it is a literal or a string that lives
// as long) and reset when this handle ends. Steps throw RecordError.
class Statement
{
public:
    Statement(const Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(std::int64_t value);
    Statement& bind(int value) { return bind(static_cast<std::int64_t>(value)); }
    Statement& bind(bool value) { return bind(static_cast<std::int64_t>(value)); }
    Statement& bind(double value);
    Statement& bind(std::string_view text);
    Statement& bind(const char* text) { return bind(std::string_view(text)); }
    Statement& bindNull();
    template <typename T> Statement& bind(const std::optional<T>& value)
    {
        return value ? bind(*value) : bindNull();
    }

    // True while there is a row to read.
    bool step();
    void run()
    {
        while (step()) { }
    }

    std::int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    std::string text(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const
    {
        return isNull(column) ? std::nullopt : std::optional(integer(column));
    }
    std::optional<double> optionalReal(int column) const
    {
        return isNull(column) ? std::nullopt : std::optional(real(column));
    }

private:
    Statement& check(int result);

    const Database& m_db;
    sqlite3_stmt* m_statement;
    bool m_own = false;
    int m_bound = 0;
};

// BEGIN IMMEDIATE takes the write lock at once: a deferred transaction that
// reads first and then writes fails outright when another copy wrote in
// between, where the busy timeout cannot help.
class Transaction
{
public:
    explicit Transaction(const Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    const Database& m_db;
    bool m_done = false;
};

// One read snapshot for a query of several statements, each of which would
// otherwise begin and end a read transaction of its own.
class Snapshot
{
public:
    explicit Snapshot(const Database& db);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    const Database& m_db;
};

} // namespace practice::sql
