// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/lessonrecorder.h"

#include "study/studyitems.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace study {
namespace {

// Turns the events of a lesson window into events of the practice record: enums are mapped by
// contextOf() and kindOf(), items go through practiceItem(), and write() fetches the record and
// hands it the result. questionAsked() must run before the answers to its question, because it
// stores the pair of numbers, the window's and the record's, by which answerJudged() links an
// answer to what was asked.
practice::AnswerContext contextOf(lesson::AnswerContext context)
{
    switch (context) {
    case lesson::AnswerContext::OwnQuestion:
        return practice::AnswerContext::SameQuiz;
    case lesson::AnswerContext::OtherQuestion:
        return practice::AnswerContext::OtherPage;
    case lesson::AnswerContext::NoQuestion:
        break;
    }
    return practice::AnswerContext::NoQuestion;
}

// Word and CardPlayed share one record kind. CardMeaning leaves the switch and takes the return
// below it.
practice::ExposureKind kindOf(lesson::ExposureKind kind)
{
    switch (kind) {
    case lesson::ExposureKind::Demonstration:
        return practice::ExposureKind::DemonstrationWatched;
    case lesson::ExposureKind::Word:
    case lesson::ExposureKind::CardPlayed:
        return practice::ExposureKind::WordPlayed;
    case lesson::ExposureKind::ChartRow:
        return practice::ExposureKind::ChartRowPlayed;
    case lesson::ExposureKind::ChartCell:
        return practice::ExposureKind::ChartCellPlayed;
    case lesson::ExposureKind::SimilarRow:
        return practice::ExposureKind::SimilarRowPlayed;
    case lesson::ExposureKind::CardMeaning:
        break;
    }
    return practice::ExposureKind::MeaningOpened;
}

// One counter for the whole process. It starts at 1, which leaves 0 free to mark a card.
std::int64_t nextRecordQuestion()
{
    static std::int64_t serial = 0;
    return ++serial;
}

} // namespace

LessonRecorder::LessonRecorder(RecordSource record, ErrorReport report)
    : m_record(std::move(record))
    , m_report(std::move(report))
{ }

// With no source or a null record the event is dropped silently. Exceptions other than RecordError
// pass through.
template <typename Event> void LessonRecorder::write(const Event& event)
{
    practice::Record* record = m_record ? m_record() : nullptr;
    if (!record)
        return;
    try {
        record->record(event);
    } catch (const practice::RecordError& error) {
        if (!m_report)
            throw;
        m_report(error);
    }
}

void LessonRecorder::questionAsked(const lesson::QuestionAsked& asked)
{
    m_lessonQuestion = asked.serial;
    if (asked.kind == lesson::QuestionKind::Card) {
        // Forgets the earlier question's number, so that no answer is linked while a card is
        // showing.
        m_recordQuestion = 0;
        write(practice::Exposed {
            practice::ExposureKind::CardDrawn, practiceItem(asked.item), std::nullopt });
        return;
    }
    m_recordQuestion = nextRecordQuestion();
    write(practice::QuestionAsked {
        asked.quiz, m_recordQuestion, practiceItem(asked.item), std::nullopt });
}

void LessonRecorder::answerJudged(const lesson::AnswerJudged& judged)
{
    std::optional<std::int64_t> question;
    // If the window's question 3 was recorded as 8, an answer for 3 is written with 8, and a late
    // one for 2 with no question.
    if (judged.question != 0 && judged.question == m_lessonQuestion && m_recordQuestion != 0)
        question = m_recordQuestion;
    write(practice::AnswerJudged { question, practiceItem(judged.chosen), judged.right,
        judged.first, contextOf(judged.context), std::nullopt });
}

void LessonRecorder::exposed(const lesson::Exposure& exposure)
{
    if (exposure.kind != lesson::ExposureKind::SimilarRow) {
        write(
            practice::Exposed { kindOf(exposure.kind), practiceItem(exposure.item), std::nullopt });
        return;
    }
    // A row of similar words plays each of its words: each is an item shown.
    const std::string_view row = exposure.item;
    // At the last word find() gives npos, which min() cuts to the row's size; start then passes
    // the end and the loop stops. Doubled spaces give end == start and write nothing.
    for (std::size_t start = 0; start < row.size();) {
        const std::size_t end = std::min(row.find(' ', start), row.size());
        if (end > start)
            write(practice::Exposed { practice::ExposureKind::SimilarRowPlayed,
                practiceItem(row.substr(start, end - start)), std::nullopt });
        start = end + 1;
    }
}

} // namespace study
