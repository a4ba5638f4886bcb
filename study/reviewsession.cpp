// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/reviewsession.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "strokes/syllable.h"
#include "study/kanaguide.h"
#include "study/studyitems.h"
#include "study/writingsession.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

namespace study {
namespace {

// Initials in Unicode order: ㄱ0 ㄲ1 ㄴ2 ㄷ3 ㄸ4 ㄹ5 ㅁ6 ㅂ7 ㅃ8 ㅅ9 ㅆ10 ㅇ11 ㅈ12
// ㅉ13 ㅊ14 ㅋ15 ㅌ16 ㅍ17 ㅎ18; finals ㄴ4 ㅁ16 ㅇ21.
const std::array<std::initializer_list<int>, 5> InitialGroups { {
    { 0, 1, 15 },
    { 3, 4, 16 },
    { 7, 8, 17 },
    { 12, 13, 14 },
    { 9, 10 },
} };
// Vowels ㅓ4 ㅗ8, ㅕ6 ㅛ12, ㅜ13 ㅡ18.
const std::array<std::initializer_list<int>, 3> VowelGroups { { { 4, 8 }, { 6, 12 }, { 13, 18 } } };
// There is one group only, so any other final is left alone by mergedWith(): a syllable ending in
// ㄱ gets no variants of its final.
const std::array<std::initializer_list<int>, 1> FinalGroups { { { 4, 16, 21 } } };

// Returns the whole group that holds the index, the index itself included, or just the index when
// no group has it. With InitialGroups, 15 gives 0, 1, 15 and 11 gives only 11. The groups of each
// table must stay disjoint, since the first match ends the search.
template <std::size_t N>
std::vector<int> mergedWith(int index, const std::array<std::initializer_list<int>, N>& groups)
{
    for (const auto& group : groups)
        if (std::find(group.begin(), group.end(), index) != group.end())
            return { group.begin(), group.end() };
    // Never empty, so the nested loops of listeningChoices() still run when only one of initial
    // and vowel has variants.
    return { index };
}

} // namespace

std::vector<std::string> listeningChoices(std::string_view syllable, std::string_view lastChosen)
{
    const std::u32string c = hangul::codePoints(syllable);
    // Text that is not exactly one precomposed syllable cannot be taken apart, so it comes back as
    // the only choice.
    if (c.size() != 1 || !hangul::isSyllable(c[0]))
        return { std::string(syllable) };
    const hangul::SyllableParts asked = hangul::partsOf(c[0]);
    // ㅐ1 and ㅔ5: merged in Seoul, so neither is wrong for the other.
    const auto allowed = [&](const hangul::SyllableParts& parts) {
        // The pair is barred only when initial and final match too: asked 개, 게 is refused but 케
        // may be offered.
        const bool aeE
            = (asked.vowel == 1 && parts.vowel == 5) || (asked.vowel == 5 && parts.vowel == 1);
        return !(aeE && parts.initial == asked.initial && parts.final == asked.final);
    };
    std::vector<char32_t> order; // in the order of preference, each once
    // Every candidate but the fillers goes through here, so neither a duplicate nor the ㅐ/ㅔ twin
    // gets in. The twin has to be tested here as well as for the base: asked 개 with 케 chosen
    // before, the initials merged with ㅋ lead back to 게.
    const auto offer = [&](const hangul::SyllableParts& parts) {
        const char32_t s = hangul::syllableOf(parts);
        if (allowed(parts) && std::find(order.begin(), order.end(), s) == order.end())
            order.push_back(s);
    };
    // The asked syllable is the first base and so the first entry of the order, which keeps it
    // when the list is cut below.
    std::vector<hangul::SyllableParts> bases { asked };
    const std::u32string chosen = hangul::codePoints(lastChosen);
    if (chosen.size() == 1 && hangul::isSyllable(chosen[0]) && chosen[0] != c[0]
        && allowed(hangul::partsOf(chosen[0])))
        bases.push_back(hangul::partsOf(chosen[0]));
    // Both bases go in before their variants. For 요 after 오 the order grows as 요, 오, 여, 어; ㅇ has
    // no merged initials, so it ends at four.
    for (const auto& base : bases)
        offer(base);
    for (const auto& base : bases)
        for (int v : mergedWith(base.vowel, VowelGroups))
            offer({ base.initial, v, base.final });
    // The finals ㄴㅁㅇ are all ン to a Japanese ear: before the initials.
    for (const auto& base : bases)
        if (base.final != 0)
            for (int f : mergedWith(base.final, FinalGroups))
                offer({ base.initial, base.vowel, f });
    for (const auto& base : bases)
        for (int i : mergedWith(base.initial, InitialGroups))
            offer({ i, base.vowel, base.final });
    // Both changed together come last, being further from what was asked. For 거 this pass adds 꼬
    // and 코 to 거, 고, 꺼 and 커, which makes six.
    for (const auto& base : bases)
        for (int i : mergedWith(base.initial, InitialGroups))
            for (int v : mergedWith(base.vowel, VowelGroups))
                offer({ i, v, base.final });
    // Recorded syllables of the same vowel, nearest consonant first.
    std::vector<std::pair<int, char32_t>> fillers;
    // Fillers share the asked vowel and final, so they can never be its ㅐ/ㅔ twin and need no test
    // by allowed(). The asked syllable may be among them at distance 0; the search before adding
    // drops it.
    for (const std::string& text : recordedSyllables()) {
        const std::u32string r = hangul::codePoints(text);
        const hangul::SyllableParts parts = hangul::partsOf(r[0]);
        if (parts.vowel == asked.vowel && parts.final == asked.final)
            fillers.emplace_back(std::abs(parts.initial - asked.initial), r[0]);
    }
    // Pairs sort by distance first and by code point second, so equal distances always come out in
    // the same order.
    std::sort(fillers.begin(), fillers.end());
    // Cuts from the end, where the least preferred stand; this must come before the sort by code
    // point, which loses the order of preference.
    if (order.size() > MaxChoices)
        order.resize(MaxChoices);
    for (const auto& [distance, filler] : fillers) {
        // Fillers only bring the list up to four. One that already has four or more from the
        // merged sounds takes none, and one with too few recorded syllables stays shorter.
        if (order.size() >= 4)
            break;
        if (std::find(order.begin(), order.end(), filler) == order.end())
            order.push_back(filler);
    }
    // Without this sort the asked syllable would stand first on every card.
    std::sort(order.begin(), order.end());
    std::vector<std::string> choices;
    for (char32_t s : order)
        choices.push_back(hangul::utf8Of(s));
    return choices;
}

practice::Rating listeningRating(bool correct, bool replayed)
{
    return !correct ? practice::Rating::Again
        : replayed  ? practice::Rating::Hard
                    : practice::Rating::Good;
}

practice::WrittenStrokes writtenStrokes(const strokes::Writing& writing)
{
    return { int(writing.expected().size()), writing.rightFirstTime() };
}

// An empty clock is replaced here, so the other methods call m_clock without testing it.
ReviewSession::ReviewSession(RecordSource record, Clock clock)
    : m_record(std::move(record))
    , m_clock(clock ? std::move(clock) : Clock(std::chrono::steady_clock::now))
{ }

practice::Record* ReviewSession::record() const
{
    return m_record ? m_record() : nullptr;
}

void ReviewSession::loadNext()
{
    m_card.reset();
    practice::Record* record = this->record();
    if (!record) {
        m_stage = Stage::NoRecord;
        return;
    }
    // Only the front card is needed; the queue is asked for afresh after each rating, as a rating
    // changes what is due.
    const std::vector<practice::DeckCard> queue = record->reviewQueue(1);
    if (queue.empty()) {
        m_stage = Stage::Empty;
        return;
    }
    show(queue.front());
}

// Starts a card from its first stage, whether it comes from the queue or from undo(). The
// recording is looked up first, because the choice of stage depends on it.
void ReviewSession::show(const practice::DeckCard& card)
{
    m_card = card;
    m_chosen.clear();
    m_replayed = false;
    const practice::Item& item = card.item;
    m_recording = recordingOf(item.text);
    m_spoken.clear();
    // All three must hold. A listening card whose syllable has no recording could not be heard, so
    // it falls through and becomes a reading card.
    const bool listening = card.side == practice::CardSide::Listening
        && item.kind == practice::ItemKind::Syllable && !m_recording.empty();
    if (listening) {
        const practice::Record* record = this->record();
        // The last wrong choice becomes the second base of listeningChoices(), so the learner's
        // own confusion is offered again.
        const std::optional<practice::Item> missed
            = record ? record->lastWrongChoice(item) : std::nullopt;
        m_choices = listeningChoices(item.text, missed ? missed->text : std::string());
        m_stage = Stage::Listening;
        m_shownAt = m_clock();
        return;
    }
    m_choices.clear();
    m_writing.reset();
    // When the text cannot be written, showWriting() leaves the stage alone and the card goes on
    // as a reading card.
    if (card.side == practice::CardSide::Writing && showWriting(item.text))
        return;
    if (m_recording.empty() && item.kind == practice::ItemKind::Letter)
        m_recording = recordingOf(syllableOfLetter(item.text));
    // Reached with no recording found above, so at most one of m_recording and m_spoken is filled
    // for a reading card.
    if (m_recording.empty() && item.kind == practice::ItemKind::Word)
        m_spoken = item.text;
    m_stage = Stage::Reading;
}

bool ReviewSession::showWriting(const std::string& text)
{
    const std::u32string c = hangul::codePoints(text);
    if (c.size() != 1)
        return false;
    try {
        // cellStrokes() runs before emplace() does, so when it throws, m_writing keeps the empty
        // state show() gave it.
        m_writing.emplace(strokes::cellStrokes(c[0]));
    } catch (const std::invalid_argument&) {
        return false; // not a letter or syllable that can be written: read instead
    }
    const std::string letterSyllable = syllableOfLetter(text);
    // Never empty, so heard[0] exists: it is either the text, checked above to be one code point,
    // or a letter's non-empty syllable.
    const std::u32string heard = hangul::codePoints(letterSyllable.empty() ? text : letterSyllable);
    m_written = letterSyllable.empty() ? Written::Syllable
        : hangul::isVowelLetter(c[0])  ? Written::Vowel
                                       : Written::Consonant;
    // Left empty when there is no syllable to read; the window then asks for the letter heard and
    // names no reading.
    m_reading = hangul::isSyllable(heard[0]) ? syllableKana(heard[0], false) : std::string();
    m_recording = writingRecordingOf(text);
    m_stage = Stage::Writing;
    return true;
}

std::optional<ReviewSession::Verdict> ReviewSession::rateWritten()
{
    if (m_stage != Stage::Writing || !m_card || !m_writing || !m_writing->done())
        return std::nullopt;
    practice::Record* record = this->record();
    if (!record)
        return std::nullopt;
    const practice::Rating rating = writingRating(m_writing->grade());
    // The card is replaced by its rescheduled form, so the verdict and card() both carry the new
    // due time. No answer is passed, as nothing was picked.
    m_card = record->rate(m_card->id, rating, std::nullopt, writtenStrokes(*m_writing));
    m_stage = Stage::Answered;
    return Verdict { m_writing->totalMisses() == 0, rating, *m_card };
}

std::optional<ReviewSession::Verdict> ReviewSession::choose(int k)
{
    // With four choices k runs from 0 to 3; a digit key beyond them ends here and changes nothing.
    if (m_stage != Stage::Listening || !m_card || k < 0 || k >= int(m_choices.size()))
        return std::nullopt;
    practice::Record* record = this->record();
    if (!record)
        return std::nullopt;
    m_chosen = m_choices[std::size_t(k)];
    const bool correct = m_chosen == m_card->item.text;
    const practice::Rating rating = listeningRating(correct, m_replayed);
    // Measured before the record is written, so the time taken to store the rating is not counted.
    const auto answerMs
        = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock() - m_shownAt).count();
    m_card = record->rate(m_card->id, rating,
        practice::ReviewAnswer { practiceItem(m_chosen), correct, std::int64_t(answerMs) });
    m_stage = Stage::Answered;
    return Verdict { correct, rating, *m_card };
}

// Plays nothing itself: it tells the caller whether to, and marks the replay. Only a replay while
// Listening is marked, so hearing the sound after the answer costs nothing. In Reading it returns
// false, since the sound would give the reading away.
bool ReviewSession::playAgain()
{
    if (!audible())
        return false;
    if (m_stage == Stage::Listening)
        m_replayed = true;
    return m_stage == Stage::Listening || m_stage == Stage::Answered
        || m_stage == Stage::AnswerShown || m_stage == Stage::Writing;
}

std::optional<std::array<practice::Card, 4>> ReviewSession::showAnswer()
{
    if (m_stage != Stage::Reading || !m_card)
        return std::nullopt;
    practice::Record* record = this->record();
    if (!record)
        return std::nullopt;
    // Asked before the stage changes, so if preview() throws, the card is still in Reading and can
    // be tried again.
    const std::array<practice::Card, 4> next = record->preview(m_card->id);
    m_stage = Stage::AnswerShown;
    return next;
}

std::optional<practice::DeckCard> ReviewSession::rate(practice::Rating rating)
{
    if (m_stage != Stage::AnswerShown || !m_card)
        return std::nullopt;
    practice::Record* record = this->record();
    if (!record)
        return std::nullopt;
    // Kept in a local, because loadNext() replaces m_card: the caller gets the card just rated
    // while card() is already the next one.
    const practice::DeckCard rated = record->rate(m_card->id, rating);
    loadNext();
    return rated;
}

bool ReviewSession::goOn()
{
    if (m_stage != Stage::Answered)
        return false;
    loadNext();
    return true;
}

ReviewSession::Undone ReviewSession::undo()
{
    practice::Record* record = this->record();
    if (!record)
        return {};
    // Sets record to true even when there was nothing to take back, so the caller can tell that
    // from having no record.
    Undone undone { true, record->undoLastRating() };
    // The card begins again at its first stage, with its choice and replay mark cleared, and can
    // be rated anew.
    if (undone.card)
        show(*undone.card);
    return undone;
}

} // namespace study
