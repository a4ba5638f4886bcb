// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/questionstate.h"

#include "lesson/content/assetnames.h"

#include "platform/random.h"
#include "platform/tickclock.h"

#include <algorithm>
#include <stdexcept>

namespace lesson {

namespace {

std::int32_t platformPick(std::int32_t bound)
{
    platform::Randomize();
    return platform::Random(bound);
}

} // namespace

// An empty pick is replaced here, so m_pick can be called without a check. The sound is held by
// reference and must outlive this object.
QuestionState::QuestionState(LessonSound& sound, Pick pick)
    : m_sound(sound)
    , m_pick(pick ? std::move(pick) : Pick(platformPick))
{ }

int QuestionState::ask(const QuestionSet& set)
{
    // Checked before m_pick runs, since a pick needs a bound of at least 1. The throw leaves the
    // current question as it was.
    if (set.questions.empty())
        throw std::logic_error("question set " + set.key + " is empty");
    return askNumber(set, m_pick(static_cast<std::int32_t>(set.questions.size())));
}

int QuestionState::askFromDeck(const QuestionSet& set, Deck& deck)
{
    if (set.questions.empty())
        throw std::logic_error("question set " + set.key + " is empty");
    // A refill keeps deck.last, which is what links two passes. The deck does not record its set,
    // so one deck must stay with one set.
    if (deck.left.empty()) {
        for (int k = 0; k < int(set.questions.size()); ++k)
            deck.left.push_back(k);
    }
    // With three questions and last = 2, a refill gives 0, 1, 2; a pick of 2 meets last and moves
    // to (2 + 1) % 3 = 0. A set of one has to repeat.
    const auto size = static_cast<std::int32_t>(deck.left.size());
    std::int32_t r = m_pick(size);
    // Only the first draw of a new pass can meet the last one of the pass before.
    if (deck.left[std::size_t(r)] == deck.last && size > 1)
        r = (r + 1) % size;
    // r is a position in left, not a question number, so the number is read before the erase
    // shifts the rest.
    const int k = deck.left[std::size_t(r)];
    deck.left.erase(deck.left.begin() + r);
    deck.last = k;
    return askNumber(set, k);
}

int QuestionState::askNumber(const QuestionSet& set, std::int32_t k)
{
    m_current = k;
    // Drawing the same number again still counts as a new question, and its first answer counts
    // anew.
    ++m_serial;
    m_askedBy = set.key;
    m_answered = false;
    const Question& question = set.questions.at(static_cast<std::size_t>(m_current));
    m_askedItem = question.item;
    if (!m_observers.empty()) {
        const QuestionAsked asked { set.key, set.kind, m_serial, m_current, question.item,
            platform::GetTickCount() };
        for (LessonObserver* observer : m_observers)
            observer->questionAsked(asked);
    }
    if (!question.recording.empty())
        m_sound.playRecording(question.recording);
    return m_current;
}

Verdict QuestionState::judge(const QuestionSet& set, int k)
{
    // Only numbers are compared, not sets: with question 3 drawn on another page, answer 3 here is
    // right.
    const Verdict verdict = m_current == k ? Verdict { true, content::RightAnswerSound }
                                           : Verdict { false, content::WrongAnswerSound };
    AnswerContext context = AnswerContext::NoQuestion;
    if (m_serial != 0)
        context = m_askedBy == set.key ? AnswerContext::OwnQuestion : AnswerContext::OtherQuestion;
    // Read before m_answered is set below. A wrong answer uses up the first one too, while an
    // answer from another page does not.
    const bool first = context == AnswerContext::OwnQuestion && !m_answered;
    if (context == AnswerContext::OwnQuestion)
        m_answered = true;
    const std::string& chosen = set.questions.at(static_cast<std::size_t>(k)).item;
    if (!m_observers.empty()) {
        // The asked item comes from askNumber's copy, because set may not be the one that asked.
        const AnswerJudged judged { set.key, m_serial, m_askedItem, chosen, verdict.right, first,
            context, platform::GetTickCount() };
        for (LessonObserver* observer : m_observers)
            observer->answerJudged(judged);
    }
    m_sound.playFeedback(verdict.feedback);
    return verdict;
}

const Question& QuestionState::currentOf(const QuestionSet& set) const
{
    return set.questions.at(static_cast<std::size_t>(m_current));
}

void QuestionState::expose(ExposureKind kind, std::string item)
{
    // Unheard, nothing reads the clock: the pages' waits count its readings.
    if (m_observers.empty())
        return;
    const Exposure exposure { kind, std::move(item), platform::GetTickCount() };
    for (LessonObserver* observer : m_observers)
        observer->exposed(exposure);
}

void QuestionState::addObserver(LessonObserver* observer)
{
    // Observers are called in the order added, and one added twice hears everything twice. The
    // list must not change during a call, as the loops iterate over it directly.
    m_observers.push_back(observer);
}

void QuestionState::removeObserver(LessonObserver* observer)
{
    // Takes out every entry of this observer; one that was never added changes nothing.
    m_observers.erase(
        std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

} // namespace lesson
