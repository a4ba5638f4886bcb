// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The practice record: every question the lesson asks, every answer, every
// item shown or played, and the review schedule of each item, in one SQLite
// file ($XDG_DATA_HOME/hanmire/record.sqlite).
//
// Each recording call is one transaction; once it returns, the answer is in
// the write-ahead log and synced to the disk (synchronous=FULL): it survives
// the program being killed and the power failing the next instant. Two
// running copies of the program may record into the same file, and may open
// a fresh one at the same moment: a writer waits for the other's
// transaction instead of failing. A record copies its log into the database
// file on a thread of its own, so the log stays within a few megabytes;
// callers use it from one thread, and never across fork().
//
// Times are milliseconds since the Unix epoch. Learning days run from 4:00
// to 4:00 local time, as Anki's do, so a session past midnight counts for
// the evening it began.
#pragma once

#include "platform/errors.h"
#include "practice/fsrs.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace practice {
namespace sql {
class Database;
}
namespace detail {
struct StoredCard;
}

// A failure of the record: what() is the learner's message in Japanese,
// naming the file.
class RecordError : public platform::Error
{
public:
    using platform::Error::Error;
};

// The file was found damaged while in use (SQLite reported corruption, or
// its check failed after an error): the next open() moves it aside.
class RecordDamaged : public RecordError
{
public:
    using RecordError::RecordError;
};

enum class ItemKind { Letter, Syllable, Word, Writing };

// What is practised, keyed by its Unicode text (UTF-8) and kind, never by a
// file: {Syllable, "가"}, {Letter, "ㄱ"}, {Word, "아이"}.
struct Item
{
    ItemKind kind = ItemKind::Syllable;
    std::string text;

    bool operator==(const Item&) const = default;
};

// Where an answer was judged: against the question of its own quiz, against
// the question another page asked, or with no question asked yet.
enum class AnswerContext { SameQuiz, OtherPage, NoQuestion };

// Things shown or played without a question; none of them rates an item.
// The lesson's put their item in the deck the first time. WordRead (a word
// heard or its letters opened in 読んでみよう, where the learner brings any
// text) only enters the item's history: the learner chooses what to review
// (addToDeck()), so a text read does not fill 復習 with every word in it.
enum class ExposureKind {
    CardDrawn,
    MeaningOpened,
    WordPlayed,
    ChartRowPlayed,
    ChartCellPlayed,
    SimilarRowPlayed,
    DemonstrationWatched,
    WordRead,
};

// The lesson's events, as its question-state observer reports them. A time
// left empty is taken from the record's clock.
struct QuestionAsked
{
    std::string quizKey; // which quiz asked it, e.g. "lesson1/listening"
    std::int64_t serial = 0; // the question's number in this run of the program
    Item item; // what was asked
    std::optional<std::int64_t> time;
};

struct AnswerJudged
{
    std::optional<std::int64_t> questionSerial; // none: no question asked
    Item chosen;
    bool correct = false;
    bool firstAnswer = false; // the first answer to its question
    AnswerContext context = AnswerContext::SameQuiz;
    std::optional<std::int64_t> time;
};

struct Exposed
{
    ExposureKind kind = ExposureKind::CardDrawn;
    Item item;
    std::optional<std::int64_t> time;
};

// How an item is practised in the daily review: a letter or syllable by ear,
// a word by reading it, a writing item by writing it.
enum class CardSide { Listening, Reading, Writing };

struct DeckCard
{
    std::int64_t id = 0;
    Item item;
    CardSide side = CardSide::Listening;
    Card memory;
};

// The answer a review card was given, where it asked for one (a listening
// card): recorded as a question of the quiz "review" and its first answer.
struct ReviewAnswer
{
    Item chosen;
    bool correct = false;
    std::int64_t answerMs = 0; // from the question shown to the answer
};

// How a letter was written, stroke by stroke: kept with the rating of its
// writing card, for its accuracy in the progress.
struct WrittenStrokes
{
    int strokes = 0; // all of the letter's strokes; at least one
    int rightFirstTry = 0; // accepted with no miss before them
};

struct DueCounts
{
    int learning = 0; // in (re)learning steps
    int review = 0;
    int fresh = 0; // new cards the daily limit lets in
    int total() const { return learning + review + fresh; }
};

struct ItemProgress
{
    Item item;
    std::optional<double> retrievability; // none: never rated (未学習)
    // Some card of the item is in its (re)learning steps: just missed, or not
    // yet through its first steps. Its retrievability counts whole days, so it
    // reads as fully known on the day it was missed.
    bool learning = false;
    int reviews = 0; // first answers to questions asking it
    int correct = 0; // of those, right
    std::optional<std::int64_t> lastSeen; // asked, chosen, shown or rated
    // A writing item's strokes, summed over every time it was written.
    int strokes = 0;
    int strokesRightFirstTry = 0;
};

struct DayCount
{
    std::int64_t dayStart = 0; // the learning day's first millisecond
    int reviews = 0;
};

// A page that asks questions, as the lesson's rows name it.
struct QuizPage
{
    std::string key; // what it asks, kept for good: "lesson1.lips"
    std::string caption; // its tab's caption: "唇音"
    std::string formerKey; // what version 1 of the record stored: "lesson1.TabSheet3"
};

class Record
{
public:
    using Clock = std::function<std::int64_t()>;
    // Milliseconds to add to a UTC time for the local time at that moment.
    using UtcOffset = std::function<std::int64_t(std::int64_t utcMs)>;

    struct Options
    {
        Clock clock; // empty: the system clock
        UtcOffset utcOffset; // empty: the system's time zone
        // Draws in [0, 1) that spread review intervals; empty: intervals
        // exactly as scheduled (tests). Default: a seeded generator.
        std::function<double()> fuzz = defaultFuzz();
        int busyTimeoutMs = 5000;
        Parameters scheduler;
        // The pages that ask questions: their captions go into the export,
        // and a record of version 1, which stored a page's control name as
        // its quiz key, is brought forward to these keys.
        std::vector<QuizPage> quizPages;
    };

    // The outcome of open(): a record, or why there is none. Never both a
    // record and an error.
    struct Opened
    {
        std::unique_ptr<Record> record;
        // Why a file was moved aside.
        enum class Aside {
            Damaged, // not a database, failing its integrity check, or tables unlike a record's
            LoneLog, // a write-ahead log left without its database
            NotOurs, // another program's SQLite database
        };
        // Set when a file was moved aside: where it went (for a lone log,
        // the log's new name); the record is a fresh one.
        std::optional<std::filesystem::path> movedAside;
        Aside aside = Aside::Damaged;
        std::optional<RecordError> error;

        // The one message for the learner, naming both files when a damaged
        // one was moved aside; empty when all went well.
        std::string message() const;
    };

    // Opens the record at `file`, making its folder and the file if missing,
    // and brings its schema up to date. Runs SQLite's full integrity check
    // (tens of milliseconds on years of study: the record opens on first
    // use, never at start-up). Never throws for the file's state: a damaged
    // file, another program's database, or a log left without its database
    // is moved aside (renamed with the date and time, never deleted, with
    // its -wal and -shm) and a fresh one started; a folder or file that
    // cannot be written, or a file of a newer program, gives an error and no
    // record. Another copy opening or writing the file at the same moment is
    // waited for up to the busy timeout.
    static Opened open(const std::filesystem::path& file, Options options);
    static Opened open(const std::filesystem::path& file);

    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const std::filesystem::path& file() const;
    std::int64_t now() const;

    // The lesson's events; each is one transaction. A question or an exposure
    // other than a word read puts its item in the deck (a new card) the first
    // time. The first answer to a question of the same quiz is a review: it
    // rates the asked item's card Good when right, Again when wrong. Other
    // answers are kept as clicks. Throw RecordError when the file cannot be
    // written.
    void record(const QuestionAsked& event);
    void record(const AnswerJudged& event);
    void record(const Exposed& event);

    // Puts the item in the deck now (a new card) unless it is there already,
    // as one transaction: a word the learner chose to review in 読んでみよう.
    // Throws RecordError when the file cannot be written.
    void addToDeck(const Item& item);

    // How many new cards may enter the review each learning day (default 20).
    int newPerDay() const;
    void setNewPerDay(int count);

    // The cards to review now, in this order: (re)learning cards already due,
    // earliest first; review cards due today, the most likely forgotten
    // first; new cards in the order they entered the deck, as many as
    // today's limit still allows (cards rated for the first time today,
    // anywhere, count against it); last, (re)learning cards due within the
    // next 20 minutes, so that one missed a moment ago comes back at once
    // when nothing else is left. Only the first `limit` are made (a window
    // showing one card at a time asks for one; dueToday() counts them all).
    std::vector<DeckCard> reviewQueue(std::size_t limit = SIZE_MAX) const;

    // Cards to review today, counted as reviewQueue() takes them (learning
    // cards due within the learn-ahead time included, even past the day's
    // end); and those falling due during tomorrow and not counted today
    // (with tomorrow's new cards, assuming today's are taken).
    DueCounts dueToday() const;
    DueCounts dueTomorrow() const;

    // What each rating would schedule now, Again first (for the buttons):
    // rate() gives the same card, fuzz included, unless a day boundary (UTC)
    // passes between the two calls.
    std::array<Card, 4> preview(std::int64_t cardId) const;

    // Rates a card now, with the answer that led to the rating if there was
    // one, or for a writing card how its strokes went; returns the card as
    // rescheduled. Throws RecordError for a card that is no longer in the
    // record, std::invalid_argument for strokes that cannot be (none, or
    // more right than written).
    DeckCard rate(std::int64_t cardId, Rating rating, std::optional<ReviewAnswer> answer = {},
        std::optional<WrittenStrokes> written = {});

    // Rates the item's card now, putting the item in the deck first if it is
    // not there (a letter written in 書いてみよう: {Writing, "ㄱ"}), with how
    // its strokes went, as one transaction; returns the card as rescheduled.
    // Not taken back by undoLastRating(), which is the 復習 window's.
    DeckCard rateItem(const Item& item, Rating rating, std::optional<WrittenStrokes> written = {});

    // Takes back the latest rate() of this record not yet taken back, with
    // its answer; returns the card as it was before, or none when there is
    // nothing to take back or the card was rated again since (by the lesson
    // or another running copy).
    std::optional<DeckCard> undoLastRating();

    // What the learner chose the latest time a question asking `asked` was
    // answered with something else (in a lesson's quiz or in the review);
    // none when it never was.
    std::optional<Item> lastWrongChoice(const Item& asked) const;

    // Every item in the deck, in the order it entered.
    std::vector<ItemProgress> progress() const;
    // Learning days with anything recorded.
    int daysStudied() const;
    // Reviews (ratings) on each of the last `days` learning days, today last.
    std::vector<DayCount> reviewsPerDay(int days = 30) const;

    // Writes every answer as CSV to `target`, replacing it only once
    // complete: UTF-8 with a byte-order mark (so that a spreadsheet on a
    // Japanese desktop reads it as UTF-8), a header line, one row per
    // answer, oldest first, with the quiz's key and its page's caption.
    // Invalid UTF-8 is written as U+FFFD; a field a spreadsheet would take
    // for a formula (beginning with = + - @, a tab or a carriage return) is
    // written quoted after an apostrophe.
    void exportCsv(const std::filesystem::path& target) const;

    // Keeps a copy of the record beside it (named with the date and time)
    // and empties it; the new-card setting stays. Returns the copy's path.
    std::filesystem::path reset();

    // A (re)learning card due this soon is in the queue now, after the rest
    // (Anki's learn-ahead limit).
    static constexpr std::int64_t LearnAhead = 20 * MsPerMinute;

    // Draws from a generator seeded once per program run.
    static std::function<double()> defaultFuzz();

private:
    Record(std::filesystem::path file, sqlite3* db, Options options);

    std::int64_t learningDay(std::int64_t time) const;
    std::int64_t dayStart(std::int64_t time) const;
    std::int64_t itemId(const Item& item, std::int64_t time, std::optional<std::int64_t> shownAt);
    detail::StoredCard readCard(std::int64_t cardId) const;
    std::int64_t rateInTransaction(const detail::StoredCard& card, Rating rating, std::int64_t time,
        std::optional<std::int64_t> answerId, const std::optional<WrittenStrokes>& written);
    std::int64_t insertAnswer(std::optional<std::int64_t> questionId, const Item& chosen,
        bool correct, bool first, AnswerContext context, std::optional<std::int64_t> answerMs,
        std::int64_t time);
    int freshLeftToday(std::int64_t time) const;

    std::unique_ptr<sql::Database> m_db;
    Options m_options;
    Scheduler m_scheduler;
    // The lesson numbers its questions per run; their rows in this record.
    std::map<std::int64_t, std::int64_t> m_questions;
    std::vector<std::int64_t> m_undo; // review log rows of rate(), latest last
    class Checkpointer;
    std::unique_ptr<Checkpointer> m_checkpointer;
};

// $XDG_DATA_HOME/hanmire/record.sqlite, or ~/.local/share/hanmire/ when
// XDG_DATA_HOME is unset, empty or relative; makes the folder when it can
// (open() reports a folder that cannot be made).
std::filesystem::path recordPath();

} // namespace practice
