// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "kana/kanahangul.h"

#include "hangul/jamounicode.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct NameCase
{
    const char* name;
    const char* kana;
    const char* official;
    const char* everyday; // nullptr: the same as official
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.kana;
}

class Names : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(Names, ConvertToTheOfficialAndEverydayForms)
{
    const NameCase& c = GetParam();
    const kana::Result result = kana::convert(c.kana);
    EXPECT_EQ(result.official, c.official);
    EXPECT_EQ(result.everyday, c.everyday ? c.everyday : c.official);
    EXPECT_EQ(result.hasEveryday(), c.everyday != nullptr);
    // The jamo code reads back as the same Hangul, so the renderer draws what
    // the text says.
    EXPECT_EQ(hangul::decodeJamo(result.officialJamo), result.official);
    EXPECT_EQ(hangul::decodeJamo(result.everydayJamo), result.everyday);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Names, ::testing::Values(
    NameCase { "StartPlainElsewhereAspirated", "きくち", "기쿠치", nullptr },
    NameCase { "ChiAndChoAtStart", "ちよこ ちょうの", "지요코 조노", "지요코 조오노" },
    NameCase { "TwoWordsTwoStarts", "たなか たろう", "다나카 다로", "다나카 다로오" },
    NameCase { "OneWordOneStart", "たなかたろう", "다나카타로", "다나카타로오" },
    NameCase { "FullWidthSpaceAndExtraSpaces", "　やまだ　  はなこ ", "야마다 하나코", nullptr },
    NameCase { "Katakana", "タナカ", "다나카", nullptr },
    NameCase { "HalfWidthKatakana", "ｶﾉｳ ｹﾞﾝ", "가노 겐", "가노오 겐" },
    NameCase { "CombiningVoicingMark", "か\u3099く", "가쿠", nullptr },
    NameCase { "TsuIsAlwaysSsu", "つばさ まつもと", "쓰바사 마쓰모토", nullptr },
    NameCase { "SokuonIsFinalSios", "ほっかいどう さっぽろ", "홋카이도 삿포로", "홋카이도오 삿포로" },
    NameCase { "HatsuonIsFinalNieunNeverLinked", "しんじゅく きんいち", "신주쿠 긴이치", nullptr },
    NameCase { "LongVowelsDropped", "とうきょう きゅうしゅう", "도쿄 규슈", "도오쿄오 규우슈우" },
    NameCase { "EveryLongPair", "ささき いいだ ゆうき ねえ おおの", "사사키 이다 유키 네 오노",
               "사사키 이이다 유우키 네에 오오노" },
    NameCase { "EiIsKept", "けいこ めい", "게이코 메이", nullptr },
    NameCase { "LongMarkDropped", "ユーコ", "유코", "유우코" },
    NameCase { "WithoutBoundaryMerged", "いのうえ", "이노에", "이노오에" },
    NameCase { "BoundaryStopsMergingStartsNoWord", "いの・うえ か・とう", "이노우에 가토", "이노우에 가토오" },
    NameCase { "SmallVowelExtensions", "ティファニー ぷてぃ ウォルト ヴィ", "디파니 푸티 워루토 비",
               "디파니이 푸티 워루토 비" },
    NameCase { "IterationMarks", "いすゞ さゝき ミスヾ", "이스즈 사사키 미스즈", nullptr },
    NameCase { "SmallKeReadsGa", "ほしヶおか", "호시가오카", nullptr },
    NameCase { "NothingButSpaces", " 　 ", "", nullptr },
    NameCase { "Empty", "", "", nullptr }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The breakdown of a name, row by row: "kana hangul explanation", with "-"
// where nothing is written.
std::string breakdown(const char* name)
{
    std::string text;
    for (const kana::Row& row : kana::convert(name).rows)
        text += row.kana + " " + (row.hangul.empty() ? "-" : row.hangul) + " "
            + kana::explanation(row) + "\n";
    return text;
}

TEST(Breakdown, NamesTheRuleOfEveryRow)
{
    EXPECT_EQ(breakdown("きっかわ けい"),
        "き 기 語頭なので平音\n"
        "っ ㅅ 促音は前の音節のパッチムㅅ\n"
        "か 카 語中なので激音\n"
        "わ 와 表のとおり\n"
        "け 게 語頭なので平音\n"
        "い 이 えいの「い」は書く\n");
    EXPECT_EQ(breakdown("こんどう・うー"),
        "こ 고 語頭なので平音\n"
        "ん ㄴ 撥音は前の音節のパッチムㄴ\n"
        "ど 도 表のとおり\n"
        "う - 長音は書かない（よく見る形では오）\n"
        "・ - 区切り：前後の母音を長音にしない\n"
        "う 우 区切りの後なので長音にしない\n"
        "ー - 長音符ーは書かない（よく見る形では우）\n");
    EXPECT_EQ(breakdown("ティつヶすゞ"),
        "ティ 디 公式の表にない拡張表記、語頭なので平音\n"
        "つ 쓰 つはどこでも쓰\n"
        "ヶ 가 ヶは「が」と読む\n"
        "す 스 表のとおり\n"
        "ゞ 즈 踊り字は前の仮名をくり返す\n");
}

struct BadCase
{
    const char* name;
    const char* input;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(BadInput, IsRefusedNamingTheCharacter)
{
    const BadCase& c = GetParam();
    try {
        kana::convert(c.input);
        ADD_FAILURE() << "no error for " << c.input;
    } catch (const kana::InputError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refused, BadInput, ::testing::Values(
    BadCase { "Kanji", "田中",
        "1文字目の「田」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "LatinAfterKana", "たなかX",
        "4文字目の「X」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "Digit", "たろう1",
        "4文字目の「1」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "TabNamedByCode", "た\tろう",
        "2文字目の「U+0009」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "BrokenUtf8", "た\xFF",
        "2文字目の文字コードが正しくありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "LoneSmallVowel", "ぁ", "「ぁ」をハングルで書く決まりがありません。" },
    BadCase { "UnknownSmallVowelPair", "ツァ", "「ツァ」をハングルで書く決まりがありません。" },
    BadCase { "HatsuonAtWordStart", "たか んだ",
        "「ん」の前に、パッチムを付けられる音節がありません。" },
    BadCase { "SokuonAfterHatsuon", "かんっ",
        "「っ」の前に、パッチムを付けられる音節がありません。" },
    BadCase { "IterationWithNothingBefore", "ゝか",
        "「ゝ」の前に、くり返す仮名がありません。" },
    BadCase { "VoicingMarkOnNoVoicedKana", "な\u3099",
        "「な\u3099」は濁点・半濁点の付け方が正しくありません。" }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
