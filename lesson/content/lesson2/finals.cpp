// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/finals.h"

namespace lesson::content::lesson2 {

// clang-format off
const std::array<FinalSound, 7> FinalSounds = {{
    {"ㄱ", '\xC5', "っ", "「がっこう」の「っ」。舌の根元で息を止め，離さずに終わる",
        {"각", "\x5F\xB0\xC5", "", "", "", "Sounds\\l2_gak.wav"}, "Images\\gag.bmp",
        {{{"책", "\xAA\xB1\xC5", "本", "", "", "Sounds\\l2_chaek.wav", true}, {"약", "\xA7\xB2\xC5", "薬", "", "", "Sounds\\l2_yak.wav", true}}}},
    {"ㄴ", '\xC8', "ん", "「あんない」の「ん」。舌先を上の歯茎につける",
        {"간", "\x5F\xB0\xC8", "", "", "", "Sounds\\l2_gan.wav"}, "Images\\gan.bmp",
        {{{"눈", "\x7B\xBD\xC8", "目・雪", "", "", "Sounds\\l2_nun.wav"}, {"산", "\xA5\xB0\xC8", "山", "", "", "Sounds\\l2_san.wav", true}}}},
    {"ㄷ", '\xCB', "っ", "「やった」の「っ」。舌先を上の歯茎につけて止め，離さずに終わる",
        {"갇", "\x5F\xB0\xCB", "", "", "", "Sounds\\l2_gat.wav"}, "Images\\gad.bmp",
        {{{"곧", "\x5F\xB8\xCB", "すぐに", "", "", "Sounds\\l2_got.wav"}, {"걷다", "\x5F\xB4\xCB\x7D\xB0", "歩く", "", "", "Sounds\\l2_geotda.wav"}}}},
    {"ㄹ", '\xCC', "ル", "舌先を上の歯茎の裏につけたままにする（息は舌の両脇から出る）。英語のＬに近い",
        {"갈", "\x5F\xB0\xCC", "", "", "", "Sounds\\l2_gal.wav"}, "Images\\gar.bmp",
        {{{"물", "\xA2\xBD\xCC", "水", "", "", "Sounds\\l2_mul.wav"}, {"말", "\xA2\xB0\xCC", "言葉・馬", "", "", "Sounds\\l2_mal.wav"}}}},
    {"ㅁ", '\xD4', "ん", "「さんま」の「ん」。唇を閉じる",
        {"감", "\x5F\xB0\xD4", "", "", "", "Sounds\\l2_gam.wav"}, "Images\\gam.bmp",
        {{{"밤", "\xA3\xB0\xD4", "夜・栗", "", "", "Sounds\\l2_bam.wav"}, {"김", "\x5F\xC4\xD4", "のり", "", "", "Sounds\\l2_gim.wav"}}}},
    {"ㅂ", '\xD5', "っ", "「いっぱい」の「っ」。唇を閉じて止め，開かずに終わる",
        {"갑", "\x5F\xB0\xD5", "", "", "", "Sounds\\l2_gap.wav"}, "Images\\gab.bmp",
        {{{"밥", "\xA3\xB0\xD5", "ご飯", "", "", "Sounds\\l2_bap.wav"}, {"집", "\xA8\xC4\xD5", "家", "", "", "Sounds\\l2_jip.wav"}}}},
    {"ㅇ", '\xD9', "ん", "「りんご」の「ん」。舌の根元を上あごの奥につけ，口は開けたまま",
        {"강", "\x5F\xB0\xD9", "", "", "", "Sounds\\l2_gang.wav"}, "Images\\gaq.bmp",
        {{{"방", "\xA3\xB0\xD9", "部屋", "", "", "Sounds\\l2_bang.wav", true}, {"빵", "\xA4\xB0\xD9", "パン", "", "", "Sounds\\l2_ppang.wav"}}}},
}};

namespace {

// Words whose last letter is not ㄱ but is said as ㄱ: 부엌 shows ㅋ and is said [부억], 밖 shows ㄲ and is
// said [박]. Plain ㄱ has its examples, 책 and 약, in FinalSounds. The said fields stay empty, so
// saidForm asks the engine, while the recording names follow the spelling, as in l2_bakk.wav.
const Item KWords[] = {
    {"부엌", "\xA3\xBD\xA7\xB4\xDC", "台所", "", "", "Sounds\\l2_bueok.wav"},
    {"밖", "\xA3\xB0\xC6", "外", "", "", "Sounds\\l2_bakk.wav"},
};
// One word for each of ㅅ ㅈ ㅊ ㅌ, in the order the group lists these letters; the four are said [옫],
// [낟], [꼳] and [받]. At three words to a line the fourth starts a second line on this group's
// board. Three pitches of 160 take 480 of the 484 pixels the texts are wide, so a fourth word
// would not fit on the first line.
const Item TWords[] = {
    {"옷", "\xA7\xB8\xD7", "服", "", "", "Sounds\\l2_os.wav"},
    {"낮", "\x7B\xB0\xDA", "昼", "", "", "Sounds\\l2_naj.wav"},
    {"꽃", "\x60\xB8\xDB", "花", "", "", "Sounds\\l2_kkoch.wav"},
    {"밭", "\xA3\xB0\xDD", "畑", "", "", "Sounds\\l2_bat.wav"},
};
// Both words end in ㅍ and are said with ㅂ: 앞 [압] and 잎 [입]. Words written with ㅂ itself, 밥 and 집,
// stand in FinalSounds.
const Item PWords[] = {
    {"앞", "\xA7\xB0\xDE", "前", "", "", "Sounds\\l2_ap.wav"},
    {"잎", "\xA7\xC4\xDE", "葉", "", "", "Sounds\\l2_ip.wav"},
};

} // namespace

// The three groups are the finals that stop the breath; each sound here is also the letter of a
// row in FinalSounds. letters and lettersCoded must list the same letters in the same order, since
// one is the UTF-8 form and the other the coded form of a single line. words is a span over a
// static array above, so its length follows when a word is added there. A group's index becomes
// the number in its controls' names: moving the ㄷ group from place 1 would rename FinalGroup1.
const std::array<FinalGroup, 3> FinalGroups = {{
    {"ㄱ", "ㄱ ㅋ ㄲ", "\x5F \xAB \x60", KWords},
    {"ㄷ", "ㄷ ㅅ ㅆ ㅈ ㅊ ㅌ ㅎ", "\x7D \xA5 \xA6 \xA8 \xAA \xAC \xAE", TWords},
    {"ㅂ", "ㅂ ㅍ", "\xA3 \xAD", PWords},
}};

// Adjacent literals join without a space, so the breaks may fall anywhere in the sentence. The
// rule in numbers of letters: 값 ends in two, ㅂ and ㅅ, and alone only ㅂ is heard, [갑]; before a
// vowel the second moves on to the next syllable and both are heard, 값이 [갑씨].
const char* const DoubleFinalsExplanation
    = "二文字のパッチムは，子音の前と語末では一文字だけを発音する。ㄳ ㄵ ㄼ ㄽ ㄾ ㅄはおもに左の"
      "文字を，ㄺ ㄻ ㄿはおもに右の文字を読む。母音が続くと両方を発音する（값이[갑씨]，"
      "없어요[업써요]）";

// The order follows the explanation. 값 [갑] and 앉다 [안따] keep the left letter of ㅄ and ㄵ; 읽다 [익따]
// and 닭 [닥] keep the right one of ㄺ. With two words to a line, the first line shows the left case
// and the second the right, so swapping words across the pairs would mix them. Recordings are
// named after the spelling: 읽다 is l2_ilkda.wav, although no l is heard in it.
const std::array<Item, 4> DoubleFinalWords = {{
    {"값", "\x5F\xB0\xD6", "値段", "", "", "Sounds\\l2_gaps.wav"},
    {"앉다", "\xA7\xB0\xC9\x7D\xB0", "座る", "", "", "Sounds\\l2_anjda.wav"},
    {"읽다", "\xA7\xC4\xCD\x7D\xB0", "読む", "", "", "Sounds\\l2_ilkda.wav"},
    {"닭", "\x7D\xB0\xCD", "鶏", "", "", "Sounds\\l2_dalk.wav"},
}};

// On the 500-pixel scrolled page: texts 484 wide from 8; a word with its
// said form and meaning needs about 128 pixels, so three a line in a group.
const FinalTables Finals = { FinalSounds, FinalGroups, DoubleFinalsExplanation, DoubleFinalWords,
    { .controls = "Finals",
        .texts = { .at = { 8, 6 }, .width = 484, .gap = 8, .scroll = &LessonScroll },
        .gap = 4,
        .line = 24,
        .inset = 4,
        .soundsHeading = { "FinalSoundsHeading", "パッチムの七つの音" },
        .letter = "FinalLetter",
        .letterBox = { 0, 2, 20, 0 },
        .like = "FinalLike",
        .likeBox = { 22, 5, 38, 0 },
        .soundBoard = "FinalSound",
        .soundBoardLeft = 70,
        .soundSlots = { { { 4, 40 }, { 48, 180 }, { 234, 184 } } },
        .how = "FinalHow",
        .howIndent = 24,
        .belowSound = 2,
        .belowHow = 4,
        .kanaHeading = { "KanaHeading", "「ん」と「っ」の区別" },
        .kanaSounds = "KanaSounds",
        .kanaNote = { "KanaNote",
            "日本語では同じ「ん」「っ」でも，韓国語では唇で閉じるか，舌のどこで閉じるかで別の音になり，"
            "意味も変わります（감 柿，간 肝臓，강 川）。" },
        .belowKana = 6,
        .groupsHeading = { "GroupsHeading", "同じ音で発音するパッチム" },
        .groupLetters = "GroupLetters",
        .groupBoard = "FinalGroup",
        .groupPerLine = 3,
        .groupPitch = 160,
        .groupWidth = 156,
        .belowGroup = 8,
        .doublesHeading = { "DoubleHeading", "二文字のパッチム" },
        .doublesHow = "DoubleHow",
        .doublesBoard = "DoubleFinals",
        .doublesPerLine = 2,
        .doublesPitch = 240,
        .doublesWidth = 236 } };

// A change's index numbers its controls, so 鼻音化, at 1, has ChangeName1, ChangeHow1 and
// SoundChange1; reordering renames them. Each change needs exactly three examples: fewer would
// still compile and leave an Item with a null hangul, which saidForm hands to the engine. The said
// fields are empty throughout, so the bracketed forms come from the engine: 국물 gives [궁물], ㄱ
// turning to ㅇ before ㅁ. Tensing in compounds, as in 비빔밥 [비빔빱], depends on the word and not on its
// letters, so check the engine's result when adding an example there.
const std::array<SoundChange, 9> SoundChanges = {{
    {"連音化", "パッチムの後にㅇで始まる（母音で始まる）音節が来ると，パッチムは次の音節の初めに移って発音される", {{
        {"음악", "\xA7\xC2\xD4\xA7\xB0\xC5", "音楽", "", "", "Sounds\\l2_eumak.wav"},
        {"한국어", "\xAE\xB0\xC8\x5F\xBD\xC5\xA7\xB4", "韓国語", "", "", "Sounds\\l2_hangukeo.wav"},
        {"일본어", "\xA7\xC4\xCC\xA3\xB8\xC8\xA7\xB4", "日本語", "", "", "Sounds\\l2_ilboneo.wav"},
    }}},
    {"鼻音化", "パッチムのㄱ ㄷ ㅂの後にㄴ ㅁが来ると，ㄱ ㄷ ㅂはそれぞれㅇ ㄴ ㅁで発音される", {{
        {"국물", "\x5F\xBD\xC5\xA2\xBD\xCC", "スープ・汁", "", "", "Sounds\\l2_gukmul.wav"},
        {"감사합니다", "\x5F\xB0\xD4\xA5\xB0\xAE\xB0\xD5\x7B\xC4\x7D\xB0", "ありがとうございます", "", "", "Sounds\\l2_gamsahapnida.wav"},
        {"입니다", "\xA7\xC4\xD5\x7B\xC4\x7D\xB0", "～です", "", "", "Sounds\\l2_ipnida.wav"},
    }}},
    {"ㄹの鼻音化", "パッチムのㅁ ㅇの後のㄹは，ㄴで発音される", {{
        {"정류장", "\xA8\xB4\xD9\xA1\xC1\xA8\xB0\xD9", "停留所（バス停）", "", "", "Sounds\\l2_jeongryujang.wav", true},
        {"종로", "\xA8\xB8\xD9\xA1\xB8", "鍾路（ソウルの地名）", "", "", "Sounds\\l2_jongro.wav", true},
        {"음료수", "\xA7\xC2\xD4\xA1\xBC\xA5\xBD", "飲み物", "", "", "Sounds\\l2_eumryosu.wav", true},
    }}},
    {"激音化", "ㄱ ㄷ ㅂ ㅈとㅎが隣り合うと，一つになって激音ㅋ ㅌ ㅍ ㅊで発音される", {{
        {"좋다", "\xA8\xB8\xDF\x7D\xB0", "良い", "", "", "Sounds\\l2_johda.wav"},
        {"축하", "\xAA\xBD\xC5\xAE\xB0", "お祝い", "", "", "Sounds\\l2_chukha.wav"},
        {"입학", "\xA7\xC4\xD5\xAE\xB0\xC5", "入学", "", "", "Sounds\\l2_iphak.wav"},
    }}},
    {"ㅎの脱落", "パッチムのㅎの後に母音が来ると，ㅎは発音されない", {{
        {"좋아요", "\xA8\xB8\xDF\xA7\xB0\xA7\xBC", "良いです", "", "", "Sounds\\l2_johayo.wav"},
        {"괜찮아요", "\x5F\xBA\xC8\xAA\xB0\xCA\xA7\xB0\xA7\xBC", "大丈夫です", "", "", "Sounds\\l2_gwaenchanhayo.wav"},
        {"많이", "\xA2\xB0\xCA\xA7\xC4", "たくさん", "", "", "Sounds\\l2_manhi.wav"},
    }}},
    {"口蓋音化", "パッチムのㄷ ㅌの後に이が来ると，지 치と発音される", {{
        {"같이", "\x5F\xB0\xDD\xA7\xC4", "一緒に", "", "", "Sounds\\l2_gati.wav"},
        {"굳이", "\x5F\xBD\xCB\xA7\xC4", "あえて", "", "", "Sounds\\l2_guti.wav"},
        {"해돋이", "\xAE\xB1\x7D\xB8\xCB\xA7\xC4", "日の出", "", "", "Sounds\\l2_haedoti.wav"},
    }}},
    {"濃音化", "パッチムのㄱ ㄷ ㅂの後のㄱ ㄷ ㅂ ㅅ ㅈは，濃音ㄲ ㄸ ㅃ ㅆ ㅉで発音される", {{
        {"학교", "\xAE\xB0\xC5\x5F\xBC", "学校", "", "", "Sounds\\l2_hakgyo.wav"},
        {"식당", "\xA5\xC4\xC5\x7D\xB0\xD9", "食堂", "", "", "Sounds\\l2_sikdang.wav"},
        {"잡지", "\xA8\xB0\xD5\xA8\xC4", "雑誌", "", "", "Sounds\\l2_japji.wav"},
    }}},
    {"合成語の濃音化", "二つの語が合わさった語では，後の語の初めの平音が濃音で発音されることがある（どの語かは語ごとに決まっている）。間にㅅを書いて示す語もある", {{
        {"비빔밥", "\xA3\xC4\xA3\xC4\xD4\xA3\xB0\xD5", "ビビンバ", "", "", "Sounds\\l2_bibimbap.wav"},
        {"바닷가", "\xA3\xB0\x7D\xB0\xD7\x5F\xB0", "海辺", "", "", "Sounds\\l2_badatga.wav"},
        {"햇빛", "\xAE\xB1\xD7\xA3\xC4\xDB", "日の光", "", "", "Sounds\\l2_haetbit.wav"},
    }}},
    {"流音化", "ㄴとㄹが隣り合うと，ㄴもㄹで発音される", {{
        {"연락", "\xA7\xB6\xC8\xA1\xB0\xC5", "連絡", "", "", "Sounds\\l2_yeonrak.wav"},
        {"편리", "\xAD\xB6\xC8\xA1\xC4", "便利", "", "", "Sounds\\l2_pyeonri.wav"},
        {"설날", "\xA5\xB4\xCC\x7B\xB0\xCC", "旧正月", "", "", "Sounds\\l2_seolnal.wav"},
    }}},
}};
// clang-format on

// On the 500-pixel scrolled page: the names and explanations 156 wide from
// 8, the boards 4 pixels right of them, to 8 from the page's right edge.
const SoundChangeList SoundChangesPage = { SoundChanges,
    { .controls = "SoundChanges",
        .texts = { .at = { 8, 6 }, .width = 484, .gap = 8, .scroll = &LessonScroll },
        .name = "ChangeName",
        .how = "ChangeHow",
        .textWidth = 156,
        .belowName = 2,
        .board = "SoundChange",
        .boardLeft = 168,
        .boardWidth = 324,
        .line = 24,
        .inset = 4,
        .belowChange = 10 } };

} // namespace lesson::content::lesson2
