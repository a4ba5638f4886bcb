// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The question a lesson window's quiz and card pages share, and what the
// learner did with it, as plain C++: judged and tested without any window.
namespace lesson {

// A question asked on a page. item is what it asks, keyed by its Unicode
// text ("아", "미", "바지"), never by a file.
// A listening quiz asks by a recording and is answered by a button; a card is
// read (its drawing is an exposure to a word, not a question answered).
enum class QuestionKind { Listening, Card };

struct QuestionAsked
{
    std::string quiz; // the asking page's key: "lesson1.lips"
    QuestionKind kind;
    std::uint64_t serial; // 1, 2, ... over the window's life
    int number; // the current question number it set
    std::string item;
    std::uint32_t tick; // platform::GetTickCount() when asked
};

// Against what an answer button was judged. The number a button compares
// with is the current one, whichever page set it: a learner may ask on one
// page and answer on another, or answer before anything was asked.
enum class AnswerContext {
    OwnQuestion, // the question its own page asked last
    OtherQuestion, // a question another page (a quiz or the cards) asked
    NoQuestion, // nothing asked yet: judged against the starting number 0
};

struct AnswerJudged
{
    std::string quiz; // the page of the answer button
    std::uint64_t question; // serial of the question it answers; 0 when none
    std::string asked; // item of that question (empty when none)
    std::string chosen; // item of the button pressed
    bool right;
    // The first answer from the asking page to its own question: a review.
    // Later answers, and answers of another context, are clicks.
    bool first;
    AnswerContext context;
    std::uint32_t tick;
};

// Something the learner played, opened or watched.
enum class ExposureKind {
    Demonstration, // a letter's stroke order
    Word, // a word page's word
    ChartRow, // a syllable chart row, item its consonant
    ChartCell, // one syllable of a chart
    SimilarRow, // a row of similar words, item its words joined by spaces
    CardMeaning, // a card's meaning opened
    CardPlayed, // a card's recording played
};

struct Exposure
{
    ExposureKind kind;
    std::string item;
    std::uint32_t tick;
};

// Listens to a lesson window. Called after the state has changed and before
// any sound starts, so an observer sees a question even when its recording
// then fails to open.
class LessonObserver
{
public:
    virtual ~LessonObserver() = default;
    virtual void questionAsked(const QuestionAsked&) { }
    virtual void answerJudged(const AnswerJudged&) { }
    virtual void exposed(const Exposure&) { }
};

// How the question state is heard: the replay player for questions, the
// feedback sounds beside it for verdicts. Tests put a recording fake here.
class LessonSound
{
public:
    virtual ~LessonSound() = default;
    // Closes the recording that plays, opens the one at path and starts it;
    // throws platform::DeviceError when it cannot be opened.
    virtual void playRecording(const std::string& path) = 0;
    // Starts a short sound without waiting; never throws.
    virtual void playFeedback(const std::string& path) = 0;
};

// One question of a set: what it asks and the recording that asks it (empty
// for a card, which is read, not heard, until its speaker is pressed).
struct Question
{
    std::string item;
    std::string recording;
};

// The questions of one quiz or of the card page, in number order.
struct QuestionSet
{
    std::string key;
    QuestionKind kind;
    std::vector<Question> questions;
};

// What is left of a shuffled pass through a set: the question numbers not
// yet drawn, and the one drawn last. Empty until the first draw.
struct Deck
{
    std::vector<int> left;
    int last = -1;
};

struct Verdict
{
    bool right;
    const char* feedback; // "Sounds\\Tada.wav" or "Sounds\\Chord.wav"
};

// The current question of one lesson window's quiz and card pages: a number
// that each page's question button draws anew and each answer button is
// judged against, whichever page drew it.
class QuestionState
{
public:
    // Draws a number from 0 to bound - 1, reseeding the generator first.
    using Pick = std::function<std::int32_t(std::int32_t bound)>;

    // pick defaults to the platform generator, reseeded from the time of day
    // at every question.
    explicit QuestionState(LessonSound& sound, Pick pick = {});

    // The current question number; 0 until something is drawn.
    std::int32_t currentQuestion() const { return m_current; }

    // Draws a question of the set, reports it, then plays its recording
    // (when it has one). Throws platform::DeviceError when the recording
    // cannot be opened; the question stays drawn.
    int ask(const QuestionSet& set);

    // As ask, but drawn from deck: no question comes again until every one
    // of the set has been drawn, and none twice in a row, also where one
    // pass ends and the next begins. The pick chooses among those left.
    int askFromDeck(const QuestionSet& set, Deck& deck);

    // Judges answer k of the set against the current question, reports the
    // judgement and starts its feedback sound.
    Verdict judge(const QuestionSet& set, int k);

    // The current question as an index of set; throws std::out_of_range when
    // the number (set by another page) is past its end.
    const Question& currentOf(const QuestionSet& set) const;

    // Reports something played, opened or watched.
    void expose(ExposureKind kind, std::string item);

    // Observers are not owned; remove one before it is destroyed.
    void addObserver(LessonObserver* observer);
    void removeObserver(LessonObserver* observer);

private:
    int askNumber(const QuestionSet& set, std::int32_t k);

    LessonSound& m_sound;
    Pick m_pick;
    std::vector<LessonObserver*> m_observers;
    std::int32_t m_current = 0;
    std::uint64_t m_serial = 0; // of the current question, 0 before any
    std::string m_askedBy; // key of the set that drew it
    std::string m_askedItem;
    bool m_answered = false;
};

} // namespace lesson
