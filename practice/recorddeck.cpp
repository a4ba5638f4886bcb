// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The deck: the review queue, the due counts, rating and taking a rating back.
#include "practice/record.h"
#include "practice/recordparts.h"
#include "practice/sqlite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace practice {

using namespace detail;
using sql::Snapshot;
using sql::Statement;
using sql::Transaction;

namespace {

// Joins `count` question marks with commas, so 3 gives "?, ?, ?" and 0 an empty string. The first
// one goes in without a comma because k is 0 there.
std::string placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t k = 0; k < count; ++k)
        list += k ? ", ?" : "?";
    return list;
}

// The SQL texts naming the card's columns, made once from their table.
struct CardStatements
{
    // readCard() hands rows of this column list straight to cardFromRow(), as reviewQueue() does
    // with its own queries, so a change to the list has to suit that reader too.
    std::string read = "SELECT " + wholeCardColumns()
        + " FROM cards c JOIN items i ON i.id = c.item_id WHERE c.id = ?";
    // The card's columns take the first parameters and the id the last, so bindCard() has to run
    // before the id is bound.
    std::string update = "UPDATE cards SET (" + cardColumnList("") + ") = ("
        + placeholders(CardColumns.size()) + ") WHERE id = ?";
    // Parameters run in three blocks: four fixed columns, the columns flagged logAfter as they are
    // after the rating, then every card column as it was before (prev_). If 5 of 12 columns were
    // flagged, that would make 4 + 5 + 12 = 21 placeholders. rateInTransaction() binds in this
    // same order.
    std::string log = [] {
        const std::size_t after = static_cast<std::size_t>(std::count_if(CardColumns.begin(),
            CardColumns.end(), [](const CardColumn& c) { return c.logAfter; }));
        return "INSERT INTO review_log (card_id, rating, reviewed_at, answer_id, "
            + cardColumnList("", "", true) + ", " + cardColumnList("", "prev_") + ") VALUES ("
            + placeholders(4 + after + CardColumns.size()) + ")";
    }();
    // Both column lists come from cardColumnList(), so each prev_ value lands in the column it was
    // saved from. The log row's id is bound first, the card's id second.
    std::string restore = "UPDATE cards SET (" + cardColumnList("") + ") = (SELECT "
        + cardColumnList("", "prev_") + " FROM review_log WHERE id = ?) WHERE id = ?";
};

const CardStatements& cardStatements()
{
    // Built on the first call and kept until the program ends, so the c_str() pointers handed to
    // statements stay valid.
    static const CardStatements statements;
    return statements;
}

} // namespace

// Reads a card by its row id and throws when the row is gone, for instance after another running
// copy emptied the record. Callers here hold a Snapshot or a Transaction around it, so the card
// agrees with what else they read.
StoredCard Record::readCard(std::int64_t cardId) const
{
    Statement select(*m_db, cardStatements().read.c_str());
    if (!select.bind(cardId).step())
        throw RecordError("このカードは学習の記録にもうありません");
    return cardFromRow(select);
}

// Moves a card to its next state and logs the rating with the states on both sides of it, which is
// what undoLastRating() restores from. It neither opens nor commits a transaction: the caller must
// hold one, or a failure halfway could leave a card changed without its log row. Returns the log
// row's id.
std::int64_t Record::rateInTransaction(const StoredCard& stored, Rating rating, std::int64_t time,
    std::optional<std::int64_t> answerId, const std::optional<WrittenStrokes>& written)
{
    // Checked before this method writes anything: 0 strokes, or 5 right out of 4, is refused, and
    // the exception leaves the caller before its commit().
    if (written
        && (written->strokes < 1 || written->rightFirstTry < 0
            || written->rightFirstTry > written->strokes))
        throw std::invalid_argument("strokes that cannot be");
    const Card& before = stored.card.memory;
    // Uses the draw stored with the card, not a new one. preview() passes the same stored draw,
    // which is why the interval shown on a button is the one the rating gives.
    const Card after = m_scheduler.next(before, time, rating, stored.fuzz);
    // last_seen only moves forward: a clock set back leaves the later time in place. The coalesce
    // is needed because SQLite's two-argument max() gives NULL when either argument is NULL, as
    // for an item not seen yet.
    Statement seen(*m_db,
        "UPDATE items SET last_seen = max(coalesce(last_seen, ?), ?)"
        " WHERE id = (SELECT item_id FROM cards WHERE id = ?)");
    seen.bind(time).bind(time).bind(stored.card.id).run();
    // A new draw for the card's next rating, stored now so that every preview until then agrees
    // with it. Without a fuzz function it stays empty and intervals come out unfuzzed.
    std::optional<double> fuzz;
    if (m_options.fuzz)
        fuzz = m_options.fuzz();
    Statement update(*m_db, cardStatements().update.c_str());
    bindCard(update, after, fuzz);
    update.bind(stored.card.id).run();
    Statement log(*m_db, cardStatements().log.c_str());
    log.bind(stored.card.id).bind(static_cast<int>(rating)).bind(time).bind(answerId);
    // The new state goes with the new draw and the old state with the draw it was rated with.
    // Swapping these two calls would put values under the wrong columns.
    bindCard(log, after, fuzz, true);
    bindCard(log, before, stored.fuzz);
    log.run();
    // Has to be read before the insert into writings, which would replace the last inserted id.
    const std::int64_t logId = m_db->lastInsertId();
    if (written) {
        Statement strokes(
            *m_db, "INSERT INTO writings (review_id, strokes, first_try) VALUES (?, ?, ?)");
        strokes.bind(logId).bind(written->strokes).bind(written->rightFirstTry).run();
    }
    return logId;
}

// The daily limit less the cards first rated since the learning day began, held between 0 and the
// new cards there are. With a limit of 20 and 5 introduced, 15 are left, but only 8 if the deck
// has 8 new cards; with 25 introduced after the limit was lowered, 0. Undoing a first rating
// deletes its log row and so gives the place back.
int Record::freshLeftToday(std::int64_t time) const
{
    Statement introduced(
        *m_db, "SELECT count(*) FROM review_log WHERE prev_state = 0 AND reviewed_at >= ?");
    introduced.bind(dayStart(time)).step();
    const int left = newPerDay() - static_cast<int>(introduced.integer(0));
    Statement fresh(*m_db, "SELECT count(*) FROM cards WHERE state = 0");
    fresh.step();
    return std::clamp(left, 0, static_cast<int>(fresh.integer(0)));
}

std::vector<DeckCard> Record::reviewQueue(std::size_t limit) const
{
    // The queue is put together from several statements. Without one view over all of them,
    // another running copy could change a card between its being placed and its being read.
    const Snapshot snapshot(*m_db);
    const std::int64_t time = now();
    const std::int64_t dayEnd = dayStart(time) + MsPerDay;
    // A few cards (what a window showing one at a time asks for): the order
    // from the due index alone (it holds what the order needs), then whole
    // cards, with their items, for those few. Many: whole cards at once, in
    // one pass, rather than one lookup each.
    const bool whole = limit > 64;
    struct Place
    {
        int group; // 0 learning due, 1 review, 2 new, 3 learning ahead
        double key; // retrievability for reviews, else due time
        std::int64_t due;
        std::int64_t id;
        std::size_t card; // in `cards`, when read whole
        // Orders by group, then key, then due time and id, so ties come out the same way on each
        // call. A NaN key would break the strict ordering std::sort relies on, which is why
        // place() turns one into 0.
        bool operator<(const Place& other) const
        {
            if (group != other.group)
                return group < other.group;
            if (key != other.key)
                return key < other.key;
            return std::tie(due, id) < std::tie(other.due, other.id);
        }
    };
    std::vector<Place> places;
    std::vector<DeckCard> cards;
    if (whole) {
        // Only sizes the vectors, to avoid moving whole cards as they grow. More new cards than
        // DefaultNewPerDay still fit, at the cost of a reallocation.
        Statement count(*m_db, "SELECT count(*) FROM cards WHERE state != 0 AND due < ?");
        count.bind(std::max(dayEnd, time + LearnAhead + 1)).step();
        cards.reserve(static_cast<std::size_t>(count.integer(0)) + DefaultNewPerDay);
        places.reserve(cards.capacity());
    }
    const auto place = [&](const Card& memory, std::int64_t id) {
        // When reading whole cards, the caller has already appended this one, so its index is the
        // last. Otherwise `cards` is empty and the index is not used.
        const std::size_t card = cards.size() - (whole ? 1 : 0);
        if (memory.state == CardState::Review) {
            // Zero stability (only in a file written by something else)
            // gives no number: counted as forgotten.
            const double recall = m_scheduler.retrievability(memory, time);
            if (memory.due < dayEnd)
                places.push_back({ 1, std::isnan(recall) ? 0.0 : recall, memory.due, id, card });
        } else if (memory.due <= time) {
            places.push_back({ 0, static_cast<double>(memory.due), memory.due, id, card });
        } else if (memory.due <= time + LearnAhead) {
            // A learning card due later than the learn-ahead time matches neither branch and is
            // left out, even if it falls due today.
            places.push_back({ 3, static_cast<double>(memory.due), memory.due, id, card });
        }
    };
    // The later of the two bounds, so one query serves both kinds of card. At 3:50 the day ends at
    // 4:00 but learn-ahead reaches 4:10; place() then drops the review cards due from 4:00 on. The
    // 1 is there because the query compares with < while a card due exactly 20 minutes from now
    // counts.
    const std::int64_t dueBefore = std::max(dayEnd, time + LearnAhead + 1);
    const int fresh = freshLeftToday(time);
    if (whole) {
        // Most of the deck is due when many are asked for: a scan of the
        // table in its order, not a look-up of each row the index names.
        static const std::string dueSql = "SELECT " + wholeCardColumns()
            + " FROM cards c NOT INDEXED JOIN items i ON i.id = c.item_id"
              " WHERE c.state != 0 AND c.due < ?";
        Statement due(*m_db, dueSql.c_str());
        due.bind(dueBefore);
        while (due.step()) {
            const DeckCard& card = cards.emplace_back(cardFromRow(due).card);
            place(card.memory, card.id);
        }
        static const std::string freshSql = "SELECT " + wholeCardColumns()
            + " FROM cards c JOIN items i ON i.id = c.item_id WHERE c.state = 0 ORDER BY c.id"
              " LIMIT ?";
        Statement next(*m_db, freshSql.c_str());
        next.bind(fresh);
        // freshLeftToday() never gives less than 0, which matters because SQLite takes a negative
        // LIMIT as no limit at all.
        while (fresh > 0 && next.step()) {
            const DeckCard& card = cards.emplace_back(cardFromRow(next).card);
            // Key and due time are the same for all new cards, which leaves the id to decide: the
            // order they entered the deck.
            places.push_back({ 2, 0, 0, card.id, cards.size() - 1 });
        }
    } else {
        Statement due(*m_db,
            "SELECT id, state, due, stability, last_review FROM cards"
            " WHERE state != 0 AND due < ?");
        due.bind(dueBefore);
        while (due.step()) {
            // Holds just the fields that place() and the recall estimate need. It is not a
            // complete card; readCard() fetches those for the places that make the queue.
            Card memory;
            memory.state = static_cast<CardState>(smallInteger(due.integer(1)));
            memory.due = due.integer(2);
            memory.stability = due.real(3);
            memory.lastReview = due.optionalInteger(4);
            place(saneCard(memory), due.integer(0));
        }
        Statement next(*m_db, "SELECT id FROM cards WHERE state = 0 ORDER BY id LIMIT ?");
        next.bind(fresh);
        while (fresh > 0 && next.step())
            places.push_back({ 2, 0, 0, next.integer(0), 0 });
    }
    // Taking the minimum first keeps the default limit of SIZE_MAX from running past the end.
    // Sorting moves elements without reallocating, so `first` still marks the cut afterwards.
    const auto first = places.begin() + static_cast<std::ptrdiff_t>(std::min(limit, places.size()));
    if (first == places.end())
        std::sort(places.begin(), places.end());
    else
        std::partial_sort(places.begin(), first, places.end());
    std::vector<DeckCard> queue;
    queue.reserve(static_cast<std::size_t>(first - places.begin()));
    // Each place has an index of its own into `cards`, so no card is moved from twice.
    for (auto at = places.begin(); at != first; ++at)
        queue.push_back(whole ? std::move(cards[at->card]) : readCard(at->id).card);
    return queue;
}

namespace {

// Reviews due in [from, to), and learning cards due in [learningFrom, to).
DueCounts dueBetween(
    const sql::Database& db, std::int64_t from, std::int64_t learningFrom, std::int64_t to)
{
    // total() gives 0.0 where sum() would give NULL for no rows, hence the reads as real numbers.
    // The WHERE clause uses the earlier of the two starts, and the two sums then apply each kind's
    // own start.
    Statement count(db,
        "SELECT total(state = 2 AND due >= ?), total(state != 2 AND due >= ?) FROM cards"
        " WHERE state != 0 AND due >= min(?, ?) AND due < ?");
    count.bind(from).bind(learningFrom).bind(from).bind(learningFrom).bind(to).step();
    DueCounts counts;
    counts.review = static_cast<int>(count.real(0));
    counts.learning = static_cast<int>(count.real(1));
    return counts;
}

} // namespace

DueCounts Record::dueToday() const
{
    const Snapshot snapshot(*m_db);
    const std::int64_t time = now();
    const std::int64_t dayEnd = dayStart(time) + MsPerDay;
    // As the queue takes them: a learning card due within the learn-ahead
    // time is shown now even when that is past 4:00.
    DueCounts counts = dueBetween(*m_db, INT64_MIN, INT64_MIN, dayEnd);
    // INT64_MAX as the start for reviews leaves them out, so this adds learning cards alone. At
    // noon the range ends before it begins and counts nothing; at 3:50 it covers 4:00 up to and
    // including 4:10.
    const DueCounts ahead = dueBetween(*m_db, INT64_MAX, dayEnd, time + LearnAhead + 1);
    counts.learning += ahead.learning;
    counts.fresh = freshLeftToday(time);
    return counts;
}

DueCounts Record::dueTomorrow() const
{
    const Snapshot snapshot(*m_db);
    const std::int64_t time = now();
    const std::int64_t tomorrow = dayStart(time) + MsPerDay;
    // Learning cards start after the learn-ahead time when that passes 4:00, because dueToday()
    // has already counted the ones before it.
    DueCounts counts = dueBetween(
        *m_db, tomorrow, std::max(tomorrow, time + LearnAhead + 1), tomorrow + MsPerDay);
    const int takenToday = freshLeftToday(time);
    Statement fresh(*m_db, "SELECT count(*) FROM cards WHERE state = 0");
    fresh.step();
    // With 50 new cards, a limit of 20 and 20 still to take today, 30 remain and tomorrow gets 20;
    // with 25 cards it gets the remaining 5.
    counts.fresh = std::clamp(static_cast<int>(fresh.integer(0)) - takenToday, 0, newPerDay());
    return counts;
}

std::array<Card, 4> Record::preview(std::int64_t cardId) const
{
    const Snapshot snapshot(*m_db);
    const StoredCard stored = readCard(cardId);
    return m_scheduler.preview(stored.card.memory, now(), stored.fuzz);
}

DeckCard Record::rate(std::int64_t cardId, Rating rating, std::optional<ReviewAnswer> answer,
    std::optional<WrittenStrokes> written)
{
    const std::int64_t time = now();
    // Opened before the card is read, so that the state being rated and the one replaced belong to
    // the same transaction.
    Transaction transaction(*m_db);
    const StoredCard stored = readCard(cardId);
    std::optional<std::int64_t> answerId;
    if (answer) {
        const std::int64_t item = itemId(stored.card.item, time, std::nullopt);
        Statement question(
            *m_db, "INSERT INTO questions (quiz, item_id, asked_at) VALUES (?, ?, ?)");
        // The time of asking is worked back from the answer: one given after 3200 ms is stored as
        // asked 3200 ms before `time`.
        question.bind(ReviewQuiz).bind(item).bind(time - answer->answerMs).run();
        answerId = insertAnswer(m_db->lastInsertId(), answer->chosen, answer->correct, true,
            AnswerContext::SameQuiz, answer->answerMs, time);
    }
    const std::int64_t log = rateInTransaction(stored, rating, time, answerId, written);
    DeckCard rated = readCard(cardId).card;
    transaction.commit();
    // Only after the commit, so a rating that failed leaves nothing for undoLastRating() to find.
    m_undo.push_back(log);
    return rated;
}

DeckCard Record::rateItem(const Item& item, Rating rating, std::optional<WrittenStrokes> written)
{
    const std::int64_t time = now();
    Transaction transaction(*m_db);
    const std::int64_t itemRow = itemId(item, time, time);
    // The kind of item decides the side, and item and side together pick the card that itemId()
    // has just made sure of.
    Statement select(*m_db, "SELECT id FROM cards WHERE item_id = ? AND side = ?");
    if (!select.bind(itemRow).bind(nameOf(Sides, sideOf(item.kind))).step())
        throw RecordError("このカードは学習の記録にもうありません");
    const std::int64_t cardId = select.integer(0);
    // The log id returned here is dropped rather than pushed to m_undo, which is what keeps this
    // rating out of reach of undoLastRating().
    rateInTransaction(readCard(cardId), rating, time, std::nullopt, written);
    DeckCard rated = readCard(cardId).card;
    transaction.commit();
    return rated;
}

std::optional<DeckCard> Record::undoLastRating()
{
    if (m_undo.empty())
        return std::nullopt;
    const std::int64_t log = m_undo.back();
    // Removed before the checks, so a rating that can no longer be taken back is used up and the
    // next call tries the one before it.
    m_undo.pop_back();
    Transaction transaction(*m_db);
    // If the log says the card had 4 repetitions before, it must have 5 now; a further rating
    // makes it 6 and the undo is refused. Restoring then would wipe out the newer rating.
    Statement select(*m_db,
        "SELECT r.card_id, r.answer_id,"
        // Still the card's latest rating: no repetition counted since.
        " c.reps = r.prev_reps + 1 AND c.last_review = r.reviewed_at"
        " FROM review_log r JOIN cards c ON c.id = r.card_id WHERE r.id = ?");
    if (!select.bind(log).step() || select.integer(2) == 0)
        return std::nullopt;
    const std::int64_t cardId = select.integer(0);
    const std::optional<std::int64_t> answerId = select.optionalInteger(1);
    // Must come before the log row is deleted, since the old state is copied out of that row.
    Statement restore(*m_db, cardStatements().restore.c_str());
    restore.bind(log).bind(cardId).run();
    Statement strokes(*m_db, "DELETE FROM writings WHERE review_id = ?");
    strokes.bind(log).run();
    Statement forget(*m_db, "DELETE FROM review_log WHERE id = ?");
    forget.bind(log).run();
    if (answerId) {
        // The answer row is the only link from here to its question, so the question's id is read
        // before the answer is deleted.
        Statement question(*m_db, "SELECT question_id FROM answers WHERE id = ?");
        const std::optional<std::int64_t> questionId
            = question.bind(*answerId).step() ? question.optionalInteger(0) : std::nullopt;
        Statement deleteAnswer(*m_db, "DELETE FROM answers WHERE id = ?");
        deleteAnswer.bind(*answerId).run();
        Statement deleteQuestion(*m_db, "DELETE FROM questions WHERE id = ?");
        // An empty questionId binds NULL, which equals no id, so nothing is deleted.
        deleteQuestion.bind(questionId).run();
    }
    DeckCard card = readCard(cardId).card;
    transaction.commit();
    return card;
}

} // namespace practice
