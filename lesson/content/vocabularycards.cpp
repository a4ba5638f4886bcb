// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/vocabularycards.h"

#include "lesson/content/assetnames.h"

namespace lesson::content {

// clang-format off
const std::array<Item, 56> VocabularyCards = {{
    {"아이", "\xA7\xB0\xA7\xC4", "子供", "", "", "Sounds\\qai.wav"}, // 0
    {"오이", "\xA7\xB8\xA7\xC4", "きゅうり", "", "", "Sounds\\qoi.wav"}, // 1
    {"아마", "\xA7\xB0\xA2\xB0", "恐らく", "", "", "Sounds\\ama.wav"}, // 2
    {"매우", "\xA2\xB1\xA7\xBD", "非常に", "", "", "Sounds\\maewu.wav"}, // 3
    {"이미", "\xA7\xC4\xA2\xC4", "既に", "", "", "Sounds\\imi.wav"}, // 4
    {"이모", "\xA7\xC4\xA2\xB8", "おば", "", "", "Sounds\\imo.wav"}, // 5
    {"부모", "\xA3\xBD\xA2\xB8", "父母", "", "", "Sounds\\bumo.wav"}, // 6
    {"나이", "\x7B\xB0\xA7\xC4", "年齢", "", "", "Sounds\\nai.wav"}, // 7
    {"누나", "\x7B\xBD\x7B\xB0", "姉", "", "", "Sounds\\nuna.wav"}, // 8
    {"도로", "\x7D\xB8\xA1\xB8", "道路・元に", "", "", "Sounds\\doro.wav"}, // 9
    {"파리", "\xAD\xB0\xA1\xC4", "蝿", "", "", "Sounds\\pari.wav"}, // 10
    {"모레", "\xA2\xB8\xA1\xB5", "明後日", "", "", "Sounds\\more.wav"}, // 11
    {"모래", "\xA2\xB8\xA1\xB1", "砂", "", "", "Sounds\\morae.wav"}, // 12
    {"다리미", "\x7D\xB0\xA1\xC4\xA2\xC4", "アイロン", "", "", "Sounds\\darimi.wav"}, // 13
    {"노래", "\x7B\xB8\xA1\xB1", "歌", "", "", "Sounds\\norae.wav"}, // 14
    {"다시", "\x7D\xB0\xA5\xC4", "再び", "", "", "Sounds\\dasi.wav"}, // 15
    {"어서", "\xA7\xB4\xA5\xB4", "どうぞ", "", "", "Sounds\\eoseo.wav"}, // 16
    {"재미", "\xA8\xB1\xA2\xC4", "興味", "", "", "Sounds\\jaemi.wav"}, // 17
    {"에서", "\xA7\xB5\xA5\xB4", "～で・から", "", "", "Sounds\\eseo.wav"}, // 18
    {"스무", "\xA5\xC2\xA2\xBD", "２０の", "", "", "Sounds\\seumu.wav"}, // 19
    {"주로", "\xA8\xBD\xA1\xB8", "主に", "", "", "Sounds\\juro.wav"}, // 20
    {"치마", "\xAA\xC4\xA2\xB0", "スカート", "", "", "Sounds\\cima.wav"}, // 21
    {"배추", "\xA3\xB1\xAA\xBD", "白菜", "", "", "Sounds\\baecu.wav"}, // 22
    {"가루", "\x5F\xB0\xA1\xBD", "こな", "", "", "Sounds\\garu.wav"}, // 23
    {"거리", "\x5F\xB4\xA1\xC4", "街", "", "", "Sounds\\geori.wav"}, // 24
    {"기차", "\x5F\xC4\xAA\xB0", "汽車", "", "", "Sounds\\gica.wav"}, // 25
    {"고추", "\x5F\xB8\xAA\xBD", "唐辛子", "", "", "Sounds\\gocu.wav"}, // 26
    {"조카", "\xA8\xB8\xAB\xB0", "甥・姪", "", "", "Sounds\\joka.wav"}, // 27
    {"하나", "\xAE\xB0\x7B\xB0", "ひとつ", "", "", "Sounds\\hana.wav"}, // 28
    {"허리", "\xAE\xB4\xA1\xC4", "腰", "", "", "Sounds\\heori.wav"}, // 29
    {"새해", "\xA5\xB1\xAE\xB1", "新年", "", "", "Sounds\\saehae.wav"}, // 30
    {"이해", "\xA7\xC4\xAE\xB1", "理解", "", "", "Sounds\\ihae.wav"}, // 31
    {"저리", "\xA8\xB4\xA1\xC4", "あちらへ", "", "", "Sounds\\jeori.wav"}, // 32
    {"처리", "\xAA\xB4\xA1\xC4", "処理", "", "", "Sounds\\ceori.wav"}, // 33
    {"커피", "\xAB\xB4\xAD\xC4", "コーヒー", "", "", "Sounds\\keopi.wav"}, // 34
    {"코피", "\xAB\xB8\xAD\xC4", "鼻血", "", "", "Sounds\\kopi.wav"}, // 35
    {"가수", "\x5F\xB0\xA5\xBD", "歌手", "", "", "Sounds\\gasu.wav"}, // 36
    {"가스", "\x5F\xB0\xA5\xC2", "ガス", "", "", "Sounds\\gaseu.wav"}, // 37
    {"호수", "\xAE\xB8\xA5\xBD", "湖(湖水)", "", "", "Sounds\\hosu.wav"}, // 38
    {"피로", "\xAD\xC4\xA1\xB8", "疲労", "", "", "Sounds\\pio.wav"}, // 39
    {"소리", "\xA5\xB8\xA1\xC4", "声・音", "", "", "Sounds\\sori.wav"}, // 40
    {"버스", "\xA3\xB4\xA5\xC2", "バス", "", "", "Sounds\\beoseu.wav"}, // 41
    {"하루", "\xAE\xB0\xA1\xBD", "一日", "", "", "Sounds\\haru.wav"}, // 42
    {"부터", "\xA3\xBD\xAC\xB4", "～から", "", "", "Sounds\\buteo.wav"}, // 43
    {"피아노", "\xAD\xC4\xA7\xB0\x7B\xB8", "ピアノ", "", "", "Sounds\\piano.wav"}, // 44
    {"서로", "\xA5\xB4\xA1\xB8", "互いに", "", "", "Sounds\\seoro.wav"}, // 45
    {"자네", "\xA8\xB0\x7B\xB5", "きみ", "", "", "Sounds\\jane.wav"}, // 46
    {"가로", "\x5F\xB0\xA1\xB8", "横に", "", "", "Sounds\\garo.wav"}, // 47
    {"우리", "\xA7\xBD\xA1\xC4", "われわれ", "", "", "Sounds\\uri.wav"}, // 48
    {"세로", "\xA5\xB5\xA1\xB8", "縦に", "", "", "Sounds\\sero.wav"}, // 49
    {"너무", "\x7B\xB4\xA2\xBD", "あまりにも", "", "", "Sounds\\neomu.wav"}, // 50
    {"다시마", "\x7D\xB0\xA5\xC4\xA2\xB0", "コンブ", "", "", "Sounds\\dasima.wav"}, // 51
    {"주머니", "\xA8\xBD\xA2\xB4\x7B\xC4", "財布", "", "", "Sounds\\jumeoni.wav"}, // 52
    {"어느", "\xA7\xB4\x7B\xC2", "どの・ある", "", "", "Sounds\\eoneu.wav"}, // 53
    {"사이", "\xA5\xB0\xA7\xC4", "間", "", "", "Sounds\\sai.wav"}, // 54
    {"새로", "\xA5\xB1\xA1\xB8", "新たに", "", "", "Sounds\\saero.wav"}, // 55
}};
// clang-format on

namespace {

// The look shared by the page's fixed texts: 12 pixels, bold, not underlined, navy. The title
// departs from it in size alone.
constexpr Look Note { 12, true, false, hangul::clNavy };

// Makes a plain label, filling in what the page's texts have in common. The look falls back to
// Note, so only a text that departs from it, such as the 16 pixel title, has to pass one.
constexpr Control note(const char* name, Box box, const char* text, Look look = Note)
{
    // Designated initializers must follow the order in which Control declares its members. Those
    // left out, such as the picture, keep their defaults, so a new member with a default needs no
    // change here.
    return { .name = name, .box = box, .caption = text, .look = look, .kind = Kind::Label };
}

// Labels of no width take the width of their text.
const Control CardsLabels[] = {
    note("Label57", { 168, 48, 0, 16 }, "＜基本単語を覚えよう＞",
        { 16, true, false, hangul::clNavy }),
    note("Label58", { 168, 128, 0, 13 }, "単語："),
    note("Label60", { 136, 240, 0, 13 }, "出題ボタンをクリックすると単語が示されます"),
    note("Label61", { 80, 272, 0, 13 },
        "意味ボタン，スピーカをクリックすると，それぞれ意味，発音が示されます"),
};

} // namespace

// The values go by position, in the order CardsSheet declares its members, so a member inserted
// there shifts those after it. With a scale of 1 the card is drawn at the font's size, starting 4
// pixels in and 4 down from its box's corner, and isn't centred. The false draws at random, so a
// card can come again before the others have been seen. The empty Control has no name, so no said
// form appears. The meaning label has no caption because its text is shown only when asked for.
const CardsSheet CardsPage = {
    "TabSheet17",
    { .name = "Button165", .box = { 216, 80, 75, 25 }, .caption = "出題" },
    { .name = "PaintBox23", .box = { 208, 120, 89, 25 }, .kind = Kind::PaintBox },
    { .name = "Button166", .box = { 164, 152, 41, 25 }, .caption = "意味：", .look = { 12, true } },
    // Wide enough for the longest meaning.
    { .name = "Label59",
        .box = { 232, 160, 120, 13 },
        .look = { 12, true, false, hangul::clGreen },
        .kind = Kind::Label },
    { .name = "BitBtn131",
        .box = { 232, 192, 25, 25 },
        .kind = Kind::PictureButton,
        .picture = SpeakerPicture },
    CardsLabels,
    "lesson1.cards",
    1,
    false,
    {},
    { 4, 4 },
};

// The deck refers to CardsPage and the card array instead of copying them, so both have to outlive
// it, as objects at namespace scope do. A card's practice record goes by key and Hangul, not by
// position: reordering the cards keeps the records, but respelling a word or changing the key
// leaves its old record behind. Two cards with one spelling would share a record; the 56 here all
// differ. With fewer than 56 entries the array would end in empty items, which the span would
// still include.
const CardDeck VocabularyDeck = { "CardsPage", CardsPage, VocabularyCards };

} // namespace lesson::content
