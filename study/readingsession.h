// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "practice/record.h"
#include "pronounce/pronounce.h"
#include "study/letters.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// 読んでみよう's backend: any Korean text the learner brings, cut into words
// (what spaces separate) with each word's said form, kana guide, rules and
// syllables, a cursor for the keyboard, and what the record is told. The
// window only shows it. Plain C++, no Qt.
namespace study {

// At most this many characters (code points) are read at a time.
inline constexpr std::size_t MaxCharacters = 10000;

// Replaces each byte that does not start a valid UTF-8 sequence by U+FFFD and
// drops a leading byte order mark. replaced, when given, tells whether any
// byte was replaced.
std::string validUtf8(std::string_view bytes, bool* replaced = nullptr);

struct SyllableReading
{
    std::string written; // one Hangul syllable, UTF-8
    std::string said; // how it is said in this word: 국 in 국물 -> 궁
    std::string kana; // the guide to said: クン
};

struct Word
{
    std::string text; // as written, with what is not Hangul: "감사합니다."
    bool startsLine = false; // a line break comes before it
    std::string said; // the said form, what is not Hangul kept: "감사함니다."
    std::string kana; // "カムサハムニダ."
    std::vector<pronounce::RuleStep> steps; // the rules that made said, in order
    std::vector<SyllableReading> syllables; // its Hangul syllables, in order

    bool hasHangul() const { return !syllables.empty(); }
    // Whether the said form is worth showing: it differs from the text.
    bool saidDiffers() const { return hasHangul() && said != text; }
    // What a screen reader says after the word itself: "発音 [궁물]、カナ クンムル",
    // or only what is shown while the learner hides the other to test
    // themselves; empty for a word with no Hangul.
    std::string description(bool saidShown = true, bool guideShown = true) const;
    // The word's Hangul, which is what the record keeps it by: one syllable
    // is a syllable item, as the lessons record it, anything longer a word.
    practice::Item item() const;
};

// What the record is told when the learner plays a word or opens its
// letters: a word read, on the item the lessons keep it by (item()), so that
// the word's history stays one. It makes no review card; 「復習に追加」
// does, through Record::addToDeck(word.item()).
practice::Exposed wordRead(const Word& word);

// A syllable of a word, as the cursor and the letters panel name it.
struct Position
{
    std::size_t word = 0;
    std::size_t syllable = 0;

    bool operator==(const Position&) const = default;
};

// What the letters panel shows of one syllable.
struct SyllableSheet
{
    std::string written; // "국"
    std::string said; // "궁"
    std::string kana; // "クン"
    std::string soundHere; // "この単語の中では [궁]（クン）と読みます。"
    std::vector<LetterPart> letters; // initial, vowel, final
};

class ReadingSession
{
public:
    using Pronouncer = std::function<pronounce::Pronunciation(std::string_view)>;

    // Said forms come from pronouncer; by default the pronunciation engine.
    explicit ReadingSession(Pronouncer pronouncer = {});

    // Reads text (UTF-8; invalid bytes are replaced). Returns the message
    // for the learner: what was cut, what was replaced, empty when all of
    // it was read as it is.
    std::string read(std::string_view text);

    const std::string& text() const { return m_text; }
    const std::vector<Word>& words() const { return m_words; }
    std::size_t characters() const { return m_characters; }

    // The cursor: on a syllable of a word with Hangul, none when the text has
    // none. Words with no Hangul are passed over.
    const std::optional<Position>& cursor() const { return m_cursor; }
    // Sets the cursor to a syllable of a word with Hangul; false otherwise.
    bool setCursor(Position position);
    // One syllable on, into the next word with Hangul at a word's end;
    // false (and the cursor stays) at the text's end or start.
    bool next();
    bool previous();
    // The word's first syllable, when it has Hangul: for moving by lines.
    bool moveToWord(std::size_t word);

    SyllableSheet sheet(Position position) const;

private:
    Pronouncer m_pronouncer;
    std::string m_text;
    std::size_t m_characters = 0;
    std::vector<Word> m_words;
    std::optional<Position> m_cursor;
};

} // namespace study
