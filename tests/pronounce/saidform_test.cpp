// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// Said forms under the standard pronunciation rules: the standard's own
// examples under each article, the forms it allows beside the Seoul one, and
// every row of the common-word table.
#include "pronounce/pronounce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A row becomes one test. The strings are literals, so rows own nothing and the table can be a
// plain constant array.
struct SaidCase
{
    // Used as the suffix of the test's name by the generator passed to INSTANTIATE_TEST_SUITE_P.
    // GoogleTest needs it unique within the suite and made of ASCII letters, digits and
    // underscores, so hangul can't go here.
    const char* name; // the article and what it shows
    // Usually one word, but the rows for article 27 also hold phrases with a space, such as 할 것을.
    const char* written;
    // The sound spelled out again in hangul. A phrase said as one unit loses its space here: 할 것을
    // is expected as 할꺼슬.
    const char* said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SaidCase. With it a failing row shows as 국물 [궁물] instead of raw bytes.
void PrintTo(const SaidCase& c, std::ostream* out)
{
    *out << c.written << " [" << c.said << "]";
}

// Empty on purpose: it gives TEST_P a suite name and GetParam() for the rows of Articles.
class ByArticle : public ::testing::TestWithParam<SaidCase>
{
};

// Fixes the one form that saidForm returns and says nothing of alternatives. For 시계 this demands
// 시게; that 시계 itself is also allowed is checked by AllowsTwo.
TEST_P(ByArticle, GivesTheSaidForm)
{
    // The written form is repeated in the message because a mismatch otherwise shows the two said
    // forms without the word they came from.
    EXPECT_EQ(pronounce::saidForm(GetParam().written), GetParam().said) << GetParam().written;
}

// clang-format off
const SaidCase Articles[] = {
    // 제9항: seven final sounds.
    {"A09_TenseFinalK", "닦다", "닥따"}, {"A09_LetterName", "키읔", "키윽"},
    {"A09_SAsT", "옷", "옫"}, {"A09_SSAsT", "있다", "읻따"}, {"A09_JAsT", "빚다", "빋따"},
    {"A09_CHAsT", "꽃", "꼳"}, {"A09_THAsT", "솥", "솓"}, {"A09_PHAsP", "덮다", "덥따"},
    // 제10항, 제11항: which letter of a double final is read.
    {"A10_GS", "넋과", "넉꽈"}, {"A10_NJ", "앉다", "안따"}, {"A10_LB", "여덟", "여덜"},
    {"A10_LBStem", "넓다", "널따"}, {"A10_LS", "외곬", "외골"}, {"A10_LT", "핥다", "할따"},
    {"A10_BS", "없다", "업따"}, {"A10_BalbSaysB", "밟다", "밥따"}, {"A10_BalbBeforeN", "밟는", "밤는"},
    {"A10_BalbBeforeG", "밟게", "밥께"}, {"A11_LGNoun", "닭", "닥"}, {"A11_LGNounBeforeG", "흙과", "흑꽈"},
    {"A11_LGStem", "맑다", "막따"}, {"A11_LM", "젊다", "점따"}, {"A11_LP", "읊고", "읍꼬"},
    {"A11_LGStemBeforeG", "맑게", "말께"}, {"A11_LGStemBeforeG2", "묽고", "물꼬"},
    // 제12항: ㅎ.
    {"A12_HG", "놓고", "노코"}, {"A12_HD", "좋던", "조턴"}, {"A12_HJ", "쌓지", "싸치"},
    {"A12_NHG", "많고", "만코"}, {"A12_LHJ", "닳지", "달치"}, {"A12_GH", "각하", "가카"},
    {"A12_LGH", "밝히다", "발키다"}, {"A12_DH", "맏형", "마텽"}, {"A12_BH", "좁히다", "조피다"},
    {"A12_LBH", "넓히다", "널피다"}, {"A12_JH", "꽂히다", "꼬치다"}, {"A12_NJH", "앉히다", "안치다"},
    {"A12_SH", "숱하다", "수타다"}, {"A12_HS", "닿소", "다쏘"}, {"A12_NHS", "많소", "만쏘"},
    {"A12_LHS", "싫소", "실쏘"}, {"A12_HN", "놓는", "논는"}, {"A12_HN2", "쌓네", "싼네"},
    {"A12_NHN", "않네", "안네"}, {"A12_LHN", "뚫네", "뚤레"}, {"A12_HVowel", "낳은", "나은"},
    {"A12_NHVowel", "않은", "아는"}, {"A12_LHVowel", "닳아", "다라"}, {"A12_LHVowel2", "싫어도", "시러도"},
    // 제13항, 제14항: liaison; both letters of a double final before a vowel.
    {"A13_GG", "깎아", "까까"}, {"A13_SS", "있어", "이써"}, {"A13_J", "낮이", "나지"},
    {"A13_CH", "꽃을", "꼬츨"}, {"A13_T", "밭에", "바테"}, {"A13_P", "앞으로", "아프로"},
    {"A14_GS", "넋이", "넉씨"}, {"A14_NJ", "앉아", "안자"}, {"A14_LG", "닭을", "달글"},
    {"A14_LM", "젊어", "절머"}, {"A14_LS", "곬이", "골씨"}, {"A14_LT", "핥아", "할타"},
    {"A14_LP", "읊어", "을퍼"}, {"A14_BS", "값을", "갑쓸"}, {"A14_BS2", "없어", "업써"},
    // 제15항: before a real word, the final's sound moves on.
    {"A15_MatEopda", "맛없다", "마덥따"}, {"A15_GeotOt", "겉옷", "거돋"},
    {"A15_HeotUseum", "헛웃음", "허두슴"}, {"A15_GapEochi", "값어치", "가버치"},
    // 제16항: the letters' names.
    {"A16_Digeut", "디귿이", "디그시"}, {"A16_DigeutEul", "디귿을", "디그슬"},
    {"A16_Jieut", "지읒이", "지으시"}, {"A16_Chieut", "치읓이", "치으시"},
    {"A16_Kieuk", "키읔이", "키으기"}, {"A16_Tieut", "티읕이", "티으시"},
    {"A16_Pieup", "피읖이", "피으비"}, {"A16_Hieut", "히읗이", "히으시"},
    // 제17항: palatalisation.
    {"A17_DI", "굳이", "구지"}, {"A17_DI2", "미닫이", "미다지"}, {"A17_DI3", "땀받이", "땀바지"},
    {"A17_TI", "밭이", "바치"}, {"A17_LTI", "벼훑이", "벼훌치"}, {"A17_DHI", "굳히다", "구치다"},
    {"A17_DHI2", "닫히다", "다치다"}, {"A17_DHI3", "묻히다", "무치다"},
    // 제18항: nasalisation.
    {"A18_GM", "국물", "궁물"}, {"A18_GN", "먹는", "멍는"}, {"A18_GGN", "깎는", "깡는"},
    {"A18_KM", "키읔만", "키응만"}, {"A18_LGN", "긁는", "긍는"}, {"A18_LGM", "흙만", "흥만"},
    {"A18_DN", "닫는", "단는"}, {"A18_SN", "짓는", "진는"}, {"A18_SM", "옷맵시", "온맵씨"},
    {"A18_SSN", "있는", "인는"}, {"A18_JN", "맞는", "만는"}, {"A18_CHM", "꽃망울", "꼰망울"},
    {"A18_TN", "붙는", "분는"}, {"A18_BN", "잡는", "잠는"}, {"A18_BM", "밥물", "밤물"},
    {"A18_PM", "앞마당", "암마당"}, {"A18_LPN", "읊는", "음는"}, {"A18_BSN", "없는", "엄는"},
    {"A18_BSM", "값매다", "감매다"},
    // 제19항: ㄹ said ㄴ after ㅁ ㅇ, and after ㄱ ㅂ.
    {"A19_MR", "담력", "담녁"}, {"A19_MR2", "침략", "침냑"}, {"A19_NGR", "강릉", "강능"},
    {"A19_NGR2", "항로", "항노"}, {"A19_NGR3", "대통령", "대통녕"}, {"A19_GR", "막론", "망논"},
    {"A19_GR2", "석류", "성뉴"}, {"A19_BR", "협력", "혐녁"}, {"A19_BR2", "법리", "범니"},
    // 제20항: lateralisation, and its exceptions.
    {"A20_NR", "난로", "날로"}, {"A20_NR2", "신라", "실라"}, {"A20_NR3", "천리", "철리"},
    {"A20_NR4", "광한루", "광할루"}, {"A20_NR5", "대관령", "대괄령"}, {"A20_RN", "칼날", "칼랄"},
    {"A20_RNR", "물난리", "물랄리"}, {"A20_RN2", "줄넘기", "줄럼끼"}, {"A20_RN3", "할는지", "할른지"},
    {"A20_LHN", "닳는", "달른"}, {"A20_LHN2", "뚫는", "뚤른"}, {"A20_LTN", "핥네", "할레"},
    {"A20_KeepN", "의견란", "의견난"}, {"A20_KeepN2", "임진란", "임진난"},
    {"A20_KeepN3", "생산량", "생산냥"}, {"A20_KeepN4", "결단력", "결딴녁"},
    {"A20_KeepN5", "공권력", "공꿘녁"}, {"A20_KeepN6", "동원령", "동원녕"},
    {"A20_KeepN7", "상견례", "상견녜"}, {"A20_KeepN8", "횡단로", "횡단노"},
    {"A20_KeepN9", "이원론", "이원논"}, {"A20_KeepN10", "입원료", "이붠뇨"},
    {"A20_KeepN11", "구근류", "구근뉴"},
    // 제23항: tense after an obstruent.
    {"A23_GB", "국밥", "국빱"}, {"A23_GGD", "깎다", "깍따"}, {"A23_GSB", "넋받이", "넉빠지"},
    {"A23_GSD", "삯돈", "삭똔"}, {"A23_LGJ", "닭장", "닥짱"}, {"A23_LGB", "칡범", "칙뻠"},
    {"A23_DD", "뻗대다", "뻗때다"}, {"A23_SG", "옷고름", "옫꼬름"}, {"A23_SSD", "있던", "읻떤"},
    {"A23_JG", "꽂고", "꼳꼬"}, {"A23_CHD", "꽃다발", "꼳따발"}, {"A23_CHS", "낯설다", "낟썰다"},
    {"A23_TG", "밭갈이", "받까리"}, {"A23_THJ", "솥전", "솓쩐"}, {"A23_BD", "곱돌", "곱똘"},
    {"A23_PG", "덮개", "덥깨"}, {"A23_PJ", "옆집", "엽찝"}, {"A23_LPJ", "읊조리다", "읍쪼리다"},
    {"A23_BSJ", "값지다", "갑찌다"}, {"A23_Hakgyo", "학교", "학꾜"},
    // 제24항, 제25항: after verb stems in ㄴ ㄵ ㅁ ㄻ ㄼ ㄾ; not before the suffix -기-.
    {"A24_N", "껴안다", "껴안따"}, {"A24_NJ", "앉고", "안꼬"}, {"A24_NJ2", "얹다", "언따"},
    {"A24_M", "삼고", "삼꼬"}, {"A24_M2", "더듬지", "더듬찌"}, {"A24_LM", "닮고", "담꼬"},
    {"A24_LM2", "젊지", "점찌"}, {"A24_Gi", "안기다", "안기다"}, {"A24_Gi2", "감기다", "감기다"},
    {"A24_Gi3", "굶기다", "굼기다"}, {"A24_Gi4", "옮기다", "옴기다"},
    {"A25_LB", "넓게", "널께"}, {"A25_LT", "핥다", "할따"}, {"A25_LT2", "훑소", "훌쏘"},
    {"A25_LB2", "떫지", "떨찌"},
    // 제26항: Sino-Korean ㄹ+ㄷ ㅅ ㅈ.
    {"A26_LD", "갈등", "갈뜽"}, {"A26_LD2", "발동", "발똥"}, {"A26_LD3", "절도", "절또"},
    {"A26_LS", "말살", "말쌀"}, {"A26_LS2", "불소", "불쏘"}, {"A26_LS3", "일시", "일씨"},
    {"A26_LJ", "갈증", "갈쯩"}, {"A26_LJ2", "물질", "물찔"}, {"A26_LJ3", "발전", "발쩐"},
    {"A26_LS4", "몰상식", "몰쌍식"}, {"A26_LS5", "불세출", "불쎄출"},
    {"A26_Doubled", "허허실실", "허허실실"}, {"A26_Doubled2", "절절하다", "절절하다"},
    // 제27항: after the adnominal -(으)ㄹ.
    {"A27_Geot", "할 것을", "할꺼슬"}, {"A27_De", "갈 데가", "갈떼가"},
    {"A27_Ba", "할 바를", "할빠를"}, {"A27_Su", "할 수는", "할쑤는"},
    {"A27_Jeok", "할 적에", "할쩌게"}, {"A27_Geol", "할걸", "할껄"},
    {"A27_Bakke", "할밖에", "할빠께"}, {"A27_Surok", "할수록", "할쑤록"},
    {"A27_Jirado", "할지라도", "할찌라도"}, {"A27_Ge", "할게요", "할께요"},
    // 제28항: compounds said tense.
    {"A28_Mungori", "문고리", "문꼬리"}, {"A28_Nundongja", "눈동자", "눈똥자"},
    {"A28_Sinbaram", "신바람", "신빠람"}, {"A28_Sansae", "산새", "산쌔"},
    {"A28_Sonjaeju", "손재주", "손째주"}, {"A28_Gilga", "길가", "길까"},
    {"A28_Muldongi", "물동이", "물똥이"}, {"A28_Balbadak", "발바닥", "발빠닥"},
    {"A28_Gulsok", "굴속", "굴쏙"}, {"A28_Suljan", "술잔", "술짠"},
    {"A28_Baramgyeol", "바람결", "바람껼"}, {"A28_Geumeumdal", "그믐달", "그믐딸"},
    {"A28_Achimbap", "아침밥", "아침빱"}, {"A28_Gangga", "강가", "강까"},
    {"A28_Choseungdal", "초승달", "초승딸"}, {"A28_Deungbul", "등불", "등뿔"},
    {"A28_Changsal", "창살", "창쌀"}, {"A28_Gangjulgi", "강줄기", "강쭐기"},
    {"A28_Bibimbap", "비빔밥", "비빔빱"},
    // 제29항: ㄴ inserted in compounds, said ㄹ after ㄹ.
    {"A29_Somibul", "솜이불", "솜니불"}, {"A29_Honnibul", "홑이불", "혼니불"},
    {"A29_Mangnil", "막일", "망닐"}, {"A29_Sangnil", "삯일", "상닐"},
    {"A29_Maennip", "맨입", "맨닙"}, {"A29_Kkonnip", "꽃잎", "꼰닙"},
    {"A29_Naebongnyak", "내복약", "내봉냑"}, {"A29_Hannyeoreum", "한여름", "한녀름"},
    {"A29_Sinnyeoseong", "신여성", "신녀성"}, {"A29_Saengnyeonpil", "색연필", "생년필"},
    {"A29_Kongnyeot", "콩엿", "콩녇"}, {"A29_Damnyo", "담요", "담뇨"},
    {"A29_Nunnyogi", "눈요기", "눈뇨기"}, {"A29_Yeongeomnyong", "영업용", "영엄뇽"},
    {"A29_Sigyongnyu", "식용유", "시굥뉴"}, {"A29_Bamnyut", "밤윷", "밤뉻"},
    {"A29_Deullil", "들일", "들릴"}, {"A29_Sollip", "솔잎", "솔립"},
    {"A29_Mullyak", "물약", "물략"}, {"A29_Bullyeou", "불여우", "불려우"},
    {"A29_Seoullyeok", "서울역", "서울력"}, {"A29_Mullyeot", "물엿", "물렫"},
    {"A29_Hwiballyu", "휘발유", "휘발류"},
    // 제30항: the ㅅ between the words of a compound.
    {"A30_Naetga", "냇가", "내까"}, {"A30_Haetsal", "햇살", "해쌀"}, {"A30_Kotmul", "콧물", "콘물"},
    {"A30_Dwitil", "뒷일", "뒨닐"}, {"A30_Begaetit", "베갯잇", "베갠닏"},
    // 제5항: the vowels the Seoul form simplifies.
    {"A05_Jyeo", "가져", "가저"}, {"A05_Jjyeo", "쪄", "쩌"}, {"A05_Chyeo", "다쳐", "다처"},
    {"A05_Gye", "시계", "시게"}, {"A05_Ye", "예", "예"}, {"A05_Rye", "차례", "차례"},
    {"A05_Hye", "혜택", "헤택"}, {"A05_UiInitial", "의사", "의사"},
    {"A05_ConsonantUi", "희망", "히망"}, {"A05_ConsonantUi2", "무늬", "무니"},
    {"A05_ConsonantUi3", "띄어쓰기", "띠어쓰기"}, {"A05_InnerUi", "회의", "회이"},
    {"A05_InnerUi2", "주의", "주이"}, {"A05_LiaisonUi", "협의", "혀비"},
    {"A05_Particle", "우리의", "우리에"}, {"A05_ParticleAfterUi", "강의의", "강이에"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Standard, ByArticle, ::testing::ValuesIn(Articles),
    [](const auto& info) { return std::string(info.param.name); });

// Where the standard allows two forms: the Seoul one first, the other known.
struct TwoForms
{
    // Same limits as SaidCase::name, though with no generator given here the tests are numbered
    // and this text shows up through PrintTo.
    const char* name;
    const char* written;
    // The form that must come back as the main answer. It may equal the spelling, as for 회사, whose
    // other form is 훼사.
    const char* said;
    // One form that must be among the alternatives. It may equal the spelling too: 시계 is said 시게
    // first, with 시계 allowed.
    const char* allowed;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const TwoForms& c, std::ostream* os)
{
    *os << c.name;
}

// Carries TwoForms rows. It is separate from ByArticle because these tests need the whole
// Pronunciation, not just the said form.
class AllowsTwo : public ::testing::TestWithParam<TwoForms>
{
};

// Checks both sides of a row on one result, so a change that swaps the main form and the
// alternative fails here even though both forms are still known.
TEST_P(AllowsTwo, GivesTheSeoulFormAndKnowsTheOther)
{
    const pronounce::Pronunciation p = pronounce::pronounce(GetParam().written);
    EXPECT_EQ(p.said, GetParam().said);
    // A search rather than a comparison of the whole list: further alternatives and their order
    // are left open, so adding another allowed form does not break these rows.
    EXPECT_NE(std::find(p.alsoAllowed.begin(), p.alsoAllowed.end(), GetParam().allowed),
        p.alsoAllowed.end())
        << GetParam().written << " should also allow " << GetParam().allowed;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Standard, AllowsTwo, ::testing::Values(
    TwoForms {"MasitsseoyoOrMadisseoyo", "맛있어요", "마시써요", "마디써요"},
    TwoForms {"MeositdaOrMeoditda", "멋있다", "머싣따", "머딛따"},
    TwoForms {"SigeOrSigye", "시계", "시게", "시계"},
    TwoForms {"GeOrGyeAfterConsonant", "계산", "게산", "계산"},
    TwoForms {"HoeiOrHoeui", "회의", "회이", "회의"},
    TwoForms {"ParticleEOrUi", "나의", "나에", "나의"},
    TwoForms {"LiaisonIntoUi", "편의점", "펴니점", "펴늬점"},
    TwoForms {"OeAsWe", "회사", "회사", "훼사"},
    TwoForms {"GimbapTense", "김밥", "김빱", "김밥"},
    TwoForms {"SaisiotAsT", "바닷가", "바다까", "바닫까"}));
// clang-format on

TEST(Homographs, TheLexiconPicksOneWordAndKnowsTheOther)
{
    // A homograph is another word with the same spelling, unlike alsoAllowed, which holds other
    // ways to say the same word. The noun keeps its plain ㄱ, while the verb stem 신- before -고
    // makes it tense, as in 삼고 → 삼꼬.
    const pronounce::Pronunciation report = pronounce::pronounce("신고");
    EXPECT_EQ(report.said, "신고"); // 申告
    // Compares the whole list, so the form already given in said must not be repeated in it.
    EXPECT_EQ(report.homographs, std::vector<std::string> { "신꼬" }); // 신다: wears
    EXPECT_TRUE(pronounce::pronounce("국물").homographs.empty());
}

// The rule names, the jamo notation and the order of steps are all compared as exact text, so
// rewording a rule or its arrow format means changing these expectations as well.
TEST(Steps, NameEachRuleWithItsJamoAndTheResultSoFar)
{
    const pronounce::Pronunciation p = pronounce::pronounce("국물");
    // ASSERT rather than EXPECT: the lines below index steps[0], which would read past the end of
    // an empty list.
    ASSERT_EQ(p.steps.size(), 1u);
    EXPECT_EQ(p.steps[0].rule, "鼻音化");
    EXPECT_EQ(p.steps[0].detail, "ㄱ+ㅁ→ㅇ+ㅁ");
    // The result is the whole word after the step, not just the syllables that changed.
    EXPECT_EQ(p.steps[0].result, "궁물");

    // 독립: ㄹ said ㄴ first, then ㄱ nasalised by that ㄴ, in that order.
    const pronounce::Pronunciation d = pronounce::pronounce("독립");
    // Joining rule, detail and result into one string per step lets a single comparison check the
    // number of steps, their order and their content. The word goes 독립 → 독닙 → 동닙, and the second
    // detail starts from the ㄴ that the first one made.
    std::vector<std::string> seen;
    for (const auto& step : d.steps)
        seen.push_back(step.rule + " " + step.detail + " " + step.result);
    EXPECT_EQ(
        seen, (std::vector<std::string> { "鼻音化 ㄱ+ㄹ→ㄱ+ㄴ 독닙", "鼻音化 ㄱ+ㄴ→ㅇ+ㄴ 동닙" }));
    // at() throws if the step is missing, which GoogleTest reports as a failure, where [] would be
    // undefined behaviour.
    EXPECT_EQ(pronounce::pronounce("좋아").steps.at(0).rule, "ㅎの脱落");
    EXPECT_EQ(pronounce::pronounce("같이").steps.at(0).rule, "口蓋音化");
    // Index 1, because another step comes before the added ㄴ. The test leaves open which one; the
    // final form, 꼰닙, is fixed in the table above.
    EXPECT_EQ(pronounce::pronounce("꽃잎").steps.at(1).rule, "ㄴの添加");
    // A word said as written has no steps at all, rather than one step that changes nothing.
    EXPECT_TRUE(pronounce::pronounce("나무").steps.empty());
}

TEST(Text, KeepsWhatIsNotHangulAndRulesStopAtSpaces)
{
    // The two words change separately and the space between them is kept, unlike in 할 것을, where
    // the words are joined.
    EXPECT_EQ(pronounce::saidForm("국물 먹는다"), "궁물 멍는다");
    // Inside one word the same letters do meet: 밥물 gives 밤물. The full stop passes through
    // unchanged.
    EXPECT_EQ(pronounce::saidForm("밥 먹어요."), "밥 머거요."); // no nasalisation across a space
    // Latin letters are copied as they are. In 국물에 two changes meet: ㄱ becomes ㅇ before ㅁ, and the
    // final ㄹ moves on to the vowel, giving 궁무레.
    EXPECT_EQ(pronounce::saidForm("CD를 국물에"), "CD를 궁무레");
    // A lone jamo is not a syllable, so it does not act as a final: 과 stays plain here, although
    // it turns into 꽈 after the ㄱ sound of 흙과.
    EXPECT_EQ(pronounce::saidForm("ㄱ과 국"), "ㄱ과 국");
    // With the word ended, ㅄ is cut to ㅂ. Without the digit its ㅅ would move on to the vowel, as
    // in 값을 → 갑쓸.
    EXPECT_EQ(pronounce::saidForm("값3이"), "갑3이"); // a digit ends the word
    // Empty text is a valid input here, while phoneticForms throws NotHangul for it.
    EXPECT_EQ(pronounce::saidForm(""), "");
}

TEST(Text, SaysWordByWordWithTheBytesEachWasReadFrom)
{
    // Mixes a comma, a phrase said as one unit and a Latin word, so that the offsets after them
    // are tested too.
    const std::string text = "국물, 할 것을 abc 맛있어요";
    const std::vector<pronounce::SaidWord> words = pronounce::saidWords(text);
    std::vector<std::string> seen;
    // begin and end are byte offsets into the text, with end excluded. A hangul syllable takes
    // three bytes in UTF-8, so 국물 is 0 to 6, and 할 것을, after the comma and space, is 8 to 18 with
    // its inner space counted.
    for (const auto& w : words)
        seen.push_back(text.substr(w.begin, w.end - w.begin) + "=" + w.said);
    // The comma and abc yield no entry, and the phrase yields one entry that spans its space.
    EXPECT_EQ(
        seen, (std::vector<std::string> { "국물=궁물", "할 것을=할꺼슬", "맛있어요=마시써요" }));
    // Text without hangul gives an empty list here and no exception.
    EXPECT_TRUE(pronounce::saidWords("abc").empty());
}

TEST(Text, RefusesInvalidUtf8)
{
    // A byte that UTF-8 never uses, an encoded surrogate after a valid syllable, a three-byte
    // sequence cut short, and an overlong form of NUL. The second shows that valid hangul in front
    // does not make the rest acceptable.
    for (const char* bad : { "\xff", "국\xed\xa0\x80", "\xea\xb0", "\xc0\x80" })
        EXPECT_THROW(pronounce::saidForm(bad), pronounce::NotHangul) << bad;
}

// Every row of data/pronounce/words.tsv: the lessons' words and the common
// words a learner meets, with the forms the standard also allows.
TEST(CommonWords, EachGivesItsSaidFormAndAllowedForms)
{
    std::ifstream in(PRONOUNCE_WORDS);
    // Stops at once and names the path, so an unreadable file isn't reported merely as a missing
    // row count.
    ASSERT_TRUE(in) << PRONOUNCE_WORDS;
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Tab-separated cells: the written form, the said form and, optionally, the allowed forms.
        // A tab at the very end of a line adds no empty third cell, because getline finds nothing
        // left to read.
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, '\t');)
            cells.push_back(cell);
        // Guards cells[0] and cells[1] below. It ends the whole test, so the rows after a
        // malformed line go unchecked until that line is mended.
        ASSERT_GE(cells.size(), 2u) << line;
        const pronounce::Pronunciation p = pronounce::pronounce(cells[0]);
        // EXPECT lets the loop go on, so one run lists all the words that come out wrong.
        EXPECT_EQ(p.said, cells[1]) << cells[0];
        if (cells.size() > 2) {
            // Split at commas without trimming: a space after a comma would become part of the
            // form and make the search fail.
            std::stringstream allowed(cells[2]);
            for (std::string form; std::getline(allowed, form, ',');) {
                EXPECT_NE(std::find(p.alsoAllowed.begin(), p.alsoAllowed.end(), form),
                    p.alsoAllowed.end())
                    << cells[0] << " should also allow " << form;
            }
        }
        ++rows;
    }
    // Without this a file holding nothing but comments and blank lines would pass, since the loop
    // would have checked no word.
    EXPECT_GT(rows, 0);
}

} // namespace
