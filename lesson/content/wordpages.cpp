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

// One row per word, as the page shows them.
// clang-format off
// 母音だけでできた単語 left: PaintBox11
const WordEntry PaintBox11Words[] = {
    {"SpeedButton1", 8, 89, "1I+10A", "子供", GlossFont::Window, "Sounds\\qai.wav", "\xA7\xB0\xA7\xC4"},
    {"SpeedButton2", 48, 105, "7I", "なにゆえ", GlossFont::Window, "Sounds\\qeoi.wav", "\xA7\xB4\xA7\xC4"},
    {"SpeedButton3", 88, 105, "6I", "きゅうり", GlossFont::Window, "Sounds\\qoi.wav", "\xA7\xB8\xA7\xC4"},
    {"SpeedButton4", 128, 105, "6I", "続いて", GlossFont::Window, "Sounds\\qieo.wav", "\xA7\xC4\xA7\xB4"},
    {"SpeedButton5", 168, 105, "4I", "ｅａｒ", GlossFont::FullWidth15, "Sounds\\qieo.wav", "\xA7\xC4\xA7\xB4"},
    {"SpeedButton6", 208, 105, "5I", "大江", GlossFont::Green, "Sounds\\qooe.wav", "\xA7\xB8\xA7\xB8\xA7\xB5"},
};
// 母音だけでできた単語 right: PaintBox12
const WordEntry PaintBox12Words[] = {
    {"SpeedButton7", 8, 105, "6I", "弟・妹", GlossFont::Window, "Sounds\\qau.wav", "\xA7\xB0\xA7\xBD"},
    {"SpeedButton8", 48, 105, "5I+1A+1I", "囲んで", GlossFont::Window, "Sounds\\qewueo.wav", "\xA7\xB5\xA7\xBD\xA7\xB4"},
    {"SpeedButton9", 88, 97, "6I", "友愛", GlossFont::Maroon, "Sounds\\quae.wav", "\xA7\xBD\xA7\xB1"},
    {"SpeedButton10", 128, 113, "6I", "おぎゃあ", GlossFont::Window, "Sounds\\qeua.wav", "\xA7\xC2\xA7\xB0"},
    {"SpeedButton11", 168, 97, "6I", "青井", GlossFont::Green, "Sounds\\qaoi.wav", "\xA7\xB0\xA7\xB8\xA7\xC4"},
};
// 練習１－４ left: PaintBox8
const WordEntry PaintBox8Words[] = {
    {"SpeedButton12", 8, 97, "7I", "恐らく", GlossFont::Window, "Sounds\\ama.wav", "\xA7\xB0\xA2\xB0"},
    {"SpeedButton13", 48, 105, "7I", "何・何か", GlossFont::Window, "Sounds\\mueo.wav", "\xA2\xBD\xA7\xB4"},
    {"SpeedButton14", 88, 97, "2I+1A+3I", "おば", GlossFont::Window, "Sounds\\imo.wav", "\xA7\xC4\xA2\xB8"},
    {"SpeedButton15", 128, 97, "6I", "見て", GlossFont::Window, "Sounds\\boa.wav", "\xA3\xB8\xA7\xB0"},
    {"SpeedButton16", 168, 105, "5I+1A", "ｍｅｍｏ", GlossFont::FullWidth15, "Sounds\\memo.wav", "\xA2\xB5\xA2\xB8"},
    {"SpeedButton17", 208, 105, "6I", "ｐａｐｅｒ", GlossFont::FullWidth15, "Sounds\\peipeo.wav", "\xAD\xB5\xA7\xC4\xAD\xB4"},
};
// 練習１－４ middle: PaintBox9
const WordEntry PaintBox9Words[] = {
    {"SpeedButton18", 8, 89, "6I", "非常に", GlossFont::Window, "Sounds\\maewu.wav", "\xA2\xB1\xA7\xBD"},
    {"SpeedButton19", 48, 89, "3I+1A+1I", "せみ", GlossFont::Window, "Sounds\\maemi.wav", "\xA2\xB1\xA2\xC4"},
    {"SpeedButton20", 88, 89, "4I", "俳優", GlossFont::Maroon, "Sounds\\baewu.wav", "\xA3\xB1\xA7\xBD"},
    {"SpeedButton21", 128, 89, "4I", "腐敗", GlossFont::Maroon, "Sounds\\bupae.wav", "\xA3\xBD\xAD\xB1"},
    {"SpeedButton22", 168, 89, "2I+1A+1I", "ｂｏｙ", GlossFont::FullWidth15, "Sounds\\boi.wav", "\xA3\xB8\xA7\xC4"},
    {"SpeedButton23", 208, 73, "3I", "ｆ", GlossFont::FullWidth15, "Sounds\\epeu.wav", "\xA7\xB5\xAD\xC2"},
};
// 練習１－４ right: PaintBox10
const WordEntry PaintBox10Words[] = {
    {"SpeedButton24", 8, 105, "7I", "あらまあ", GlossFont::Window, "Sounds\\eomeo.wav", "\xA7\xB4\xA2\xB4"},
    {"SpeedButton25", 48, 97, "5I", "既に", GlossFont::Window, "Sounds\\imi.wav", "\xA7\xC4\xA2\xC4"},
    {"SpeedButton26", 88, 89, "6I", "父母", GlossFont::Maroon, "Sounds\\bumo.wav", "\xA3\xBD\xA2\xB8"},
    {"SpeedButton27", 128, 97, "5I+1A+1I", "咲いて", GlossFont::Window, "Sounds\\pieo.wav", "\xAD\xC4\xA7\xB4"},
    {"SpeedButton28", 168, 89, "6I", "ｐｉｐｅ", GlossFont::FullWidth15, "Sounds\\paipeu.wav", "\xAD\xB0\xA7\xC4\xAD\xC2"},
    {"SpeedButton29", 208, 89, "7I", "青梅", GlossFont::Green, "Sounds\\oume.wav", "\xA7\xB8\xA7\xBD\xA2\xB5"},
};
// 練習１－５ left: PaintBox5
const WordEntry PaintBox5Words[] = {
    {"SpeedButton30", 8, 105, "9I", "年齢", GlossFont::Window, "Sounds\\nai.wav", "\x7B\xB0\xA7\xC4"},
    {"SpeedButton31", 32, 105, "9I", "四角", GlossFont::Window, "Sounds\\nemo.wav", "\x7B\xB5\xA2\xB8"},
    {"SpeedButton32", 56, 113, "9I", "かんな", GlossFont::Window, "Sounds\\daepae.wav", "\x7D\xB1\xAD\xB1"},
    {"SpeedButton33", 80, 137, "8I", "道路・元に", GlossFont::Window, "Sounds\\doro.wav", "\x7D\xB8\xA1\xB8"},
    {"SpeedButton34", 104, 113, "9I", "現れて", GlossFont::Window, "Sounds\\deureona.wav", "\x7D\xC2\xA1\xB4\x7B\xB0"},
    {"SpeedButton35", 128, 105, "7I", "砂", GlossFont::Window, "Sounds\\morae.wav", "\xA2\xB8\xA1\xB1"},
    {"SpeedButton36", 152, 105, "7I", "歌", GlossFont::Window, "Sounds\\norae.wav", "\x7B\xB8\xA1\xB1"},
    {"SpeedButton37", 176, 113, "13A", "tour", GlossFont::Ascii16, "Sounds\\tueo.wav", "\xAC\xBD\xA7\xB4"},
    {"SpeedButton38", 200, 121, "14A", "lighter", GlossFont::Ascii16, "Sounds\\raiteo.wav", "\xA1\xB0\xA7\xC4\xAC\xB4"},
    {"SpeedButton39", 224, 113, "7I", "谷村", GlossFont::Green, "Sounds\\tanimura.wav", "\x7D\xB0\x7B\xC4\xA2\xBD\xA1\xB0"},
};
// 練習１－５ middle: PaintBox6
const WordEntry PaintBox6Words[] = {
    {"SpeedButton40", 8, 81, "7I", "姉", GlossFont::Window, "Sounds\\nuna.wav", "\x7B\xBD\x7B\xB0"},
    {"SpeedButton41", 32, 81, "7I", "竹", GlossFont::Window, "Sounds\\daenamu.wav", "\x7D\xB1\x7B\xB0\xA2\xBD"},
    {"SpeedButton42", 56, 113, "7I", "生まれて", GlossFont::Window, "Sounds\\taeeona.wav", "\xAC\xB1\xA7\xB4\x7B\xB0"},
    {"SpeedButton43", 80, 97, "7I+1A", "たまに", GlossFont::Window, "Sounds\\deoreo.wav", "\x7D\xB4\xA1\xB4"},
    {"SpeedButton44", 104, 81, "7I", "蝿", GlossFont::Window, "Sounds\\pari.wav", "\xAD\xB0\xA1\xC4"},
    {"SpeedButton45", 128, 105, "7I+1A", "あさって", GlossFont::Window, "Sounds\\more.wav", "\xA2\xB8\xA1\xB5", 17},
    {"SpeedButton46", 152, 97, "12A", "demo", GlossFont::Ascii16, "Sounds\\demo.wav", "\x7D\xB5\xA2\xB8"},
    {"SpeedButton47", 176, 113, "10A", "butter", GlossFont::Ascii16, "Sounds\\beoteo.wav", "\xA3\xB4\xAC\xB4"},
    {"SpeedButton48", 200, 113, "10A", "runner", GlossFont::Ascii16, "Sounds\\reoneo.wav", "\xA1\xB4\x7B\xB4"},
    {"SpeedButton49", 224, 97, "6I", "森田", GlossFont::Green, "Sounds\\morita.wav", "\xA2\xB8\xA1\xC4\xAC\xB0"},
};
// 練習１－５ right: PaintBox7
const WordEntry PaintBox7Words[] = {
    {"SpeedButton50", 8, 121, "8I", "出して", GlossFont::Window, "Sounds\\naeeo.wav", "\x7B\xB1\xA7\xB4"},
    {"SpeedButton51", 32, 113, "8I", "待遇", GlossFont::Maroon, "Sounds\\daewu.wav", "\x7D\xB1\xA7\xBD"},
    {"SpeedButton52", 56, 129, "7I", "けやき", GlossFont::Window, "Sounds\\neutinamu.wav", "\x7B\xC2\xAC\xC4\x7B\xB0\xA2\xBD"},
    {"SpeedButton53", 80, 129, "8I", "あまねく", GlossFont::Window, "Sounds\\duru.wav", "\x7D\xBD\xA1\xBD"},
    {"SpeedButton54", 104, 121, "8I", "至って", GlossFont::Window, "Sounds\\ireureo.wav", "\xA7\xC4\xA1\xC2\xA1\xB4"},
    {"SpeedButton55", 128, 129, "8I", "アイロン", GlossFont::Window, "Sounds\\darimi.wav", "\x7D\xB0\xA1\xC4\xA2\xC4"},
    {"SpeedButton56", 152, 121, "12A", "tape", GlossFont::Ascii16, "Sounds\\teipeu.wav", "\xAC\xB5\xA7\xC4\xAD\xC2", 17},
    {"SpeedButton57", 176, 129, "13A", "report", GlossFont::Ascii16, "Sounds\\ripeoteu.wav", "\xA1\xC4\xAD\xB8\xAC\xC2"},
    {"SpeedButton58", 200, 113, "8I", "丸尾", GlossFont::Green, "Sounds\\maruo.wav", "\xA2\xB0\xA1\xBD\xA7\xB8", 17},
};
// 練習１－６ left: PaintBox2
const WordEntry PaintBox2Words[] = {
    {"SpeedButton59", 8, 113, "7I", "あいだ", GlossFont::Window, "Sounds\\sai.wav", "\xA5\xB0\xA7\xC4"},
    {"SpeedButton60", 40, 105, "7I", "再び", GlossFont::Window, "Sounds\\dasi.wav", "\x7D\xB0\xA5\xC4"},
    {"SpeedButton61", 72, 129, "7I", "～で・から", GlossFont::Window, "Sounds\\eseo.wav", "\xA7\xB5\xA5\xB4"},
    {"SpeedButton62", 104, 105, "7I", "興味", GlossFont::Window, "Sounds\\jaemi.wav", "\xA8\xB1\xA2\xC4"},
    {"SpeedButton63", 136, 105, "7I", "主に", GlossFont::Window, "Sounds\\juro.wav", "\xA8\xBD\xA1\xB8"},
    {"SpeedButton64", 168, 105, "7I", "野菜", GlossFont::Window, "Sounds\\caeso.wav", "\xAA\xB1\xA5\xB8"},
    {"SpeedButton65", 200, 105, "7I", "白菜", GlossFont::Window, "Sounds\\baecu.wav", "\xA3\xB1\xAA\xBD"},
    {"SpeedButton66", 232, 105, "7I+2A", "～さえ", GlossFont::Window, "Sounds\\joca.wav", "\xA8\xB8\xAA\xB0"},
    {"SpeedButton67", 264, 121, "11A", "tennis", GlossFont::Ascii16, "Sounds\\teniseu.wav", "\xAC\xB5\x7B\xC4\xA5\xC2"},
};
// 練習１－６ middle: PaintBox3
const WordEntry PaintBox3Words[] = {
    {"SpeedButton68", 8, 129, "9I", "新たに", GlossFont::Window, "Sounds\\saero.wav", "\xA5\xB1\xA1\xB8"},
    {"SpeedButton69", 40, 129, "9I", "どうぞ", GlossFont::Window, "Sounds\\eoseo.wav", "\xA7\xB4\xA5\xB4"},
    {"SpeedButton70", 72, 129, "9I", "２０の", GlossFont::Window, "Sounds\\seumu.wav", "\xA5\xC2\xA2\xBD"},
    {"SpeedButton71", 104, 113, "9I", "席", GlossFont::Window, "Sounds\\jari.wav", "\xA8\xB0\xA1\xC4"},
    {"SpeedButton72", 136, 129, "9I", "過ぎて", GlossFont::Window, "Sounds\\jinaseo.wav", "\xA8\xC4\x7B\xB0\xA5\xB4"},
    {"SpeedButton73", 168, 121, "9I", "まだ", GlossFont::Window, "Sounds\\miceo.wav", "\xA2\xC4\xAA\xB4"},
    {"SpeedButton74", 200, 121, "9I", "大体", GlossFont::Maroon, "Sounds\\daecero.wav", "\x7D\xB1\xAA\xB5\xA1\xB8"},
    {"SpeedButton75", 232, 129, "16A", "chess", GlossFont::Ascii16, "Sounds\\ceseu.wav", "\xAA\xB5\xA5\xC2"},
    {"SpeedButton76", 264, 121, "9I", "西村", GlossFont::Green, "Sounds\\nisimura.wav", "\x7B\xC4\xA5\xC4\xA2\xBD\xA1\xB0"},
};
// 練習１－６ right: PaintBox4
const WordEntry PaintBox4Words[] = {
    {"SpeedButton77", 8, 81, "6I", "縦に", GlossFont::Window, "Sounds\\sero.wav", "\xA5\xB5\xA1\xB8"},
    {"SpeedButton78", 40, 81, "6I", "少数", GlossFont::Maroon, "Sounds\\sosu.wav", "\xA5\xB8\xA5\xBD"},
    {"SpeedButton79", 72, 81, "6I", "微笑", GlossFont::Maroon, "Sounds\\miso.wav", "\xA2\xC4\xA5\xB8"},
    {"SpeedButton80", 104, 81, "6I", "祭祀", GlossFont::Maroon, "Sounds\\jesa.wav", "\xA8\xB5\xA5\xB0"},
    {"SpeedButton81", 136, 89, "6I", "次第に", GlossFont::Window, "Sounds\\caca.wav", "\xAA\xB0\xAA\xB0"},
    {"SpeedButton82", 168, 97, "6I", "スカート", GlossFont::Window, "Sounds\\cima.wav", "\xAA\xC4\xA2\xB0"},
    {"SpeedButton83", 200, 89, "6I", "うちわ", GlossFont::Window, "Sounds\\bucae.wav", "\xA3\xBD\xAA\xB1"},
    {"SpeedButton84", 232, 89, "9A", "zero", GlossFont::Ascii16, "Sounds\\jero.wav", "\xA8\xB5\xA1\xB8"},
    {"SpeedButton85", 264, 89, "5I", "伊勢", GlossFont::Green, "Sounds\\ise.wav", "\xA7\xC4\xA5\xB5"},
};
// 練習１－７ / ８ left: PaintBox1
const WordEntry PaintBox1Words[] = {
    {"SpeedButton86", 8, 97, "6I", "こな", GlossFont::Window, "Sounds\\garu.wav", "\x5F\xB0\xA1\xBD"},
    {"SpeedButton87", 40, 97, "6I", "汽車", GlossFont::Maroon, "Sounds\\gica.wav", "\x5F\xC4\xAA\xB0"},
    {"SpeedButton88", 72, 97, "6I", "雄犬", GlossFont::Window, "Sounds\\sukae.wav", "\xA5\xBD\xAB\xB1"},
    {"SpeedButton89", 104, 97, "6I", "甥・姪", GlossFont::Window, "Sounds\\joka.wav", "\xA8\xB8\xAB\xB0"},
    {"SpeedButton90", 136, 97, "8A", "ski", GlossFont::Ascii16, "Sounds\\seuki.wav", "\xA5\xC2\xAB\xC4"},
    {"SpeedButton91", 168, 105, "6I", "ひとつ", GlossFont::Window, "Sounds\\hana.wav", "\xAE\xB0\x7B\xB0"},
    {"SpeedButton92", 200, 97, "6I", "気候", GlossFont::Maroon, "Sounds\\gihu.wav", "\x5F\xC4\xAE\xBD"},
    {"SpeedButton93", 232, 97, "6I", "理解", GlossFont::Maroon, "Sounds\\ihae.wav", "\xA7\xC4\xAE\xB1"},
    {"SpeedButton94", 264, 97, "9A", "fry", GlossFont::Ascii16, "Sounds\\hurai.wav", "\xAE\xBD\xA1\xB0\xA7\xC4"},
};
// 練習１－７ / ８ middle: PaintBox13
const WordEntry PaintBox13Words[] = {
    {"SpeedButton95", 8, 121, "8I", "あり", GlossFont::Window, "Sounds\\gaemi.wav", "\x5F\xB1\xA2\xC4"},
    {"SpeedButton96", 40, 129, "9I", "唐辛子", GlossFont::Window, "Sounds\\gocu.wav", "\x5F\xB8\xAA\xBD"},
    {"SpeedButton97", 72, 121, "7I+1A+1I", "ざる", GlossFont::Window, "Sounds\\sokuri.wav", "\xA5\xB8\xAB\xBD\xA1\xC4"},
    {"SpeedButton98", 104, 129, "13A", "gate", GlossFont::Ascii16, "Sounds\\geiteu.wav", "\x5F\xB5\xA7\xC4\xAC\xC2"},
    {"SpeedButton99", 136, 129, "8I", "日下", GlossFont::Green, "Sounds\\gusaka.wav", "\x5F\xBD\xA5\xB0\xAB\xB0"},
    {"SpeedButton100", 168, 121, "8I", "腰", GlossFont::Window, "Sounds\\heori.wav", "\xAE\xB4\xA1\xC4"},
    {"SpeedButton101", 200, 129, "8I", "保護", GlossFont::Maroon, "Sounds\\boho.wav", "\xA3\xB8\xAE\xB8"},
    {"SpeedButton102", 232, 129, "8I+2A", "９日間", GlossFont::Window, "Sounds\\aheure.wav", "\xA7\xB0\xAE\xC2\xA1\xB5"},
    {"SpeedButton103", 264, 129, "8I", "古橋", GlossFont::Green, "Sounds\\huruhasi.wav", "\xAE\xBD\xA1\xBD\xAE\xB0\xA5\xC4"},
};
// 練習１－７ / ８ right: PaintBox14
const WordEntry PaintBox14Words[] = {
    {"SpeedButton104", 8, 105, "6I+2A+2I", "街", GlossFont::Window, "Sounds\\geori.wav", "\x5F\xB4\xA1\xC4"},
    {"SpeedButton105", 40, 129, "8I", "欧米", GlossFont::Maroon, "Sounds\\gumi.wav", "\x5F\xBD\xA2\xC4"},
    {"SpeedButton106", 72, 129, "8I+2A", "どいて", GlossFont::Window, "Sounds\\bikieo.wav", "\xA3\xC4\xAB\xC4\xA7\xB4"},
    {"SpeedButton107", 104, 137, "16A", "camera", GlossFont::Ascii16, "Sounds\\kamera.wav", "\xAB\xB0\xA2\xB5\xA1\xB0"},
    {"SpeedButton108", 136, 129, "8I", "佐竹", GlossFont::Green, "Sounds\\satake.wav", "\xA5\xB0\xAC\xB0\xAB\xB5"},
    {"SpeedButton109", 168, 129, "8I+2A", "十分に", GlossFont::Window, "Sounds\\gahi.wav", "\x5F\xB0\xAE\xC4"},
    {"SpeedButton110", 200, 121, "8I+1A", "新年", GlossFont::Window, "Sounds\\saehae.wav", "\xA5\xB1\xAE\xB1"},
    {"SpeedButton111", 232, 137, "8I+2A", "数えるが", GlossFont::Window, "Sounds\\hearina.wav", "\xAE\xB5\xA7\xB0\xA1\xC4\x7B\xB0"},
    {"SpeedButton112", 264, 121, "8I", "細野", GlossFont::Window, "Sounds\\hosono.wav", "\xAE\xB8\xA5\xB8\x7B\xB8"},
};
// clang-format on

const WordColumn VowelWordColumns[] = {
    { "PaintBox11", 32, 8, 49, 225, PaintBox11Words },
    { "PaintBox12", 272, 8, 49, 185, PaintBox12Words },
};
const WordColumn Exercise4Columns[] = {
    { "PaintBox8", 8, 8, 49, 225, PaintBox8Words },
    { "PaintBox9", 176, 8, 41, 225, PaintBox9Words },
    { "PaintBox10", 352, 8, 49, 225, PaintBox10Words },
};
const WordColumn Exercise5Columns[] = {
    { "PaintBox5", 8, 8, 65, 241, PaintBox5Words },
    { "PaintBox6", 184, 8, 49, 241, PaintBox6Words },
    { "PaintBox7", 344, 8, 65, 217, PaintBox7Words },
};
const WordColumn Exercise6Columns[] = {
    { "PaintBox2", 8, 8, 57, 281, PaintBox2Words },
    { "PaintBox3", 184, 8, 73, 281, PaintBox3Words },
    { "PaintBox4", 368, 8, 41, 281, PaintBox4Words },
};
const WordColumn Exercise78Columns[] = {
    { "PaintBox1", 8, 8, 49, 281, PaintBox1Words },
    { "PaintBox13", 184, 8, 73, 281, PaintBox13Words },
    { "PaintBox14", 360, 8, 73, 281, PaintBox14Words },
};

} // namespace

const std::array<WordPage, 5> WordPages = { {
    { "TabSheet4", 4, 41, 40, 25, VowelWordColumns },
    { "TabSheet5", 4, 41, 40, 25, Exercise4Columns },
    { "TabSheet7", 2, 24, 24, 20, Exercise5Columns },
    { "TabSheet9", 4, 32, 32, 25, Exercise6Columns },
    { "TabSheet11", 4, 32, 32, 25, Exercise78Columns },
} };

} // namespace lesson::content
