// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/kanaguide.h"

#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include <array>
#include <optional>

namespace study {

const char* const KanaConvention
    = "カナは目安です。パッチムは ㄱ→ク、ㄷ→ッ、ㅂ→プ、ㄴ→ン、ㅁ→ム、ㅇ→ン、ㄹ→ル と書きます。"
      "濃音の前の母音にはッを添えます（오빠 オッパ）。カナでは 어 と 오、으 と 우 "
      "を書き分けられません（どちらもオ、ウ）。違いはハングルで"
      "確かめてください。";

namespace {

// The columns of a row: the vowel sounds a kana row can write.
enum Column { A, I, U, E, O, Ya, Yu, Yo, Ye, Wa, Wi, We, Wo, ColumnCount };

// Each vowel of Unicode's order as a column; ㅢ is the u column followed by イ.
constexpr std::array<Column, hangul::VowelCount> VowelColumns { A, E, Ya, Ye, O, E, Yo, Ye, O, Wa,
    We, We, Yo, U, Wo, We, Wi, Yu, U, U, I };
constexpr int VowelUi = 19;

// The kana rows, thirteen columns each, separated by spaces.
enum Row { Vowel, K, G, N, T, D, R, M, P, B, S, Ch, J, H, RowCount };
constexpr std::array<const char*, RowCount> Rows {
    "ア イ ウ エ オ ヤ ユ ヨ イェ ワ ウィ ウェ ウォ",
    "カ キ ク ケ コ キャ キュ キョ キェ クァ クィ クェ クォ",
    "ガ ギ グ ゲ ゴ ギャ ギュ ギョ ギェ グァ グィ グェ グォ",
    "ナ ニ ヌ ネ ノ ニャ ニュ ニョ ニェ ヌァ ヌィ ヌェ ヌォ",
    "タ ティ トゥ テ ト ティャ ティュ ティョ ティェ トァ トィ トェ トォ",
    "ダ ディ ドゥ デ ド ディャ ディュ ディョ ディェ ドァ ドィ ドェ ドォ",
    "ラ リ ル レ ロ リャ リュ リョ リェ ルァ ルィ ルェ ルォ",
    "マ ミ ム メ モ ミャ ミュ ミョ ミェ ムァ ムィ ムェ ムォ",
    "パ ピ プ ペ ポ ピャ ピュ ピョ ピェ プァ プィ プェ プォ",
    "バ ビ ブ ベ ボ ビャ ビュ ビョ ビェ ブァ ブィ ブェ ブォ",
    "サ シ ス セ ソ シャ シュ ショ シェ スァ スィ スェ スォ",
    "チャ チ チュ チェ チョ チャ チュ チョ チェ チュァ チュィ チュェ チュォ",
    "ジャ ジ ジュ ジェ ジョ ジャ ジュ ジョ ジェ ジュァ ジュィ ジュェ ジュォ",
    "ハ ヒ フ ヘ ホ ヒャ ヒュ ヒョ ヒェ ファ フィ フェ フォ",
};

struct InitialRows
{
    Row plain; // at a word's start, or after a voiceless final
    Row voiced;
};
// ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ: only the plain stops
// and ㅈ change; tense and aspirated ones stay voiceless everywhere.
constexpr std::array<InitialRows, hangul::InitialCount> Initials { {
    { K, G },
    { K, K },
    { N, N },
    { T, D },
    { T, T },
    { R, R },
    { M, M },
    { P, B },
    { P, P },
    { S, S },
    { S, S },
    { Vowel, Vowel },
    { Ch, J },
    { Ch, Ch },
    { Ch, Ch },
    { K, K },
    { T, T },
    { P, P },
    { H, H },
} };

// Each final (Unicode's order, 0 none) as the kana of the sound it is said as.
constexpr std::array<const char*, hangul::FinalCount> Finals { "", "ク", "ク", "ク", "ン", "ン",
    "ン", "ッ", "ル", "ク", "ム", "ル", "ル", "ル", "プ", "ル", "ム", "プ", "プ", "ッ", "ッ", "ン",
    "ッ", "ッ", "ク", "ッ", "プ", "ッ" };

constexpr bool voicedAfter(int final)
{
    switch (final) {
    case 0:
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 21:
        return true;
    default:
        return false;
    }
}

std::string_view cell(Row row, Column column)
{
    std::string_view text = Rows[row];
    for (int c = 0; c < column; ++c)
        text.remove_prefix(text.find(' ') + 1);
    return text.substr(0, text.find(' '));
}

} // namespace

std::string syllableKana(char32_t c, bool voiced)
{
    const hangul::SyllableParts parts = hangul::partsOf(c);
    const InitialRows rows = Initials[static_cast<std::size_t>(parts.initial)];
    const Row row = voiced ? rows.voiced : rows.plain;
    std::string kana(cell(row, VowelColumns[static_cast<std::size_t>(parts.vowel)]));
    if (parts.vowel == VowelUi)
        kana += "イ";
    kana += Finals[static_cast<std::size_t>(parts.final)];
    return kana;
}

bool voicesNext(char32_t c)
{
    return voicedAfter(hangul::partsOf(c).final);
}

namespace {

constexpr bool tense(int initial)
{
    return initial == 1 || initial == 4 || initial == 8 || initial == 10 || initial == 13;
}

// Walks a said form: syllable(kana) for each Hangul syllable, other(text)
// for each character that is not one.
template <typename Syllable, typename Other>
void walkSaid(std::string_view said, Syllable syllable, Other other)
{
    bool voiced = false; // the next syllable follows a voiced sound of its word
    bool open = false; // the next syllable follows one of its word without a final
    std::size_t pos = 0;
    while (pos < said.size()) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = hangul::nextUtf8(said, pos);
        if (!c) {
            ++pos;
            voiced = open = false;
            continue;
        }
        if (!hangul::isSyllable(*c)) {
            other(said.substr(start, pos - start));
            voiced = open = false;
            continue;
        }
        const hangul::SyllableParts parts = hangul::partsOf(*c);
        // A tense consonant holds the sound before it, as っ does: 오빠 オッパ.
        std::string kana = open && tense(parts.initial) ? "ッ" : "";
        kana += syllableKana(*c, voiced);
        syllable(kana);
        voiced = voicesNext(*c);
        open = parts.final == 0;
    }
}

} // namespace

std::vector<std::string> syllableGuides(std::string_view said)
{
    std::vector<std::string> guides;
    walkSaid(
        said, [&](const std::string& kana) { guides.push_back(kana); }, [](std::string_view) {});
    return guides;
}

std::string kanaGuide(std::string_view said)
{
    std::string guide;
    walkSaid(
        said, [&](const std::string& kana) { guide += kana; },
        [&](std::string_view other) { guide.append(other); });
    return guide;
}

} // namespace study
