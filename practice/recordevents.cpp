// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The lesson's events as they reach the record: questions, answers and
// exposures, and the items they name.
#include "practice/record.h"
#include "practice/recordparts.h"
#include "practice/sqlite.h"

#include <algorithm>

namespace practice {

using namespace detail;
using sql::Statement;
using sql::Transaction;

// The item's row, made on first mention. shownAt puts it in the deck (with
// its card) if it is not there yet.
std::int64_t Record::itemId(
    const Item& item, std::int64_t time, std::optional<std::int64_t> shownAt)
{
    // Looked up first: nearly every mention is of an item already there.
    // (An upsert with RETURNING would build a temporary table each time.)
    std::optional<std::int64_t> id;
    // Stays false for an item with no row yet, so a new item that comes with shownAt gets its card
    // below.
    bool inDeck = false;
    {
        Statement select(
            *m_db, "SELECT id, first_shown IS NOT NULL FROM items WHERE kind = ? AND text = ?");
        if (select.bind(nameOf(ItemKinds, item.kind)).bind(item.text).step()) {
            id = select.integer(0);
            inDeck = select.integer(1) != 0;
        }
    }
    if (!id) {
        Statement insert(
            *m_db, "INSERT INTO items (kind, text, first_shown, last_seen) VALUES (?, ?, ?, ?)");
        insert.bind(nameOf(ItemKinds, item.kind)).bind(item.text).bind(shownAt).bind(time).run();
        // Kept in id now, because the card insert further down would change what the connection
        // reports as its last insert.
        id = m_db->lastInsertId();
    } else {
        // The first first_shown wins, and last_seen never moves back: a row with last_seen 500
        // mentioned at time 300 keeps 500. The inner coalesce is needed because SQLite's
        // two-argument max gives NULL if either side is NULL.
        Statement update(*m_db,
            "UPDATE items SET first_shown = coalesce(first_shown, ?),"
            " last_seen = max(coalesce(last_seen, ?), ?) WHERE id = ?");
        update.bind(shownAt).bind(time).bind(time).bind(*id).run();
    }
    // Only the step into the deck makes a card; later showings leave its due time alone. The new
    // card is due at shownAt itself.
    if (shownAt && !inDeck) {
        Statement card(*m_db,
            "INSERT INTO cards (item_id, side, due, fuzz) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (item_id, side) DO NOTHING");
        std::optional<double> fuzz;
        if (m_options.fuzz)
            fuzz = m_options.fuzz();
        card.bind(*id).bind(nameOf(Sides, sideOf(item.kind))).bind(*shownAt).bind(fuzz).run();
    }
    return *id;
}

// Being asked counts as being shown, so the time is passed twice and the item enters the deck with
// the question.
void Record::record(const QuestionAsked& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*m_db);
    const std::int64_t item = itemId(event.item, time, time);
    Statement insert(*m_db, "INSERT INTO questions (quiz, item_id, asked_at) VALUES (?, ?, ?)");
    insert.bind(event.quizKey).bind(item).bind(time).run();
    const std::int64_t question = m_db->lastInsertId();
    transaction.commit();
    // Set only after the commit, so a serial never leads to a row that was not kept. A serial used
    // again points to the newer question.
    m_questions[event.serial] = question;
}

// Opens no transaction of its own: the caller's must cover both the item's row and the answer. An
// empty questionId or answerMs is bound as it is, for an answer with no known question.
std::int64_t Record::insertAnswer(std::optional<std::int64_t> questionId, const Item& chosen,
    bool correct, bool first, AnswerContext context, std::optional<std::int64_t> answerMs,
    std::int64_t time)
{
    // With no shownAt, choosing an item does not put it in the deck; it only gets a row and a
    // newer last_seen.
    const std::int64_t chosenId = itemId(chosen, time, std::nullopt);
    Statement insert(*m_db,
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
    return m_db->lastInsertId();
}

void Record::record(const AnswerJudged& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*m_db);
    // The question's row as this transaction sees it: a reset in another
    // running copy may have removed it.
    std::optional<std::int64_t> question, asked, askedAt;
    // With no serial, an unknown one or a removed row, all three stay empty: the answer is still
    // stored, but no card is rated.
    if (event.questionSerial) {
        if (auto known = m_questions.find(*event.questionSerial); known != m_questions.end()) {
            Statement select(*m_db, "SELECT item_id, asked_at FROM questions WHERE id = ?");
            if (select.bind(known->second).step()) {
                question = known->second;
                asked = select.integer(0);
                askedAt = select.integer(1);
            }
        }
    }
    // Asked at 5000 and answered at 7500 gives 2500; a clock set back to 4200 gives 0 rather than
    // -800.
    const std::optional<std::int64_t> answerMs
        = askedAt ? std::optional(std::max<std::int64_t>(0, time - *askedAt)) : std::nullopt;
    const std::int64_t answer = insertAnswer(
        question, event.chosen, event.correct, event.firstAnswer, event.context, answerMs, time);
    // Repeat answers and those from other contexts are stored but leave the schedule as it was.
    if (question && event.firstAnswer && event.context == AnswerContext::SameQuiz) {
        // The card is that of the item asked, not the one chosen. An aggregate answers one row
        // even when nothing matches, so a missing card shows as NULL, not as a failed step.
        Statement card(*m_db, "SELECT min(id) FROM cards WHERE item_id = ?");
        if (card.bind(*asked).step() && !card.isNull(0)) {
            const std::int64_t cardId = card.integer(0);
            rateInTransaction(readCard(cardId), event.correct ? Rating::Good : Rating::Again, time,
                answer, std::nullopt);
        }
    }
    transaction.commit();
}

// The exposure is stored for every kind, but only kinds that putsInDeck accepts pass a shownAt and
// can make a card.
void Record::record(const Exposed& event)
{
    const std::int64_t time = event.time.value_or(now());
    Transaction transaction(*m_db);
    const std::int64_t item
        = itemId(event.item, time, putsInDeck(event.kind) ? std::optional(time) : std::nullopt);
    Statement insert(*m_db, "INSERT INTO exposures (kind, item_id, at) VALUES (?, ?, ?)");
    insert.bind(nameOf(ExposureKinds, event.kind)).bind(item).bind(time).run();
    transaction.commit();
}

// Stores no question or exposure. For an item already in the deck it only refreshes last_seen.
void Record::addToDeck(const Item& item)
{
    const std::int64_t time = now();
    Transaction transaction(*m_db);
    itemId(item, time, time);
    transaction.commit();
}

// A choice counts here when its item differs from the one asked; the stored correct flag is not
// read. Answers without a question drop out in the join, and the higher id decides between equal
// times.
std::optional<Item> Record::lastWrongChoice(const Item& asked) const
{
    Statement select(*m_db,
        "SELECT ci.kind, ci.text FROM items ai JOIN questions q ON q.item_id = ai.id"
        " JOIN answers a ON a.question_id = q.id JOIN items ci ON ci.id = a.item_id"
        " WHERE ai.kind = ? AND ai.text = ? AND ci.id != ai.id"
        " ORDER BY a.answered_at DESC, a.id DESC LIMIT 1");
    if (!select.bind(nameOf(ItemKinds, asked.kind)).bind(asked.text).step())
        return std::nullopt;
    return Item { valueOf(ItemKinds, select.text(0)), select.text(1) };
}

int Record::newPerDay() const
{
    Statement select(*m_db, "SELECT value FROM settings WHERE key = 'new_per_day'");
    return select.step() ? static_cast<int>(select.integer(0)) : DefaultNewPerDay;
}

// A negative count is stored as 0, which newPerDay then returns instead of the default.
void Record::setNewPerDay(int count)
{
    Statement upsert(*m_db,
        "INSERT INTO settings (key, value) VALUES ('new_per_day', ?)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.bind(std::max(0, count)).run();
}

} // namespace practice
