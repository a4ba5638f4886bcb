// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "practice/record.h"
#include "strokes/writing.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// 復習's session without its window: which card is shown, at which stage,
// the choices a listening card offers, and how an answer rates the card.
// Plain C++, no Qt.
namespace study {

// At most this many choices, so that each has its digit key.
inline constexpr std::size_t MaxChoices = 6;

// The choices of a listening card asking `syllable`, at most MaxChoices, in
// Unicode order. Taken in this order until there are enough: the syllable;
// the one the learner chose for it last time (`lastChosen`); those a
// Japanese ear merges with either, the vowel first (어/오, 여/요, 으/우), then
// the final (ㄴㅁㅇ), then the initial consonant (the plain, aspirated and
// tense ㄱㅋㄲ ㄷㅌㄸ ㅂㅍㅃ ㅈㅊㅉ, ㅅㅆ), then vowel and initial together; then, to make at least
// four, syllables of the lesson with the same vowel. 애 and 에 are never offered for each other, as
// today's Seoul speech merges them. Examples: "거" -> 거 고 꺼 꼬 커 코; "요" after 오 was chosen
// -> 어 여 오 요 and two more; "마" -> 마 and three recorded syllables in ㅏ.
std::vector<std::string> listeningChoices(
    std::string_view syllable, std::string_view lastChosen = {});

// How a listening card's answer rates it: wrong もう一度, right after
// hearing it again 難しい, right at once 正解. How long the answer took is
// kept with it and never changes the rating.
practice::Rating listeningRating(bool correct, bool replayed);

// What the record keeps of how a letter was written, in 書いてみよう and in
// the review alike (each rated by writingRating).
practice::WrittenStrokes writtenStrokes(const strokes::Writing& writing);

// A syllable the lessons have a recording of is a listening card: heard, and
// picked among the choices. A letter or syllable written in 書いてみよう is
// a writing card: its sound plays and its reading shows, and it is written
// stroke by stroke, each stroke judged as there. Anything else is a reading
// card: read, its answer shown, and rated by the learner. The record is asked for at each
// step, so that it opens on first need; without one the session stays at
// NoRecord. Errors of the record (RecordError) pass to the caller, leaving
// the session as it was.
class ReviewSession
{
public:
    using RecordSource = std::function<practice::Record*()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // clock: when a card is shown and answered; empty: the steady clock.
    explicit ReviewSession(RecordSource record, Clock clock = {});

    // A listening card goes from Listening to Answered, a writing card from
    // Writing to Answered, a reading card from Reading to AnswerShown.
    enum class Stage { NoRecord, Empty, Listening, Answered, Reading, AnswerShown, Writing };
    Stage stage() const { return m_stage; }
    // The card shown, if any; after an answer, as rescheduled.
    const std::optional<practice::DeckCard>& card() const { return m_card; }
    // A listening card's choices; empty for a reading card.
    const std::vector<std::string>& choices() const { return m_choices; }
    // What plays for the card shown: its recording, or for a letter the
    // recording of its syllable; empty when it has none.
    const std::string& recording() const { return m_recording; }
    // What the voice says for the card shown where the lessons have no
    // recording of it: a word from outside the lessons (one added to the
    // review from 読んでみよう) is heard as its text said; empty otherwise.
    const std::string& spoken() const { return m_spoken; }
    // Whether the card is heard at all: a recording, or its text spoken.
    bool audible() const { return !m_recording.empty() || !m_spoken.empty(); }
    // A writing card's letter being written; null for other cards. The
    // window's grid submits the learner's strokes to it.
    strokes::Writing* writing() { return m_writing ? &*m_writing : nullptr; }
    // How a writing card's sound reads, in kana ("カ" for ㄱ and for 가),
    // and whether it is a consonant letter, a vowel letter or a syllable.
    enum class Written { Consonant, Vowel, Syllable };
    const std::string& reading() const { return m_reading; }
    Written written() const { return m_written; }
    // The choice last taken on this card; empty before.
    const std::string& chosen() const { return m_chosen; }
    bool replayed() const { return m_replayed; }

    // The record, opening it if need be; null when there is none.
    practice::Record* record() const;

    // Shows the first card due: Listening or Reading, or Empty when none
    // is, or NoRecord.
    void loadNext();

    struct Verdict
    {
        bool correct = false;
        practice::Rating rating = practice::Rating::Again;
        practice::DeckCard rated;
    };
    // Choice k of a listening card: rated, kept with its answer, and the
    // stage Answered. None (and nothing done) outside Listening or for a k
    // not offered.
    std::optional<Verdict> choose(int k);
    // A writing card written to its last stroke: rated as 書いてみよう rates
    // it, with its strokes, and the stage Answered. None (and nothing done)
    // outside Writing or before the last stroke is accepted.
    std::optional<Verdict> rateWritten();
    // Whether the card's sound is to play again now (while listening or
    // writing, after an answer, with a reading card's answer shown). Hearing a
    // listening card again before answering makes a right answer 難しい.
    bool playAgain();
    // A reading card's answer shown: the stage AnswerShown, and what each
    // rating would schedule, もう一度 first. None outside Reading.
    std::optional<std::array<practice::Card, 4>> showAnswer();
    // A reading card with its answer shown rated; the next card is then
    // loaded. None (and nothing done) at any other stage.
    std::optional<practice::DeckCard> rate(practice::Rating rating);
    // After a verdict, the next card; false at any other stage.
    bool goOn();

    struct Undone
    {
        bool record = false; // false: no record, nothing tried
        std::optional<practice::DeckCard> card; // shown again, as it was
    };
    // Takes back the last rating; the card it rated is then shown again.
    Undone undo();

private:
    void show(const practice::DeckCard& card);
    // Makes the card a writing card when its text can be written.
    bool showWriting(const std::string& text);

    RecordSource m_record;
    Clock m_clock;
    Stage m_stage = Stage::Empty;
    std::optional<practice::DeckCard> m_card;
    std::string m_recording;
    std::string m_spoken;
    std::vector<std::string> m_choices;
    std::string m_chosen;
    std::optional<strokes::Writing> m_writing;
    std::string m_reading;
    Written m_written = Written::Syllable;
    bool m_replayed = false;
    std::chrono::steady_clock::time_point m_shownAt;
};

} // namespace study
