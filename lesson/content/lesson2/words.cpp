// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/words.h"

#include "lesson/content/assetnames.h"

namespace lesson::content::lesson2 {

namespace {

// clang-format off
const Item NewVowelWords[] = {
    {"우유", "\xA7\xBD\xA7\xC1", "牛乳", "", "", "Sounds\\l2_uyu.wav", true},
    {"여우", "\xA7\xB6\xA7\xBD", "きつね", "", "", "Sounds\\l2_yeou.wav"},
    {"야구", "\xA7\xB2\x5F\xBD", "野球", "", "", "Sounds\\l2_yagu.wav", true},
    {"요리", "\xA7\xBC\xA1\xC4", "料理", "", "", "Sounds\\l2_yori.wav", true},
    {"여자", "\xA7\xB6\xA8\xB0", "女性", "", "", "Sounds\\l2_yeoja.wav", true},
    {"교사", "\x5F\xBC\xA5\xB0", "教師", "", "", "Sounds\\l2_gyosa.wav", true},
    {"휴지", "\xAE\xC1\xA8\xC4", "ちり紙・ティッシュ", "", "", "Sounds\\l2_hyuji.wav", true},
    {"시계", "\xA5\xC4\x5F\xB7", "時計", "", "", "Sounds\\l2_sigye.wav", true},
    {"예", "\xA7\xB7", "はい", "", "", "Sounds\\l2_ye.wav"},
    {"얘기", "\xA7\xB3\x5F\xC4", "話", "", "", "Sounds\\l2_yaegi.wav"},
    {"사과", "\xA5\xB0\x5F\xB9", "りんご", "", "", "Sounds\\l2_sagwa.wav", true},
    {"과자", "\x5F\xB9\xA8\xB0", "お菓子", "", "", "Sounds\\l2_gwaja.wav", true},
    {"돼지", "\x7D\xBA\xA8\xC4", "豚", "", "", "Sounds\\l2_dwaeji.wav"},
    {"회사", "\xAE\xBB\xA5\xB0", "会社", "", "", "Sounds\\l2_hoesa.wav", true},
    {"의자", "\xA7\xC3\xA8\xB0", "椅子", "", "", "Sounds\\l2_uija.wav", true},
    {"위", "\xA7\xC0", "上", "", "", "Sounds\\l2_wi.wav"},
    {"귀", "\x5F\xC0", "耳", "", "", "Sounds\\l2_gwi.wav"},
    {"뭐", "\xA2\xBE", "何", "", "", "Sounds\\l2_mwo.wav"},
    {"샤워", "\xA5\xB2\xA7\xBE", "シャワー", "", "", "Sounds\\l2_syawo.wav"},
    {"스웨터", "\xA5\xC2\xA7\xBF\xAC\xB4", "セーター", "", "", "Sounds\\l2_seuweteo.wav"},
};
// Each word has at least one tense consonant and no syllable has a final, so the reading practised
// here is the opening sound. Sound files write the tense consonants kk, tt and pp, as in
// l2_kkori.wav, unlike the stems gg, dd and bb that NewLetters and the stroke pictures use; a name
// built from a stem would miss the recording. None of these words has the closing true that marks
// a Sino-Korean word, so none is due to be shown in maroon.
const Item TenseWords[] = {
    {"까치", "\x60\xB0\xAA\xC4", "カササギ", "", "", "Sounds\\l2_kkachi.wav"},
    {"꼬리", "\x60\xB8\xA1\xC4", "しっぽ", "", "", "Sounds\\l2_kkori.wav"},
    {"아까", "\xA7\xB0\x60\xB0", "さっき", "", "", "Sounds\\l2_akka.wav"},
    {"토끼", "\xAC\xB8\x60\xC4", "うさぎ", "", "", "Sounds\\l2_tokki.wav"},
    {"따로", "\x7E\xB0\xA1\xB8", "別々に", "", "", "Sounds\\l2_ttaro.wav"},
    {"또", "\x7E\xB8", "また", "", "", "Sounds\\l2_tto.wav"},
    {"때", "\x7E\xB1", "時（とき）", "", "", "Sounds\\l2_ttae.wav"},
    {"오빠", "\xA7\xB8\xA4\xB0", "（女性から見た）兄", "", "", "Sounds\\l2_oppa.wav"},
    {"아빠", "\xA7\xB0\xA4\xB0", "パパ", "", "", "Sounds\\l2_appa.wav"},
    {"뿌리", "\xA4\xBD\xA1\xC4", "根", "", "", "Sounds\\l2_ppuri.wav"},
    {"싸요", "\xA6\xB0\xA7\xBC", "安いです", "", "", "Sounds\\l2_ssayo.wav"},
    {"비싸요", "\xA3\xC4\xA6\xB0\xA7\xBC", "（値段が）高いです", "", "", "Sounds\\l2_bissayo.wav"},
    {"쓰레기", "\xA6\xC2\xA1\xB5\x5F\xC4", "ごみ", "", "", "Sounds\\l2_sseuregi.wav"},
    {"아저씨", "\xA7\xB0\xA8\xB4\xA6\xC4", "おじさん", "", "", "Sounds\\l2_ajeossi.wav"},
    {"짜요", "\xA9\xB0\xA7\xBC", "しょっぱいです", "", "", "Sounds\\l2_jjayo.wav"},
    {"가짜", "\x5F\xB0\xA9\xB0", "偽物", "", "", "Sounds\\l2_gajja.wav"},
    {"찌개", "\xA9\xC4\x5F\xB1", "チゲ（鍋料理）", "", "", "Sounds\\l2_jjigae.wav"},
    {"어때요", "\xA7\xB4\x7E\xB1\xA7\xBC", "どうですか", "", "", "Sounds\\l2_eottaeyo.wav"},
    {"코끼리", "\xAB\xB8\x60\xC4\xA1\xC4", "ぞう", "", "", "Sounds\\l2_kokkiri.wav"},
    {"예뻐요", "\xA7\xB7\xA4\xB4\xA7\xBC", "きれいです", "", "", "Sounds\\l2_yeppeoyo.wav"},
};
// Each word has at least one syllable with a final. The closing true marks a word as Sino-Korean
// and is what sinoKoreanInMaroon in wordList() works from; it belongs to the whole word, so 선생님
// carries it although 님 is a native ending. Leave it off native words such as 사람 and 아침, since the
// page's steps tell the learner that a maroon word can be written in Chinese characters.
const Item FinalWords[] = {
    {"한국", "\xAE\xB0\xC8\x5F\xBD\xC5", "韓国", "", "", "Sounds\\l2_hanguk.wav", true},
    {"일본", "\xA7\xC4\xCC\xA3\xB8\xC8", "日本", "", "", "Sounds\\l2_ilbon.wav", true},
    {"사람", "\xA5\xB0\xA1\xB0\xD4", "人", "", "", "Sounds\\l2_saram.wav"},
    {"이름", "\xA7\xC4\xA1\xC2\xD4", "名前", "", "", "Sounds\\l2_ireum.wav"},
    {"친구", "\xAA\xC4\xC8\x5F\xBD", "友達", "", "", "Sounds\\l2_chingu.wav", true},
    {"가방", "\x5F\xB0\xA3\xB0\xD9", "かばん", "", "", "Sounds\\l2_gabang.wav"},
    {"선생님", "\xA5\xB4\xC8\xA5\xB1\xD9\x7B\xC4\xD4", "先生", "", "", "Sounds\\l2_seonsaengnim.wav", true},
    {"학생", "\xAE\xB0\xC5\xA5\xB1\xD9", "学生", "", "", "Sounds\\l2_haksaeng.wav", true},
    {"병원", "\xA3\xB6\xD9\xA7\xBE\xC8", "病院", "", "", "Sounds\\l2_byeongwon.wav", true},
    {"은행", "\xA7\xC2\xC8\xAE\xB1\xD9", "銀行", "", "", "Sounds\\l2_eunhaeng.wav", true},
    {"음식", "\xA7\xC2\xD4\xA5\xC4\xC5", "食べ物", "", "", "Sounds\\l2_eumsik.wav", true},
    {"시간", "\xA5\xC4\x5F\xB0\xC8", "時間", "", "", "Sounds\\l2_sigan.wav", true},
    {"공부", "\x5F\xB8\xD9\xA3\xBD", "勉強", "", "", "Sounds\\l2_gongbu.wav", true},
    {"아침", "\xA7\xB0\xAA\xC4\xD4", "朝・朝ご飯", "", "", "Sounds\\l2_achim.wav"},
    {"점심", "\xA8\xB4\xD4\xA5\xC4\xD4", "昼・昼ご飯", "", "", "Sounds\\l2_jeomsim.wav", true},
    {"저녁", "\xA8\xB4\x7B\xB6\xC5", "夕方・夕ご飯", "", "", "Sounds\\l2_jeonyeok.wav"},
    {"사랑", "\xA5\xB0\xA1\xB0\xD9", "愛", "", "", "Sounds\\l2_sarang.wav"},
    {"생일", "\xA5\xB1\xD9\xA7\xC4\xCC", "誕生日", "", "", "Sounds\\l2_saengil.wav", true},
    {"맛있어요", "\xA2\xB0\xD7\xA7\xC4\xD8\xA7\xB4\xA7\xBC", "おいしいです", "", "", "Sounds\\l2_masisseoyo.wav"},
    {"없어요", "\xA7\xB4\xD6\xA7\xB4\xA7\xBC", "ありません・いません", "", "", "Sounds\\l2_eopseoyo.wav"},
};
// clang-format on

// Two columns closer to the sheet's edges than the texts: a word with its
// said form and its meaning (맛있어요[마시써요] おいしいです) needs the whole
// width of a 500-pixel scrolled page.
constexpr WordBoards TwoColumns {
    .columns = 2, .boardLeft = 4, .pitch = 246, .gap = 4, .buttonWidth = 238
};

// Gives the three lists one layout, so that only the words and the name for the controls differ.
// The span does not own its items: pass an array that lives as long as the program, as the tables
// above do, never a temporary or a local one.
constexpr WordPage wordList(std::span<const Item> words, const char* controls)
{
    // The boards start at 4 and, one pitch on, at 4 + 246 = 250. Widths of 238 from there end at
    // 242 and 488, which leaves 8 pixels between the columns and 12 before the edge of a 500-pixel
    // page. Widening the buttons by more than 8 would make the columns overlap unless the pitch
    // grows too. The texts keep their own margins, from 8 to 492, and so do not line up with the
    // boards.
    return { .firstLine = 4,
        .step = 24,
        .left = 4,
        .words = words,
        .controls = controls,
        .boards = TwoColumns,
        .sinoKoreanInMaroon = true,
        .texts = { .at = { 8, 6 }, .width = 484, .gap = 6, .scroll = &LessonScroll } };
}

} // namespace

// The order is fixed by Pages, which points at elements 0, 1 and 2 for 練習２－１ to ２－３: swapping two
// rows here would put words under the wrong caption and explanation without any error. Mind the
// two ways of counting: the first list is "WordLists 0" as a table but "WordList1" for its
// controls.
const std::array<WordPage, 3> WordLists = { {
    wordList(NewVowelWords, "WordList1"),
    wordList(TenseWords, "WordList2"),
    wordList(FinalWords, "WordList3"),
} };

// clang-format off
const std::array<Item, 28> StreetCards = {{
    {"출구", "\xAA\xBD\xCC\x5F\xBD", "出口", "", "", "Sounds\\l2_chulgu.wav", true},
    {"입구", "\xA7\xC4\xD5\x5F\xBD", "入口", "", "", "Sounds\\l2_ipgu.wav", true},
    {"화장실", "\xAE\xB9\xA8\xB0\xD9\xA5\xC4\xCC", "トイレ", "", "", "Sounds\\l2_hwajangsil.wav", true},
    {"지하철", "\xA8\xC4\xAE\xB0\xAA\xB4\xCC", "地下鉄", "", "", "Sounds\\l2_jihacheol.wav", true},
    {"역", "\xA7\xB6\xC5", "駅", "", "", "Sounds\\l2_yeok.wav", true},
    {"공항", "\x5F\xB8\xD9\xAE\xB0\xD9", "空港", "", "", "Sounds\\l2_gonghang.wav", true},
    {"버스", "\xA3\xB4\xA5\xC2", "バス", "", "", "Sounds\\l2_beoseu.wav"},
    {"택시", "\xAC\xB1\xC5\xA5\xC4", "タクシー", "", "", "Sounds\\l2_taeksi.wav"},
    {"정류장", "\xA8\xB4\xD9\xA1\xC1\xA8\xB0\xD9", "停留所（バス停）", "", "", "Sounds\\l2_jeongryujang.wav", true},
    {"편의점", "\xAD\xB6\xC8\xA7\xC3\xA8\xB4\xD4", "コンビニ", "", "", "Sounds\\l2_pyeonuijeom.wav", true},
    {"약국", "\xA7\xB2\xC5\x5F\xBD\xC5", "薬局", "", "", "Sounds\\l2_yakguk.wav", true},
    {"시장", "\xA5\xC4\xA8\xB0\xD9", "市場", "", "", "Sounds\\l2_sijang.wav", true},
    {"주차장", "\xA8\xBD\xAA\xB0\xA8\xB0\xD9", "駐車場", "", "", "Sounds\\l2_juchajang.wav", true},
    {"환전", "\xAE\xB9\xC8\xA8\xB4\xC8", "両替", "", "", "Sounds\\l2_hwanjeon.wav", true},
    {"금연", "\x5F\xC2\xD4\xA7\xB6\xC8", "禁煙", "", "", "Sounds\\l2_geumyeon.wav", true},
    {"미세요", "\xA2\xC4\xA5\xB5\xA7\xBC", "押してください（ドア）", "", "", "Sounds\\l2_miseyo.wav"},
    {"당기세요", "\x7D\xB0\xD9\x5F\xC4\xA5\xB5\xA7\xBC", "引いてください（ドア）", "", "", "Sounds\\l2_danggiseyo.wav"},
    {"식당", "\xA5\xC4\xC5\x7D\xB0\xD9", "食堂", "", "", "Sounds\\l2_sikdang.wav", true},
    {"메뉴", "\xA2\xB5\x7B\xC1", "メニュー", "", "", "Sounds\\l2_menyu.wav"},
    {"김치찌개", "\x5F\xC4\xD4\xAA\xC4\xA9\xC4\x5F\xB1", "キムチチゲ", "", "", "Sounds\\l2_gimchijjigae.wav"},
    {"비빔밥", "\xA3\xC4\xA3\xC4\xD4\xA3\xB0\xD5", "ビビンバ", "", "", "Sounds\\l2_bibimbap.wav"},
    {"떡볶이", "\x7E\xB4\xC5\xA3\xB8\xC6\xA7\xC4", "トッポッキ", "", "", "Sounds\\l2_tteokbokki.wav"},
    {"불고기", "\xA3\xBD\xCC\x5F\xB8\x5F\xC4", "プルコギ", "", "", "Sounds\\l2_bulgogi.wav"},
    {"냉면", "\x7B\xB1\xD9\xA2\xB6\xC8", "冷麺", "", "", "Sounds\\l2_naengmyeon.wav", true},
    {"삼겹살", "\xA5\xB0\xD4\x5F\xB6\xD5\xA5\xB0\xCC", "豚バラ肉の焼き肉", "", "", "Sounds\\l2_samgyeopsal.wav"},
    {"안녕하세요", "\xA7\xB0\xC8\x7B\xB6\xD9\xAE\xB0\xA5\xB5\xA7\xBC", "こんにちは", "", "", "Sounds\\l2_annyeonghaseyo.wav"},
    {"감사합니다", "\x5F\xB0\xD4\xA5\xB0\xAE\xB0\xD5\x7B\xC4\x7D\xB0", "ありがとうございます", "", "", "Sounds\\l2_gamsahapnida.wav"},
    {"얼마예요", "\xA7\xB4\xCC\xA2\xB0\xA7\xB7\xA7\xBC", "いくらですか", "", "", "Sounds\\l2_eolmayeyo.wav"},
}};
// clang-format on

namespace {

// Given by position: size, bold, one more flag, then colour. The false has to be written out
// because a colour can't be reached without filling the place before it.
constexpr Look Navy { 12, true, false, hangul::clNavy };

// Both labels are placed by hand against other boxes of the sheet. The heading ends at 6 + 16 =
// 22, 8 above the page's texts at 30. 単語： is 13 high from 140, so its middle, 146.5, is level with
// that of the word's box, 126 + 20 = 146; move the two together. It also shares its left, 112,
// with the 意味 button, while the word, its said form, the meaning and the speaker all start at 176.
const Control StreetCardsLabels[] = {
    { .name = "StreetCardsHeading",
        .box = { 8, 6, 0, 16 },
        .caption = "＜街で読んでみよう＞",
        .look = { 16, true, false, hangul::clNavy },
        .kind = Kind::Label },
    { .name = "StreetCardsWordLabel",
        .box = { 112, 140, 0, 13 },
        .caption = "単語：",
        .look = Navy,
        .kind = Kind::Label },
};

} // namespace

// The card is centred under 出題, and all stand below what the page teaches
// and what to click; the box is wide enough for five syllables drawn twice
// the font's size (안녕하세요).
const CardsSheet StreetCardsPage = {
    nullptr,
    { .name = "StreetCardsQuestion", .box = { 223, 92, 75, 25 }, .caption = "出題" },
    { .name = "StreetCardsWord", .box = { 176, 126, 168, 40 }, .kind = Kind::PaintBox },
    { .name = "StreetCardsMeaningButton",
        .box = { 112, 200, 41, 25 },
        .caption = "意味：",
        .look = { 12, true } },
    // Wide enough for the longest meaning.
    { .name = "StreetCardsMeaning",
        .box = { 176, 206, 300, 13 },
        .look = { 12, true, false, hangul::clGreen },
        .kind = Kind::Label },
    { .name = "StreetCardsSpeaker",
        .box = { 176, 234, 25, 25 },
        .kind = Kind::PictureButton,
        .picture = SpeakerPicture },
    StreetCardsLabels,
    "lesson2.street",
    2,
    true,
    // At the font's own size: 정류장 [정뉴장].
    { .name = "StreetCardsSaid", .box = { 176, 172, 168, 20 }, .kind = Kind::PaintBox },
    {}, // a scaled card is centred
    // Under the heading.
    "StreetCards",
    { .at = { 8, 30 }, .width = 505 },
};

// Has to stay below StreetCardsPage and StreetCards, as objects in one source are initialised in
// the order they are written. The name given here is the sheet's; the table's name in Pages is
// "StreetCards", so forEachItem reports 정류장 as "StreetCards 8". The array's size, 28, is written
// out: one card more fails to compile, but one fewer leaves a blank card at the end, so change the
// size with the list. A new word should have at most five syllables: at twice the 16-pixel font
// five take 160 of the box's 168 pixels, and six would need 192.
const CardDeck StreetCardDeck = { "StreetCardsPage", StreetCardsPage, StreetCards };

} // namespace lesson::content::lesson2
