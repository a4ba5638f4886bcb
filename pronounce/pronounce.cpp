// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "pronounce/pronounce.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "pronounce/lexicon.h"
#include "pronounce/rules.h"

#include <algorithm>
#include <array>

namespace pronounce::detail {

namespace {

namespace I = initial;
namespace V = vowel;
namespace F = final;

// Compatibility jamo, for the steps' details.
constexpr std::array<char32_t, 19> InitialJamo { U'ㄱ', U'ㄲ', U'ㄴ', U'ㄷ', U'ㄸ', U'ㄹ', U'ㅁ',
    U'ㅂ', U'ㅃ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅉ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ' };
// Both jamo tables are indexed by the letter's number in Unicode syllable order; slot 0 here
// stands for no final.
constexpr std::array<char32_t, 28> FinalJamo { U'∅', U'ㄱ', U'ㄲ', U'ㄳ', U'ㄴ', U'ㄵ', U'ㄶ',
    U'ㄷ', U'ㄹ', U'ㄺ', U'ㄻ', U'ㄼ', U'ㄽ', U'ㄾ', U'ㄿ', U'ㅀ', U'ㅁ', U'ㅂ', U'ㅄ', U'ㅅ',
    U'ㅆ', U'ㅇ', U'ㅈ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ' };

// A single final as the initial it becomes when it moves on (-1: it does not).
constexpr std::array<int, 28> FinalAsInitial { -1, I::G, I::GG, -1, I::N, -1, -1, I::D, I::R, -1,
    -1, -1, -1, -1, -1, -1, I::M, I::B, -1, I::S, I::SS, -1, I::J, I::CH, I::K, I::T, I::P, I::H };

struct Split
{
    int left; // the final that stays
    int right; // the initial that moves on
};
// The two letters of a double final; {0, -1} for a single one.
constexpr Split splitOf(int f)
{
    switch (f) {
    case F::GS:
        return { F::G, I::S };
    case F::NJ:
        return { F::N, I::J };
    case F::NH:
        return { F::N, I::H };
    case F::LG:
        return { F::L, I::G };
    case F::LM:
        return { F::L, I::M };
    case F::LB:
        return { F::L, I::B };
    case F::LS:
        return { F::L, I::S };
    case F::LT:
        return { F::L, I::T };
    case F::LP:
        return { F::L, I::P };
    case F::LH:
        return { F::L, I::H };
    case F::BS:
        return { F::B, I::S };
    default:
        return { 0, -1 };
    }
}

// ㄲ and ㅆ count as single here: they are one sound and move on whole.
bool isDouble(int f)
{
    return splitOf(f).right >= 0;
}

// The representative sound of a final before a consonant or at the end:
// one of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ.
int representative(int f)
{
    // No final and ㅇ fall to the default unchanged. ㄼ gives ㄹ and ㄺ gives ㄱ; neutralise handles
    // the words that differ.
    switch (f) {
    case F::G:
    case F::GG:
    case F::K:
    case F::GS:
    case F::LG:
        return F::G;
    case F::N:
    case F::NJ:
    case F::NH:
        return F::N;
    case F::D:
    case F::S:
    case F::SS:
    case F::J:
    case F::CH:
    case F::T:
    case F::H:
        return F::D;
    case F::L:
    case F::LB:
    case F::LS:
    case F::LT:
    case F::LH:
        return F::L;
    case F::M:
    case F::LM:
        return F::M;
    case F::B:
    case F::P:
    case F::LP:
    case F::BS:
        return F::B;
    default:
        return f;
    }
}

// Finals after which a plain consonant is said tense: the obstruents, and the
// double finals that end verb stems only (앉다, 젊다, 넓다, 핥다).
bool tensesNext(int f)
{
    // These are finals as spelled, since tensify asks before neutralise reduces them. In 넓다 the ㄼ
    // later becomes ㄹ, which would no longer show that ㄷ is tense. The finals with ㅎ are absent
    // because rulesOfH deals with them.
    switch (f) {
    case F::G:
    case F::GG:
    case F::GS:
    case F::LG:
    case F::D:
    case F::S:
    case F::SS:
    case F::J:
    case F::CH:
    case F::K:
    case F::T:
    case F::B:
    case F::P:
    case F::LP:
    case F::BS:
    case F::LB:
    case F::NJ:
    case F::LM:
    case F::LT:
        return true;
    default:
        return false;
    }
}

// A plain initial's tense and aspirated partners (-1: it has none).
struct Partners
{
    int tense = -1;
    int aspirated = -1;
};
constexpr std::array<Partners, 19> PlainPartners = [] {
    std::array<Partners, 19> p {};
    p[I::G] = { I::GG, I::K };
    p[I::D] = { I::DD, I::T };
    p[I::B] = { I::BB, I::P };
    // ㅅ has a tense partner but no aspirated one, which is why rulesOfH gives ㅎ + ㅅ a branch of
    // its own.
    p[I::S] = { I::SS, -1 };
    p[I::J] = { I::JJ, I::CH };
    return p;
}();

Partners partnersOf(int i)
{
    // A number outside the table gives a pair of -1, the same answer as an initial without
    // partners.
    return i >= 0 && std::size_t(i) < PlainPartners.size() ? PlainPartners[std::size_t(i)]
                                                           : Partners {};
}

int tenseOf(int i)
{
    return partnersOf(i).tense;
}

int aspirateOf(int i)
{
    return partnersOf(i).aspirated;
}

bool hasH(int f)
{
    return f == F::H || f == F::NH || f == F::LH;
}
int withoutH(int f)
{
    // What stays when ㅎ goes: ㄴ of ㄶ, ㄹ of ㅀ, and nothing of ㅎ alone.
    return f == F::NH ? F::N : f == F::LH ? F::L : 0;
}

char32_t syllableChar(const Syllable& s)
{
    return hangul::syllableOf({ s.initial, s.vowel, s.final });
}

bool isSyllable(const Syllable& s, char32_t c)
{
    return syllableChar(s) == c;
}

std::string utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        hangul::appendUtf8(out, c);
    return out;
}

std::string syllableText(const Syllable& s)
{
    return utf8(std::u32string(1, syllableChar(s)));
}

// Runs the sound rules over one Text in place, each rule seeing the syllables as the rules before
// it left them. It holds references, so the Text and the step list must outlive it. A null step
// list means that nothing is recorded.
class Engine
{
public:
    Engine(Text& text, Variant variant, std::vector<RuleStep>* steps)
        : t(text)
        , s(text.syllables)
        , variant(variant)
        , steps(steps)
    { }

    void run()
    {
        // The order matters. The first three passes set the marks that later ones read. Breaks,
        // letter names, palatalisation and ㅎ come before liaison, which would otherwise move the
        // wrong consonant: 굳이 would become 구디. Letter names precede palatalisation, or 디귿이 would
        // get ㅈ. Tensing needs the spelled finals, so it precedes neutralise, while the nasal and
        // lateral rules test only reduced finals and follow it. nasaliseR comes before nasalise
        // because the ㄴ it makes sets that rule off: 독립, 독닙, 동닙.
        applyLexicon();
        markEndings();
        markNumerals();
        insertN();
        neutraliseAtBreaks();
        jamoNames();
        palatalise();
        rulesOfH();
        liaison();
        tensify();
        neutralise();
        nasaliseR();
        nasalise();
        lateralise();
        vowels();
    }

private:
    Text& t;
    std::vector<Syllable>& s;
    Variant variant;
    std::vector<RuleStep>* steps;

    // False for the last syllable, so a caller may read s[k + 1] whenever this holds.
    bool linked(std::size_t k) const { return k + 1 < s.size() && !(t.joins[k] & NewWord); }

    // Calls rule(k, s[k], s[k + 1]) for each two syllables of one word, in order.
    template <typename Rule> void eachLinkedPair(Rule rule)
    {
        // The pairs overlap and are passed by reference, so a change to the second syllable is
        // seen when it becomes the first of the next pair. Writing the bound as k + 1 keeps an
        // empty text from wrapping around.
        for (std::size_t k = 0; k + 1 < s.size(); ++k)
            if (linked(k))
                rule(k, s[k], s[k + 1]);
    }

    void note(const char* rule, std::u32string_view detail)
    {
        // The step holds the whole text as it stands now, so a rule must change the syllables
        // before it calls this.
        if (steps)
            steps->push_back({ rule, utf8(detail), render(t) });
    }
    // "ㄱ+ㅁ→ㅇ+ㅁ": the final of k and the initial of k+1, before and after.
    void notePair(const char* rule, std::size_t k, int f0, int i0)
    {
        // f0 and i0 are the letters the rule saved before its change; the letters after it are
        // read from s. Calling this too early would show the same pair on both sides.
        if (!steps)
            return;
        const std::u32string detail { FinalJamo[static_cast<std::size_t>(f0)], U'+',
            InitialJamo[static_cast<std::size_t>(i0)], U'→',
            FinalJamo[static_cast<std::size_t>(s[k].final)], U'+',
            InitialJamo[static_cast<std::size_t>(s[k + 1].initial)] };
        note(rule, detail);
    }

    // Replaces the word's beginning with the lexicon's form for it.
    void applyLexicon()
    {
        const auto entries = lexicon();
        // Goes word by word; end is one past the word's last syllable.
        for (std::size_t start = 0; start < s.size();) {
            std::size_t end = start + 1;
            while (end < s.size() && !(t.joins[end - 1] & NewWord))
                ++end;
            // Longest key first; keys are short, so a few binary searches.
            std::string key;
            std::vector<std::size_t> ends;
            // Builds the word's first eight syllables at most, with ends[i] the byte length of the
            // first i + 1. A key of more than eight syllables could therefore never match.
            for (std::size_t k = start; k < end && k < start + 8; ++k) {
                hangul::appendUtf8(key, syllableChar(s[k]));
                ends.push_back(key.size());
            }
            const LexiconEntry* found = nullptr;
            std::size_t length = 0;
            for (std::size_t n = ends.size(); n > 0 && !found; --n) {
                const std::string_view prefix(key.data(), ends[n - 1]);
                // Relies on the entries being sorted bytewise, which is also how string_view
                // compares.
                const auto it = std::lower_bound(entries.begin(), entries.end(), prefix,
                    [](const LexiconEntry& e, std::string_view k) { return e.key < k; });
                // A whole-word entry counts only if its key reaches the word's end; if it does
                // not, the search goes on with shorter prefixes.
                if (it != entries.end() && it->key == prefix
                    && (!it->wholeWord || start + n == end)) {
                    found = &*it;
                    length = n;
                }
            }
            if (found) {
                std::string_view form = found->form;
                // A leading "~" marks the form of another word spelled alike. Seoul always takes
                // form, Allowed takes also when it has no "~", and Homograph takes it when it has
                // one, without the mark.
                const bool homograph = !found->also.empty() && found->also[0] == '~';
                if (variant == Variant::Allowed && !found->also.empty() && !homograph)
                    form = found->also;
                if (variant == Variant::Homograph && homograph)
                    form = found->also.substr(1);
                // Set by either alternative; pronounce() reads it after the Homograph run to learn
                // whether there is a second word to list.
                if (form != found->form)
                    t.usedLexiconAlso = true;
                respell(start, form);
                // A final 의 outside the entry is the particle; inside, a word's own.
                if (end - start > length)
                    markParticle(end - 1);
                // An entry whose form equals its key changes no sound and records no step, yet it
                // still keeps shorter keys from matching.
                if (steps && form != found->key) {
                    // The marks are the engine's; the learner reads the reason, and
                    // the respelling where there is one (맛있→마싰).
                    std::string respelled;
                    for (char c : form)
                        if (c != '|' && c != '+' && c != '*' && c != '!')
                            respelled += c;
                    std::string detail(found->reason);
                    // When only marks were added, as in 발*전, the respelling equals the key and the
                    // reason stands alone.
                    if (respelled != found->key)
                        detail = std::string(found->key) + "→" + respelled + "（" + detail + "）";
                    steps->push_back({ "辞書", detail, render(t) });
                }
            } else if (end - start >= 2) {
                // A word of one syllable is skipped, so 의 by itself is not a particle.
                markParticle(end - 1);
            }
            start = end;
        }
    }

    void markParticle(std::size_t k)
    {
        // Only sets the flag; vowels() later turns the marked 의 into 에 for the Seoul form.
        if (isSyllable(s[k], U'의'))
            s[k].particle = true;
    }

    // Respells the syllables from start with the form, which has one syllable
    // for each (lexicongen checks), so that offsets into the text still hold.
    void respell(std::size_t start, std::string_view form)
    {
        // k moves on with each syllable of the form, so a mark always applies to the join after
        // the syllable just written.
        std::size_t k = start;
        for (std::size_t pos = 0; pos < form.size();) {
            const char32_t c = hangul::nextUtf8(form, pos).value_or(U'?');
            if (hangul::isSyllable(c)) {
                const auto parts = hangul::partsOf(c);
                // spelled changes along with the initial, so vowels() treats the form's letter as
                // the written one.
                s[k].initial = s[k].spelled = parts.initial;
                s[k].vowel = parts.vowel;
                s[k].final = parts.final;
                ++k;
            } else if (k > start) {
                // The bit is added to what the join already holds, so one join can carry several
                // marks. A last syllable keeps its NewWord.
                t.joins[k - 1] |= c == '|' ? Break : c == '+' ? InsertN : c == '*' ? Tense : KeepN;
            }
        }
    }

    // Endings that make the next consonant tense after the adnominal -(으)ㄹ
    // within one word: 할게요 [할께요], 갈수록 [갈쑤록], 할밖에 [할빠께].
    void markEndings()
    {
        static constexpr std::u32string_view Endings[] = { U"게", U"게요", U"걸", U"걸요", U"수록",
            U"지라도", U"지언정", U"진대", U"밖에", U"세라" };
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable&) {
            if (a.final != F::L)
                return;
            // Collects everything from the next syllable to the word's end, because an ending
            // counts only if it finishes the word: 게요 after 할 matches, but 게 with other syllables
            // behind it does not.
            std::u32string rest;
            for (std::size_t j = k + 1; j < s.size(); ++j) {
                rest += syllableChar(s[j]);
                if (!linked(j))
                    break;
            }
            if (std::find(std::begin(Endings), std::end(Endings), rest) != std::end(Endings))
                t.joins[k] |= Tense;
        });
    }

    // Sino-Korean numerals: ㄴ is inserted before 육 after a final (오십육
    // [오심뉵], 백육십 [뱅뉵씹]) and 십 is tense after ㄹ (칠십 [칠씹]).
    void markNumerals()
    {
        static constexpr std::u32string_view Digits = U"일이삼사오육칠팔구십백천만억";
        for (std::size_t start = 0; start < s.size();) {
            std::size_t end = start + 1;
            // One syllable outside the digits makes the whole word no numeral, so 육 and 십 inside
            // ordinary words get no marks.
            bool numeral = Digits.find(syllableChar(s[start])) != std::u32string_view::npos;
            while (end < s.size() && linked(end - 1)) {
                numeral = numeral && Digits.find(syllableChar(s[end])) != std::u32string_view::npos;
                ++end;
            }
            for (std::size_t k = start; numeral && k + 1 < end; ++k) {
                // In 오십육 the join after 십 gets the mark. insertN then makes 육 into 뉵, and nasalise
                // turns the ㅂ before it into ㅁ: 오심뉵.
                if (s[k].final != 0 && isSyllable(s[k + 1], U'육'))
                    t.joins[k] |= InsertN;
                if (s[k].final == F::L && isSyllable(s[k + 1], U'십'))
                    t.joins[k] |= Tense;
            }
            start = end;
        }
    }

    void insertN()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            // The mark alone is not enough: there must be a final before and a silent initial
            // after. The new ㄴ then goes through the later rules like a written one, so 솔+잎
            // becomes 솔닙 here and 솔립 in lateralise.
            if ((t.joins[k] & InsertN) && a.final != 0 && b.initial == I::Null) {
                b.initial = I::N;
                note("ㄴの添加", U"ㅇ→ㄴ");
            }
        });
    }

    void neutraliseAtBreaks()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            const int f = a.final;
            // Needed only before a silent initial, where liaison would carry the spelled final
            // over; before a consonant neutralise does the work. In 맛|없다 the ㅅ becomes ㄷ here and
            // that ㄷ moves on.
            if ((t.joins[k] & Break) && b.initial == I::Null && representative(f) != f) {
                a.final = representative(f);
                note("パッチムの代表音",
                    std::u32string { FinalJamo[static_cast<std::size_t>(f)], U'→',
                        FinalJamo[static_cast<std::size_t>(a.final)] });
            }
        });
    }

    // 디귿이 [디그시], 키읔이 [키으기]: a letter's name takes its own final sound.
    void jamoNames()
    {
        static constexpr std::u32string_view Names[]
            = { U"디귿", U"지읒", U"치읓", U"키읔", U"티읕", U"피읖", U"히읗" };
        // The name is the syllables k - 1 and k, with the vowel that takes the final in k + 1, so
        // the loop starts at 1 and stops before the last syllable.
        for (std::size_t k = 1; k + 1 < s.size(); ++k) {
            if (!linked(k))
                continue;
            // The name must begin its word, and the next initial must be silent so that the final
            // can move on.
            if (!s[k - 1].wordStart || !linked(k - 1) || s[k + 1].initial != I::Null)
                continue;
            const std::u32string name { syllableChar(s[k - 1]), syllableChar(s[k]) };
            if (std::find(std::begin(Names), std::end(Names), name) == std::end(Names))
                continue;
            const int f = s[k].final;
            // ㅋ becomes ㄱ, ㅍ becomes ㅂ and the others ㅅ; liaison then moves it, as in 피읖이, 피읍이,
            // 피으비.
            s[k].final = f == F::K ? F::G : f == F::P ? F::B : F::S;
            note("字母名の連音",
                std::u32string { FinalJamo[static_cast<std::size_t>(f)], U'→',
                    FinalJamo[static_cast<std::size_t>(s[k].final)] });
        }
    }

    // 굳이 [구지], 같이 [가치], 닫히다 [다치다].
    void palatalise()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            // Compares the whole value instead of testing a bit, so a join with any mark from the
            // lexicon or the passes above is left out.
            if (t.joins[k] != SameWord)
                return; // only before a suffix or particle: 맛|있어요 [마디써요]
            const int f0 = a.final;
            const int i0 = b.initial;
            if (b.initial == I::Null && b.vowel == V::I
                && (a.final == F::D || a.final == F::T || a.final == F::LT)) {
                // Reads the final before the next line overwrites it. 같이 gets ㅊ and loses its ㅌ;
                // 핥이다 keeps the ㄹ of ㄾ and becomes 할치다.
                b.initial = a.final == F::D ? I::J : I::CH;
                a.final = a.final == F::LT ? F::L : 0;
            } else if (a.final == F::D && b.initial == I::H
                && (b.vowel == V::I || (b.vowel == V::YEO && (b.final == 0 || b.final == F::SS)))) {
                // -히- and its 혀, 혔: 닫혀 [다처]; but 맏형 [마텽] is a word of its own.
                b.initial = I::CH;
                a.final = 0;
            } else {
                return;
            }
            notePair("口蓋音化", k, f0, i0);
        });
    }

    void rulesOfH()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            const int f0 = a.final;
            const int i0 = b.initial;
            // Two cases: ㅎ in the final acting on the next initial, and an initial ㅎ merging with
            // the final before it.
            if (hasH(a.final)) {
                if (aspirateOf(b.initial) >= 0 && b.initial != I::B) {
                    // The initial takes the ㅎ and the final loses it: 좋다 becomes 조타, and 많고
                    // becomes 만코 with its ㄴ kept.
                    b.initial = aspirateOf(b.initial);
                    a.final = withoutH(a.final);
                    notePair("激音化", k, f0, i0);
                } else if (b.initial == I::S) {
                    // ㅅ has no aspirated partner, so ㅎ makes it tense instead: 싫소 becomes 실쏘.
                    b.initial = I::SS;
                    a.final = withoutH(a.final);
                    notePair("濃音化", k, f0, i0);
                } else if (b.initial == I::N) {
                    // Taken before the final changes, since it also picks the step's name. 놓는
                    // becomes 논는, while 않는 just drops its ㅎ; 앓는 leaves ㄹ + ㄴ for lateralise.
                    const bool plain = a.final == F::H;
                    a.final = plain ? F::N : withoutH(a.final);
                    notePair(plain ? "鼻音化" : "ㅎの脱落", k, f0, i0);
                } else if (b.initial == I::Null) {
                    // Only ㅎ goes here. In 많아 the ㄴ that remains is moved on by liaison, which
                    // gives 마나 in two steps.
                    a.final = withoutH(a.final);
                    notePair("ㅎの脱落", k, f0, i0);
                }
            } else if (b.initial == I::H && a.final != 0) {
                // ㄱ ㄷ ㅂ ㅈ (and the finals said ㄷ) with ㅎ: one aspirated sound.
                int left = 0;
                // Stays -1 for ㄴ, ㅁ, ㅇ and ㄹ, which do not merge with ㅎ, so 전화 keeps it.
                int aspirated = -1;
                switch (a.final) {
                case F::LG:
                    left = isNounLG(a) ? 0 : F::L; // 밝히다 [발키다], but 닭한 [다칸]
                    [[fallthrough]];
                case F::G:
                case F::GG:
                case F::K:
                case F::GS:
                    aspirated = I::K;
                    break;
                case F::NJ:
                    // ㄵ keeps its ㄴ and shares the rest with ㅈ: 앉히다 becomes 안치다.
                    left = F::N;
                    [[fallthrough]];
                case F::J:
                    aspirated = I::CH;
                    break;
                case F::D:
                case F::S:
                case F::SS:
                case F::CH:
                case F::T:
                    // ㅅ and the others here are said ㄷ before ㅎ, hence ㅌ: 못하다 becomes 모타다. ㄷ
                    // before 히 has mostly gone already, through palatalise.
                    aspirated = I::T;
                    break;
                case F::LB:
                    // ㄼ keeps its ㄹ while the ㅂ merges: 넓히다 becomes 널피다.
                    left = F::L;
                    [[fallthrough]];
                case F::B:
                case F::P:
                case F::BS:
                    aspirated = I::P;
                    break;
                default:
                    break;
                }
                if (aspirated < 0)
                    return;
                b.initial = aspirated;
                a.final = left;
                notePair("激音化", k, f0, i0);
            }
        });
    }

    void liaison()
    {
        eachLinkedPair([&](std::size_t, Syllable& a, Syllable& b) {
            // ㅇ as a final stays where it is. rulesOfH has already taken ㅎ out of every final
            // before a silent initial, so no ㅎ moves on from here.
            if (b.initial != I::Null || a.final == 0 || a.final == F::NG)
                return;
            // Taken now because both syllables are about to change.
            const std::string before = syllableText(a) + "+" + syllableText(b);
            if (isDouble(a.final)) {
                // A double final leaves its first letter and sends on its second: 읽어 becomes 일거.
                // In 없어 the ㅅ arrives plain and tensify then makes it ㅆ after the ㅂ left behind.
                const Split split = splitOf(a.final);
                // ㄽ's ㅅ moves on tense, as after the stops of ㄳ and ㅄ: 곬이 [골씨].
                b.initial = a.final == F::LS ? I::SS : split.right;
                a.final = split.left;
            } else {
                // The table has -1 only for no final, ㅇ and the double finals, all ruled out
                // above, so this is always a real initial.
                b.initial = FinalAsInitial[static_cast<std::size_t>(a.final)];
                a.final = 0;
            }
            if (steps) {
                steps->push_back({ "連音化", before + "→" + syllableText(a) + "+" + syllableText(b),
                    render(t) });
            }
        });
    }

    void tensify()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            const int tense = tenseOf(b.initial);
            // Initials without a tense partner, including those already tense or aspirated, have
            // nothing to change.
            if (tense < 0)
                return;
            // Either a mark on the join or the final itself is enough. A mark also overrides the
            // exception for ㄻ below, which looks at 기 only: 닮고 is still said 담꼬.
            bool by = (t.joins[k] & Tense) || tensesNext(a.final);
            // The causative and passive -기- stays plain: 옮기다 [옴기다].
            if (a.final == F::LM && !(t.joins[k] & Tense) && b.initial == I::G && b.vowel == V::I)
                by = false;
            if (!by)
                return;
            const int i0 = b.initial;
            b.initial = tense;
            notePair("濃音化", k, a.final, i0);
        });
    }

    void neutralise()
    {
        // Visits single syllables instead of pairs, because a final at the end of a word is
        // reduced too.
        for (std::size_t k = 0; k < s.size(); ++k) {
            Syllable& a = s[k];
            const int f = a.final;
            int r = representative(f);
            // tensify has already run, so the ㄱ of 고 is normally ㄲ by now, and both are accepted.
            // 읽다 has no ㄱ after it and gives 익따; 닭과 is a noun and gives 닥꽈.
            if (f == F::LG && linked(k) && !isNounLG(a)
                && (s[k + 1].initial == I::GG || s[k + 1].initial == I::G))
                r = F::L; // 읽고 [일꼬]: a verb stem's ㄺ before ㄱ
            // Compares the whole syllable, final included, so it must come before the final is
            // replaced.
            if (f == F::LB && isSyllable(a, U'밟'))
                r = F::B; // 밟다 [밥따]
            if (r == f)
                continue;
            a.final = r;
            note(isDouble(f) ? "二重パッチム" : "パッチムの代表音",
                std::u32string { FinalJamo[static_cast<std::size_t>(f)], U'→',
                    FinalJamo[static_cast<std::size_t>(r)] });
        }
    }

    static bool isNounLG(const Syllable& a)
    {
        // Tells nouns from verb stems by the syllable alone. It only matches while the ㄺ is still
        // in place, so callers ask before they change the final.
        return isSyllable(a, U'닭') || isSyllable(a, U'흙') || isSyllable(a, U'칡')
            || isSyllable(a, U'삵');
    }

    // 정류장 [정뉴장], 독립 [동닙], 의견란 [의견난].
    void nasaliseR()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            if (b.initial != I::R)
                return;
            // ㄴ + ㄹ normally stays for lateralise to make ㄹㄹ. With the KeepN mark the ㄹ becomes ㄴ
            // here, and lateralise then finds nothing to do.
            const bool keepN = (t.joins[k] & KeepN) && a.final == F::N;
            // Testing these few finals is enough because neutralise has reduced the rest to them.
            if (!keepN && a.final != F::M && a.final != F::NG && a.final != F::G && a.final != F::B
                && a.final != F::D)
                return;
            b.initial = I::N;
            notePair("鼻音化", k, a.final, I::R);
        });
    }

    void nasalise()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, const Syllable& b) {
            if (b.initial != I::N && b.initial != I::M)
                return;
            // Each stop takes the nasal said in the same place: 국물 becomes 궁물. The next initial
            // may be a written ㄴ or one that insertN or nasaliseR made.
            const int f0 = a.final;
            if (f0 == F::G)
                a.final = F::NG;
            else if (f0 == F::D)
                a.final = F::N;
            else if (f0 == F::B)
                a.final = F::M;
            else
                return;
            notePair("鼻音化", k, f0, b.initial);
        });
    }

    void lateralise()
    {
        eachLinkedPair([&](std::size_t k, Syllable& a, Syllable& b) {
            const int f0 = a.final;
            const int i0 = b.initial;
            // Whichever side has the ㄴ changes: the final in 신라, said 실라, and the initial in 칼날,
            // said 칼랄.
            if (a.final == F::N && b.initial == I::R)
                a.final = F::L;
            else if (a.final == F::L && b.initial == I::N)
                b.initial = I::R;
            else
                return;
            notePair("流音化", k, f0, i0);
        });
    }

    // ㅈ ㅉ ㅊ are palatal already: a y-glide after them is not heard.
    static int plainAfterPalatal(int v)
    {
        // Gives -1 for a vowel without a y-glide to lose; vowels() uses that as its test.
        switch (v) {
        case V::YA:
            return V::A;
        case V::YAE:
            return V::AE;
        case V::YEO:
            return V::EO;
        case V::YE:
            return V::E;
        case V::YO:
            return V::O;
        case V::YU:
            return V::U;
        default:
            return -1;
        }
    }

    void vowels()
    {
        // True for the Homograph run as well, which differs from Seoul only in the lexicon form it
        // picks.
        const bool seoul = variant != Variant::Allowed;
        // The branches exclude one another, so a syllable changes at most once and the order
        // decides which rule wins.
        for (Syllable& a : s) {
            const std::string was = steps ? syllableText(a) : std::string();
            const char* rule = "ㅢの発音";
            if (plainAfterPalatal(a.vowel) >= 0
                && (a.initial == I::J || a.initial == I::JJ || a.initial == I::CH)) {
                a.vowel = plainAfterPalatal(a.vowel); // 가져 [가저], 쥬스 [주스]
                rule = "ㅈ・ㅉ・ㅊの後の二重母音";
            } else if (a.vowel == V::YE && a.spelled != I::Null && a.spelled != I::R && seoul) {
                // The condition asks for the spelled initial, not the said one: a consonant that
                // liaison moved in front of ㅖ does not count. 차례 keeps ㅖ because of its ㄹ.
                a.vowel = V::E; // 시계 [시게]
                rule = "ㅖの発音";
            } else if (a.vowel == V::UI && a.particle && seoul) {
                a.vowel = V::E; // 나의 [나에]
                rule = "助詞の의";
            } else if (a.vowel == V::UI && a.spelled != I::Null) {
                // This holds for every variant, as there is no other allowed form to keep.
                a.vowel = V::I; // 희망 [히망]
            } else if (a.vowel == V::UI && !a.wordStart && !a.particle && seoul) {
                a.vowel = V::I; // 회의 [회이]
            } else {
                // Everything else stays, such as ㅢ at the start of 의사.
                continue;
            }
            if (steps)
                steps->push_back({ rule, was + "→" + syllableText(a), render(t) });
        }
    }
};

} // namespace

Text parse(std::string_view utf8)
{
    Text text;
    // before has one entry more than syllables: before[k] stands in front of syllable k, and the
    // last entry is the text after the final syllable. render() depends on this.
    text.before.emplace_back();
    bool newWord = true;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t at = pos;
        const auto c = hangul::nextUtf8(utf8, pos);
        if (!c)
            throw NotHangul(std::to_string(pos + 1) + "バイト目が UTF-8 として正しくありません");
        if (hangul::isSyllable(*c)) {
            // The join after a syllable is known only when the next one arrives, so it is
            // corrected here.
            if (!text.syllables.empty())
                text.joins.back() = newWord ? NewWord : SameWord;
            const auto parts = hangul::partsOf(*c);
            text.syllables.push_back(
                { parts.initial, parts.vowel, parts.final, parts.initial, newWord, false });
            // Starts as NewWord, and the last syllable keeps it. The loops that collect words
            // count on that to close the last one.
            text.joins.push_back(NewWord);
            text.before.emplace_back();
            text.offsets.push_back(at);
            newWord = false;
        } else {
            hangul::appendUtf8(text.before.back(), *c);
            // Any character that is not a whole Hangul syllable ends the word, be it a space, a
            // Latin letter or a lone jamo.
            newWord = true;
        }
    }
    // The adnominal -(으)ㄹ and the bound noun after it are said as one word
    // with a tense start: 할 것을 [할꺼슬], 갈 데가 [갈떼가].
    static constexpr char32_t BoundNouns[]
        = { U'것', U'거', U'걸', U'게', U'데', U'수', U'적', U'줄', U'바', U'듯' };
    for (std::size_t k = 0; k + 1 < text.syllables.size(); ++k) {
        // The gap must be exactly one space; with two spaces or a comma the words stay apart.
        if (text.syllables[k].final != final::L || text.before[k + 1] != " ")
            continue;
        const char32_t next = syllableChar(text.syllables[k + 1]);
        if (std::find(std::begin(BoundNouns), std::end(BoundNouns), next) == std::end(BoundNouns))
            continue;
        // Three changes make the two words one: the space goes from the rendered text, the join
        // becomes Tense instead of NewWord so that linked() holds, and the noun no longer starts a
        // word. The offsets still point into the original text.
        text.before[k + 1].clear();
        text.joins[k] = Tense;
        text.syllables[k + 1].wordStart = false;
    }
    return text;
}

void applyRules(Text& text, Variant variant, std::vector<RuleStep>* steps)
{
    Engine(text, variant, steps).run();
}

std::string render(const Text& text)
{
    // Without syllables there is still the one entry of before, so the other text comes back as it
    // was.
    std::string out;
    for (std::size_t k = 0; k < text.syllables.size(); ++k) {
        out += text.before[k];
        hangul::appendUtf8(out, syllableChar(text.syllables[k]));
    }
    out += text.before.back();
    return out;
}

} // namespace pronounce::detail

namespace pronounce {

Pronunciation pronounce(std::string_view text)
{
    using namespace detail;
    // The text is parsed once and copied for each run, because the rules change it in place.
    const Text written = parse(text);
    Pronunciation result;
    Text seoul = written;
    // Only the Seoul run records steps, so the steps explain result.said and not the other forms.
    applyRules(seoul, Variant::Seoul, &result.steps);
    result.said = render(seoul);
    Text allowed = written;
    applyRules(allowed, Variant::Allowed, nullptr);
    // Listed only if it differs from the main form.
    if (std::string other = render(allowed); other != result.said)
        result.alsoAllowed.push_back(std::move(other));
    // ㅚ may be said as the diphthong [ㅞ], as most Seoul speakers do: 회사 [회사/훼사].
    bool oe = false;
    for (Syllable& s : seoul.syllables) {
        // Works on the finished Seoul syllables, whose text is already saved in result.said. All ㅚ
        // change together, so this adds one form however many there are.
        if (s.vowel == vowel::OE) {
            s.vowel = vowel::WE;
            oe = true;
        }
    }
    if (oe)
        result.alsoAllowed.push_back(render(seoul));
    Text homograph = written;
    applyRules(homograph, Variant::Homograph, nullptr);
    // The flag, not a comparison of the texts, decides: it says that the lexicon had a form for
    // another word.
    if (homograph.usedLexiconAlso)
        result.homographs.push_back(render(homograph));
    return result;
}

std::vector<SaidWord> saidWords(std::string_view text)
{
    detail::Text t = detail::parse(text);
    detail::applyRules(t, detail::Variant::Seoul, nullptr);
    std::vector<SaidWord> words;
    bool open = false;
    for (std::size_t k = 0; k < t.syllables.size(); ++k) {
        if (!open) {
            // The end is a placeholder until the word's last syllable is reached, which always
            // happens because the last join is NewWord. A text without syllables gives an empty
            // list.
            words.push_back({ t.offsets[k], 0, {} });
            open = true;
        }
        const detail::Syllable& s = t.syllables[k];
        hangul::appendUtf8(words.back().said, hangul::syllableOf({ s.initial, s.vowel, s.final }));
        if (t.joins[k] & detail::NewWord) {
            // Offsets count bytes of the original text, so a joined bound noun brings its space
            // along: 할 것을 is one word from 0 to 10, its last syllable starting at 7.
            words.back().end = t.offsets[k] + 3; // a syllable is three bytes of UTF-8
            open = false;
        }
    }
    return words;
}

std::string saidForm(std::string_view text)
{
    // Keeps spaces and other characters, except the space before a joined bound noun, and records
    // no steps.
    detail::Text t = detail::parse(text);
    detail::applyRules(t, detail::Variant::Seoul, nullptr);
    return detail::render(t);
}

} // namespace pronounce
