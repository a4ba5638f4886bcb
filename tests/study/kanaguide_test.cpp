// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/kanaguide.h"

#include <gtest/gtest.h>

namespace {

struct GuideCase
{
    const char* name;
    const char* said;
    const char* kana;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const GuideCase& c, std::ostream* os)
{
    *os << c.name;
}

class KanaGuide : public testing::TestWithParam<GuideCase>
{
};

TEST_P(KanaGuide, SaysTheSaidFormAsTheWindowStatesIt)
{
    EXPECT_EQ(study::kanaGuide(GetParam().said), GetParam().kana);
}

// Said forms, as the engine gives them, and the guide a Japanese reader sounds out.
const GuideCase GuideCases[] = {
    { "ThankYou", "감사함니다", "カムサハムニダ" },
    { "Soup", "궁물", "クンムル" },
    { "FinalGIsKu", "학생", "ハクセン" },
    { "FinalDIsSmallTsu", "꼳", "コッ" },
    { "FinalBIsPu", "밥", "パプ" },
    { "FinalNIsN", "산", "サン" },
    { "FinalMIsMu", "김치", "キムチ" },
    { "FinalNgIsN", "강", "カン" },
    { "FinalLIsRu", "물", "ムル" },
    { "FinalLBeforeL", "빨리", "パルリ" },
    // 어 and 오 are both オ, 으 and 우 both ウ: the window says kana cannot tell them.
    { "EoAndOAlike", "어오", "オオ" },
    { "EuAndUAlike", "으우", "ウウ" },
    { "PlainStopsVoicedInside", "가다바자", "カダバジャ" },
    { "VoicedAfterASonorantFinal", "한국", "ハングク" },
    { "TenseAndAspiratedStayVoiceless", "아까아카", "アッカアカ" },
    { "TenseHeldAfterAVowel", "마시써요", "マシッソヨ" },
    { "TenseAfterAFinalOrAtTheStart", "학꾜 빵", "ハクキョ パン" },
    { "AWordStartsVoicelessAgain", "가 가", "カ カ" },
    { "YAndWVowels", "야유워와", "ヤユウォワ" },
    { "Ui", "의사", "ウイサ" },
    { "OtherScriptsKept", "커피(coffee) 3잔", "コピ(coffee) 3チャン" },
};
INSTANTIATE_TEST_SUITE_P(Cases, KanaGuide, testing::ValuesIn(GuideCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaGuideConvention, NamesEveryFinalAndWhatKanaCannotTell)
{
    const std::string convention = study::KanaConvention;
    for (const char* rule : { "ㄱ→ク", "ㄷ→ッ", "ㅂ→プ", "ㄴ→ン", "ㅁ→ム", "ㅇ→ン", "ㄹ→ル" })
        EXPECT_NE(convention.find(rule), std::string::npos) << rule;
    EXPECT_NE(convention.find("어 と 오"), std::string::npos);
    EXPECT_NE(convention.find("으 と 우"), std::string::npos);
}

} // namespace
