// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/questionstate.h"
#include "practice/record.h"

#include <cstdint>
#include <functional>

namespace study {

// Writes what the learner does in one lesson window into the practice record:
// each question asked and answer judged, and each exposure. A drawn card is
// an exposure, not a question: it is read, and nothing answers it. The record
// is asked for at each event, so it opens at the first one, never before.
// A write that fails goes to the error report (the program's reports the
// first once) and never stops the page's own handler; without a report it
// is thrown on.
class LessonRecorder : public lesson::LessonObserver
{
public:
    using RecordSource = std::function<practice::Record*()>;
    using ErrorReport = std::function<void(const practice::RecordError&)>;
    explicit LessonRecorder(RecordSource record, ErrorReport report = {});

    void questionAsked(const lesson::QuestionAsked& asked) override;
    void answerJudged(const lesson::AnswerJudged& judged) override;
    void exposed(const lesson::Exposure& exposure) override;

private:
    template <typename Event> void write(const Event& event);

    RecordSource m_record;
    ErrorReport m_report;
    // Each window numbers its questions from 1; the record's numbers are
    // shared by every window, so this window's current question is mapped.
    std::uint64_t m_lessonQuestion = 0;
    std::int64_t m_recordQuestion = 0; // 0: the current question is a card
};

} // namespace study
