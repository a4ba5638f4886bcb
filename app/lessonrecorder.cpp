// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/lessonrecorder.h"

#include "app/practicerecord.h"
#include "hangul/syllable.h"

#include <QString>
#include <QStringList>

#include <string>

namespace app {
namespace {

// Turns what a lesson window reports into entries of the practice record. The observer methods
// translate lesson kinds and contexts into the record's own enums, classify texts through
// practiceItem() and pass the finished event to write(), which fetches the record and handles its
// errors. Between events the recorder keeps the current question under two numbers, the window's
// and the record's. questionAsked() sets both and answerJudged() matches against them, so a
// question must be reported before its answers.
bool isCompatibilityJamo(char32_t c)
{
    return c >= 0x3131 && c <= 0x318E;
}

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

practice::ExposureKind kindOf(lesson::ExposureKind kind)
{
    switch (kind) {
    case lesson::ExposureKind::Demonstration:
        return practice::ExposureKind::DemonstrationWatched;
    case lesson::ExposureKind::Word:
    // Both kinds become WordPlayed, so the record cannot tell a played card from a played word.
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

// One counter serves every recorder in the process. It starts at 1, which leaves 0 free to mean
// "no question".
std::int64_t nextRecordQuestion()
{
    static std::int64_t serial = 0;
    return ++serial;
}

} // namespace

practice::Item practiceItem(std::string_view text)
{
    // Counts code points, not bytes: "마" is three bytes of UTF-8 but one character here.
    const std::u32string characters
        = QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String();
    practice::ItemKind kind = practice::ItemKind::Word;
    if (characters.size() == 1 && isCompatibilityJamo(characters[0]))
        kind = practice::ItemKind::Letter;
    else if (characters.size() == 1 && hangul::isSyllable(characters[0]))
        kind = practice::ItemKind::Syllable;
    // Empty text, or a single character that is neither jamo nor syllable, stays a Word.
    return { kind, std::string(text) };
}

LessonRecorder::LessonRecorder(RecordSource record)
    : m_record(record ? std::move(record) : RecordSource(practiceRecord))
{ }

template <typename Event> void LessonRecorder::write(const Event& event)
{
    // A null record means the event is dropped silently.
    practice::Record* record = m_record();
    if (!record)
        return;
    try {
        record->record(event);
    } catch (const practice::RecordError& error) {
        reportPracticeRecordError(error);
    }
}

void LessonRecorder::questionAsked(const lesson::QuestionAsked& asked)
{
    m_lessonQuestion = asked.serial;
    if (asked.kind == lesson::QuestionKind::Card) {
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
    // If the window's question 5 was recorded as 12, an answer to 5 is written with 12, and a late
    // answer to 4 with no question. A card leaves m_recordQuestion at 0, so it gets none either.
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
    const QStringList words = QString::fromStdString(exposure.item).split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words)
        write(practice::Exposed { practice::ExposureKind::SimilarRowPlayed,
            practiceItem(word.toStdString()), std::nullopt });
}

} // namespace app
