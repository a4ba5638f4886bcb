// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/wordpages.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace lesson::content {

std::string wordCaption(const WordEntry& entry)
{
    std::string caption;
    std::string_view blanks = entry.blanks;
    while (!blanks.empty()) {
        char* end = nullptr;
        const long count = std::strtol(blanks.data(), &end, 10);
        const char kind = *end;
        if (count <= 0 || (kind != 'I' && kind != 'A'))
            throw std::invalid_argument(std::string("bad blanks ") + entry.blanks);
        for (long i = 0; i < count; ++i)
            caption += kind == 'I' ? "\u3000" : " ";
        blanks.remove_prefix(std::size_t(end + 1 - blanks.data()));
        if (blanks.starts_with('+'))
            blanks.remove_prefix(1);
    }
    return caption + entry.gloss;
}

namespace {

// The glosses' looks: the window's font, a Sino-Korean word in maroon, a
// Japanese word in green, full-width Latin letters at 15 px, ASCII at 16 px.
constexpr Look Gloss {};
constexpr Look SinoKorean { 12, false, false, 0x000080 };
constexpr Look Japanese { 12, false, false, hangul::clGreen };
constexpr Look FullWidth { 15 };
constexpr Look Ascii { 16 };

// One row per word, as the page shows them: the button's name and box, the
// blanks and gloss of its caption, the recording it plays and the word drawn
// under it.
// clang-format off
// 母音だけでできた単語 left: PaintBox11
const WordEntry PaintBox11Words[] = {
    {"SpeedButton1", {32, 8, 89, 25}, "1I+10A", "子供", Gloss, "Sounds\\qai.wav", "\xA7\xB0\xA7\xC4"},
    {"SpeedButton2", {32, 48, 105, 25}, "7I", "なにゆえ", Gloss, "Sounds\\qeoi.wav", "\xA7\xB4\xA7\xC4"},
    {"SpeedButton3", {32, 88, 105, 25}, "6I", "きゅうり", Gloss, "Sounds\\qoi.wav", "\xA7\xB8\xA7\xC4"},
    {"SpeedButton4", {32, 128, 105, 25}, "6I", "続いて", Gloss, "Sounds\\qieo.wav", "\xA7\xC4\xA7\xB4"},
    {"SpeedButton5", {32, 168, 105, 25}, "4I", "ｅａｒ", FullWidth, "Sounds\\qieo.wav", "\xA7\xC4\xA7\xB4"},
    {"SpeedButton6", {32, 208, 105, 25}, "5I", "大江", Japanese, "Sounds\\qooe.wav", "\xA7\xB8\xA7\xB8\xA7\xB5"},
};
// 母音だけでできた単語 right: PaintBox12
const WordEntry PaintBox12Words[] = {
    {"SpeedButton7", {272, 8, 105, 25}, "6I", "弟・妹", Gloss, "Sounds\\qau.wav", "\xA7\xB0\xA7\xBD"},
    {"SpeedButton8", {272, 48, 105, 25}, "5I+1A+1I", "囲んで", Gloss, "Sounds\\qewueo.wav", "\xA7\xB5\xA7\xBD\xA7\xB4"},
    {"SpeedButton9", {272, 88, 97, 25}, "6I", "友愛", SinoKorean, "Sounds\\quae.wav", "\xA7\xBD\xA7\xB1"},
    {"SpeedButton10", {272, 128, 113, 25}, "6I", "おぎゃあ", Gloss, "Sounds\\qeua.wav", "\xA7\xC2\xA7\xB0"},
    {"SpeedButton11", {272, 168, 97, 25}, "6I", "青井", Japanese, "Sounds\\qaoi.wav", "\xA7\xB0\xA7\xB8\xA7\xC4"},
};
// 練習１－４ left: PaintBox8
const WordEntry PaintBox8Words[] = {
    {"SpeedButton12", {8, 8, 97, 25}, "7I", "恐らく", Gloss, "Sounds\\ama.wav", "\xA7\xB0\xA2\xB0"},
    {"SpeedButton13", {8, 48, 105, 25}, "7I", "何・何か", Gloss, "Sounds\\mueo.wav", "\xA2\xBD\xA7\xB4"},
    {"SpeedButton14", {8, 88, 97, 25}, "2I+1A+3I", "おば", Gloss, "Sounds\\imo.wav", "\xA7\xC4\xA2\xB8"},
    {"SpeedButton15", {8, 128, 97, 25}, "6I", "見て", Gloss, "Sounds\\boa.wav", "\xA3\xB8\xA7\xB0"},
    {"SpeedButton16", {8, 168, 105, 25}, "5I+1A", "ｍｅｍｏ", FullWidth, "Sounds\\memo.wav", "\xA2\xB5\xA2\xB8"},
    {"SpeedButton17", {8, 208, 105, 25}, "6I", "ｐａｐｅｒ", FullWidth, "Sounds\\peipeo.wav", "\xAD\xB5\xA7\xC4\xAD\xB4"},
};
// 練習１－４ middle: PaintBox9
const WordEntry PaintBox9Words[] = {
    {"SpeedButton18", {176, 8, 89, 25}, "6I", "非常に", Gloss, "Sounds\\maewu.wav", "\xA2\xB1\xA7\xBD"},
    {"SpeedButton19", {176, 48, 89, 25}, "3I+1A+1I", "せみ", Gloss, "Sounds\\maemi.wav", "\xA2\xB1\xA2\xC4"},
    {"SpeedButton20", {176, 88, 89, 25}, "4I", "俳優", SinoKorean, "Sounds\\baewu.wav", "\xA3\xB1\xA7\xBD"},
    {"SpeedButton21", {176, 128, 89, 25}, "4I", "腐敗", SinoKorean, "Sounds\\bupae.wav", "\xA3\xBD\xAD\xB1"},
    {"SpeedButton22", {176, 168, 89, 25}, "2I+1A+1I", "ｂｏｙ", FullWidth, "Sounds\\boi.wav", "\xA3\xB8\xA7\xC4"},
    {"SpeedButton23", {176, 208, 73, 25}, "3I", "ｆ", FullWidth, "Sounds\\epeu.wav", "\xA7\xB5\xAD\xC2"},
};
// 練習１－４ right: PaintBox10
const WordEntry PaintBox10Words[] = {
    {"SpeedButton24", {352, 8, 105, 25}, "7I", "あらまあ", Gloss, "Sounds\\eomeo.wav", "\xA7\xB4\xA2\xB4"},
    {"SpeedButton25", {352, 48, 97, 25}, "5I", "既に", Gloss, "Sounds\\imi.wav", "\xA7\xC4\xA2\xC4"},
    {"SpeedButton26", {352, 88, 89, 25}, "6I", "父母", SinoKorean, "Sounds\\bumo.wav", "\xA3\xBD\xA2\xB8"},
    {"SpeedButton27", {352, 128, 97, 25}, "5I+1A+1I", "咲いて", Gloss, "Sounds\\pieo.wav", "\xAD\xC4\xA7\xB4"},
    {"SpeedButton28", {352, 168, 89, 25}, "6I", "ｐｉｐｅ", FullWidth, "Sounds\\paipeu.wav", "\xAD\xB0\xA7\xC4\xAD\xC2"},
    {"SpeedButton29", {352, 208, 89, 25}, "7I", "青梅", Japanese, "Sounds\\oume.wav", "\xA7\xB8\xA7\xBD\xA2\xB5"},
};
// 練習１－５ left: PaintBox5
const WordEntry PaintBox5Words[] = {
    {"SpeedButton30", {8, 8, 105, 20}, "9I", "年齢", Gloss, "Sounds\\nai.wav", "\x7B\xB0\xA7\xC4"},
    {"SpeedButton31", {8, 32, 105, 20}, "9I", "四角", Gloss, "Sounds\\nemo.wav", "\x7B\xB5\xA2\xB8"},
    {"SpeedButton32", {8, 56, 113, 20}, "9I", "かんな", Gloss, "Sounds\\daepae.wav", "\x7D\xB1\xAD\xB1"},
    {"SpeedButton33", {8, 80, 137, 20}, "8I", "道路・元に", Gloss, "Sounds\\doro.wav", "\x7D\xB8\xA1\xB8"},
    {"SpeedButton34", {8, 104, 113, 20}, "9I", "現れて", Gloss, "Sounds\\deureona.wav", "\x7D\xC2\xA1\xB4\x7B\xB0"},
    {"SpeedButton35", {8, 128, 105, 20}, "7I", "砂", Gloss, "Sounds\\morae.wav", "\xA2\xB8\xA1\xB1"},
    {"SpeedButton36", {8, 152, 105, 20}, "7I", "歌", Gloss, "Sounds\\norae.wav", "\x7B\xB8\xA1\xB1"},
    {"SpeedButton37", {8, 176, 113, 20}, "13A", "tour", Ascii, "Sounds\\tueo.wav", "\xAC\xBD\xA7\xB4"},
    {"SpeedButton38", {8, 200, 121, 20}, "14A", "lighter", Ascii, "Sounds\\raiteo.wav", "\xA1\xB0\xA7\xC4\xAC\xB4"},
    {"SpeedButton39", {8, 224, 113, 20}, "7I", "谷村", Japanese, "Sounds\\tanimura.wav", "\x7D\xB0\x7B\xC4\xA2\xBD\xA1\xB0"},
};
// 練習１－５ middle: PaintBox6
const WordEntry PaintBox6Words[] = {
    {"SpeedButton40", {184, 8, 81, 20}, "7I", "姉", Gloss, "Sounds\\nuna.wav", "\x7B\xBD\x7B\xB0"},
    {"SpeedButton41", {184, 32, 81, 20}, "7I", "竹", Gloss, "Sounds\\daenamu.wav", "\x7D\xB1\x7B\xB0\xA2\xBD"},
    {"SpeedButton42", {184, 56, 113, 20}, "7I", "生まれて", Gloss, "Sounds\\taeeona.wav", "\xAC\xB1\xA7\xB4\x7B\xB0"},
    {"SpeedButton43", {184, 80, 97, 20}, "7I+1A", "たまに", Gloss, "Sounds\\deoreo.wav", "\x7D\xB4\xA1\xB4"},
    {"SpeedButton44", {184, 104, 81, 20}, "7I", "蝿", Gloss, "Sounds\\pari.wav", "\xAD\xB0\xA1\xC4"},
    {"SpeedButton45", {184, 128, 105, 17}, "7I+1A", "あさって", Gloss, "Sounds\\more.wav", "\xA2\xB8\xA1\xB5"},
    {"SpeedButton46", {184, 152, 97, 20}, "12A", "demo", Ascii, "Sounds\\demo.wav", "\x7D\xB5\xA2\xB8"},
    {"SpeedButton47", {184, 176, 113, 20}, "10A", "butter", Ascii, "Sounds\\beoteo.wav", "\xA3\xB4\xAC\xB4"},
    {"SpeedButton48", {184, 200, 113, 20}, "10A", "runner", Ascii, "Sounds\\reoneo.wav", "\xA1\xB4\x7B\xB4"},
    {"SpeedButton49", {184, 224, 97, 20}, "6I", "森田", Japanese, "Sounds\\morita.wav", "\xA2\xB8\xA1\xC4\xAC\xB0"},
};
// 練習１－５ right: PaintBox7
const WordEntry PaintBox7Words[] = {
    {"SpeedButton50", {344, 8, 121, 20}, "8I", "出して", Gloss, "Sounds\\naeeo.wav", "\x7B\xB1\xA7\xB4"},
    {"SpeedButton51", {344, 32, 113, 20}, "8I", "待遇", SinoKorean, "Sounds\\daewu.wav", "\x7D\xB1\xA7\xBD"},
    {"SpeedButton52", {344, 56, 129, 20}, "7I", "けやき", Gloss, "Sounds\\neutinamu.wav", "\x7B\xC2\xAC\xC4\x7B\xB0\xA2\xBD"},
    {"SpeedButton53", {344, 80, 129, 20}, "8I", "あまねく", Gloss, "Sounds\\duru.wav", "\x7D\xBD\xA1\xBD"},
    {"SpeedButton54", {344, 104, 121, 20}, "8I", "至って", Gloss, "Sounds\\ireureo.wav", "\xA7\xC4\xA1\xC2\xA1\xB4"},
    {"SpeedButton55", {344, 128, 129, 20}, "8I", "アイロン", Gloss, "Sounds\\darimi.wav", "\x7D\xB0\xA1\xC4\xA2\xC4"},
    {"SpeedButton56", {344, 152, 121, 17}, "12A", "tape", Ascii, "Sounds\\teipeu.wav", "\xAC\xB5\xA7\xC4\xAD\xC2"},
    {"SpeedButton57", {344, 176, 129, 20}, "13A", "report", Ascii, "Sounds\\ripeoteu.wav", "\xA1\xC4\xAD\xB8\xAC\xC2"},
    {"SpeedButton58", {344, 200, 113, 17}, "8I", "丸尾", Japanese, "Sounds\\maruo.wav", "\xA2\xB0\xA1\xBD\xA7\xB8"},
};
// 練習１－６ left: PaintBox2
const WordEntry PaintBox2Words[] = {
    {"SpeedButton59", {8, 8, 113, 25}, "7I", "あいだ", Gloss, "Sounds\\sai.wav", "\xA5\xB0\xA7\xC4"},
    {"SpeedButton60", {8, 40, 105, 25}, "7I", "再び", Gloss, "Sounds\\dasi.wav", "\x7D\xB0\xA5\xC4"},
    {"SpeedButton61", {8, 72, 129, 25}, "7I", "～で・から", Gloss, "Sounds\\eseo.wav", "\xA7\xB5\xA5\xB4"},
    {"SpeedButton62", {8, 104, 105, 25}, "7I", "興味", Gloss, "Sounds\\jaemi.wav", "\xA8\xB1\xA2\xC4"},
    {"SpeedButton63", {8, 136, 105, 25}, "7I", "主に", Gloss, "Sounds\\juro.wav", "\xA8\xBD\xA1\xB8"},
    {"SpeedButton64", {8, 168, 105, 25}, "7I", "野菜", Gloss, "Sounds\\caeso.wav", "\xAA\xB1\xA5\xB8"},
    {"SpeedButton65", {8, 200, 105, 25}, "7I", "白菜", Gloss, "Sounds\\baecu.wav", "\xA3\xB1\xAA\xBD"},
    {"SpeedButton66", {8, 232, 105, 25}, "7I+2A", "～さえ", Gloss, "Sounds\\joca.wav", "\xA8\xB8\xAA\xB0"},
    {"SpeedButton67", {8, 264, 121, 25}, "11A", "tennis", Ascii, "Sounds\\teniseu.wav", "\xAC\xB5\x7B\xC4\xA5\xC2"},
};
// 練習１－６ middle: PaintBox3
const WordEntry PaintBox3Words[] = {
    {"SpeedButton68", {184, 8, 129, 25}, "9I", "新たに", Gloss, "Sounds\\saero.wav", "\xA5\xB1\xA1\xB8"},
    {"SpeedButton69", {184, 40, 129, 25}, "9I", "どうぞ", Gloss, "Sounds\\eoseo.wav", "\xA7\xB4\xA5\xB4"},
    {"SpeedButton70", {184, 72, 129, 25}, "9I", "２０の", Gloss, "Sounds\\seumu.wav", "\xA5\xC2\xA2\xBD"},
    {"SpeedButton71", {184, 104, 113, 25}, "9I", "席", Gloss, "Sounds\\jari.wav", "\xA8\xB0\xA1\xC4"},
    {"SpeedButton72", {184, 136, 129, 25}, "9I", "過ぎて", Gloss, "Sounds\\jinaseo.wav", "\xA8\xC4\x7B\xB0\xA5\xB4"},
    {"SpeedButton73", {184, 168, 121, 25}, "9I", "まだ", Gloss, "Sounds\\miceo.wav", "\xA2\xC4\xAA\xB4"},
    {"SpeedButton74", {184, 200, 121, 25}, "9I", "大体", SinoKorean, "Sounds\\daecero.wav", "\x7D\xB1\xAA\xB5\xA1\xB8"},
    {"SpeedButton75", {184, 232, 129, 25}, "16A", "chess", Ascii, "Sounds\\ceseu.wav", "\xAA\xB5\xA5\xC2"},
    {"SpeedButton76", {184, 264, 121, 25}, "9I", "西村", Japanese, "Sounds\\nisimura.wav", "\x7B\xC4\xA5\xC4\xA2\xBD\xA1\xB0"},
};
// 練習１－６ right: PaintBox4
const WordEntry PaintBox4Words[] = {
    {"SpeedButton77", {368, 8, 81, 25}, "6I", "縦に", Gloss, "Sounds\\sero.wav", "\xA5\xB5\xA1\xB8"},
    {"SpeedButton78", {368, 40, 81, 25}, "6I", "少数", SinoKorean, "Sounds\\sosu.wav", "\xA5\xB8\xA5\xBD"},
    {"SpeedButton79", {368, 72, 81, 25}, "6I", "微笑", SinoKorean, "Sounds\\miso.wav", "\xA2\xC4\xA5\xB8"},
    {"SpeedButton80", {368, 104, 81, 25}, "6I", "祭祀", SinoKorean, "Sounds\\jesa.wav", "\xA8\xB5\xA5\xB0"},
    {"SpeedButton81", {368, 136, 89, 25}, "6I", "次第に", Gloss, "Sounds\\caca.wav", "\xAA\xB0\xAA\xB0"},
    {"SpeedButton82", {368, 168, 97, 25}, "6I", "スカート", Gloss, "Sounds\\cima.wav", "\xAA\xC4\xA2\xB0"},
    {"SpeedButton83", {368, 200, 89, 25}, "6I", "うちわ", Gloss, "Sounds\\bucae.wav", "\xA3\xBD\xAA\xB1"},
    {"SpeedButton84", {368, 232, 89, 25}, "9A", "zero", Ascii, "Sounds\\jero.wav", "\xA8\xB5\xA1\xB8"},
    {"SpeedButton85", {368, 264, 89, 25}, "5I", "伊勢", Japanese, "Sounds\\ise.wav", "\xA7\xC4\xA5\xB5"},
};
// 練習１－７ / ８ left: PaintBox1
const WordEntry PaintBox1Words[] = {
    {"SpeedButton86", {8, 8, 97, 25}, "6I", "こな", Gloss, "Sounds\\garu.wav", "\x5F\xB0\xA1\xBD"},
    {"SpeedButton87", {8, 40, 97, 25}, "6I", "汽車", SinoKorean, "Sounds\\gica.wav", "\x5F\xC4\xAA\xB0"},
    {"SpeedButton88", {8, 72, 97, 25}, "6I", "雄犬", Gloss, "Sounds\\sukae.wav", "\xA5\xBD\xAB\xB1"},
    {"SpeedButton89", {8, 104, 97, 25}, "6I", "甥・姪", Gloss, "Sounds\\joka.wav", "\xA8\xB8\xAB\xB0"},
    {"SpeedButton90", {8, 136, 97, 25}, "8A", "ski", Ascii, "Sounds\\seuki.wav", "\xA5\xC2\xAB\xC4"},
    {"SpeedButton91", {8, 168, 105, 25}, "6I", "ひとつ", Gloss, "Sounds\\hana.wav", "\xAE\xB0\x7B\xB0"},
    {"SpeedButton92", {8, 200, 97, 25}, "6I", "気候", SinoKorean, "Sounds\\gihu.wav", "\x5F\xC4\xAE\xBD"},
    {"SpeedButton93", {8, 232, 97, 25}, "6I", "理解", SinoKorean, "Sounds\\ihae.wav", "\xA7\xC4\xAE\xB1"},
    {"SpeedButton94", {8, 264, 97, 25}, "9A", "fry", Ascii, "Sounds\\hurai.wav", "\xAE\xBD\xA1\xB0\xA7\xC4"},
};
// 練習１－７ / ８ middle: PaintBox13
const WordEntry PaintBox13Words[] = {
    {"SpeedButton95", {184, 8, 121, 25}, "8I", "あり", Gloss, "Sounds\\gaemi.wav", "\x5F\xB1\xA2\xC4"},
    {"SpeedButton96", {184, 40, 129, 25}, "9I", "唐辛子", Gloss, "Sounds\\gocu.wav", "\x5F\xB8\xAA\xBD"},
    {"SpeedButton97", {184, 72, 121, 25}, "7I+1A+1I", "ざる", Gloss, "Sounds\\sokuri.wav", "\xA5\xB8\xAB\xBD\xA1\xC4"},
    {"SpeedButton98", {184, 104, 129, 25}, "13A", "gate", Ascii, "Sounds\\geiteu.wav", "\x5F\xB5\xA7\xC4\xAC\xC2"},
    {"SpeedButton99", {184, 136, 129, 25}, "8I", "日下", Japanese, "Sounds\\gusaka.wav", "\x5F\xBD\xA5\xB0\xAB\xB0"},
    {"SpeedButton100", {184, 168, 121, 25}, "8I", "腰", Gloss, "Sounds\\heori.wav", "\xAE\xB4\xA1\xC4"},
    {"SpeedButton101", {184, 200, 129, 25}, "8I", "保護", SinoKorean, "Sounds\\boho.wav", "\xA3\xB8\xAE\xB8"},
    {"SpeedButton102", {184, 232, 129, 25}, "8I+2A", "９日間", Gloss, "Sounds\\aheure.wav", "\xA7\xB0\xAE\xC2\xA1\xB5"},
    {"SpeedButton103", {184, 264, 129, 25}, "8I", "古橋", Japanese, "Sounds\\huruhasi.wav", "\xAE\xBD\xA1\xBD\xAE\xB0\xA5\xC4"},
};
// 練習１－７ / ８ right: PaintBox14
const WordEntry PaintBox14Words[] = {
    {"SpeedButton104", {360, 8, 105, 25}, "6I+2A+2I", "街", Gloss, "Sounds\\geori.wav", "\x5F\xB4\xA1\xC4"},
    {"SpeedButton105", {360, 40, 129, 25}, "8I", "欧米", SinoKorean, "Sounds\\gumi.wav", "\x5F\xBD\xA2\xC4"},
    {"SpeedButton106", {360, 72, 129, 25}, "8I+2A", "どいて", Gloss, "Sounds\\bikieo.wav", "\xA3\xC4\xAB\xC4\xA7\xB4"},
    {"SpeedButton107", {360, 104, 137, 25}, "16A", "camera", Ascii, "Sounds\\kamera.wav", "\xAB\xB0\xA2\xB5\xA1\xB0"},
    {"SpeedButton108", {360, 136, 129, 25}, "8I", "佐竹", Japanese, "Sounds\\satake.wav", "\xA5\xB0\xAC\xB0\xAB\xB5"},
    {"SpeedButton109", {360, 168, 129, 25}, "8I+2A", "十分に", Gloss, "Sounds\\gahi.wav", "\x5F\xB0\xAE\xC4"},
    {"SpeedButton110", {360, 200, 121, 25}, "8I+1A", "新年", Gloss, "Sounds\\saehae.wav", "\xA5\xB1\xAE\xB1"},
    {"SpeedButton111", {360, 232, 137, 25}, "8I+2A", "数えるが", Gloss, "Sounds\\hearina.wav", "\xAE\xB5\xA7\xB0\xA1\xC4\x7B\xB0"},
    {"SpeedButton112", {360, 264, 121, 25}, "8I", "細野", Gloss, "Sounds\\hosono.wav", "\xAE\xB8\xA5\xB8\x7B\xB8"},
};
// clang-format on

const WordColumn VowelWordColumns[] = {
    { { "PaintBox11", { 32, 8, 49, 225 } }, PaintBox11Words },
    { { "PaintBox12", { 272, 8, 49, 185 } }, PaintBox12Words },
};
const WordColumn Exercise4Columns[] = {
    { { "PaintBox8", { 8, 8, 49, 225 } }, PaintBox8Words },
    { { "PaintBox9", { 176, 8, 41, 225 } }, PaintBox9Words },
    { { "PaintBox10", { 352, 8, 49, 225 } }, PaintBox10Words },
};
const WordColumn Exercise5Columns[] = {
    { { "PaintBox5", { 8, 8, 65, 241 } }, PaintBox5Words },
    { { "PaintBox6", { 184, 8, 49, 241 } }, PaintBox6Words },
    { { "PaintBox7", { 344, 8, 65, 217 } }, PaintBox7Words },
};
const WordColumn Exercise6Columns[] = {
    { { "PaintBox2", { 8, 8, 57, 281 } }, PaintBox2Words },
    { { "PaintBox3", { 184, 8, 73, 281 } }, PaintBox3Words },
    { { "PaintBox4", { 368, 8, 41, 281 } }, PaintBox4Words },
};
const WordColumn Exercise78Columns[] = {
    { { "PaintBox1", { 8, 8, 49, 281 } }, PaintBox1Words },
    { { "PaintBox13", { 184, 8, 73, 281 } }, PaintBox13Words },
    { { "PaintBox14", { 360, 8, 73, 281 } }, PaintBox14Words },
};

// The hints over the first three pages' words, in navy bold.
constexpr Look Hint { 12, true, false, hangul::clNavy };
constexpr const char* ClickToHear
    = "単語をクリックすると発音が聞けます。プレイボタンで再確認可能です↓";
constexpr const char* ColourLegend = "（茶色は漢字語を，緑色は日本語であることを示す）";

const Control VowelWordLabels[] = {
    { "Label1", { 40, 264, 300, 16 }, ClickToHear, "", Hint },
    { "Label13", { 208, 216, 300, 16 }, ColourLegend, "", Hint },
};
const Control Exercise4Labels[] = {
    { "Label12", { 38, 272, 300, 16 }, ClickToHear, "", Hint },
    { "Label14", { 176, 248, 300, 16 }, ColourLegend, "", Hint },
};
const Control Exercise5Labels[] = {
    { "Label16", { 40, 272, 300, 16 }, ClickToHear, "", Hint },
};

} // namespace

// The words 2 pixels from their paint boxes' left.
const std::array<WordPage, 5> WordPages = { {
    { "TabSheet4", 4, 41, VowelWordColumns, VowelWordLabels, 2 },
    { "TabSheet5", 4, 41, Exercise4Columns, Exercise4Labels, 2 },
    { "TabSheet7", 2, 24, Exercise5Columns, Exercise5Labels, 2 },
    { "TabSheet9", 4, 32, Exercise6Columns, {}, 2 },
    { "TabSheet11", 4, 32, Exercise78Columns, {}, 2 },
} };

} // namespace lesson::content
