// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// What the record tells about the learner's study: progress per item, study
// days, reviews per day; its export as CSV, and its reset.
#include "hangul/utf8.h"
#include "practice/record.h"
#include "practice/recordparts.h"
#include "practice/sqlite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <system_error>
#include <unordered_map>

namespace practice {

using namespace detail;
using sql::Snapshot;
using sql::Statement;
using sql::Transaction;

namespace {

namespace fs = std::filesystem;

// 2026-01-05T23:30:00.000+09:00
std::string isoTime(std::int64_t utcMs, std::int64_t offsetMs)
{
    const std::int64_t local = utcMs + offsetMs;
    // Rounding down keeps the milliseconds between 0 and 999 before 1970 too: a local time of -1
    // gives second -1 and 999 ms.
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(local, 1000));
    std::tm tm {};
    gmtime_r(&seconds, &tm);
    const auto offsetMinutes = offsetMs / MsPerMinute;
    char text[48];
    // The sign comes from the whole offset in minutes, because the hours alone would lose it: -30
    // minutes gives '-', 0 and 30, written -00:30.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d",
        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
        static_cast<int>(local - floorDiv(local, 1000) * 1000), offsetMinutes < 0 ? '-' : '+',
        static_cast<int>(std::abs(offsetMinutes) / 60),
        static_cast<int>(std::abs(offsetMinutes) % 60));
    return text;
}

} // namespace

namespace detail {

// RFC 4180: a field with a comma, quote or line break is quoted, quotes
// doubled. Invalid UTF-8 becomes U+FFFD, one for each byte refused. A field a
// spreadsheet would run as a formula gets an apostrophe first and is quoted
// (OWASP's rule for CSV injection): "=1+1" -> "'=1+1".
std::string csvField(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // An accepted character moves pos past its bytes, which are then copied unchanged.
        if (hangul::nextUtf8(text, pos))
            valid.append(text.substr(start, pos - start));
        else {
            hangul::appendUtf8(valid, U'\uFFFD');
            ++pos;
        }
    }
    const bool formula
        = !valid.empty() && std::string_view("=+-@\t\r").find(valid[0]) != std::string_view::npos;
    if (formula)
        valid.insert(0, 1, '\'');
    // A formula never takes this way out, even without a comma or quote, because its apostrophe
    // must end up inside quotes.
    if (!formula && valid.find_first_of(",\"\r\n") == std::string::npos)
        return valid;
    std::string quoted = "\"";
    for (char c : valid) {
        // For example, a"b is written as "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace detail

// The first query builds the list from the items in the deck; the other three add to its entries
// by item id. Rows of items outside the deck are skipped.
std::vector<ItemProgress> Record::progress() const
{
    const Snapshot snapshot(*m_db);
    // Read once, so that all cards are compared at the same moment.
    const std::int64_t time = now();
    std::vector<ItemProgress> items;
    // Holds positions rather than pointers, because the vector may move its elements while it
    // grows.
    std::unordered_map<std::int64_t, std::size_t> index;
    {
        Statement select(*m_db,
            "SELECT id, kind, text, last_seen FROM items WHERE first_shown IS NOT NULL"
            " ORDER BY first_shown, id");
        while (select.step()) {
            index.emplace(select.integer(0), items.size());
            ItemProgress& item = items.emplace_back();
            item.item = { valueOf(ItemKinds, select.text(1)), select.text(2) };
            item.lastSeen = select.optionalInteger(3);
        }
    }
    // The pointer stays valid because the list no longer grows once this is in use.
    const auto at = [&](std::int64_t id) -> ItemProgress* {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : &items[found->second];
    };
    {
        // Summed here: SQLite's GROUP BY would sort every answer first.
        Statement select(*m_db,
            "SELECT q.item_id, a.correct FROM answers a JOIN questions q ON q.id = a.question_id"
            " WHERE a.first AND a.context = 'same-quiz'");
        // Each answer counts for the item that was asked, not the one chosen. The join leaves out
        // answers without a question.
        while (select.step())
            if (ItemProgress* item = at(select.integer(0))) {
                ++item->reviews;
                item->correct += select.integer(1) != 0;
            }
    }
    {
        // A writing has no item of its own, so it is reached through its review and that review's
        // card.
        Statement select(*m_db,
            "SELECT c.item_id, w.strokes, w.first_try FROM writings w"
            " JOIN review_log r ON r.id = w.review_id JOIN cards c ON c.id = r.card_id");
        while (select.step())
            if (ItemProgress* item = at(select.integer(0))) {
                item->strokes += int(select.integer(1));
                item->strokesRightFirstTry += int(select.integer(2));
            }
    }
    {
        // The item id goes after the card's columns so that cardFromRow can read from column 0.
        // New cards are left out, so an item with no other card keeps its retrievability unset.
        static const std::string sql = "SELECT " + wholeCardColumns()
            + ", c.item_id FROM cards c JOIN items i ON i.id = c.item_id WHERE c.state != 0";
        // 4 fixed columns and 11 from the table put the item id at column 15.
        constexpr int ItemColumn = WholeCardFixed + static_cast<int>(CardColumns.size());
        Statement select(*m_db, sql.c_str());
        while (select.step())
            if (ItemProgress* item = at(select.integer(ItemColumn))) {
                // An item practised two ways is as known as its weaker way.
                const Card memory = cardFromRow(select).card.memory;
                item->learning = item->learning || memory.state == CardState::Learning
                    || memory.state == CardState::Relearning;
                double r = m_scheduler.retrievability(memory, time);
                // Replaced before the comparison: a NaN stored by the first card would survive
                // every later std::min.
                if (std::isnan(r))
                    r = 0;
                // The first card sets the value and later ones can only lower it: 0.9 and then 0.6
                // leaves 0.6.
                item->retrievability = std::min(item->retrievability.value_or(r), r);
            }
    }
    return items;
}

int Record::daysStudied() const
{
    const Snapshot snapshot(*m_db);
    // From each day with anything recorded straight to the next, through
    // the time indexes: a few look-ups per day studied, not a pass over
    // every answer.
    std::set<std::int64_t> days;
    for (const char* sql : { "SELECT min(asked_at) FROM questions WHERE asked_at >= ?",
             "SELECT min(answered_at) FROM answers WHERE answered_at >= ?",
             "SELECT min(at) FROM exposures WHERE at >= ?",
             "SELECT min(reviewed_at) FROM review_log WHERE reviewed_at >= ?" }) {
        // Starts below any possible time, so the first look-up finds the table's earliest row.
        // Each later one starts at the beginning of the day after the one just found.
        for (std::int64_t from = INT64_MIN;;) {
            Statement first(*m_db, sql);
            // min() over no rows still returns a row, holding NULL, so the NULL test is what
            // normally ends the loop.
            if (!first.bind(from).step() || first.isNull(0))
                break;
            const std::int64_t time = first.integer(0);
            // The set is shared by the four tables, so a day with both questions and answers
            // counts once.
            days.insert(learningDay(time));
            // Noon of the next day, so a day of a clock change still finds its start.
            from = dayStart(dayStart(time) + MsPerDay + 8 * MsPerHour);
        }
    }
    return static_cast<int>(days.size());
}

std::vector<DayCount> Record::reviewsPerDay(int days) const
{
    const Snapshot snapshot(*m_db);
    const std::int64_t time = now();
    std::vector<DayCount> counts;
    // Runs from the oldest day to today: 7 days takes back from 6 to 0. With 0 or fewer days the
    // result is empty.
    for (int back = days - 1; back >= 0; --back) {
        // Noon of each day, so a day of a clock change still finds its start.
        const std::int64_t noon = dayStart(time) - back * MsPerDay + 8 * MsPerHour;
        counts.push_back({ dayStart(noon), 0 });
    }
    for (std::size_t day = 0; day < counts.size(); ++day) {
        // Each day ends where the next begins, and the query excludes the end, so a review on the
        // boundary is counted once. The last day has no successor, so its end is worked out from
        // its own start.
        const std::int64_t end = day + 1 < counts.size()
            ? counts[day + 1].dayStart
            : dayStart(counts[day].dayStart + MsPerDay + 8 * MsPerHour);
        Statement count(
            *m_db, "SELECT count(*) FROM review_log WHERE reviewed_at >= ? AND reviewed_at < ?");
        // The result of step() isn't needed, as count(*) without grouping gives one row even when
        // nothing matches.
        count.bind(counts[day].dayStart).bind(end).step();
        counts[day].reviews = static_cast<int>(count.integer(0));
    }
    return counts;
}

void Record::exportCsv(const fs::path& target) const
{
    std::unordered_map<std::string, std::string> captions;
    // emplace keeps the first caption when a key comes twice.
    for (const QuizPage& page : m_options.quizPages)
        captions.emplace(page.key, page.caption);
    captions.emplace(ReviewQuiz, "復習");
    // The rows go to a neighbouring file that is renamed at the end, so an earlier export stays
    // whole until the new one is complete.
    const fs::path partial = target.string() + ".part";
    {
        // Binary mode keeps the \r\n line ends as written on every platform.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The byte order mark lets spreadsheets recognise the file as UTF-8.
        out << "\xEF\xBB\xBF"
               "time,quiz,quiz_page,asked_kind,asked,chosen_kind,chosen,correct,answer_ms,"
               "first_answer,context\r\n";
        const Snapshot snapshot(*m_db);
        // The LEFT JOINs keep answers given without a question; a plain join would drop them.
        Statement select(*m_db,
            "SELECT a.answered_at, q.quiz, qi.kind, qi.text, ci.kind, ci.text, a.correct,"
            " a.answer_ms, a.first, a.context FROM answers a"
            " JOIN items ci ON ci.id = a.item_id"
            " LEFT JOIN questions q ON q.id = a.question_id"
            " LEFT JOIN items qi ON qi.id = q.item_id ORDER BY a.answered_at, a.id");
        while (select.step()) {
            const std::int64_t at = select.integer(0);
            const std::string quiz = select.text(1);
            const auto caption = captions.find(quiz);
            out << isoTime(at, m_options.utcOffset(at)) << ',' << csvField(quiz) << ','
                << csvField(caption == captions.end() ? std::string() : caption->second);
            for (int column = 2; column <= 5; ++column)
                out << ',' << csvField(select.text(column));
            out << ',' << select.integer(6) << ',';
            // A missing answer time leaves the field empty, so it can't be taken for 0 ms.
            if (!select.isNull(7))
                out << select.integer(7);
            out << ',' << select.integer(8) << ',' << csvField(select.text(9)) << "\r\n";
        }
        out.flush();
        // Stream errors stick, so this one test after the flush covers the opening and every write
        // above.
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw RecordError(target.string() + " に書き出せません");
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, so the file is complete when it takes the
    // target's name.
    fs::rename(partial, target, error);
    if (error) {
        fs::remove(partial, error);
        throw RecordError(target.string() + " に書き出せません");
    }
}

fs::path Record::reset()
{
    const std::int64_t time = now();
    // VACUUM INTO refuses a target that already has content, hence the search for a free name.
    const fs::path backup = datedName(file(), time, m_options.utcOffset(time), "");
    {
        // A consistent copy even while another running copy writes.
        Statement copy(*m_db, "VACUUM INTO ?");
        // Runs before the transaction opens, since SQLite doesn't allow VACUUM inside one.
        copy.bind(backup.string()).run();
    }
    Transaction transaction(*m_db);
    // Rows that refer to others go first: writings before review_log, review_log before answers
    // and cards, answers before questions, and items last. The settings table isn't listed, so
    // settings survive a reset.
    for (const char* sql : { "DELETE FROM writings", "DELETE FROM review_log",
             "DELETE FROM answers", "DELETE FROM questions", "DELETE FROM exposures",
             "DELETE FROM cards", "DELETE FROM items" })
        Statement(*m_db, sql).run();
    transaction.commit();
    // Cleared only after the commit, so an exception before it leaves both as they were.
    m_questions.clear();
    m_undo.clear();
    return backup;
}

} // namespace practice
