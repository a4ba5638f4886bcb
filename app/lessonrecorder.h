// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"
#include "practice/record.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace app {

// What a text of the lesson is in the record: one compatibility jamo a
// letter ("ㄱ", "ㅏ"), one syllable a syllable ("마"), anything longer a word
// ("아이").
practice::Item practiceItem(std::string_view text);

// Writes what the learner does in one lesson window into the practice record:
// each question asked and answer judged, and each exposure. A drawn card is
// an exposure, not a question: it is read, and nothing answers it. The record
// is asked for at each event, so it opens at the first one, never before.
// A write that fails is reported once (reportPracticeRecordError) and never
// stops the page's own handler.
class LessonRecorder : public lesson::LessonObserver
{
public:
    using RecordSource = std::function<practice::Record*()>;
    // record defaults to the program's shared record (practiceRecord()).
    explicit LessonRecorder(RecordSource record = {});

    void questionAsked(const lesson::QuestionAsked& asked) override;
    void answerJudged(const lesson::AnswerJudged& judged) override;
    void exposed(const lesson::Exposure& exposure) override;

private:
    template <typename Event> void write(const Event& event);

    RecordSource m_record;
    // Each window numbers its questions from 1; the record's numbers are
    // shared by every window, so this window's current question is mapped.
    std::uint64_t m_lessonQuestion = 0;
    std::int64_t m_recordQuestion = 0; // 0: the current question is a card
};

} // namespace app
