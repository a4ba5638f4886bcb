// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// The phonetic form, by allophone: what the voice is told to say.
#include "pronounce/pronounce.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PhoneticCase
{
    const char* name;
    const char* written;
    const char* ipa;
    pronounce::Tone tone;
};

void PrintTo(const PhoneticCase& c, std::ostream* out)
{
    *out << c.written << " " << c.ipa;
}

class Allophones : public ::testing::TestWithParam<PhoneticCase>
{
};

TEST_P(Allophones, ComeFromTheSaidFormInContext)
{
    const auto forms = pronounce::phoneticForms(GetParam().written);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(pronounce::ipa(forms[0]), GetParam().ipa);
    EXPECT_EQ(forms[0].tone, GetParam().tone);
}

constexpr auto Low = pronounce::Tone::Low;
constexpr auto High = pronounce::Tone::High;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Seoul, Allophones, ::testing::Values(
    // Plain stops and ㅈ: voiceless at the start, voiced between voiced sounds.
    PhoneticCase {"PlainAtStart", "가", "ka", Low},
    PhoneticCase {"PlainBetweenVowels", "아가", "a.ɡa", Low},
    PhoneticCase {"PlainAfterGlideVowel", "야구", "ja.ɡu", Low},
    PhoneticCase {"PlainAfterNasal", "한국", "han.ɡuk̚", High},
    PhoneticCase {"PlainAfterLateral", "일본", "il.bon", Low},
    PhoneticCase {"PlainDVoiced", "바다", "pa.da", Low},
    PhoneticCase {"PlainJVoiced", "여자", "jʌ.dʑa", Low},
    PhoneticCase {"PlainJAtStart", "지구", "tɕi.ɡu", Low},
    // After an unreleased stop the plain one is tense in the said form.
    PhoneticCase {"TenseAfterStop", "학교", "hak̚.k͈jo", High},
    PhoneticCase {"TenseAfterStopJ", "잡지", "tɕap̚.t͈ɕi", Low},
    // Aspirated and tense starts are high, like ㅅ ㅆ ㅎ.
    PhoneticCase {"Aspirated", "카드", "kʰa.dɯ", High},
    PhoneticCase {"AspiratedCh", "치마", "tɕʰi.ma", High},
    PhoneticCase {"AspiratedFromH", "좋고", "tɕo.kʰo", Low},
    PhoneticCase {"Tense", "까치", "k͈a.tɕʰi", High},
    PhoneticCase {"TenseJJ", "짜요", "t͈ɕa.jo", High},
    PhoneticCase {"SStartsHigh", "사과", "sʰa.ɡwa", High},
    PhoneticCase {"SBeforeI", "시계", "ɕʰi.ɡe", High},
    PhoneticCase {"SSBeforeI", "아저씨", "a.dʑʌ.ɕ͈i", Low},
    PhoneticCase {"SSTense", "싸요", "s͈a.jo", High},
    // Finals unreleased; nasals as they are.
    PhoneticCase {"FinalK", "책", "tɕʰek̚", High},
    PhoneticCase {"FinalT", "옷", "ot̚", Low},
    PhoneticCase {"FinalP", "밥", "pap̚", Low},
    PhoneticCase {"FinalNasals", "방문", "paŋ.mun", Low},
    PhoneticCase {"FinalFromNasalisation", "국물", "kuŋ.mul", Low},
    // ㄹ: a flap between vowels, a lateral as a final and in ㄹㄹ.
    PhoneticCase {"RFlap", "나라", "na.ɾa", Low},
    PhoneticCase {"RFinal", "물", "mul", Low},
    PhoneticCase {"RDoubled", "빨리", "p͈al.li", High},
    PhoneticCase {"RFromLateralisation", "신라", "ɕʰil.la", High},
    // ㅎ: weakened between voiced sounds, full at the start.
    PhoneticCase {"HAtStart", "하나", "ha.na", High},
    PhoneticCase {"HBetweenVowels", "아홉", "a.ɦop̚", Low},
    PhoneticCase {"HAfterNasal", "은행", "ɯn.ɦeŋ", Low},
    // Vowels: ㅐ = ㅔ, ㅚ [we], ㅢ after a consonant said ㅣ.
    PhoneticCase {"AeIsE", "개", "ke", Low},
    PhoneticCase {"EIsE", "게", "ke", Low},
    PhoneticCase {"OeIsWe", "회사", "hwe.sʰa", High},
    PhoneticCase {"UiAtStart", "의자", "ɰi.dʑa", Low},
    PhoneticCase {"Glides", "샤워", "ɕʰja.wʌ", High},
    PhoneticCase {"Eu", "스키", "sʰɯ.kʰi", High},
    PhoneticCase {"VowelStartLow", "우유", "u.ju", Low},
    PhoneticCase {"LiaisonMovesTheSound", "음악", "ɯ.mak̚", Low}));
// clang-format on

TEST(PhoneticForms, OnePhrasePerWordWithItsSaidForm)
{
    const auto forms = pronounce::phoneticForms("가 아가, 할 것을");
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0].said, "가");
    EXPECT_EQ(forms[1].said, "아가");
    EXPECT_EQ(forms[2].said, "할꺼슬"); // said together, one phrase
    EXPECT_EQ(pronounce::ipa(forms[2]), "hal.k͈ʌ.sʰɯl");
    // Each phone knows whether it starts its syllable.
    ASSERT_EQ(forms[1].phones.size(), 3u);
    EXPECT_TRUE(forms[1].phones[0].syllableStart);
    EXPECT_TRUE(forms[1].phones[1].syllableStart);
    EXPECT_FALSE(forms[1].phones[2].syllableStart);
}

TEST(PhoneticForms, RefuseTextWithoutHangulOrInvalidUtf8)
{
    for (const char* bad : { "", "abc", "ㄱㄴ", "\xff국", "カナ" })
        EXPECT_THROW(pronounce::phoneticForms(bad), pronounce::NotHangul) << bad;
}

} // namespace
