// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "practice/schema.h"

namespace practice {

const std::vector<const char*>& schemaMigrations()
{
    static const std::vector<const char*> steps {
        // 1: items, what the lesson asked and showed, answers, cards and their reviews.
        // The CHECKs are chains of OR: an IN list of three or more values
        // makes SQLite build a temporary table on every insert.
        R"sql(
CREATE TABLE items (
    id INTEGER PRIMARY KEY,
    kind TEXT NOT NULL CHECK (kind = 'letter' OR kind = 'syllable' OR kind = 'word' OR kind = 'writing'),
    text TEXT NOT NULL,
    first_shown INTEGER, -- ms since the epoch; NULL: only ever chosen, not in the deck
    last_seen INTEGER, -- last asked, chosen, shown or rated
    UNIQUE (kind, text)
);
CREATE TABLE questions (
    id INTEGER PRIMARY KEY,
    quiz TEXT NOT NULL, -- the quiz that asked; 'review' for the daily review
    item_id INTEGER NOT NULL REFERENCES items (id),
    asked_at INTEGER NOT NULL
);
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    question_id INTEGER REFERENCES questions (id), -- NULL: no question asked
    item_id INTEGER NOT NULL REFERENCES items (id), -- the item chosen
    correct INTEGER NOT NULL,
    context TEXT NOT NULL CHECK (context = 'same-quiz' OR context = 'other-page' OR context = 'no-question'),
    first INTEGER NOT NULL, -- the first answer to its question: a review when in the same quiz
    answer_ms INTEGER, -- from the question to the answer
    answered_at INTEGER NOT NULL
);
CREATE TABLE exposures (
    id INTEGER PRIMARY KEY,
    kind TEXT NOT NULL, -- 'card-drawn', 'meaning-opened', 'word-played', 'chart-row-played',
                        -- 'chart-cell-played', 'similar-row-played', 'demonstration-watched'
    item_id INTEGER NOT NULL REFERENCES items (id),
    at INTEGER NOT NULL
);
CREATE TABLE cards (
    id INTEGER PRIMARY KEY,
    item_id INTEGER NOT NULL REFERENCES items (id),
    side TEXT NOT NULL CHECK (side = 'listening' OR side = 'reading' OR side = 'writing'),
    state INTEGER NOT NULL DEFAULT 0, -- 0 new, 1 learning, 2 review, 3 relearning
    due INTEGER NOT NULL,
    stability REAL NOT NULL DEFAULT 0,
    difficulty REAL NOT NULL DEFAULT 0,
    elapsed_days INTEGER NOT NULL DEFAULT 0,
    scheduled_days INTEGER NOT NULL DEFAULT 0,
    reps INTEGER NOT NULL DEFAULT 0,
    lapses INTEGER NOT NULL DEFAULT 0,
    learning_steps INTEGER NOT NULL DEFAULT 0,
    last_review INTEGER,
    fuzz REAL, -- the draw in [0, 1) that fuzzes the next review's interval; NULL: none
    UNIQUE (item_id, side)
);
-- Holds what the review queue's order needs, so that it is read from the index alone.
CREATE INDEX cards_due ON cards (due, state, stability, last_review) WHERE state != 0;
CREATE INDEX cards_new ON cards (id) WHERE state = 0;
CREATE TABLE review_log (
    id INTEGER PRIMARY KEY,
    card_id INTEGER NOT NULL REFERENCES cards (id),
    rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4), -- again, hard, good, easy
    reviewed_at INTEGER NOT NULL,
    answer_id INTEGER REFERENCES answers (id), -- the answer that rated it, if any
    -- the card after the rating
    state INTEGER NOT NULL,
    due INTEGER NOT NULL,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    elapsed_days INTEGER NOT NULL,
    scheduled_days INTEGER NOT NULL,
    -- the card before, so that a rating can be taken back
    prev_state INTEGER NOT NULL,
    prev_due INTEGER NOT NULL,
    prev_stability REAL NOT NULL,
    prev_difficulty REAL NOT NULL,
    prev_elapsed_days INTEGER NOT NULL,
    prev_scheduled_days INTEGER NOT NULL,
    prev_reps INTEGER NOT NULL,
    prev_lapses INTEGER NOT NULL,
    prev_learning_steps INTEGER NOT NULL,
    prev_last_review INTEGER,
    prev_fuzz REAL
);
CREATE INDEX review_log_time ON review_log (reviewed_at);
CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value
);
)sql",
        // 2: indexes from an item to its questions and answers; quizzes keyed by what they ask
        // ("lesson1.lips"), no longer by
        // the asking page's control name ("lesson1.TabSheet3"). The pairs
        // come from the lesson's rows, as temp.former_quiz_keys.
        R"sql(
UPDATE questions SET quiz = (SELECT key FROM temp.former_quiz_keys WHERE former = questions.quiz)
WHERE quiz IN (SELECT former FROM temp.former_quiz_keys);
-- What an item was asked and answered with: the review's choices, the statistics.
CREATE INDEX questions_item ON questions (item_id);
CREATE INDEX answers_question ON answers (question_id);
-- The days studied, found a day at a time.
CREATE INDEX questions_time ON questions (asked_at);
CREATE INDEX answers_time ON answers (answered_at);
CREATE INDEX exposures_time ON exposures (at);
)sql",
        // 3: how each written letter went, stroke by stroke, for its accuracy. One row per
        // rating of a writing card, so that taking the rating back takes the strokes too.
        R"sql(
CREATE TABLE writings (
    id INTEGER PRIMARY KEY,
    review_id INTEGER NOT NULL UNIQUE REFERENCES review_log (id),
    strokes INTEGER NOT NULL CHECK (strokes > 0),
    first_try INTEGER NOT NULL CHECK (first_try BETWEEN 0 AND strokes) -- accepted with no miss before
);
)sql",
    };
    return steps;
}

} // namespace practice
