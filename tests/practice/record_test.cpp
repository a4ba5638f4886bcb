// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The record as the lesson and the review windows use it, through the real
// SQLite file.
#include "recordfixture.h"

#include "practice/schema.h"

#include <fstream>
#include <iterator>
#include <sstream>

using namespace practice;
using namespace practice::testing;

namespace {

// Reduces cards to their item texts, keeping the order, so that a whole queue can be checked in
// one comparison. Side, id and memory are dropped and need checks of their own.
std::vector<std::string> texts(const std::vector<DeckCard>& cards)
{
    std::vector<std::string> out;
    for (const DeckCard& card : cards)
        out.push_back(card.item.text);
    return out;
}

using RecordFile = RecordFixture;

// Passes one question, one wrong answer and one exposure through the record, then reads the tables
// with SQL instead of asking the record itself. A write held back until closing would fail here.
TEST_F(RecordFile, EachEventReachesTheFileAsItReturns)
{
    auto record = open();
    ASSERT_TRUE(record);
    ask(*record, 7, "가", "lesson1/listening");
    // Time passes only when a test moves m_now. The answer comes 1500 ms after the question, and
    // the record has to work out that difference itself: it is the answer_ms expected below.
    m_now += 1500;
    answer(*record, 7, "거", false);
    record->record(Exposed { ExposureKind::WordPlayed, { ItemKind::Word, "아이" }, std::nullopt });

    // Read by another connection while the record is still open: committed.
    EXPECT_EQ(peek("SELECT journal_mode = 'wal' FROM pragma_journal_mode"), 1);
    // Compared with the length of the migration list, not with a fixed number, so adding a
    // migration needs no change here.
    EXPECT_EQ(peek("PRAGMA user_version"), static_cast<std::int64_t>(schemaMigrations().size()));
    // The conditions are folded into one count: a wrong quiz, kind, text or time would each give
    // 0, and a question stored twice would give 2.
    EXPECT_EQ(peek("SELECT count(*) FROM questions q JOIN items i ON i.id = q.item_id"
                   " WHERE q.quiz = 'lesson1/listening' AND i.kind = 'syllable' AND i.text = '가'"
                   " AND q.asked_at = "
                  + std::to_string(Monday10)),
        1);
    // The answer's item is the one chosen, 거, not the one asked. The asked item is reached through
    // the question.
    EXPECT_EQ(
        peek("SELECT answer_ms FROM answers a JOIN items i ON i.id = a.item_id"
             " WHERE i.text = '거' AND NOT a.correct AND a.first AND a.context = 'same-quiz'"),
        1500);
    EXPECT_EQ(peek("SELECT count(*) FROM exposures e JOIN items i ON i.id = e.item_id"
                   " WHERE e.kind = 'word-played' AND i.kind = 'word' AND i.text = '아이'"),
        1);
    // The asked syllable and the word entered the deck; the chosen one did not.
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 2);
    // A word's card is on the reading side, while an asked syllable gets a listening card.
    EXPECT_EQ(peek("SELECT side = 'reading' FROM cards c JOIN items i ON i.id = c.item_id"
                   " WHERE i.text = '아이'"),
        1);
    // The one rating comes from the wrong answer. The played word made a card but rated nothing.
    EXPECT_EQ(peek("SELECT rating FROM review_log"), static_cast<int>(Rating::Again));
}

// One way an answer can arrive, followed by the two results expected of it: a link to the
// question's row and a rating of the asked card.
struct AnswerCase
{
    // Also becomes the last part of the test's name, so it must be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    // The test asks its question under serial 1, so 1 finds a row, 99 finds none, and nullopt
    // stands for an answer that names no question.
    std::optional<std::int64_t> serial;
    bool first;
    AnswerContext context;
    bool linked; // tied to the question's row
    bool review; // rates the asked card
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class Answers : public RecordFixture, public ::testing::WithParamInterface<AnswerCase>
{
};

// Asks 가 once and answers it correctly in each case, so differences in the outcome come from the
// serial, the first flag and the context alone.
TEST_P(Answers, OnlyTheFirstAnswerInTheSameQuizIsAReview)
{
    const AnswerCase& c = GetParam();
    auto record = open();
    ask(*record, 1, "가");
    record->record(
        AnswerJudged { c.serial, syllable("가"), true, c.first, c.context, std::nullopt });
    // The answer is stored whether or not it counts as a review.
    EXPECT_EQ(peek("SELECT count(*) FROM answers"), 1);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), c.review ? 1 : 0);
    // There is a single card, that of 가. The right answer moves it from New to Learning when it is
    // a review; otherwise it stays New.
    EXPECT_EQ(peek("SELECT state FROM cards"),
        static_cast<int>(c.review ? CardState::Learning : CardState::New));
    EXPECT_EQ(peek("SELECT question_id IS NOT NULL FROM answers"), c.linked ? 1 : 0);
}

// The first row is the only review. The second changes just the first flag, the third just the
// context and the last just the serial, so each condition is shown to be needed. The link follows
// the serial alone: the third row is linked although it rates nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, Answers,
    ::testing::Values(
        AnswerCase { "FirstInSameQuiz", 1, true, AnswerContext::SameQuiz, true, true },
        AnswerCase { "LaterAnswer", 1, false, AnswerContext::SameQuiz, true, false },
        AnswerCase { "AnotherPagesQuestion", 1, true, AnswerContext::OtherPage, true, false },
        AnswerCase {
            "BeforeAnyQuestion", std::nullopt, true, AnswerContext::NoQuestion, false, false },
        // A question asked before this record was opened.
        AnswerCase { "UnknownSerial", 99, true, AnswerContext::SameQuiz, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFile, AMissedQuestionIsDueAtOnceByLearnAhead)
{
    auto record = open();
    ask(*record, 1, "가");
    answer(*record, 1, "거", false);
    // Due in a minute; the 20-minute learn-ahead shows it now.
    EXPECT_EQ(texts(record->reviewQueue()), std::vector<std::string> { "가" });
    // Counted as learning although the due time is still a minute away, in step with the queue.
    EXPECT_EQ(record->dueToday().learning, 1);
    const DeckCard card = record->reviewQueue().front();
    EXPECT_EQ(card.memory.due, Monday10 + MsPerMinute);
    EXPECT_EQ(card.side, CardSide::Listening);
}

// Checks the far side of the learn-ahead limit: a card on a long step is still counted for today
// but is not offered yet.
TEST_F(RecordFile, LearningStepsBeyondLearnAheadWait)
{
    Record::Options custom = options();
    // The second step is made longer than the 20-minute learn-ahead. A 10-minute step would be
    // shown at once and prove nothing.
    custom.scheduler.learningStepsMinutes = { 1, 60 };
    auto record = std::move(Record::open(file(), custom).record);
    ask(*record, 1, "가");
    answer(*record, 1, "가", true); // Good: the 60-minute step
    EXPECT_TRUE(record->reviewQueue().empty());
    EXPECT_EQ(record->dueToday().learning, 1);
    // The card is due 60 minutes after the answer. After 41 minutes 19 are left, which is inside
    // the 20-minute learn-ahead, so it appears.
    m_now += 41 * MsPerMinute;
    EXPECT_EQ(texts(record->reviewQueue()), std::vector<std::string> { "가" });
}

// Builds cards of each sort at past times, then checks the order of the whole queue at Monday10
// and that the counts agree with it.
TEST_F(RecordFile, QueueGoesDueLearningReviewsByRecallNewThenLearnAhead)
{
    auto record = open();
    // Sets the clock before showing and rating, so that the card is made and scheduled as of that
    // moment. Calls may go back in time.
    const auto rateAt = [&](const char* text, std::int64_t at, Rating rating) {
        m_now = at;
        show(*record, text);
        record->rate(cardOf(text), rating);
    };
    // Easy schedules 8 days; 9 days ago is a day overdue and less recalled.
    rateAt("다", Monday10 - 8 * MsPerDay, Rating::Easy);
    // Made after 다 but rated a day earlier in clock time. Creation order would give 다 before 라, so
    // the expected 라, 다 can only come from sorting by recall.
    rateAt("라", Monday10 - 9 * MsPerDay, Rating::Easy);
    rateAt("사", Monday10 - 7 * MsPerDay, Rating::Easy); // due tomorrow
    rateAt("가", Monday10 - 5 * MsPerMinute, Rating::Again); // due 4 minutes ago
    rateAt("나", Monday10 - MsPerMinute, Rating::Good); // due in 9 minutes
    m_now = Monday10;
    show(*record, "마");
    show(*record, "바");
    // In turn: 가, a learning card already due; 라 and 다, reviews with the less recalled one first;
    // 마 and 바, new cards in the order shown; 나, due in 9 minutes and shown by learn-ahead. 사 is
    // left out until tomorrow.
    EXPECT_EQ(texts(record->reviewQueue()),
        (std::vector<std::string> { "가", "라", "다", "마", "바", "나" }));
    const DueCounts today = record->dueToday();
    // Both 가 and 나 count here, the one overdue and the one only reached by learn-ahead.
    EXPECT_EQ(today.learning, 2);
    EXPECT_EQ(today.review, 2);
    EXPECT_EQ(today.fresh, 2);
    // 사 was rated 7 days ago for 8 days, so it falls due at 10:00 tomorrow.
    EXPECT_EQ(record->dueTomorrow().review, 1);
}

// Puts a due time at 3:00, an hour before the learning day ends, to tell the learning day from the
// calendar day.
TEST_F(RecordFile, DayEndsAtFourInTheMorning)
{
    auto record = open();
    // Easy at 3:00 a week ago: due 3:00 tomorrow, still today's learning day.
    m_now = Monday10 - 7 * MsPerHour - 7 * MsPerDay;
    show(*record, "가");
    record->rate(cardOf("가"), Rating::Easy);
    m_now = Monday10;
    // The card is due in 17 hours, yet it is shown now: a review is offered for the whole learning
    // day its due time falls in, not from the exact minute.
    EXPECT_EQ(texts(record->reviewQueue()), std::vector<std::string> { "가" });
    EXPECT_EQ(record->dueToday().review, 1);
    EXPECT_EQ(record->dueTomorrow().review, 0);
    // The day has changed and the card was not reviewed, so it must carry over into the new day's
    // count.
    m_now = Monday10 + 18 * MsPerHour; // 4:00 tomorrow: a new day, the card overdue
    EXPECT_EQ(record->dueToday().review, 1);
    EXPECT_EQ(record->daysStudied(), 1) << "3:00 counts for the evening before";
}

// Checks that the counts and the queue agree when a learning card's due time lies on the other
// side of 4:00.
TEST_F(RecordFile, TheDueCountsTakeWhatTheQueueShowsAroundFour)
{
    auto record = open();
    // Missed at 3:55 and right at 3:56: the 10-minute step, due 4:06, in the
    // next learning day yet within the learn-ahead time.
    m_now = Monday10 + 17 * MsPerHour + 55 * MsPerMinute;
    ask(*record, 1, "가");
    answer(*record, 1, "거", false);
    m_now += MsPerMinute;
    record->rate(cardOf("가"), Rating::Good);
    ASSERT_EQ(record->reviewQueue().front().memory.due, m_now + 10 * MsPerMinute);
    // The list is built before the loop changes m_now, so the offsets count from 3:56. The times
    // are 3:56 and 3:59, when the card is due only in the next learning day, and 4:07, a minute
    // after it fell due.
    for (std::int64_t at : { m_now, m_now + 3 * MsPerMinute, m_now + 11 * MsPerMinute }) {
        m_now = at;
        const DueCounts today = record->dueToday();
        EXPECT_EQ(static_cast<std::size_t>(today.total()), record->reviewQueue().size());
        EXPECT_EQ(today.learning, 1);
        EXPECT_EQ(record->dueTomorrow().learning, 0) << "counted today, not again tomorrow";
    }
}

TEST_F(RecordFile, NewCardsEnterUpToTheDailyLimit)
{
    auto record = open();
    // 25 syllables, five more than the default limit of 20. The 20th is 버, which must therefore
    // end the queue.
    const char* syllables[] { "가", "나", "다", "라", "마", "바", "사", "아", "자", "차", "카",
        "타", "파", "하", "거", "너", "더", "러", "머", "버", "서", "어", "저", "처", "커" };
    for (const char* text : syllables)
        show(*record, text);
    std::vector<DeckCard> queue = record->reviewQueue();
    ASSERT_EQ(queue.size(), 20u);
    EXPECT_EQ(queue.front().item.text, "가");
    EXPECT_EQ(queue.back().item.text, "버");

    // First ratings anywhere today count: three in the lesson, two here.
    for (int serial = 0; serial < 3; ++serial) {
        ask(*record, serial, syllables[serial]);
        answer(*record, serial, syllables[serial], true);
    }
    record->rate(cardOf("라"), Rating::Good);
    record->rate(cardOf("마"), Rating::Good);
    // Five new cards were rated today, so 20 less 5 leaves 15. The three rated by lesson answers
    // use up the limit just as the two rated directly do.
    EXPECT_EQ(record->dueToday().fresh, 15);
    EXPECT_EQ(record->dueTomorrow().fresh, 5) << "the 20 new cards left, less today's 15";

    // Five are already used, more than the new limit of 4. The count must stop at 0 and not go to
    // -1.
    record->setNewPerDay(4);
    EXPECT_EQ(record->dueToday().fresh, 0);
    m_now += MsPerDay;
    // The dot call lets go of the record object; record->reset() would clear the data instead.
    // Opening again makes the next check read the setting from the file.
    record.reset();
    record = open();
    EXPECT_EQ(record->newPerDay(), 4) << "the setting is kept in the file";
    EXPECT_EQ(record->dueToday().fresh, 4);
}

// Rates two cards, one with an answer and one without, and undoes both. Each undo must remove the
// rows its rating wrote as well as restore the card.
TEST_F(RecordFile, RatingsAreTakenBackLatestFirst)
{
    auto record = open();
    show(*record, "가");
    show(*record, "나");
    const std::int64_t ga = cardOf("가");
    const std::int64_t na = cardOf("나");
    // Kept to compare the card's whole memory after the undo, not only its state.
    const DeckCard before = record->reviewQueue().front();
    ASSERT_EQ(before.id, ga);

    const DeckCard rated
        = record->rate(ga, Rating::Hard, ReviewAnswer { syllable("가"), true, 2400 });
    EXPECT_EQ(rated.memory.state, CardState::Learning);
    // Given an answer, rate() also stores a question under the quiz name 'review' and a first
    // answer linked to it, with the time passed in.
    EXPECT_EQ(peek("SELECT answer_ms FROM answers a JOIN questions q ON q.id = a.question_id"
                   " WHERE q.quiz = 'review' AND a.first AND a.correct"),
        2400);
    m_now += 3000;
    record->rate(na, Rating::Easy);

    // 나 was rated last, so it comes back first. The rating of 가 must still be there for the second
    // call.
    const std::optional<DeckCard> undoneNa = record->undoLastRating();
    ASSERT_TRUE(undoneNa);
    EXPECT_EQ(undoneNa->id, na);
    EXPECT_EQ(undoneNa->memory.state, CardState::New);
    const std::optional<DeckCard> undoneGa = record->undoLastRating();
    ASSERT_TRUE(undoneGa);
    EXPECT_EQ(undoneGa->memory, before.memory);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 0);
    EXPECT_EQ(peek("SELECT count(*) FROM answers"), 0);
    // The question stored for the review goes too, or the history would keep a question nobody
    // answered.
    EXPECT_EQ(peek("SELECT count(*) FROM questions"), 0);
    // With both ratings undone there is nothing left, and the call returns an empty result.
    EXPECT_FALSE(record->undoLastRating());
}

// A letter written is its own item with a writing card, apart from the
// letter heard; each time it is written rates that card, which undo (the
// review window's) leaves alone.
TEST_F(RecordFile, AWrittenLetterIsRatedOnItsOwnWritingCard)
{
    auto record = open();
    record->record(Exposed { ExposureKind::DemonstrationWatched, { ItemKind::Letter, "ㄱ" }, {} });
    // No writing card exists yet: rateItem makes it as well as rating it. The card made by the
    // exposure belongs to the Letter item of the same text and is a different one.
    const DeckCard first = record->rateItem({ ItemKind::Writing, "ㄱ" }, Rating::Hard);
    EXPECT_EQ(first.side, CardSide::Writing);
    EXPECT_EQ(first.item, (Item { ItemKind::Writing, "ㄱ" }));
    m_now += 60 * 60 * 1000;
    const DeckCard second = record->rateItem({ ItemKind::Writing, "ㄱ" }, Rating::Good);
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 2);
    // Joins the card's ratings into one number that peek can return: Hard is 2 and Good is 3,
    // giving 23. Both ratings are on the same card.
    EXPECT_EQ(peek("SELECT group_concat(rating, '') FROM review_log WHERE card_id = "
                  + std::to_string(first.id)),
        23);
    // Both ratings were made through rateItem, which leaves nothing for undo to take back.
    EXPECT_FALSE(record->undoLastRating());
}

// Each time a letter is written, its strokes are kept with the rating, in
// 書いてみよう and in the review alike; the progress sums them, and taking a
// review's rating back takes its strokes too.
TEST_F(RecordFile, WrittenStrokesAddUpPerLetterAndLeaveWithTheirRating)
{
    auto record = open();
    const Item giyeok { ItemKind::Writing, "ㄱ" };
    // The first number is the strokes written, the second those right at the first try: one
    // stroke, not right at first.
    const DeckCard card = record->rateItem(giyeok, Rating::Hard, WrittenStrokes { 1, 0 });
    record->rateItem({ ItemKind::Writing, "ㅏ" }, Rating::Good, WrittenStrokes { 2, 2 });
    m_now += 60 * 60 * 1000;
    // Made through rate(), as the review does, so this is the rating that undo can take back
    // later.
    record->rate(card.id, Rating::Good, std::nullopt, WrittenStrokes { 1, 1 });
    const auto strokesOf = [&](const Item& item) {
        for (const ItemProgress& progress : record->progress())
            if (progress.item == item)
                return std::pair(progress.strokesRightFirstTry, progress.strokes);
        // No real count is negative, so an item absent from the progress cannot pass for one with
        // zero strokes.
        return std::pair(-1, -1);
    };
    // The pair is right-first-try, then strokes, the reverse of WrittenStrokes. {1, 0} and {1, 1}
    // add up to 2 strokes with 1 right, hence (1, 2).
    EXPECT_EQ(strokesOf(giyeok), std::pair(1, 2));
    EXPECT_EQ(strokesOf({ ItemKind::Writing, "ㅏ" }), std::pair(2, 2));
    ASSERT_TRUE(record->undoLastRating());
    EXPECT_EQ(strokesOf(giyeok), std::pair(0, 1));

    // No strokes at all, more right than were written, and a negative count: each is refused
    // before anything is stored.
    for (const WrittenStrokes impossible :
        { WrittenStrokes { 0, 0 }, WrittenStrokes { 2, 3 }, WrittenStrokes { 2, -1 } })
        EXPECT_THROW(record->rateItem(giyeok, Rating::Good, impossible), std::invalid_argument);
    // The first ratings of ㄱ and ㅏ remain; the review's rating was undone above.
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 2) << "a refused rating leaves nothing";
    record->reset();
    EXPECT_EQ(peek("SELECT count(*) FROM writings"), 0);
}

// A word read (in 読んでみよう) joins the history of the item the lesson
// keeps it by, and counts as study, yet enters the deck only when added.
TEST_F(RecordFile, AWordReadJoinsItsItemsHistoryButTheDeckOnlyWhenAdded)
{
    auto record = open();
    const Item word { ItemKind::Word, "아이" };
    record->record(Exposed { ExposureKind::WordRead, word, {} });
    record->record(Exposed { ExposureKind::WordRead, syllable("물"), {} });
    EXPECT_EQ(peek("SELECT count(*) FROM exposures WHERE kind = 'word-read'"), 2);
    EXPECT_EQ(peek("SELECT count(*) FROM cards"), 0);
    // Reading sets last_seen but leaves first_shown null, which marks an item the lesson has not
    // shown. The progress list below stays empty although both items exist.
    EXPECT_EQ(peek("SELECT count(*) FROM items WHERE first_shown IS NULL AND last_seen = "
                  + std::to_string(Monday10)),
        2);
    EXPECT_TRUE(record->progress().empty());
    EXPECT_EQ(record->dueToday().total(), 0);
    EXPECT_EQ(record->daysStudied(), 1) << "a day of reading is a day studied";

    // The next day the lesson plays the word, and it is read again: one item.
    m_now += MsPerDay;
    // Being played does what reading did not: the word gets its card and appears in the progress,
    // still as the same item.
    record->record(Exposed { ExposureKind::WordPlayed, word, {} });
    m_now += MsPerMinute;
    record->record(Exposed { ExposureKind::WordRead, word, {} });
    EXPECT_EQ(peek("SELECT count(*) FROM items WHERE text = '아이'"), 1);
    // Read, played and read again: the three exposures belong to one item.
    EXPECT_EQ(peek("SELECT count(*) FROM exposures e JOIN items i ON i.id = e.item_id"
                   " WHERE i.kind = 'word' AND i.text = '아이'"),
        3);
    const std::vector<ItemProgress> items = record->progress();
    // 물 has only been read, so it is still missing here.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].item, word);
    EXPECT_EQ(items[0].lastSeen, m_now) << "read after the lesson showed it";
    EXPECT_EQ(record->daysStudied(), 2);

    // Added to the deck: one card, due now, however often it is added.
    record->addToDeck(syllable("물"));
    record->addToDeck(syllable("물"));
    EXPECT_EQ(peek("SELECT count(*) FROM cards c JOIN items i ON i.id = c.item_id"
                   " WHERE i.text = '물' AND c.side = 'listening' AND c.due = "
                  + std::to_string(m_now)),
        1);
    EXPECT_EQ(texts(record->reviewQueue()), (std::vector<std::string> { "아이", "물" }));

    // The export holds answers only: reading adds no row to it.
    const fs::path target = m_dir / "answers.csv";
    record->exportCsv(target);
    std::ifstream in(target, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Just the byte-order mark and the header line: an export with no answers is still a valid
    // file with its column names.
    EXPECT_EQ(text,
        "\xEF\xBB\xBFtime,quiz,quiz_page,asked_kind,asked,chosen_kind,chosen,correct,answer_ms,"
        "first_answer,context\r\n");
}

// The fuzz draw is taken when a card is made or rated and kept for its next rating, so the preview
// on the buttons and the rating itself use the same number and give the same interval.
TEST_F(RecordFile, ButtonsShowWhatTheRatingGivesFuzzIncluded)
{
    Record::Options fuzzed = options();
    double draw = 0.05;
    // Returns 0.15, 0.25, 0.35 and so on, so each draw can be told from the others. It holds draw
    // by reference, so draw must outlive the record's use of it.
    fuzzed.fuzz = [&draw] { return draw += 0.1; };
    auto record = std::move(Record::open(file(), fuzzed).record);
    // Made with draw 0.15; Easy twice: weeks-long intervals, which fuzz moves.
    m_now = Monday10 - 30 * MsPerDay;
    show(*record, "가");
    record->rate(cardOf("가"), Rating::Easy); // draws 0.25 for the next
    m_now = Monday10;
    record->rate(cardOf("가"), Rating::Easy); // draws 0.35 for the next
    // Moves the clock to the moment the only card falls due.
    m_now = peek("SELECT due FROM cards");

    const DeckCard card = record->reviewQueue(1).at(0);
    const std::array<Card, 4> buttons = record->preview(card.id);
    // Added up in the same steps as the draws. Writing 0.35 could differ in the last bit, and the
    // fuzzed result is compared exactly.
    const double third = 0.05 + 0.1 + 0.1 + 0.1;
    EXPECT_EQ(buttons, Scheduler().preview(card.memory, m_now, third));
    // Index 2 is Good, the third of the four ratings. Without this check the test would also pass
    // if fuzz had no effect on this card.
    EXPECT_NE(
        buttons[2].scheduledDays, Scheduler().next(card.memory, m_now, Rating::Good).scheduledDays)
        << "fuzz moved the interval";
    m_now += 20 * MsPerMinute; // the learner thinks it over
    const DeckCard rated = record->rate(card.id, Rating::Good);
    // The wait leaves the interval as it was. The due time moves by the same 20 minutes, since it
    // counts from the moment of rating.
    EXPECT_EQ(rated.memory.scheduledDays, buttons[2].scheduledDays);
    EXPECT_EQ(rated.memory.due, buttons[2].due + 20 * MsPerMinute);
}

// Two records share one file. Undo in the first must refuse once the second has rated the card,
// since putting the old memory back would wipe out the later rating.
TEST_F(RecordFile, UndoLeavesACardRatedSinceElsewhere)
{
    auto record = open();
    auto other = open(); // another running copy
    show(*record, "가");
    record->rate(cardOf("가"), Rating::Good);
    m_now += MsPerMinute;
    other->rate(cardOf("가"), Rating::Good);
    EXPECT_FALSE(record->undoLastRating());
    EXPECT_EQ(peek("SELECT reps FROM cards"), 2);
    EXPECT_EQ(peek("SELECT count(*) FROM review_log"), 2);
}

// Gives three items different histories (right, missed, only shown) and checks what the progress
// list reports for each two days later.
TEST_F(RecordFile, ProgressShowsRecallAccuracyAndLastSeen)
{
    auto record = open();
    ask(*record, 1, "가");
    answer(*record, 1, "가", true);
    m_now += MsPerMinute;
    ask(*record, 2, "나");
    // Counts against 나, the item asked, but also sets when 가, the item chosen, was last seen.
    answer(*record, 2, "가", false);
    answer(*record, 2, "나", true, false); // a later answer: no review
    answer(*record, 2, "나", true, true, AnswerContext::OtherPage); // a click
    EXPECT_TRUE(record->progress()[1].learning) << "missed a moment ago: in its steps";
    record->rate(cardOf("가"), Rating::Easy);
    m_now += MsPerMinute;
    show(*record, "다");

    // Lets time pass so that recall falls below 1 and the two rated cards can be compared.
    m_now += 2 * MsPerDay;
    const std::vector<ItemProgress> items = record->progress();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item, syllable("가"));
    // 가 has been rated twice, by the lesson's answer and by rate(), yet this is 1: a rating given
    // without an answer does not enter the accuracy figures.
    EXPECT_EQ(items[0].reviews, 1);
    EXPECT_EQ(items[0].correct, 1);
    ASSERT_TRUE(items[0].retrievability);
    EXPECT_GT(*items[0].retrievability, 0.0);
    EXPECT_LT(*items[0].retrievability, 1.0);
    EXPECT_EQ(items[0].lastSeen, Monday10 + MsPerMinute) << "chosen in the second question";
    EXPECT_FALSE(items[0].learning) << "Easy: straight to review";
    // Of the three answers to 나 only the first one in the same quiz counts. The two right ones
    // after it change neither figure.
    EXPECT_EQ(items[1].reviews, 1);
    EXPECT_EQ(items[1].correct, 0);
    EXPECT_LT(*items[1].retrievability, *items[0].retrievability) << "missed: weaker";
    EXPECT_TRUE(items[1].learning);
    EXPECT_EQ(items[2].item, syllable("다"));
    EXPECT_FALSE(items[2].retrievability) << "never rated";
    EXPECT_FALSE(items[2].learning);
    EXPECT_EQ(items[2].lastSeen, Monday10 + 2 * MsPerMinute);
}

// Places reviews on both sides of the 30-day window and of 4:00, then checks which day each one is
// counted on.
TEST_F(RecordFile, StudyDaysAndReviewsPerDayFollowTheLearningDay)
{
    auto record = open();
    const auto reviewAt = [&](std::int64_t at, const char* text) {
        m_now = at;
        show(*record, text);
        record->rate(cardOf(text), Rating::Good);
    };
    reviewAt(Monday10 - 40 * MsPerDay, "가"); // beyond the 30 days
    reviewAt(Monday10 - 29 * MsPerDay, "나"); // the first of the 30
    reviewAt(Monday10 - 7 * MsPerHour, "다"); // 3:00 today: yesterday's
    reviewAt(Monday10 - 7 * MsPerHour + 5, "라");
    reviewAt(Monday10, "마");
    reviewAt(Monday10 + 1, "바");
    reviewAt(Monday10 + 2, "사");
    m_now = Monday10 + 12 * MsPerHour; // 22:00
    // The days are those of 가, of 나, yesterday's with 다 and 라, and today's. This count is not
    // limited to the 30-day window.
    EXPECT_EQ(record->daysStudied(), 4);
    const std::vector<DayCount> days = record->reviewsPerDay();
    // Days without reviews are listed too, with 0, so a position in the list is a day: the last is
    // today and index 28 is yesterday.
    ASSERT_EQ(days.size(), 30u);
    const std::int64_t todayStart = Monday10 - 6 * MsPerHour; // 4:00 Tokyo
    EXPECT_EQ(days.back().dayStart, todayStart);
    EXPECT_EQ(days.front().dayStart, todayStart - 29 * MsPerDay);
    EXPECT_EQ(days.back().reviews, 3);
    EXPECT_EQ(days[28].reviews, 2);
    EXPECT_EQ(days.front().reviews, 1);
    int total = 0;
    for (const DayCount& day : days)
        total += day.reviews;
    // Seven reviews less the one 40 days ago.
    EXPECT_EQ(total, 6);
}

// A CSV parser to RFC 4180, to read the export back.
std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
    // Starts with one row of one empty field, so that rows.back().back() exists from the first
    // character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote. The test must come
            // before the one for a closing quote, or the field would end at the first of the two.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            // A new row of one empty field, not a field holding "1": the number is the length
            // given to the vector's constructor.
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // The line break after the last record has already opened another row. It is dropped here, so
    // rows holds only real records and empty text gives none.
    if (rows.back() == std::vector<std::string>(1))
        rows.pop_back();
    return rows;
}

// Stores answers whose texts are awkward for CSV, exports them and reads the file back with
// parseCsv, then checks the raw text for what parsing hides.
TEST_F(RecordFile, ExportWritesOneQuotedRowPerAnswer)
{
    Record::Options withPages = options();
    // Links a quiz name to the page title written in the quiz_page column. A quiz not listed here
    // gets an empty column, as the first answer shows.
    withPages.quizPages = { { "lesson1.lips", "唇音", "lesson1.TabSheet3" } };
    auto record = Record::open(file(), withPages).record;
    ASSERT_TRUE(record);
    // Quotes, a comma and a line break in one name: it survives only if the field is quoted and
    // its quotes are doubled.
    record->record(
        QuestionAsked { "quiz \"1\", page\n2", 1, { ItemKind::Word, "a,b" }, std::nullopt });
    m_now += 1234;
    record->record(AnswerJudged {
        1, { ItemKind::Word, "a,b" }, true, true, AnswerContext::SameQuiz, std::nullopt });
    m_now += 1000;
    record->record(AnswerJudged {
        std::nullopt, syllable("가"), false, true, AnswerContext::NoQuestion, std::nullopt });
    // What a spreadsheet would run, and bytes that are no UTF-8 (a lead byte
    // C3 before "(", a lone FF), from a file written by something else.
    record->record(QuestionAsked { "lesson1.lips", 2, { ItemKind::Word, "=1+2" }, std::nullopt });
    m_now += 1000;
    record->record(AnswerJudged {
        2, { ItemKind::Word, "a\xC3(b\xFF" }, false, true, AnswerContext::SameQuiz, std::nullopt });
    for (const char* formula : { "+1", "-1", "@SUM(A1)", "\tx", "\rx" }) {
        // Gives each answer its own time, so the order of the exported rows is not in doubt.
        m_now += 1;
        record->record(AnswerJudged { std::nullopt, { ItemKind::Word, formula }, false, false,
            AnswerContext::NoQuestion, std::nullopt });
    }

    const fs::path target = m_dir / "answers.csv";
    record->exportCsv(target);
    // Binary mode keeps the byte-order mark and the line endings exactly as written.
    std::ifstream in(target, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark first";
    const auto rows = parseCsv(text.substr(3));
    // The header, the three answers checked in full and the five formula texts.
    ASSERT_EQ(rows.size(), 9u) << text;
    EXPECT_EQ(rows[0],
        (std::vector<std::string> { "time", "quiz", "quiz_page", "asked_kind", "asked",
            "chosen_kind", "chosen", "correct", "answer_ms", "first_answer", "context" }));
    EXPECT_EQ(rows[1],
        (std::vector<std::string> { "2026-03-02T10:00:01.234+09:00", "quiz \"1\", page\n2", "",
            "word", "a,b", "word", "a,b", "1", "1234", "1", "same-quiz" }));
    // With no question, the quiz, the asked item and the answer time are empty, while the chosen
    // item is still given.
    EXPECT_EQ(rows[2],
        (std::vector<std::string> { "2026-03-02T10:00:02.234+09:00", "", "", "", "", "syllable",
            "가", "0", "", "1", "no-question" }));
    // The apostrophe keeps a spreadsheet from running the text as a formula. Each byte that is no
    // UTF-8 becomes one U+FFFD, and the "(" after the broken lead byte is kept.
    EXPECT_EQ(rows[3],
        (std::vector<std::string> { "2026-03-02T10:00:03.234+09:00", "lesson1.lips", "唇音", "word",
            "'=1+2", "word", "a\uFFFD(b\uFFFD", "0", "1000", "1", "same-quiz" }));
    std::vector<std::string> chosen;
    for (std::size_t row = 4; row < rows.size(); ++row)
        chosen.push_back(rows[row][6]);
    EXPECT_EQ(chosen, (std::vector<std::string> { "'+1", "'-1", "'@SUM(A1)", "'\tx", "'\rx" }));
    // Searched in the raw text, because parseCsv removes the quotes and could not show whether
    // they were there.
    EXPECT_NE(text.find("\"'+1\""), std::string::npos) << "quoted as well";
    EXPECT_FALSE(fs::exists(target.string() + ".part"));

    // A missing folder is an error for the caller; the export does not create it.
    EXPECT_THROW(record->exportCsv(m_dir / "missing" / "answers.csv"), RecordError);
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

// Resets twice without moving the clock, to check the copy, what is cleared, what is kept and how
// a name already taken is avoided.
TEST_F(RecordFile, ResetKeepsADatedCopyAndTheSetting)
{
    auto record = open();
    record->setNewPerDay(7);
    ask(*record, 1, "가");
    answer(*record, 1, "가", true);
    const fs::path backup = record->reset();
    EXPECT_EQ(backup, file().parent_path() / "record-2026-03-02-100000.sqlite");
    EXPECT_EQ(peek("SELECT count(*) FROM answers", backup), 1);
    EXPECT_EQ(peek("SELECT count(*) FROM cards", backup), 1);
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(peek("SELECT count(*) FROM answers") + peek("SELECT count(*) FROM items"), 0);
    EXPECT_TRUE(record->progress().empty());
    EXPECT_EQ(record->newPerDay(), 7);
    // The lesson's question numbers before the reset no longer mean a row.
    answer(*record, 1, "가", true);
    // Serial 1 was linked before the reset. The answer is still stored, but without a link, since
    // the row it meant is gone.
    EXPECT_EQ(peek("SELECT question_id IS NULL FROM answers"), 1);
    // The clock still says 10:00:00, so the plain name is taken by the first copy and the second
    // gets -2 instead of overwriting it.
    EXPECT_EQ(record->reset().filename(), "record-2026-03-02-100000-2.sqlite");
}

// Puts an environment variable back as it was when the scope ends, including when a failed
// assertion leaves the test early. The environment belongs to the whole process, so a change left
// behind would reach later tests.
class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char* name)
        : m_name(name)
    {
        // Copies the text, because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* value = std::getenv(name))
            m_value = value;
    }
    ~EnvironmentGuard()
    {
        // A variable that was not set is removed again and not left as an empty string, which
        // programs can tell apart.
        if (m_value)
            setenv(m_name, m_value->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_value;
};

// Checks where the record is kept for an absolute, a relative and an unset XDG_DATA_HOME, and that
// recordPath() also creates the folder.
TEST_F(RecordFile, PathFollowsTheXdgDataHome)
{
    // Both guards must stand before the first setenv, or they would save the test's values instead
    // of the real ones.
    EnvironmentGuard data("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    // HOME points into the scratch folder as well, so the fallback cannot create folders in the
    // real home.
    setenv("HOME", (m_dir / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
    EXPECT_EQ(recordPath(), m_dir / "data" / "hanmire" / "record.sqlite");
    EXPECT_TRUE(fs::is_directory(m_dir / "data" / "hanmire"));
    const fs::path fallback = m_dir / "home" / ".local" / "share" / "hanmire" / "record.sqlite";
    setenv("XDG_DATA_HOME", "relative/data", 1); // ignored, as the XDG rules say
    EXPECT_EQ(recordPath(), fallback);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(recordPath(), fallback);
    EXPECT_TRUE(fs::is_directory(fallback.parent_path()));
}

} // namespace
