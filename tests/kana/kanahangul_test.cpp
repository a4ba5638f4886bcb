// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "kana/kanahangul.h"

#include "hangul/jamounicode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the conversion of Japanese names in kana to Hangul, from tables of names with their
// expected spellings. Each name goes through kana::convert once, and that one result must hold the
// official spelling, the everyday variants and the jamo code, all agreeing with each other. The
// breakdown tests read the rows of the same result and compare the rule given for each piece of
// kana. Refused input is checked by the whole text of its InputError, so a change of wording in
// the converter has to be made here too.
struct NameCase
{
    const char* name;
    const char* kana;
    const char* official;
    // The everyday spellings, each one habit away from the official one;
    // nullptr where the habit changes nothing.
    const char* kanaLength = nullptr;
    // The defaults let a row stop after its last differing spelling. A row that differs only
    // further on must fill the gap with nullptr, as きくち does for its length spelling, or the text
    // lands in the wrong habit.
    const char* aspiratedStart = nullptr;
    const char* tsuCheu = nullptr;
};

// GoogleTest finds this by the namespace of NameCase, so the two must stay together. Without it a
// failing row would be shown as the raw bytes of its pointers.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.kana;
}

// Three tables instantiate this fixture: the rules, the two-beat long vowels and the everyday
// spellings. A new row in any of them goes through all the checks of the one test below.
class Names : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(Names, ConvertToTheOfficialFormAndTheSpellingsThatDiffer)
{
    const NameCase& c = GetParam();
    const kana::Result result = kana::convert(c.kana);
    EXPECT_EQ(result.official, c.official);
    // The order here is part of the test: the variants expected below are collected in this order
    // and compared with result.variants as a list, so a reordered list fails even if its spellings
    // are right.
    const std::pair<kana::Habit, const char*> expected[] {
        { kana::Habit::KanaLength, c.kanaLength },
        { kana::Habit::AspiratedStart, c.aspiratedStart },
        { kana::Habit::TsuCheu, c.tsuCheu },
    };
    std::vector<std::string> variants;
    for (const auto& [habit, spelling] : expected) {
        // Asking for a habit that changes nothing must give the official spelling, not an empty
        // one. For きくち the aspirated start gives 키쿠치, while the other two habits must both answer
        // 기쿠치.
        EXPECT_EQ(result.spelling(habit), spelling ? spelling : c.official)
            << kana::habitText(habit);
        if (spelling)
            variants.push_back(std::string(kana::habitText(habit)) + " " + spelling);
    }
    // Only the spellings that differ are listed, in the order of the habits.
    std::vector<std::string> listed;
    // The list is read from the result itself, not through spelling(), so a variant equal to the
    // official form would show up as an extra entry.
    for (const kana::Variant& variant : result.variants)
        listed.push_back(std::string(kana::habitText(variant.habit)) + " " + variant.hangul);
    EXPECT_EQ(listed, variants);
    // The jamo code reads back as the same Hangul, so the renderer draws what
    // the text says.
    EXPECT_EQ(hangul::decodeJamo(result.officialJamo), result.official);
}

// Each row: name, kana, official, then the spellings with long vowels as the
// kana are, with an aspirated start, with つ as 츠 (nullptr: as official).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Names, ::testing::Values(
    NameCase { "StartPlainElsewhereAspirated", "きくち", "기쿠치", nullptr, "키쿠치" },
    NameCase { "ChiAndChoAtStart", "ちよこ ちょうの", "지요코 조노", "지요코 조우노", "치요코 초노" },
    NameCase { "TwoWordsTwoStarts", "たなか たろう", "다나카 다로", "다나카 다로우", "타나카 타로" },
    NameCase { "OneWordOneStart", "たなかたろう", "다나카타로", "다나카타로우", "타나카타로" },
    NameCase { "FullWidthSpaceAndExtraSpaces", "　やまだ　  はなこ ", "야마다 하나코" },
    NameCase { "Katakana", "タナカ", "다나카", nullptr, "타나카" },
    NameCase { "HalfWidthKatakana", "ｶﾉｳ ｹﾞﾝ", "가노 겐", "가노우 겐", "카노 겐" },
    NameCase { "CombiningVoicingMark", "か\u3099く", "가쿠" },
    NameCase { "TsuIsAlwaysSsu", "つばさ まつもと", "쓰바사 마쓰모토", nullptr, nullptr,
               "츠바사 마츠모토" },
    NameCase { "SokuonIsFinalSios", "ほっかいどう さっぽろ", "홋카이도 삿포로", "홋카이도우 삿포로" },
    NameCase { "HatsuonIsFinalNieunNeverLinked", "しんじゅく きんいち", "신주쿠 긴이치", nullptr,
               "신주쿠 킨이치" },
    NameCase { "LongVowelsDropped", "とうきょう きゅうしゅう", "도쿄 규슈", "도우쿄우 규우슈우",
               "토쿄 큐슈" },
    NameCase { "EveryLongPair", "ささき いいだ ゆうき ねえ おおの", "사사키 이다 유키 네 오노",
               "사사키 이이다 유우키 네에 오오노" },
    NameCase { "EiIsKept", "けいこ めい", "게이코 메이", nullptr, "케이코 메이" },
    NameCase { "LongMarkDropped", "ユーコ", "유코", "유우코" },
    NameCase { "WithoutBoundaryMerged", "いのうえ", "이노에", "이노우에" },
    NameCase { "BoundaryStopsMergingStartsNoWord", "いの・うえ か・とう", "이노우에 가토",
               "이노우에 가토우", "이노우에 카토" },
    NameCase { "SmallVowelExtensions", "ティファニー ぷてぃ ウォルト ヴィ", "디파니 푸티 워루토 비",
               "디파니이 푸티 워루토 비", "티파니 푸티 워루토 비" },
    NameCase { "IterationMarks", "いすゞ さゝき ミスヾ", "이스즈 사사키 미스즈" },
    NameCase { "SmallKeReadsGa", "ほしヶおか", "호시가오카" },
    NameCase { "FinalAfterAWrittenLongVowel", "こうん", "곤", "고운", "콘" },
    NameCase { "EveryHabitAtOnce", "つかもと こうた", "쓰카모토 고타", "쓰카모토 고우타",
               "쓰카모토 코타", "츠카모토 고타" }),
    [](const auto& info) { return std::string(info.param.name); });

// A long vowel is two beats: the vowel after it starts a syllable, and a
// vowel that lengthened one (a dropped vowel, ー, the い of えい) lengthens
// nothing more.
INSTANTIATE_TEST_SUITE_P(LongVowelIsTwoBeats, Names, ::testing::Values(
    NameCase { "OuAfterOo", "おおうち", "오우치", "오오우치" },
    NameCase { "ThreeOs", "おおおか", "오오카", "오오오카" },
    NameCase { "OuTwice", "ほうおう", "호오", "호우오우" },
    NameCase { "IAfterEi", "えいいち せいいち", "에이이치 세이이치" },
    NameCase { "VowelAfterTheLongMark", "ビーイング", "비인구", "비이인구" },
    NameCase { "LongMarkAfterALongVowel", "オオー", "오", "오오" },
    NameCase { "IterationAfterALongVowel", "ああゝ", "아아", "아아아" }),
    [](const auto& info) { return std::string(info.param.name); });

// The spellings learners meet, each one habit away from the official one.
INSTANTIATE_TEST_SUITE_P(EverydaySpellings, Names, ::testing::Values(
    NameCase { "Satou", "さとう", "사토", "사토우" },
    NameCase { "Kanou", "かのう", "가노", "가노우", "카노" },
    NameCase { "Oono", "おおの", "오노", "오오노" },
    NameCase { "Yuuki", "ゆうき", "유키", "유우키" },
    NameCase { "Tokyo", "とうきょう", "도쿄", "도우쿄우", "토쿄" },
    NameCase { "Matsumoto", "まつもと", "마쓰모토", nullptr, nullptr, "마츠모토" },
    NameCase { "ChaAndTiAtStart", "ちゃこ てぃな", "자코 디나", nullptr, "차코 티나" }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The breakdown of a name, row by row: "kana hangul explanation", with "-"
// where nothing is written.
std::string breakdown(const char* name)
{
    std::string text;
    // The loop binds to a data member of the returned result, which keeps that temporary alive
    // until the loop ends. Reached through a function returning a reference, rows could be gone
    // before the first pass.
    for (const kana::Row& row : kana::convert(name).rows)
        text += row.kana + " " + (row.hangul.empty() ? "-" : row.hangul) + " "
            + kana::explanation(row) + "\n";
    return text;
}

TEST(Breakdown, NamesTheRuleOfEveryRow)
{
    // The space between the words has no row of its own, yet it shows in the rules: け is plain
    // because it starts a word, while か after っ is aspirated.
    EXPECT_EQ(breakdown("きっかわ けい"),
        "き 기 語頭なので平音\n"
        "っ ㅅ 促音は前の音節のパッチムㅅ\n"
        "か 카 語中なので激音\n"
        "わ 와 表のとおり\n"
        "け 게 語頭なので平音\n"
        "い 이 えいの「い」は書く\n");
    // The same う is treated in two ways. After ど it lengthens the vowel and is dropped; after ・ it
    // is written, and then the ー behind it is dropped in turn.
    EXPECT_EQ(breakdown("こんどう・うー"),
        "こ 고 語頭なので平音\n"
        "ん ㄴ 撥音は前の音節のパッチムㄴ\n"
        "ど 도 表のとおり\n"
        "う - 長音は書かない（かな通りに書くと우）\n"
        "・ - 区切り：前後の母音を長音にしない\n"
        "う 우 区切りの後なので長音にしない\n"
        "ー - 長音符ーは書かない（かな通りに書くと우）\n");
    // ティ is two kana but one row, since the pair makes one syllable. つ stands inside the word here
    // and is still 쓰, and ゞ is explained by the kana it repeats: す voiced gives 즈.
    EXPECT_EQ(breakdown("ティつヶすゞ"),
        "ティ 디 公式の表にない拡張表記、語頭なので平音\n"
        "つ 쓰 つはどこでも쓰\n"
        "ヶ 가 ヶは「が」と読む\n"
        "す 스 表のとおり\n"
        "ゞ 즈 踊り字は前の仮名を濁音にしてくり返す\n");
    // The second お is dropped as a long vowel, so the う after it has nothing left to lengthen and
    // is written. ー does the same for the イ of ビーイング, although its own row is a mark and not a
    // vowel.
    EXPECT_EQ(breakdown("おおうち ビーイング"),
        "お 오 表のとおり\n"
        "お - 長音は書かない（かな通りに書くと오）\n"
        "う 우 長音の後なので長音にしない\n"
        "ち 치 語中なので激音\n"
        "ビ 비 表のとおり\n"
        "ー - 長音符ーは書かない（かな通りに書くと이）\n"
        "イ 이 長音の後なので長音にしない\n"
        "ン ㄴ 撥音は前の音節のパッチムㄴ\n"
        "グ 구 表のとおり\n");
    // The first い lengthens え and is written all the same. It has then been used up, so the second
    // い is not taken as a long vowel of the first, and the name keeps both: 에이이치.
    EXPECT_EQ(breakdown("えいいち"),
        "え 에 表のとおり\n"
        "い 이 えいの「い」は書く\n"
        "い 이 長音の後なので長音にしない\n"
        "ち 치 語中なので激音\n");
}

struct BadCase
{
    const char* name;
    const char* input;
    // The full message is compared. Positions in it count characters from 1, not bytes: the X of
    // たなかX is the 4th character though it is the 10th byte.
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase>
{
};

// Only InputError is caught, so an exception of another type still fails the test instead of
// passing as a refusal.
TEST_P(BadInput, IsRefusedNamingTheCharacter)
{
    const BadCase& c = GetParam();
    try {
        kana::convert(c.input);
        // Reached when convert returns normally. Without this line, input that is wrongly accepted
        // would skip the catch block and the row would pass with nothing checked.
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
    BadCase { "ZeroWidthSpaceNamedByCode", "た\u200Bろう",
        "2文字目の「U+200B」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "ByteOrderMarkNamedByCode", "\uFEFFたろう",
        "1文字目の「U+FEFF」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "NoBreakSpaceNamedByCode", "たなか\u00A0たろう",
        "4文字目の「U+00A0」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "LoneCombiningMarkNamedByCode", "た\u0301",
        "2文字目の「U+0301」は仮名ではありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "Empty", "",
        "ハングルで書ける仮名がありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "NothingButSpaces", " 　 ",
        "ハングルで書ける仮名がありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "NothingButMarks", "ー・ ｰ･ー",
        "ハングルで書ける仮名がありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "BrokenUtf8", "た\xFF",
        "2文字目の文字コードが正しくありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "OverlongUtf8", "た\xC1\x81",
        "2文字目の文字コードが正しくありません。名前はひらがなかカタカナで入力してください。" },
    BadCase { "SurrogateUtf8", "たか\xED\xA0\x80",
        "3文字目の文字コードが正しくありません。名前はひらがなかカタカナで入力してください。" },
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
