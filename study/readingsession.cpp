// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/readingsession.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "study/hangulruns.h"
#include "study/kanaguide.h"

#include <unordered_map>

namespace study {

namespace {

// Turns raw bytes into words with said forms, kana guides and syllables, and walks a cursor over
// those syllables. ReadingSession::read repairs the bytes with validUtf8, cuts them to length,
// splits them at spaces and sends each distinct word with Hangul through the pronouncer. It
// replaces the stored text, words and cursor on each call, so a Position from an earlier text no
// longer applies. The cursor moves all end in setCursor, which refuses words with no syllables,
// while sheet reads a syllable without touching the cursor.
bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x3000
        || c == 0xA0;
}

// "12345" -> "12,345", as the learner reads counts.
std::string grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    // Works from the right, so a comma never shifts a place still to be filled. The index is
    // signed because it ends at zero or below: "12345" gives 2, then -1.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

std::vector<std::string> hangulSyllables(std::string_view text)
{
    std::vector<std::string> syllables;
    forEachHangulSyllable(text, [&](char32_t, std::size_t start, std::size_t end) {
        syllables.emplace_back(text.substr(start, end - start));
    });
    return syllables;
}

} // namespace

std::string validUtf8(std::string_view bytes, bool* replaced)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::string out;
    // Only a starting size: each replaced byte grows to three.
    out.reserve(bytes.size());
    bool any = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        if (hangul::nextUtf8(bytes, pos)) {
            out.append(bytes.substr(start, pos - start));
        } else {
            out += "\xEF\xBF\xBD";
            any = true;
            // Steps one byte, so a valid character right after a bad byte is kept: 61 FF 62
            // becomes a, U+FFFD, b.
            ++pos;
        }
    }
    if (replaced)
        *replaced = any;
    return out;
}

std::string Word::description(bool saidShown, bool guideShown) const
{
    if (!hasHangul())
        return {};
    std::string text = saidShown ? "発音 [" + said + "]" : "";
    if (guideShown)
        text += (text.empty() ? "カナ " : "、カナ ") + kana;
    return text;
}

// Joins the written syllables, not the said ones, so "국물." is kept as 국물 and punctuation makes no
// separate item.
practice::Item Word::item() const
{
    std::string hangul;
    for (const SyllableReading& s : syllables)
        hangul += s.written;
    return { syllables.size() == 1 ? practice::ItemKind::Syllable : practice::ItemKind::Word,
        hangul };
}

practice::Exposed wordRead(const Word& word)
{
    return { practice::ExposureKind::WordRead, word.item(), std::nullopt };
}

ReadingSession::ReadingSession(Pronouncer pronouncer)
    : m_pronouncer(pronouncer ? std::move(pronouncer) : Pronouncer(pronounce::pronounce))
{ }

std::string ReadingSession::read(std::string_view input)
{
    bool replaced = false;
    std::string text = validUtf8(input, &replaced);

    // Cut after MaxCharacters code points; the text is valid UTF-8 by now.
    std::size_t characters = 0;
    std::size_t cut = text.size();
    for (std::size_t pos = 0; pos < text.size();) {
        // Tested before decoding, so the cut falls between characters and a text of exactly
        // MaxCharacters stays whole.
        if (characters == MaxCharacters) {
            cut = pos;
            break;
        }
        hangul::nextUtf8(text, pos);
        ++characters;
    }
    // Counts on through the tail for the message, which is why the text is shortened only
    // afterwards: 12345 characters give a total of 12345 but 10000 kept.
    std::size_t total = characters;
    if (cut < text.size())
        for (std::size_t pos = cut; pos < text.size(); ++total)
            hangul::nextUtf8(text, pos);
    text.resize(cut);

    std::string message;
    if (replaced)
        message += "UTF-8 として読めない部分があったため「\xEF\xBF\xBD」に置き換えました。";
    if (total > MaxCharacters)
        message += "長すぎるため、全体の " + grouped(total) + " 文字のうち最初の "
            + grouped(MaxCharacters) + " 文字だけを読みました。";

    m_text = std::move(text);
    m_characters = characters;
    m_words.clear();
    m_cursor.reset();

    // A text repeats its words (a menu its 원, a song its refrain): each is
    // pronounced once.
    std::unordered_map<std::string, std::size_t> seen;
    bool lineBreak = false;
    std::size_t pos = 0;
    const std::string_view all = m_text;
    while (pos < all.size()) {
        std::size_t start = pos;
        const char32_t c = *hangul::nextUtf8(all, pos);
        if (isSpace(c)) {
            // Only a line feed counts as a line break; a lone carriage return just separates
            // words.
            lineBreak = lineBreak || c == '\n';
            continue;
        }
        std::size_t end = pos;
        while (end < all.size()) {
            std::size_t after = end;
            if (isSpace(*hangul::nextUtf8(all, after)))
                break;
            // The space itself is left unread, so that the outer loop sees it and can note a line
            // break.
            end = after;
        }
        pos = end;
        Word word;
        word.text = std::string(all.substr(start, end - start));
        word.startsLine = lineBreak && !m_words.empty();
        lineBreak = false;
        // The key is the whole text, punctuation included, so "국" and "국," are pronounced
        // separately. The copy carries the first occurrence's startsLine, hence this one's own
        // value is put back.
        if (const auto known = seen.find(word.text); known != seen.end()) {
            const bool startsLine = word.startsLine;
            word = m_words[known->second];
            word.startsLine = startsLine;
            m_words.push_back(std::move(word));
            continue;
        }
        const std::vector<std::string> written = hangulSyllables(word.text);
        if (written.empty()) {
            word.said = word.text;
            word.kana = word.text;
        } else {
            pronounce::Pronunciation p = m_pronouncer(word.text);
            word.said = std::move(p.said);
            word.steps = std::move(p.steps);
            word.kana = kanaGuide(word.said);
            const std::vector<std::string> said = hangulSyllables(word.said);
            const std::vector<std::string> guides = syllableGuides(word.said);
            // The rules keep the number of syllables; should a said form not,
            // each syllable is said as written.
            const bool aligned = said.size() == written.size();
            // Pairs syllables by index: 국물 said 궁물 gives 국 with 궁, then 물 with 물.
            for (std::size_t i = 0; i < written.size(); ++i) {
                SyllableReading s { written[i], aligned ? said[i] : written[i], {} };
                s.kana = aligned ? guides[i] : kanaGuide(s.said);
                word.syllables.push_back(std::move(s));
            }
        }
        // Stores an index, as push_back may move the words in memory; the size before the push is
        // this word's place.
        seen.emplace(word.text, m_words.size());
        m_words.push_back(std::move(word));
    }
    for (std::size_t w = 0; w < m_words.size(); ++w)
        if (moveToWord(w))
            break;
    return message;
}

// The word is checked first because the second test indexes with it. A refused position leaves the
// cursor as it was, which next() relies on at a word's end.
bool ReadingSession::setCursor(Position position)
{
    if (position.word >= m_words.size()
        || position.syllable >= m_words[position.word].syllables.size())
        return false;
    m_cursor = position;
    return true;
}

bool ReadingSession::moveToWord(std::size_t word)
{
    return setCursor({ word, 0 });
}

bool ReadingSession::next()
{
    if (!m_cursor)
        return false;
    if (setCursor({ m_cursor->word, m_cursor->syllable + 1 }))
        return true;
    for (std::size_t w = m_cursor->word + 1; w < m_words.size(); ++w)
        if (moveToWord(w))
            return true;
    return false;
}

bool ReadingSession::previous()
{
    if (!m_cursor)
        return false;
    if (m_cursor->syllable > 0)
        return setCursor({ m_cursor->word, m_cursor->syllable - 1 });
    // Tests before decrementing, so the unsigned index stops after word 0. The hasHangul check
    // keeps size() - 1 from wrapping round.
    for (std::size_t w = m_cursor->word; w-- > 0;)
        if (m_words[w].hasHangul())
            return setCursor({ w, m_words[w].syllables.size() - 1 });
    return false;
}

// A position outside the words or syllables throws std::out_of_range.
SyllableSheet ReadingSession::sheet(Position position) const
{
    const SyllableReading& s = m_words.at(position.word).syllables.at(position.syllable);
    SyllableSheet sheet { s.written, s.said, s.kana, {}, {} };
    sheet.soundHere = s.said == s.written
        ? "書いたとおり [" + s.said + "]（" + s.kana + "）と読みます。"
        : "この単語の中では [" + s.said + "]（" + s.kana + "）と読みます。";
    std::size_t pos = 0;
    // The letters come from the written syllable, so 국 said 궁 still shows its written final.
    sheet.letters = lettersOf(*hangul::nextUtf8(s.written, pos));
    return sheet;
}

} // namespace study
