// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/wordpages.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace lesson::content {

// Holds the lesson's word pages as constant tables and builds the captions of their buttons. Each
// word has a button, its gloss and a blanks code such as "5I+1A"; a column joins a list of words
// to the paint box their Hangul is drawn in, and a page joins its columns, labels and spacing.
// wordCaption turns the code into leading spaces and puts the gloss after them, so that it stands
// clear of the Hangul at the button's left. A code it can't read throws std::invalid_argument, so
// a slip in a table shows up when that caption is built.
std::string wordCaption(const WordEntry& entry)
{
    std::string caption;
    // A view, so that the loop can cut off what it has read without copying. Only its front moves,
    // so data() stays terminated by the null character of the original text, which strtol needs
    // because it knows nothing of the view's length.
    std::string_view blanks = entry.blanks;
    // An empty code skips the loop and leaves the gloss bare. A pass that doesn't throw takes at
    // least a digit and a letter, so the loop comes to an end. For "5I+1A+1I" it runs three times,
    // taking 5I, 1A and 1I.
    while (!blanks.empty()) {
        char* end = nullptr;
        // Base 10 keeps a leading zero from meaning octal. Where there are no digits strtol
        // returns 0 and leaves end at the start, so "I" alone comes out as a count of 0 and is
        // refused below, as a written zero or a negative count is.
        const long count = std::strtol(blanks.data(), &end, 10);
        // The letter right after the digits. If the code stops at the number, as in "12", this
        // reads the terminating null, which is neither letter, so the check throws before end + 1
        // can step past the text. The message carries the whole code, not just the part still
        // unread, which makes the entry easier to find.
        const char kind = *end;
        if (count <= 0 || (kind != 'I' && kind != 'A'))
            throw std::invalid_argument(std::string("bad blanks ") + entry.blanks);
        for (long i = 0; i < count; ++i)
            caption += kind == 'I' ? "\u3000" : " ";
        // Drops the number and its letter: for "10A" end is 2 past the start, so 3 characters go.
        // This has to come after the letter is checked, since end + 1 lies within the text only if
        // end isn't at its terminator.
        blanks.remove_prefix(std::size_t(end + 1 - blanks.data()));
        // The plus only separates groups and adds no blank. It is taken off if present, so "5I1A"
        // reads the same as "5I+1A".
        if (blanks.starts_with('+'))
            blanks.remove_prefix(1);
    }
    // The gloss's look isn't consulted here, though the same code comes out wider in a larger
    // font, so code and look have to be chosen together in the tables. For the first word,
    // "1I+10A" gives eleven blanks and then 子供.
    return caption + entry.word.meaning;
}

namespace {

// The glosses' looks: the window's font, a Sino-Korean word in maroon, a
// Japanese word in green, full-width Latin letters at 15 px, ASCII at 16 px.
constexpr Look Gloss {};
// This is maroon because the red is in the low byte, as in a Windows COLORREF: 0x80 of red, no
// green or blue. Taken as RRGGBB it would be navy. The legend on the pages calls the colour brown.
constexpr Look SinoKorean { 12, false, false, 0x000080 };
// Differs from SinoKorean in colour alone. ColourLegend names both colours, so a change here needs
// one there.
constexpr Look Japanese { 12, false, false, hangul::clGreen };
// At 15 pixels a wide blank takes more room than at 12, so fewer are needed for the same indent:
// nominally 4 * 15 = 60 for ｅａｒ, and 5 * 12 = 60 for 大江 below it.
constexpr Look FullWidth { 15 };
// The glosses in this look are indented with A groups only, "13A" for tour, for one. A change of
// size shifts them, and their counts then need setting again.
constexpr Look Ascii { 16 };

// One row per word, as the page shows them: the button's name and box, the
// blanks of its caption and the gloss's look, then the word: as written and
// coded (drawn under the button), its gloss and the recording it plays.
// clang-format off
// 母音だけでできた単語 left: PaintBox11
const WordEntry PaintBox11Words[] = {
    {"SpeedButton1", {32, 8, 89, 25}, "1I+10A", Gloss, {"아이", "\xA7\xB0\xA7\xC4", "子供", "", "", "Sounds\\qai.wav"}},
    {"SpeedButton2", {32, 48, 105, 25}, "7I", Gloss, {"어이", "\xA7\xB4\xA7\xC4", "なにゆえ", "", "", "Sounds\\qeoi.wav"}},
    {"SpeedButton3", {32, 88, 105, 25}, "6I", Gloss, {"오이", "\xA7\xB8\xA7\xC4", "きゅうり", "", "", "Sounds\\qoi.wav"}},
    {"SpeedButton4", {32, 128, 105, 25}, "6I", Gloss, {"이어", "\xA7\xC4\xA7\xB4", "続いて", "", "", "Sounds\\qieo.wav"}},
    {"SpeedButton5", {32, 168, 105, 25}, "4I", FullWidth, {"이어", "\xA7\xC4\xA7\xB4", "ｅａｒ", "", "", "Sounds\\qieo.wav"}},
    {"SpeedButton6", {32, 208, 105, 25}, "5I", Japanese, {"오오에", "\xA7\xB8\xA7\xB8\xA7\xB5", "大江", "", "", "Sounds\\qooe.wav"}},
};
// 母音だけでできた単語 right: PaintBox12
const WordEntry PaintBox12Words[] = {
    {"SpeedButton7", {272, 8, 105, 25}, "6I", Gloss, {"아우", "\xA7\xB0\xA7\xBD", "弟・妹", "", "", "Sounds\\qau.wav"}},
    {"SpeedButton8", {272, 48, 105, 25}, "5I+1A+1I", Gloss, {"에우어", "\xA7\xB5\xA7\xBD\xA7\xB4", "囲んで", "", "", "Sounds\\qewueo.wav"}},
    {"SpeedButton9", {272, 88, 97, 25}, "6I", SinoKorean, {"우애", "\xA7\xBD\xA7\xB1", "友愛", "", "", "Sounds\\quae.wav"}},
    {"SpeedButton10", {272, 128, 113, 25}, "6I", Gloss, {"으아", "\xA7\xC2\xA7\xB0", "おぎゃあ", "", "", "Sounds\\qeua.wav"}},
    {"SpeedButton11", {272, 168, 97, 25}, "6I", Japanese, {"아오이", "\xA7\xB0\xA7\xB8\xA7\xC4", "青井", "", "", "Sounds\\qaoi.wav"}},
};
// 練習１－４ left: PaintBox8
const WordEntry PaintBox8Words[] = {
    {"SpeedButton12", {8, 8, 97, 25}, "7I", Gloss, {"아마", "\xA7\xB0\xA2\xB0", "恐らく", "", "", "Sounds\\ama.wav"}},
    {"SpeedButton13", {8, 48, 105, 25}, "7I", Gloss, {"무어", "\xA2\xBD\xA7\xB4", "何・何か", "", "", "Sounds\\mueo.wav"}},
    {"SpeedButton14", {8, 88, 97, 25}, "2I+1A+3I", Gloss, {"이모", "\xA7\xC4\xA2\xB8", "おば", "", "", "Sounds\\imo.wav"}},
    {"SpeedButton15", {8, 128, 97, 25}, "6I", Gloss, {"보아", "\xA3\xB8\xA7\xB0", "見て", "", "", "Sounds\\boa.wav"}},
    {"SpeedButton16", {8, 168, 105, 25}, "5I+1A", FullWidth, {"메모", "\xA2\xB5\xA2\xB8", "ｍｅｍｏ", "", "", "Sounds\\memo.wav"}},
    {"SpeedButton17", {8, 208, 105, 25}, "6I", FullWidth, {"페이퍼", "\xAD\xB5\xA7\xC4\xAD\xB4", "ｐａｐｅｒ", "", "", "Sounds\\peipeo.wav"}},
};
// 練習１－４ middle: PaintBox9
const WordEntry PaintBox9Words[] = {
    {"SpeedButton18", {176, 8, 89, 25}, "6I", Gloss, {"매우", "\xA2\xB1\xA7\xBD", "非常に", "", "", "Sounds\\maewu.wav"}},
    {"SpeedButton19", {176, 48, 89, 25}, "3I+1A+1I", Gloss, {"매미", "\xA2\xB1\xA2\xC4", "せみ", "", "", "Sounds\\maemi.wav"}},
    {"SpeedButton20", {176, 88, 89, 25}, "4I", SinoKorean, {"배우", "\xA3\xB1\xA7\xBD", "俳優", "", "", "Sounds\\baewu.wav"}},
    {"SpeedButton21", {176, 128, 89, 25}, "4I", SinoKorean, {"부패", "\xA3\xBD\xAD\xB1", "腐敗", "", "", "Sounds\\bupae.wav"}},
    {"SpeedButton22", {176, 168, 89, 25}, "2I+1A+1I", FullWidth, {"보이", "\xA3\xB8\xA7\xC4", "ｂｏｙ", "", "", "Sounds\\boi.wav"}},
    {"SpeedButton23", {176, 208, 73, 25}, "3I", FullWidth, {"에프", "\xA7\xB5\xAD\xC2", "ｆ", "", "", "Sounds\\epeu.wav"}},
};
// 練習１－４ right: PaintBox10
const WordEntry PaintBox10Words[] = {
    {"SpeedButton24", {352, 8, 105, 25}, "7I", Gloss, {"어머", "\xA7\xB4\xA2\xB4", "あらまあ", "", "", "Sounds\\eomeo.wav"}},
    {"SpeedButton25", {352, 48, 97, 25}, "5I", Gloss, {"이미", "\xA7\xC4\xA2\xC4", "既に", "", "", "Sounds\\imi.wav"}},
    {"SpeedButton26", {352, 88, 89, 25}, "6I", SinoKorean, {"부모", "\xA3\xBD\xA2\xB8", "父母", "", "", "Sounds\\bumo.wav"}},
    {"SpeedButton27", {352, 128, 97, 25}, "5I+1A+1I", Gloss, {"피어", "\xAD\xC4\xA7\xB4", "咲いて", "", "", "Sounds\\pieo.wav"}},
    {"SpeedButton28", {352, 168, 89, 25}, "6I", FullWidth, {"파이프", "\xAD\xB0\xA7\xC4\xAD\xC2", "ｐｉｐｅ", "", "", "Sounds\\paipeu.wav"}},
    {"SpeedButton29", {352, 208, 89, 25}, "7I", Japanese, {"오우메", "\xA7\xB8\xA7\xBD\xA2\xB5", "青梅", "", "", "Sounds\\oume.wav"}},
};
// 練習１－５ left: PaintBox5
const WordEntry PaintBox5Words[] = {
    {"SpeedButton30", {8, 8, 105, 20}, "9I", Gloss, {"나이", "\x7B\xB0\xA7\xC4", "年齢", "", "", "Sounds\\nai.wav"}},
    {"SpeedButton31", {8, 32, 105, 20}, "9I", Gloss, {"네모", "\x7B\xB5\xA2\xB8", "四角", "", "", "Sounds\\nemo.wav"}},
    {"SpeedButton32", {8, 56, 113, 20}, "9I", Gloss, {"대패", "\x7D\xB1\xAD\xB1", "かんな", "", "", "Sounds\\daepae.wav"}},
    {"SpeedButton33", {8, 80, 137, 20}, "8I", Gloss, {"도로", "\x7D\xB8\xA1\xB8", "道路・元に", "", "", "Sounds\\doro.wav"}},
    {"SpeedButton34", {8, 104, 113, 20}, "9I", Gloss, {"드러나", "\x7D\xC2\xA1\xB4\x7B\xB0", "現れて", "", "", "Sounds\\deureona.wav"}},
    {"SpeedButton35", {8, 128, 105, 20}, "7I", Gloss, {"모래", "\xA2\xB8\xA1\xB1", "砂", "", "", "Sounds\\morae.wav"}},
    {"SpeedButton36", {8, 152, 105, 20}, "7I", Gloss, {"노래", "\x7B\xB8\xA1\xB1", "歌", "", "", "Sounds\\norae.wav"}},
    {"SpeedButton37", {8, 176, 113, 20}, "13A", Ascii, {"투어", "\xAC\xBD\xA7\xB4", "tour", "", "", "Sounds\\tueo.wav"}},
    {"SpeedButton38", {8, 200, 121, 20}, "14A", Ascii, {"라이터", "\xA1\xB0\xA7\xC4\xAC\xB4", "lighter", "", "", "Sounds\\raiteo.wav"}},
    {"SpeedButton39", {8, 224, 113, 20}, "7I", Japanese, {"다니무라", "\x7D\xB0\x7B\xC4\xA2\xBD\xA1\xB0", "谷村", "", "", "Sounds\\tanimura.wav"}},
};
// 練習１－５ middle: PaintBox6
const WordEntry PaintBox6Words[] = {
    {"SpeedButton40", {184, 8, 81, 20}, "7I", Gloss, {"누나", "\x7B\xBD\x7B\xB0", "姉", "", "", "Sounds\\nuna.wav"}},
    {"SpeedButton41", {184, 32, 81, 20}, "7I", Gloss, {"대나무", "\x7D\xB1\x7B\xB0\xA2\xBD", "竹", "", "", "Sounds\\daenamu.wav"}},
    {"SpeedButton42", {184, 56, 113, 20}, "7I", Gloss, {"태어나", "\xAC\xB1\xA7\xB4\x7B\xB0", "生まれて", "", "", "Sounds\\taeeona.wav"}},
    {"SpeedButton43", {184, 80, 97, 20}, "7I+1A", Gloss, {"더러", "\x7D\xB4\xA1\xB4", "たまに", "", "", "Sounds\\deoreo.wav"}},
    {"SpeedButton44", {184, 104, 81, 20}, "7I", Gloss, {"파리", "\xAD\xB0\xA1\xC4", "蝿", "", "", "Sounds\\pari.wav"}},
    {"SpeedButton45", {184, 128, 105, 17}, "7I+1A", Gloss, {"모레", "\xA2\xB8\xA1\xB5", "あさって", "", "", "Sounds\\more.wav"}},
    {"SpeedButton46", {184, 152, 97, 20}, "12A", Ascii, {"데모", "\x7D\xB5\xA2\xB8", "demo", "", "", "Sounds\\demo.wav"}},
    {"SpeedButton47", {184, 176, 113, 20}, "10A", Ascii, {"버터", "\xA3\xB4\xAC\xB4", "butter", "", "", "Sounds\\beoteo.wav"}},
    {"SpeedButton48", {184, 200, 113, 20}, "10A", Ascii, {"러너", "\xA1\xB4\x7B\xB4", "runner", "", "", "Sounds\\reoneo.wav"}},
    {"SpeedButton49", {184, 224, 97, 20}, "6I", Japanese, {"모리타", "\xA2\xB8\xA1\xC4\xAC\xB0", "森田", "", "", "Sounds\\morita.wav"}},
};
// 練習１－５ right: PaintBox7
const WordEntry PaintBox7Words[] = {
    {"SpeedButton50", {344, 8, 121, 20}, "8I", Gloss, {"내어", "\x7B\xB1\xA7\xB4", "出して", "", "", "Sounds\\naeeo.wav"}},
    {"SpeedButton51", {344, 32, 113, 20}, "8I", SinoKorean, {"대우", "\x7D\xB1\xA7\xBD", "待遇", "", "", "Sounds\\daewu.wav"}},
    {"SpeedButton52", {344, 56, 129, 20}, "7I", Gloss, {"느티나무", "\x7B\xC2\xAC\xC4\x7B\xB0\xA2\xBD", "けやき", "", "", "Sounds\\neutinamu.wav"}},
    {"SpeedButton53", {344, 80, 129, 20}, "8I", Gloss, {"두루", "\x7D\xBD\xA1\xBD", "あまねく", "", "", "Sounds\\duru.wav"}},
    {"SpeedButton54", {344, 104, 121, 20}, "8I", Gloss, {"이르러", "\xA7\xC4\xA1\xC2\xA1\xB4", "至って", "", "", "Sounds\\ireureo.wav"}},
    {"SpeedButton55", {344, 128, 129, 20}, "8I", Gloss, {"다리미", "\x7D\xB0\xA1\xC4\xA2\xC4", "アイロン", "", "", "Sounds\\darimi.wav"}},
    {"SpeedButton56", {344, 152, 121, 17}, "12A", Ascii, {"테이프", "\xAC\xB5\xA7\xC4\xAD\xC2", "tape", "", "", "Sounds\\teipeu.wav"}},
    {"SpeedButton57", {344, 176, 129, 20}, "13A", Ascii, {"리포트", "\xA1\xC4\xAD\xB8\xAC\xC2", "report", "", "", "Sounds\\ripeoteu.wav"}},
    {"SpeedButton58", {344, 200, 113, 17}, "8I", Japanese, {"마루오", "\xA2\xB0\xA1\xBD\xA7\xB8", "丸尾", "", "", "Sounds\\maruo.wav"}},
};
// 練習１－６ left: PaintBox2
const WordEntry PaintBox2Words[] = {
    {"SpeedButton59", {8, 8, 113, 25}, "7I", Gloss, {"사이", "\xA5\xB0\xA7\xC4", "あいだ", "", "", "Sounds\\sai.wav"}},
    {"SpeedButton60", {8, 40, 105, 25}, "7I", Gloss, {"다시", "\x7D\xB0\xA5\xC4", "再び", "", "", "Sounds\\dasi.wav"}},
    {"SpeedButton61", {8, 72, 129, 25}, "7I", Gloss, {"에서", "\xA7\xB5\xA5\xB4", "～で・から", "", "", "Sounds\\eseo.wav"}},
    {"SpeedButton62", {8, 104, 105, 25}, "7I", Gloss, {"재미", "\xA8\xB1\xA2\xC4", "興味", "", "", "Sounds\\jaemi.wav"}},
    {"SpeedButton63", {8, 136, 105, 25}, "7I", Gloss, {"주로", "\xA8\xBD\xA1\xB8", "主に", "", "", "Sounds\\juro.wav"}},
    {"SpeedButton64", {8, 168, 105, 25}, "7I", Gloss, {"채소", "\xAA\xB1\xA5\xB8", "野菜", "", "", "Sounds\\caeso.wav"}},
    {"SpeedButton65", {8, 200, 105, 25}, "7I", Gloss, {"배추", "\xA3\xB1\xAA\xBD", "白菜", "", "", "Sounds\\baecu.wav"}},
    {"SpeedButton66", {8, 232, 105, 25}, "7I+2A", Gloss, {"조차", "\xA8\xB8\xAA\xB0", "～さえ", "", "", "Sounds\\joca.wav"}},
    {"SpeedButton67", {8, 264, 121, 25}, "11A", Ascii, {"테니스", "\xAC\xB5\x7B\xC4\xA5\xC2", "tennis", "", "", "Sounds\\teniseu.wav"}},
};
// 練習１－６ middle: PaintBox3
const WordEntry PaintBox3Words[] = {
    {"SpeedButton68", {184, 8, 129, 25}, "9I", Gloss, {"새로", "\xA5\xB1\xA1\xB8", "新たに", "", "", "Sounds\\saero.wav"}},
    {"SpeedButton69", {184, 40, 129, 25}, "9I", Gloss, {"어서", "\xA7\xB4\xA5\xB4", "どうぞ", "", "", "Sounds\\eoseo.wav"}},
    {"SpeedButton70", {184, 72, 129, 25}, "9I", Gloss, {"스무", "\xA5\xC2\xA2\xBD", "２０の", "", "", "Sounds\\seumu.wav"}},
    {"SpeedButton71", {184, 104, 113, 25}, "9I", Gloss, {"자리", "\xA8\xB0\xA1\xC4", "席", "", "", "Sounds\\jari.wav"}},
    {"SpeedButton72", {184, 136, 129, 25}, "9I", Gloss, {"지나서", "\xA8\xC4\x7B\xB0\xA5\xB4", "過ぎて", "", "", "Sounds\\jinaseo.wav"}},
    {"SpeedButton73", {184, 168, 121, 25}, "9I", Gloss, {"미처", "\xA2\xC4\xAA\xB4", "まだ", "", "", "Sounds\\miceo.wav"}},
    {"SpeedButton74", {184, 200, 121, 25}, "9I", SinoKorean, {"대체로", "\x7D\xB1\xAA\xB5\xA1\xB8", "大体", "", "", "Sounds\\daecero.wav"}},
    {"SpeedButton75", {184, 232, 129, 25}, "16A", Ascii, {"체스", "\xAA\xB5\xA5\xC2", "chess", "", "", "Sounds\\ceseu.wav"}},
    {"SpeedButton76", {184, 264, 121, 25}, "9I", Japanese, {"니시무라", "\x7B\xC4\xA5\xC4\xA2\xBD\xA1\xB0", "西村", "", "", "Sounds\\nisimura.wav"}},
};
// 練習１－６ right: PaintBox4
const WordEntry PaintBox4Words[] = {
    {"SpeedButton77", {368, 8, 81, 25}, "6I", Gloss, {"세로", "\xA5\xB5\xA1\xB8", "縦に", "", "", "Sounds\\sero.wav"}},
    {"SpeedButton78", {368, 40, 81, 25}, "6I", SinoKorean, {"소수", "\xA5\xB8\xA5\xBD", "少数", "", "", "Sounds\\sosu.wav"}},
    {"SpeedButton79", {368, 72, 81, 25}, "6I", SinoKorean, {"미소", "\xA2\xC4\xA5\xB8", "微笑", "", "", "Sounds\\miso.wav"}},
    {"SpeedButton80", {368, 104, 81, 25}, "6I", SinoKorean, {"제사", "\xA8\xB5\xA5\xB0", "祭祀", "", "", "Sounds\\jesa.wav"}},
    {"SpeedButton81", {368, 136, 89, 25}, "6I", Gloss, {"차차", "\xAA\xB0\xAA\xB0", "次第に", "", "", "Sounds\\caca.wav"}},
    {"SpeedButton82", {368, 168, 97, 25}, "6I", Gloss, {"치마", "\xAA\xC4\xA2\xB0", "スカート", "", "", "Sounds\\cima.wav"}},
    {"SpeedButton83", {368, 200, 89, 25}, "6I", Gloss, {"부채", "\xA3\xBD\xAA\xB1", "うちわ", "", "", "Sounds\\bucae.wav"}},
    {"SpeedButton84", {368, 232, 89, 25}, "9A", Ascii, {"제로", "\xA8\xB5\xA1\xB8", "zero", "", "", "Sounds\\jero.wav"}},
    {"SpeedButton85", {368, 264, 89, 25}, "5I", Japanese, {"이세", "\xA7\xC4\xA5\xB5", "伊勢", "", "", "Sounds\\ise.wav"}},
};
// 練習１－７ / ８ left: PaintBox1
const WordEntry PaintBox1Words[] = {
    {"SpeedButton86", {8, 8, 97, 25}, "6I", Gloss, {"가루", "\x5F\xB0\xA1\xBD", "こな", "", "", "Sounds\\garu.wav"}},
    {"SpeedButton87", {8, 40, 97, 25}, "6I", SinoKorean, {"기차", "\x5F\xC4\xAA\xB0", "汽車", "", "", "Sounds\\gica.wav"}},
    {"SpeedButton88", {8, 72, 97, 25}, "6I", Gloss, {"수캐", "\xA5\xBD\xAB\xB1", "雄犬", "", "", "Sounds\\sukae.wav"}},
    {"SpeedButton89", {8, 104, 97, 25}, "6I", Gloss, {"조카", "\xA8\xB8\xAB\xB0", "甥・姪", "", "", "Sounds\\joka.wav"}},
    {"SpeedButton90", {8, 136, 97, 25}, "8A", Ascii, {"스키", "\xA5\xC2\xAB\xC4", "ski", "", "", "Sounds\\seuki.wav"}},
    {"SpeedButton91", {8, 168, 105, 25}, "6I", Gloss, {"하나", "\xAE\xB0\x7B\xB0", "ひとつ", "", "", "Sounds\\hana.wav"}},
    {"SpeedButton92", {8, 200, 97, 25}, "6I", SinoKorean, {"기후", "\x5F\xC4\xAE\xBD", "気候", "", "", "Sounds\\gihu.wav"}},
    {"SpeedButton93", {8, 232, 97, 25}, "6I", SinoKorean, {"이해", "\xA7\xC4\xAE\xB1", "理解", "", "", "Sounds\\ihae.wav"}},
    {"SpeedButton94", {8, 264, 97, 25}, "9A", Ascii, {"후라이", "\xAE\xBD\xA1\xB0\xA7\xC4", "fry", "", "", "Sounds\\hurai.wav"}},
};
// 練習１－７ / ８ middle: PaintBox13
const WordEntry PaintBox13Words[] = {
    {"SpeedButton95", {184, 8, 121, 25}, "8I", Gloss, {"개미", "\x5F\xB1\xA2\xC4", "あり", "", "", "Sounds\\gaemi.wav"}},
    {"SpeedButton96", {184, 40, 129, 25}, "9I", Gloss, {"고추", "\x5F\xB8\xAA\xBD", "唐辛子", "", "", "Sounds\\gocu.wav"}},
    {"SpeedButton97", {184, 72, 121, 25}, "7I+1A+1I", Gloss, {"소쿠리", "\xA5\xB8\xAB\xBD\xA1\xC4", "ざる", "", "", "Sounds\\sokuri.wav"}},
    {"SpeedButton98", {184, 104, 129, 25}, "13A", Ascii, {"게이트", "\x5F\xB5\xA7\xC4\xAC\xC2", "gate", "", "", "Sounds\\geiteu.wav"}},
    {"SpeedButton99", {184, 136, 129, 25}, "8I", Japanese, {"구사카", "\x5F\xBD\xA5\xB0\xAB\xB0", "日下", "", "", "Sounds\\gusaka.wav"}},
    {"SpeedButton100", {184, 168, 121, 25}, "8I", Gloss, {"허리", "\xAE\xB4\xA1\xC4", "腰", "", "", "Sounds\\heori.wav"}},
    {"SpeedButton101", {184, 200, 129, 25}, "8I", SinoKorean, {"보호", "\xA3\xB8\xAE\xB8", "保護", "", "", "Sounds\\boho.wav"}},
    {"SpeedButton102", {184, 232, 129, 25}, "8I+2A", Gloss, {"아흐레", "\xA7\xB0\xAE\xC2\xA1\xB5", "９日間", "", "", "Sounds\\aheure.wav"}},
    {"SpeedButton103", {184, 264, 129, 25}, "8I", Japanese, {"후루하시", "\xAE\xBD\xA1\xBD\xAE\xB0\xA5\xC4", "古橋", "", "", "Sounds\\huruhasi.wav"}},
};
// 練習１－７ / ８ right: PaintBox14
const WordEntry PaintBox14Words[] = {
    {"SpeedButton104", {360, 8, 105, 25}, "6I+2A+2I", Gloss, {"거리", "\x5F\xB4\xA1\xC4", "街", "", "", "Sounds\\geori.wav"}},
    {"SpeedButton105", {360, 40, 129, 25}, "8I", SinoKorean, {"구미", "\x5F\xBD\xA2\xC4", "欧米", "", "", "Sounds\\gumi.wav"}},
    {"SpeedButton106", {360, 72, 129, 25}, "8I+2A", Gloss, {"비키어", "\xA3\xC4\xAB\xC4\xA7\xB4", "どいて", "", "", "Sounds\\bikieo.wav"}},
    {"SpeedButton107", {360, 104, 137, 25}, "16A", Ascii, {"카메라", "\xAB\xB0\xA2\xB5\xA1\xB0", "camera", "", "", "Sounds\\kamera.wav"}},
    {"SpeedButton108", {360, 136, 129, 25}, "8I", Japanese, {"사타케", "\xA5\xB0\xAC\xB0\xAB\xB5", "佐竹", "", "", "Sounds\\satake.wav"}},
    {"SpeedButton109", {360, 168, 129, 25}, "8I+2A", Gloss, {"가히", "\x5F\xB0\xAE\xC4", "十分に", "", "", "Sounds\\gahi.wav"}},
    {"SpeedButton110", {360, 200, 121, 25}, "8I+1A", Gloss, {"새해", "\xA5\xB1\xAE\xB1", "新年", "", "", "Sounds\\saehae.wav"}},
    {"SpeedButton111", {360, 232, 137, 25}, "8I+2A", Gloss, {"헤아리나", "\xAE\xB5\xA7\xB0\xA1\xC4\x7B\xB0", "数えるが", "", "", "Sounds\\hearina.wav"}},
    {"SpeedButton112", {360, 264, 121, 25}, "8I", Gloss, {"호소노", "\xAE\xB8\xA5\xB8\x7B\xB8", "細野", "", "", "Sounds\\hosono.wav"}},
};
// clang-format on

const WordColumn VowelWordColumns[] = {
    { { "PaintBox11", { 32, 8, 49, 225 } }, PaintBox11Words },
    { { "PaintBox12", { 272, 8, 49, 185 } }, PaintBox12Words },
};
// Six words a column. Each box shares its left edge with its buttons, 8, 176 and 352, and reaches
// from the top of the first button to the foot of the last: 8 + 225 = 208 + 25 = 233. A seventh
// word would need a taller box, and the labels below moved.
const WordColumn Exercise4Columns[] = {
    { { "PaintBox8", { 8, 8, 49, 225 } }, PaintBox8Words },
    { { "PaintBox9", { 176, 8, 41, 225 } }, PaintBox9Words },
    { { "PaintBox10", { 352, 8, 49, 225 } }, PaintBox10Words },
};
// Ten, ten and nine words, 24 pixels apart, so the third box is one step shorter: 241 - 24 = 217.
// The widths go with the longest word: 65 for the columns with one of four syllables, 다니무라 and
// 느티나무, and 49 for the middle one, which stops at three.
const WordColumn Exercise5Columns[] = {
    { { "PaintBox5", { 8, 8, 65, 241 } }, PaintBox5Words },
    { { "PaintBox6", { 184, 8, 49, 241 } }, PaintBox6Words },
    { { "PaintBox7", { 344, 8, 65, 217 } }, PaintBox7Words },
};
// Nine words a column, 32 pixels apart, the last button at 8 + 8 * 32 = 264. Boxes and buttons
// both end at 289, so the words take up the height where the earlier pages have their click hint.
const WordColumn Exercise6Columns[] = {
    { { "PaintBox2", { 8, 8, 57, 281 } }, PaintBox2Words },
    { { "PaintBox3", { 184, 8, 73, 281 } }, PaintBox3Words },
    { { "PaintBox4", { 368, 8, 41, 281 } }, PaintBox4Words },
};
// One page serves exercises 7 and 8, with nine words a column at the same spacing as exercise 6.
// The paint box numbers don't run on from left to right (1, 13, 14), so tell a column's place by
// its box and not by its name.
const WordColumn Exercise78Columns[] = {
    { { "PaintBox1", { 8, 8, 49, 281 } }, PaintBox1Words },
    { { "PaintBox13", { 184, 8, 73, 281 } }, PaintBox13Words },
    { { "PaintBox14", { 360, 8, 73, 281 } }, PaintBox14Words },
};

// The hints over the first three pages' words, in navy bold.
constexpr Look Hint { 12, true, false, hangul::clNavy };
// Shared by three pages, so one edit changes them all. The text tells the learner to click a word
// to hear it and to use the play button to check it again; it closes with a downward arrow, which
// only makes sense with the label above what it points to.
constexpr const char* ClickToHear
    = "単語をクリックすると発音が聞けます。プレイボタンで再確認可能です↓";
// Explains the looks by colour: brown for Sino-Korean words, green for Japanese ones. The text is
// fixed, so it has to be kept in step with SinoKorean and Japanese by hand.
constexpr const char* ColourLegend = "（茶色は漢字語を，緑色は日本語であることを示す）";

// The legend starts at 208, 216, to the right of the left column's buttons and under the right
// column, which has only five words and ends at 8 + 185 = 193. A sixth word there, one 40 pixel
// step down at 208, would run into it.
const Control VowelWordLabels[] = {
    { "Label1", { 40, 264, 300, 16 }, ClickToHear, "", Hint },
    { "Label13", { 208, 216, 300, 16 }, ColourLegend, "", Hint },
};
// All three columns end at 233 here, so the legend goes below them at 248, and the click hint
// under it at 272, 8 pixels clear of the legend's foot at 264.
const Control Exercise4Labels[] = {
    { "Label12", { 38, 272, 300, 16 }, ClickToHear, "", Hint },
    { "Label14", { 176, 248, 300, 16 }, ColourLegend, "", Hint },
};
// This page has the click hint but no colour legend. Its tallest columns end at 8 + 241 = 249, so
// the label at 272 is clear of them. The two pages after it have no labels and pass an empty list
// in WordPages.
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
