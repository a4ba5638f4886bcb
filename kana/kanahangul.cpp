// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "kana/kanahangul.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace kana {
namespace {

using hangul::appendUtf8;

// How a table row is written beyond its plain start and elsewhere forms.
enum class Kind { Official, Tsu, Ke, Extension };

struct Entry
{
    std::u32string_view kana; // hiragana
    char32_t start; // the Hangul at a word start
    char32_t elsewhere = 0; // 0: the same as at a start
    Kind kind = Kind::Official;
};

// Hiragana stand for katakana too (katakana - 0x60); ゖ is where ヶ lands.
constexpr std::array Table {
    Entry { U"あ", U'아' },
    Entry { U"い", U'이' },
    Entry { U"う", U'우' },
    Entry { U"え", U'에' },
    Entry { U"お", U'오' },
    Entry { U"か", U'가', U'카' },
    Entry { U"き", U'기', U'키' },
    Entry { U"く", U'구', U'쿠' },
    Entry { U"け", U'게', U'케' },
    Entry { U"こ", U'고', U'코' },
    Entry { U"さ", U'사' },
    Entry { U"し", U'시' },
    Entry { U"す", U'스' },
    Entry { U"せ", U'세' },
    Entry { U"そ", U'소' },
    Entry { U"た", U'다', U'타' },
    Entry { U"ち", U'지', U'치' },
    Entry { U"つ", U'쓰', 0, Kind::Tsu },
    Entry { U"て", U'데', U'테' },
    Entry { U"と", U'도', U'토' },
    Entry { U"な", U'나' },
    Entry { U"に", U'니' },
    Entry { U"ぬ", U'누' },
    Entry { U"ね", U'네' },
    Entry { U"の", U'노' },
    Entry { U"は", U'하' },
    Entry { U"ひ", U'히' },
    Entry { U"ふ", U'후' },
    Entry { U"へ", U'헤' },
    Entry { U"ほ", U'호' },
    Entry { U"ま", U'마' },
    Entry { U"み", U'미' },
    Entry { U"む", U'무' },
    Entry { U"め", U'메' },
    Entry { U"も", U'모' },
    Entry { U"や", U'야' },
    Entry { U"ゆ", U'유' },
    Entry { U"よ", U'요' },
    Entry { U"ら", U'라' },
    Entry { U"り", U'리' },
    Entry { U"る", U'루' },
    Entry { U"れ", U'레' },
    Entry { U"ろ", U'로' },
    Entry { U"わ", U'와' },
    Entry { U"ゐ", U'이' },
    Entry { U"ゑ", U'에' },
    Entry { U"を", U'오' },
    Entry { U"が", U'가' },
    Entry { U"ぎ", U'기' },
    Entry { U"ぐ", U'구' },
    Entry { U"げ", U'게' },
    Entry { U"ご", U'고' },
    Entry { U"ざ", U'자' },
    Entry { U"じ", U'지' },
    Entry { U"ず", U'즈' },
    Entry { U"ぜ", U'제' },
    Entry { U"ぞ", U'조' },
    Entry { U"だ", U'다' },
    Entry { U"ぢ", U'지' },
    Entry { U"づ", U'즈' },
    Entry { U"で", U'데' },
    Entry { U"ど", U'도' },
    Entry { U"ば", U'바' },
    Entry { U"び", U'비' },
    Entry { U"ぶ", U'부' },
    Entry { U"べ", U'베' },
    Entry { U"ぼ", U'보' },
    Entry { U"ぱ", U'파' },
    Entry { U"ぴ", U'피' },
    Entry { U"ぷ", U'푸' },
    Entry { U"ぺ", U'페' },
    Entry { U"ぽ", U'포' },
    Entry { U"ゖ", U'가', 0, Kind::Ke },
    Entry { U"きゃ", U'갸', U'캬' },
    Entry { U"きゅ", U'규', U'큐' },
    Entry { U"きょ", U'교', U'쿄' },
    Entry { U"ぎゃ", U'갸' },
    Entry { U"ぎゅ", U'규' },
    Entry { U"ぎょ", U'교' },
    Entry { U"しゃ", U'샤' },
    Entry { U"しゅ", U'슈' },
    Entry { U"しょ", U'쇼' },
    Entry { U"じゃ", U'자' },
    Entry { U"じゅ", U'주' },
    Entry { U"じょ", U'조' },
    Entry { U"ぢゃ", U'자' },
    Entry { U"ぢゅ", U'주' },
    Entry { U"ぢょ", U'조' },
    Entry { U"ちゃ", U'자', U'차' },
    Entry { U"ちゅ", U'주', U'추' },
    Entry { U"ちょ", U'조', U'초' },
    Entry { U"にゃ", U'냐' },
    Entry { U"にゅ", U'뉴' },
    Entry { U"にょ", U'뇨' },
    Entry { U"ひゃ", U'햐' },
    Entry { U"ひゅ", U'휴' },
    Entry { U"ひょ", U'효' },
    Entry { U"びゃ", U'뱌' },
    Entry { U"びゅ", U'뷰' },
    Entry { U"びょ", U'뵤' },
    Entry { U"ぴゃ", U'퍄' },
    Entry { U"ぴゅ", U'퓨' },
    Entry { U"ぴょ", U'표' },
    Entry { U"みゃ", U'먀' },
    Entry { U"みゅ", U'뮤' },
    Entry { U"みょ", U'묘' },
    Entry { U"りゃ", U'랴' },
    Entry { U"りゅ", U'류' },
    Entry { U"りょ", U'료' },
    // The usual spellings of small vowels; the official table has none.
    Entry { U"ふぁ", U'파', 0, Kind::Extension },
    Entry { U"ふぃ", U'피', 0, Kind::Extension },
    Entry { U"ふぇ", U'페', 0, Kind::Extension },
    Entry { U"ふぉ", U'포', 0, Kind::Extension },
    Entry { U"ふゅ", U'퓨', 0, Kind::Extension },
    Entry { U"てぃ", U'디', U'티', Kind::Extension },
    Entry { U"でぃ", U'디', 0, Kind::Extension },
    Entry { U"とぅ", U'두', U'투', Kind::Extension },
    Entry { U"どぅ", U'두', 0, Kind::Extension },
    Entry { U"でゅ", U'듀', 0, Kind::Extension },
    Entry { U"うぃ", U'위', 0, Kind::Extension },
    Entry { U"うぇ", U'웨', 0, Kind::Extension },
    Entry { U"うぉ", U'워', 0, Kind::Extension },
    Entry { U"ゔ", U'부', 0, Kind::Extension },
    Entry { U"ゔぁ", U'바', 0, Kind::Extension },
    Entry { U"ゔぃ", U'비', 0, Kind::Extension },
    Entry { U"ゔぇ", U'베', 0, Kind::Extension },
    Entry { U"ゔぉ", U'보', 0, Kind::Extension },
    Entry { U"しぇ", U'셰', 0, Kind::Extension },
    Entry { U"じぇ", U'제', 0, Kind::Extension },
    Entry { U"ちぇ", U'제', U'체', Kind::Extension },
};

// Each unvoiced kana followed by its voiced one; は行 also by its ぱ form.
constexpr std::u32string_view VoicedPairs
    = U"かがきぎくぐけげこごさざしじすずせぜそぞただちぢつづてでとどはばひびふぶへべほぼうゔ";
constexpr std::u32string_view SemiVoicedPairs = U"はぱひぴふぷへぺほぽ";

// Half-width katakana U+FF66..U+FF9D in code order.
constexpr std::u32string_view HalfWidthKatakana
    = U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメ"
      U"モヤユヨラリルレロワン";

constexpr std::u32string_view SmallKana = U"ぁぃぅぇぉゃゅょゎ";
constexpr std::u32string_view BareVowels = U"あいうえお";

constexpr char32_t Space = U' ';
constexpr char32_t Sokuon = U'っ';
constexpr char32_t Hatsuon = U'ん';
constexpr char32_t LongMark = U'ー';
constexpr char32_t BoundaryMark = U'・';
constexpr char32_t Iterate = U'ゝ';
constexpr char32_t IterateVoiced = U'ゞ';

constexpr const char* AskForKana = "名前はひらがなかカタカナで入力してください。";

constexpr int FinalNieun = 4;
constexpr int FinalSios = 19;

std::string utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

// The code points of UTF-8 text; a malformed sequence (overlong forms and
// surrogates included) is refused, naming its place.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = hangul::nextUtf8(text, pos);
        if (!c)
            throw InputError(std::to_string(out.size() + 1)
                + "文字目の文字コードが正しくありません。" + AskForKana);
        out += *c;
    }
    return out;
}

// Characters a message cannot show by themselves: controls, blanks other than
// the space, marks of zero width (U+200B, U+FEFF) and of text direction,
// variation selectors, tags, and the combining marks that only sit on another
// character. Quoted as they are, the learner would see 「」 and not know why.
bool isInvisible(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    constexpr std::array Ranges { Range { 0x0000, 0x001F }, Range { 0x007F, 0x00A0 },
        Range { 0x00AD, 0x00AD }, Range { 0x0300, 0x036F }, Range { 0x034F, 0x034F },
        Range { 0x061C, 0x061C }, Range { 0x115F, 0x1160 }, Range { 0x17B4, 0x17B5 },
        Range { 0x180B, 0x180F }, Range { 0x1AB0, 0x1AFF }, Range { 0x1DC0, 0x1DFF },
        Range { 0x2000, 0x200F }, Range { 0x2028, 0x202F }, Range { 0x205F, 0x206F },
        Range { 0x20D0, 0x20FF }, Range { 0x3164, 0x3164 }, Range { 0xFE00, 0xFE0F },
        Range { 0xFE20, 0xFE2F }, Range { 0xFEFF, 0xFEFF }, Range { 0xFFA0, 0xFFA0 },
        Range { 0xFFF0, 0xFFFB }, Range { 0x1D173, 0x1D17A }, Range { 0xE0000, 0xE0FFF } };
    return std::any_of(Ranges.begin(), Ranges.end(),
        [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// A character as a message names it: itself, or U+XXXX when it cannot be seen.
std::string shown(char32_t c)
{
    if (isInvisible(c)) {
        char text[16];
        std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
        return text;
    }
    return utf8(std::u32string_view(&c, 1));
}

std::optional<char32_t> partner(std::u32string_view pairs, char32_t c, bool forward)
{
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (forward && pairs[i] == c)
            return pairs[i + 1];
        if (!forward && pairs[i + 1] == c)
            return pairs[i];
    }
    return std::nullopt;
}

std::optional<char32_t> voiced(char32_t c)
{
    return partner(VoicedPairs, c, true);
}
std::optional<char32_t> semiVoiced(char32_t c)
{
    return partner(SemiVoicedPairs, c, true);
}
char32_t unvoiced(char32_t c)
{
    if (auto plain = partner(VoicedPairs, c, false))
        return *plain;
    return partner(SemiVoicedPairs, c, false).value_or(c);
}

bool isHiragana(char32_t c)
{
    return c >= 0x3041 && c <= 0x3096;
}

// One character of the input: the hiragana (or mark) it is read as, and the
// text the learner typed for it (a voicing mark typed apart joins its kana).
struct Char
{
    char32_t key;
    std::u32string typed;
};

// Reads the input into characters, folding katakana, half-width katakana and
// separate voicing marks to hiragana; refuses anything else.
std::vector<Char> readChars(std::u32string_view text)
{
    std::vector<Char> chars;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        char32_t key = 0;
        if (isHiragana(c))
            key = c;
        else if (c >= 0x30A1 && c <= 0x30F6)
            key = c - 0x60;
        else if (c >= 0x30F7 && c <= 0x30FA)
            key = c; // ヷヸヹヺ have no hiragana; the table refuses them by name
        else if (c >= 0xFF66 && c <= 0xFF9D)
            key = HalfWidthKatakana[c - 0xFF66] == LongMark ? LongMark
                                                            : HalfWidthKatakana[c - 0xFF66] - 0x60;
        else if (c == U'ー')
            key = LongMark;
        else if (c == U'・' || c == U'･')
            key = BoundaryMark;
        else if (c == U'ゝ' || c == U'ヽ')
            key = Iterate;
        else if (c == U'ゞ' || c == U'ヾ')
            key = IterateVoiced;
        else if (c == U' ' || c == U'\u3000')
            key = Space;

        // Voicing marks: combining (U+3099, U+309A), spacing (゛ ゜) and half-width.
        const bool voicing = c == 0x3099 || c == 0x309B || c == 0xFF9E;
        const bool semiVoicing = c == 0x309A || c == 0x309C || c == 0xFF9F;
        if (voicing || semiVoicing) {
            std::optional<char32_t> marked;
            if (!chars.empty())
                marked = voicing ? voiced(chars.back().key) : semiVoiced(chars.back().key);
            if (!marked) {
                const std::u32string what
                    = chars.empty() ? std::u32string(1, c) : chars.back().typed + c;
                throw InputError(
                    "「" + utf8(what) + "」は濁点・半濁点の付け方が正しくありません。");
            }
            chars.back().key = *marked;
            chars.back().typed += c;
            continue;
        }
        if (key == 0)
            throw InputError(std::to_string(i + 1) + "文字目の「" + shown(c)
                + "」は仮名ではありません。" + AskForKana);
        chars.push_back({ key, std::u32string(1, c) });
    }
    return chars;
}

const Entry* lookup(std::u32string_view key)
{
    const auto found = std::find_if(
        Table.begin(), Table.end(), [key](const Entry& entry) { return entry.kana == key; });
    return found == Table.end() ? nullptr : &*found;
}

// The vowel a syllable ends in, as the kana's vowel: 'a', 'i', 'u', 'e', 'o'
// (ㅡ of 스 is u, ㅝ of 워 is o), 0 for any other.
char vowelOf(char32_t syllable)
{
    // By Unicode vowel index: ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ
    constexpr std::string_view Vowels { "a\0a\0\0e\0eoa\0\0ouoeiuu\0i", 21 };
    if (!hangul::isSyllable(syllable))
        return 0;
    return Vowels[static_cast<std::size_t>(hangul::partsOf(syllable).vowel)];
}

char32_t bareVowel(char vowel)
{
    switch (vowel) {
    case 'a':
        return U'아';
    case 'i':
        return U'이';
    case 'u':
        return U'우';
    case 'e':
        return U'에';
    default:
        return U'오';
    }
}

// ああ いい うう ええ おお おう: the second vowel is not written (えい is).
bool isLong(char before, char vowel)
{
    return vowel == before || (before == 'o' && vowel == 'u');
}

std::string jamoOf(std::u32string_view hangul)
{
    std::string coded;
    for (char32_t c : hangul) {
        const std::string syllable = utf8(std::u32string_view(&c, 1));
        try {
            coded += hangul::encodeJamo(syllable);
        } catch (const hangul::ConversionError&) {
            throw InputError("「" + syllable + "」はこのプログラムの字形では描けません。");
        }
    }
    return coded;
}

// What one reading of the input wrote: the text, and the breakdown rows.
struct Written
{
    std::u32string text;
    std::vector<Row> rows;
};

// The conversion of one input, word by word: the official spelling, or the
// spelling that differs from it in one habit.
class Converter
{
public:
    explicit Converter(std::optional<Habit> habit)
        : m_habit(habit)
    { }

    Written run(const std::vector<Char>& chars)
    {
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const Char& c = chars[i];
            switch (c.key) {
            case Space:
                endWord();
                break;
            case BoundaryMark:
                addRow(c.typed, {}, {}, { Rule::Boundary });
                m_beforeBoundary = m_vowel ? m_vowel : m_lengthened;
                m_vowel = 0;
                m_lengthened = 0;
                break;
            case LongMark:
                longMark(c);
                break;
            case Sokuon:
                addFinal(c.typed, FinalSios, U"ㅅ", Rule::Sokuon);
                break;
            case Hatsuon:
                addFinal(c.typed, FinalNieun, U"ㄴ", Rule::Hatsuon);
                break;
            case Iterate:
            case IterateVoiced:
                iterate(c);
                break;
            default:
                i += syllable(chars, i);
                break;
            }
        }
        endWord();
        return std::move(m_written);
    }

private:
    void addRow(const std::u32string& kana, std::u32string_view hangul, std::u32string_view asKana,
        std::vector<Rule> rules)
    {
        m_written.rows.push_back({ utf8(kana), utf8(hangul), utf8(asKana), std::move(rules) });
    }

    void endWord()
    {
        if (!m_word.empty()) {
            if (!m_written.text.empty())
                m_written.text += Space;
            m_written.text += m_word;
        }
        m_word.clear();
        m_vowel = 0;
        m_lengthened = 0;
        m_beforeBoundary = 0;
        m_lastKey.clear();
    }

    // A long vowel is two beats: what lengthened a syllable lengthens nothing
    // after it, so a third vowel starts a syllable of its own (ビーイ 비이).
    void lengthen(std::u32string_view asKana)
    {
        if (m_habit == Habit::KanaLength)
            m_word += asKana;
        m_lengthened = m_vowel;
        m_vowel = 0;
        m_beforeBoundary = 0;
    }

    void longMark(const Char& mark)
    {
        const std::u32string doubled = m_vowel ? std::u32string(1, bareVowel(m_vowel)) : U"";
        addRow(mark.typed, {}, doubled, { Rule::LongMark });
        if (m_vowel)
            lengthen(doubled);
    }

    // っ and ん close the syllable before them (in the kana spelling, the
    // written long vowel: こうん 고운).
    void addFinal(const std::u32string& typed, int final, std::u32string_view jamo, Rule rule)
    {
        if (m_word.empty() || !hangul::isSyllable(m_word.back())
            || hangul::partsOf(m_word.back()).final != 0)
            throw InputError(
                "「" + utf8(typed) + "」の前に、パッチムを付けられる音節がありません。");
        m_word.back() += final;
        addRow(typed, jamo, {}, { rule });
        m_vowel = 0;
        m_lengthened = 0;
        m_beforeBoundary = 0;
    }

    void iterate(const Char& mark)
    {
        if (m_lastKey.empty())
            throw InputError("「" + utf8(mark.typed) + "」の前に、くり返す仮名がありません。");
        std::u32string key = m_lastKey;
        if (mark.key == IterateVoiced) {
            const auto marked = voiced(unvoiced(key.front()));
            if (!marked)
                throw InputError("「" + utf8(mark.typed) + "」の前の仮名には濁点が付きません。");
            key.front() = *marked;
        } else {
            key.front() = unvoiced(key.front());
        }
        const Entry* entry = lookup(key);
        if (!entry)
            throw InputError("「" + utf8(mark.typed) + "」をハングルで書く決まりがありません。");
        write(*entry, key, mark.typed,
            mark.key == IterateVoiced ? Rule::IterationVoiced : Rule::Iteration);
    }

    // Reads the syllable at chars[i] (a kana with its small kana when the
    // table has the pair); returns how many characters it took beyond the first.
    std::size_t syllable(const std::vector<Char>& chars, std::size_t i)
    {
        const Char& c = chars[i];
        if (i + 1 < chars.size() && SmallKana.find(chars[i + 1].key) != std::u32string_view::npos) {
            const std::u32string pair { c.key, chars[i + 1].key };
            const std::u32string typed = c.typed + chars[i + 1].typed;
            const Entry* entry = lookup(pair);
            if (!entry)
                throw InputError("「" + utf8(typed) + "」をハングルで書く決まりがありません。");
            write(*entry, pair, typed, std::nullopt);
            return 1;
        }
        const Entry* entry = lookup(std::u32string(1, c.key));
        if (!entry)
            throw InputError("「" + utf8(c.typed) + "」をハングルで書く決まりがありません。");
        write(*entry, std::u32string(1, c.key), c.typed, std::nullopt);
        return 0;
    }

    // The Hangul of a table entry at a place in the word, under this reading's habit.
    char32_t hangulOf(const Entry& entry, bool wordStart) const
    {
        if (entry.kind == Kind::Tsu && m_habit == Habit::TsuCheu)
            return U'츠';
        if (entry.elsewhere == 0 || (wordStart && m_habit != Habit::AspiratedStart))
            return entry.start;
        return entry.elsewhere;
    }

    void write(const Entry& entry, const std::u32string& key, const std::u32string& typed,
        std::optional<Rule> iteration)
    {
        const bool wordStart = m_lastKey.empty();
        const bool positional = entry.elsewhere != 0;
        const char32_t hangul = hangulOf(entry, wordStart);
        const char vowel = vowelOf(hangul);
        const bool isBareVowel
            = key.size() == 1 && BareVowels.find(key[0]) != std::u32string_view::npos;

        std::vector<Rule> rules;
        if (iteration)
            rules.push_back(*iteration);
        m_lastKey = key;

        if (isBareVowel && m_vowel && isLong(m_vowel, vowel)) {
            rules.push_back(Rule::LongVowel);
            addRow(typed, {}, std::u32string(1, hangul), std::move(rules));
            lengthen(std::u32string(1, hangul));
            return;
        }
        const bool eiKept = isBareVowel && m_vowel == 'e' && vowel == 'i';
        if (eiKept)
            rules.push_back(Rule::EiKept);
        else if (isBareVowel && m_lengthened && isLong(m_lengthened, vowel))
            rules.push_back(Rule::AfterLongVowel);
        else if (isBareVowel && m_beforeBoundary && isLong(m_beforeBoundary, vowel))
            rules.push_back(Rule::AfterBoundary);
        else if (entry.kind == Kind::Extension)
            rules.push_back(Rule::Extension);
        else if (entry.kind == Kind::Tsu)
            rules.push_back(Rule::TsuAlwaysSsu);
        else if (entry.kind == Kind::Ke)
            rules.push_back(Rule::SmallKe);
        if (positional)
            rules.push_back(wordStart ? Rule::WordStartPlain : Rule::MiddleAspirated);
        if (rules.empty())
            rules.push_back(Rule::Table);

        m_word.push_back(hangul);
        addRow(typed, std::u32string(1, hangul), {}, std::move(rules));
        // The い of えい is written, but it is the second beat of a long vowel.
        m_lengthened = eiKept ? vowel : 0;
        m_vowel = eiKept ? 0 : vowel;
        m_beforeBoundary = 0;
    }

    std::optional<Habit> m_habit;
    Written m_written;
    std::u32string m_word; // the syllables of the current word
    std::u32string m_lastKey; // the last kana of the word, for the iteration marks
    char m_vowel = 0; // the vowel a long vowel would lengthen; 0 after ん, っ, "・", a long vowel
    char m_lengthened = 0; // the vowel just lengthened, which lengthens nothing more
    char m_beforeBoundary = 0; // the vowel just before a "・"
};

} // namespace

std::string_view ruleText(Rule rule)
{
    switch (rule) {
    case Rule::Table:
        return "表のとおり";
    case Rule::WordStartPlain:
        return "語頭なので平音";
    case Rule::MiddleAspirated:
        return "語中なので激音";
    case Rule::TsuAlwaysSsu:
        return "つはどこでも쓰";
    case Rule::SmallKe:
        return "ヶは「が」と読む";
    case Rule::Sokuon:
        return "促音は前の音節のパッチムㅅ";
    case Rule::Hatsuon:
        return "撥音は前の音節のパッチムㄴ";
    case Rule::LongVowel:
        return "長音は書かない";
    case Rule::EiKept:
        return "えいの「い」は書く";
    case Rule::LongMark:
        return "長音符ーは書かない";
    case Rule::AfterLongVowel:
        return "長音の後なので長音にしない";
    case Rule::Boundary:
        return "区切り：前後の母音を長音にしない";
    case Rule::AfterBoundary:
        return "区切りの後なので長音にしない";
    case Rule::Iteration:
        return "踊り字は前の仮名をくり返す";
    case Rule::IterationVoiced:
        return "踊り字は前の仮名を濁音にしてくり返す";
    case Rule::Extension:
        return "公式の表にない拡張表記";
    }
    return {};
}

std::string_view habitText(Habit habit)
{
    switch (habit) {
    case Habit::KanaLength:
        return "長音をかな通りに書く";
    case Habit::AspiratedStart:
        return "語頭を激音で書く";
    case Habit::TsuCheu:
        return "つを츠と書く";
    }
    return {};
}

std::string explanation(const Row& row)
{
    std::string text;
    for (Rule rule : row.rules) {
        if (!text.empty())
            text += "、";
        text += ruleText(rule);
    }
    if (!row.asKana.empty())
        text += "（かな通りに書くと" + row.asKana + "）";
    return text;
}

const std::string& Result::spelling(Habit habit) const
{
    for (const Variant& variant : variants)
        if (variant.habit == habit)
            return variant.hangul;
    return official;
}

Result convert(std::string_view utf8Text)
{
    const std::vector<Char> chars = readChars(decodeUtf8(utf8Text));
    Written official = Converter(std::nullopt).run(chars);
    if (official.text.empty())
        throw InputError(std::string("ハングルで書ける仮名がありません。") + AskForKana);

    Result result;
    result.official = utf8(official.text);
    result.officialJamo = jamoOf(official.text);
    result.rows = std::move(official.rows);
    for (Habit habit : Habits) {
        std::string spelling = utf8(Converter(habit).run(chars).text);
        if (spelling != result.official)
            result.variants.push_back({ habit, std::move(spelling) });
    }
    return result;
}

} // namespace kana
