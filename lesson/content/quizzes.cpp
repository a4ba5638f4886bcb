// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/quizzes.h"

#include "lesson/content/assetnames.h"

#include <stdexcept>

namespace lesson::content {

namespace {

// Holds the rows of the first lesson's five listening quizzes and the lookups that turn a question
// number into a syllable. Small constexpr helpers build the buttons, pictures and labels, the
// answer arrays list them in question order, and the quiz rows view those arrays through spans.
// The spans own nothing, so the arrays must keep static storage. The lookups serve both kinds of
// quiz: one with answers of its own is indexed directly, while one with groups goes through
// locate, which counts across them. Numbers count from 0, and a number out of range throws
// std::out_of_range.
constexpr Look Instruction { 12, true, false, hangul::clNavy };
// Shared by the question buttons of all five rows, since each is made by question().
constexpr const char* QuestionHint = "聞き取り問題の出題";

// An answer of the vowel quiz under the picture of its syllable. The eight
// share one caption; the picture above tells them apart.
constexpr QuizAnswer vowel(
    const char* button, Box box, Item item, const char* name, Box pictureBox, const char* path)
{
    // The picture goes into a second control with a name of its own. ListeningQuiz::syllable tests
    // that name to decide which control holds the picture, so it must not be null here.
    return { { .name = button, .box = box, .caption = "これかな？" }, item,
        { .name = name, .box = pictureBox, .kind = Kind::Picture, .picture = path } };
}

// A picture button of a syllable grid, showing the syllable it answers.
constexpr QuizAnswer syllable(const char* button, Box box, Item item, const char* path)
{
    // The third member is left at its default, so the picture is found on the button itself. This
    // helper is a free function; the member ListeningQuiz::syllable is a different thing that
    // reads what is built here.
    return { { .name = button, .box = box, .kind = Kind::PictureButton, .picture = path }, item };
}

// Caption and hint are the same on each page, so a row gives only the control's name and its box.
constexpr Control question(const char* name, Box box)
{
    return { .name = name, .box = box, .caption = "出題", .hint = QuestionHint };
}

// The verdict labels start empty: their width leaves room for the longest.
constexpr Control feedback(const char* name, Box box, Look look = { 12, true })
{
    // The default look serves the lips, gums and palate rows; the vowel and velar rows pass their
    // own.
    return { .name = name, .box = box, .look = look, .kind = Kind::Label };
}

constexpr Control instruction(const char* name, int left, int top, const char* text)
{
    // The height of 16 matches the step between the lines of an instruction block, so labels at
    // tops 248, 264 and 280 stack without a gap or an overlap. The width is fixed at 300 whatever
    // the text.
    return { .name = name,
        .box = { left, top, 300, 16 },
        .caption = text,
        .look = Instruction,
        .kind = Kind::Label };
}

// Array order is question order, so question 0 is 아 and question 7 is 에. Each button touches the
// lower edge of its picture: the first picture starts at 72 and is 72 high, which puts its button
// at 144, and in the second row 176 + 72 gives 248. Moving a picture means moving its button too.
// The picture files carry a q before the stem that the recording uses, as in qa.bmp beside a.wav.
const QuizAnswer VowelAnswers[] = {
    vowel("Button11", { 32, 144, 72, 17 }, { "아", "\xA7\xB0", "", "", "", "Sounds\\a.wav" },
        "Image10", { 32, 72, 72, 72 }, "Images\\qa.bmp"),
    vowel("Button12", { 144, 144, 72, 17 }, { "어", "\xA7\xB4", "", "", "", "Sounds\\eo.wav" },
        "Image11", { 144, 72, 72, 72 }, "Images\\qeo.bmp"),
    vowel("Button13", { 256, 144, 72, 17 }, { "오", "\xA7\xB8", "", "", "", "Sounds\\o.wav" },
        "Image12", { 256, 72, 72, 72 }, "Images\\qo.bmp"),
    vowel("Button14", { 368, 144, 72, 17 }, { "우", "\xA7\xBD", "", "", "", "Sounds\\u.wav" },
        "Image13", { 368, 72, 72, 72 }, "Images\\qu.bmp"),
    vowel("Button15", { 32, 248, 72, 17 }, { "으", "\xA7\xC2", "", "", "", "Sounds\\eu.wav" },
        "Image14", { 32, 176, 72, 72 }, "Images\\qeu.bmp"),
    vowel("Button16", { 144, 248, 72, 17 }, { "이", "\xA7\xC4", "", "", "", "Sounds\\i.wav" },
        "Image15", { 144, 176, 72, 72 }, "Images\\qi.bmp"),
    vowel("Button17", { 256, 248, 72, 17 }, { "애", "\xA7\xB1", "", "", "", "Sounds\\ae.wav" },
        "Image16", { 256, 176, 72, 72 }, "Images\\qae.bmp"),
    vowel("Button18", { 368, 248, 72, 17 }, { "에", "\xA7\xB5", "", "", "", "Sounds\\e.wav" },
        "Image17", { 368, 176, 72, 72 }, "Images\\qe.bmp"),
};

// Three rows of eight, stored row by row, with columns 48 apart from 16 and rows 40 apart from
// 128. The vowels run 이 아 애 어 에 으 오 우 in each row, which is not the order of the vowel quiz.
// Question k is therefore row k / 8, column k % 8: question 11 is row 1, column 3, which is 버 on
// BitBtn12 at (160, 168). Reordering entries renumbers the questions, and with them the rows that
// walkQuizzes reports.
const QuizAnswer LabialAnswers[] = {
    syllable("BitBtn1", { 16, 128, 33, 33 }, { "미", "\xA2\xC4", "", "", "", "Sounds\\mi.wav" },
        "Images\\mi.bmp"),
    syllable("BitBtn2", { 64, 128, 33, 33 }, { "마", "\xA2\xB0", "", "", "", "Sounds\\ma.wav" },
        "Images\\ma.bmp"),
    syllable("BitBtn3", { 112, 128, 33, 33 }, { "매", "\xA2\xB1", "", "", "", "Sounds\\mae.wav" },
        "Images\\mae.bmp"),
    syllable("BitBtn4", { 160, 128, 33, 33 }, { "머", "\xA2\xB4", "", "", "", "Sounds\\meo.wav" },
        "Images\\meo.bmp"),
    syllable("BitBtn5", { 208, 128, 33, 33 }, { "메", "\xA2\xB5", "", "", "", "Sounds\\me.wav" },
        "Images\\me.bmp"),
    syllable("BitBtn6", { 256, 128, 33, 33 }, { "므", "\xA2\xC2", "", "", "", "Sounds\\meu.wav" },
        "Images\\meu.bmp"),
    syllable("BitBtn7", { 304, 128, 33, 33 }, { "모", "\xA2\xB8", "", "", "", "Sounds\\mo.wav" },
        "Images\\mo.bmp"),
    syllable("BitBtn8", { 352, 128, 33, 33 }, { "무", "\xA2\xBD", "", "", "", "Sounds\\mu.wav" },
        "Images\\mu.bmp"),
    syllable("BitBtn9", { 16, 168, 33, 33 }, { "비", "\xA3\xC4", "", "", "", "Sounds\\bi.wav" },
        "Images\\bi.bmp"),
    syllable("BitBtn10", { 64, 168, 33, 33 }, { "바", "\xA3\xB0", "", "", "", "Sounds\\ba.wav" },
        "Images\\ba.bmp"),
    syllable("BitBtn11", { 112, 168, 33, 33 }, { "배", "\xA3\xB1", "", "", "", "Sounds\\bae.wav" },
        "Images\\bae.bmp"),
    syllable("BitBtn12", { 160, 168, 33, 33 }, { "버", "\xA3\xB4", "", "", "", "Sounds\\beo.wav" },
        "Images\\beo.bmp"),
    syllable("BitBtn13", { 208, 168, 33, 33 }, { "베", "\xA3\xB5", "", "", "", "Sounds\\be.wav" },
        "Images\\be.bmp"),
    syllable("BitBtn14", { 256, 168, 33, 33 }, { "브", "\xA3\xC2", "", "", "", "Sounds\\beu.wav" },
        "Images\\beu.bmp"),
    syllable("BitBtn15", { 304, 168, 33, 33 }, { "보", "\xA3\xB8", "", "", "", "Sounds\\bo.wav" },
        "Images\\bo.bmp"),
    syllable("BitBtn16", { 352, 168, 33, 33 }, { "부", "\xA3\xBD", "", "", "", "Sounds\\bu.wav" },
        "Images\\bu.bmp"),
    syllable("BitBtn17", { 16, 208, 33, 33 }, { "피", "\xAD\xC4", "", "", "", "Sounds\\pi.wav" },
        "Images\\pi.bmp"),
    syllable("BitBtn18", { 64, 208, 33, 33 }, { "파", "\xAD\xB0", "", "", "", "Sounds\\pa.wav" },
        "Images\\pa.bmp"),
    syllable("BitBtn19", { 112, 208, 33, 33 }, { "패", "\xAD\xB1", "", "", "", "Sounds\\pae.wav" },
        "Images\\pae.bmp"),
    syllable("BitBtn20", { 160, 208, 33, 33 }, { "퍼", "\xAD\xB4", "", "", "", "Sounds\\peo.wav" },
        "Images\\peo.bmp"),
    syllable("BitBtn21", { 208, 208, 33, 33 }, { "페", "\xAD\xB5", "", "", "", "Sounds\\pe.wav" },
        "Images\\pe.bmp"),
    syllable("BitBtn22", { 256, 208, 33, 33 }, { "프", "\xAD\xC2", "", "", "", "Sounds\\peu.wav" },
        "Images\\peu.bmp"),
    syllable("BitBtn23", { 304, 208, 33, 33 }, { "포", "\xAD\xB8", "", "", "", "Sounds\\po.wav" },
        "Images\\po.bmp"),
    syllable("BitBtn24", { 352, 208, 33, 33 }, { "푸", "\xAD\xBD", "", "", "", "Sounds\\pu.wav" },
        "Images\\pu.bmp"),
};

// Four rows of eight, so 32 questions where the other grids have 24. The grid starts at (8, 136)
// with the same steps of 48 and 40, and its last row, at 256, ends at 289, across the band from
// 248 to 296 where the other grids put their instructions. BitBtn52 is question 27, row 3 and
// column 3, which is 러.
const QuizAnswer AlveolarAnswers[] = {
    syllable("BitBtn25", { 8, 136, 33, 33 }, { "니", "\x7B\xC4", "", "", "", "Sounds\\ni.wav" },
        "Images\\ni.bmp"),
    syllable("BitBtn26", { 56, 136, 33, 33 }, { "나", "\x7B\xB0", "", "", "", "Sounds\\na.wav" },
        "Images\\na.bmp"),
    syllable("BitBtn27", { 104, 136, 33, 33 }, { "내", "\x7B\xB1", "", "", "", "Sounds\\nae.wav" },
        "Images\\nae.bmp"),
    syllable("BitBtn28", { 152, 136, 33, 33 }, { "너", "\x7B\xB4", "", "", "", "Sounds\\neo.wav" },
        "Images\\neo.bmp"),
    syllable("BitBtn29", { 200, 136, 33, 33 }, { "네", "\x7B\xB5", "", "", "", "Sounds\\ne.wav" },
        "Images\\ne.bmp"),
    syllable("BitBtn30", { 248, 136, 33, 33 }, { "느", "\x7B\xC2", "", "", "", "Sounds\\neu.wav" },
        "Images\\neu.bmp"),
    syllable("BitBtn31", { 296, 136, 33, 33 }, { "노", "\x7B\xB8", "", "", "", "Sounds\\no.wav" },
        "Images\\no.bmp"),
    syllable("BitBtn32", { 344, 136, 33, 33 }, { "누", "\x7B\xBD", "", "", "", "Sounds\\nu.wav" },
        "Images\\nu.bmp"),
    syllable("BitBtn33", { 8, 176, 33, 33 }, { "디", "\x7D\xC4", "", "", "", "Sounds\\di.wav" },
        "Images\\di.bmp"),
    syllable("BitBtn34", { 56, 176, 33, 33 }, { "다", "\x7D\xB0", "", "", "", "Sounds\\da.wav" },
        "Images\\da.bmp"),
    syllable("BitBtn35", { 104, 176, 33, 33 }, { "대", "\x7D\xB1", "", "", "", "Sounds\\dae.wav" },
        "Images\\dae.bmp"),
    syllable("BitBtn36", { 152, 176, 33, 33 }, { "더", "\x7D\xB4", "", "", "", "Sounds\\deo.wav" },
        "Images\\deo.bmp"),
    syllable("BitBtn37", { 200, 176, 33, 33 }, { "데", "\x7D\xB5", "", "", "", "Sounds\\de.wav" },
        "Images\\de.bmp"),
    syllable("BitBtn38", { 248, 176, 33, 33 }, { "드", "\x7D\xC2", "", "", "", "Sounds\\deu.wav" },
        "Images\\deu.bmp"),
    syllable("BitBtn39", { 296, 176, 33, 33 }, { "도", "\x7D\xB8", "", "", "", "Sounds\\do.wav" },
        "Images\\do.bmp"),
    syllable("BitBtn40", { 344, 176, 33, 33 }, { "두", "\x7D\xBD", "", "", "", "Sounds\\du.wav" },
        "Images\\du.bmp"),
    syllable("BitBtn41", { 8, 216, 33, 33 }, { "티", "\xAC\xC4", "", "", "", "Sounds\\ti.wav" },
        "Images\\ti.bmp"),
    syllable("BitBtn42", { 56, 216, 33, 33 }, { "타", "\xAC\xB0", "", "", "", "Sounds\\ta.wav" },
        "Images\\ta.bmp"),
    syllable("BitBtn43", { 104, 216, 33, 33 }, { "태", "\xAC\xB1", "", "", "", "Sounds\\tae.wav" },
        "Images\\tae.bmp"),
    syllable("BitBtn44", { 152, 216, 33, 33 }, { "터", "\xAC\xB4", "", "", "", "Sounds\\teo.wav" },
        "Images\\teo.bmp"),
    syllable("BitBtn45", { 200, 216, 33, 33 }, { "테", "\xAC\xB5", "", "", "", "Sounds\\te.wav" },
        "Images\\te.bmp"),
    syllable("BitBtn46", { 248, 216, 33, 33 }, { "트", "\xAC\xC2", "", "", "", "Sounds\\teu.wav" },
        "Images\\teu.bmp"),
    syllable("BitBtn47", { 296, 216, 33, 33 }, { "토", "\xAC\xB8", "", "", "", "Sounds\\to.wav" },
        "Images\\to.bmp"),
    syllable("BitBtn48", { 344, 216, 33, 33 }, { "투", "\xAC\xBD", "", "", "", "Sounds\\tu.wav" },
        "Images\\tu.bmp"),
    syllable("BitBtn49", { 8, 256, 33, 33 }, { "리", "\xA1\xC4", "", "", "", "Sounds\\ri.wav" },
        "Images\\ri.bmp"),
    syllable("BitBtn50", { 56, 256, 33, 33 }, { "라", "\xA1\xB0", "", "", "", "Sounds\\ra.wav" },
        "Images\\ra.bmp"),
    syllable("BitBtn51", { 104, 256, 33, 33 }, { "래", "\xA1\xB1", "", "", "", "Sounds\\rae.wav" },
        "Images\\rae.bmp"),
    syllable("BitBtn52", { 152, 256, 33, 33 }, { "러", "\xA1\xB4", "", "", "", "Sounds\\reo.wav" },
        "Images\\reo.bmp"),
    syllable("BitBtn53", { 200, 256, 33, 33 }, { "레", "\xA1\xB5", "", "", "", "Sounds\\re.wav" },
        "Images\\re.bmp"),
    syllable("BitBtn54", { 248, 256, 33, 33 }, { "르", "\xA1\xC2", "", "", "", "Sounds\\reu.wav" },
        "Images\\reu.bmp"),
    syllable("BitBtn55", { 296, 256, 33, 33 }, { "로", "\xA1\xB8", "", "", "", "Sounds\\ro.wav" },
        "Images\\ro.bmp"),
    syllable("BitBtn56", { 344, 256, 33, 33 }, { "루", "\xA1\xBD", "", "", "", "Sounds\\ru.wav" },
        "Images\\ru.bmp"),
};

// Laid out as the lips grid, with the same boxes and the same vowel order. BitBtn57 is question 0,
// so BitBtn70 is question 13, row 1 and column 5, which is 즈. Button names run on from the grid
// before, so a button's number is not its question number.
const QuizAnswer PalatalAnswers[] = {
    syllable("BitBtn57", { 16, 128, 33, 33 }, { "시", "\xA5\xC4", "", "", "", "Sounds\\si.wav" },
        "Images\\si.bmp"),
    syllable("BitBtn58", { 64, 128, 33, 33 }, { "사", "\xA5\xB0", "", "", "", "Sounds\\sa.wav" },
        "Images\\sa.bmp"),
    syllable("BitBtn59", { 112, 128, 33, 33 }, { "새", "\xA5\xB1", "", "", "", "Sounds\\sae.wav" },
        "Images\\sae.bmp"),
    syllable("BitBtn60", { 160, 128, 33, 33 }, { "서", "\xA5\xB4", "", "", "", "Sounds\\seo.wav" },
        "Images\\seo.bmp"),
    syllable("BitBtn61", { 208, 128, 33, 33 }, { "세", "\xA5\xB5", "", "", "", "Sounds\\se.wav" },
        "Images\\se.bmp"),
    syllable("BitBtn62", { 256, 128, 33, 33 }, { "스", "\xA5\xC2", "", "", "", "Sounds\\seu.wav" },
        "Images\\seu.bmp"),
    syllable("BitBtn63", { 304, 128, 33, 33 }, { "소", "\xA5\xB8", "", "", "", "Sounds\\so.wav" },
        "Images\\so.bmp"),
    syllable("BitBtn64", { 352, 128, 33, 33 }, { "수", "\xA5\xBD", "", "", "", "Sounds\\su.wav" },
        "Images\\su.bmp"),
    syllable("BitBtn65", { 16, 168, 33, 33 }, { "지", "\xA8\xC4", "", "", "", "Sounds\\ji.wav" },
        "Images\\ji.bmp"),
    syllable("BitBtn66", { 64, 168, 33, 33 }, { "자", "\xA8\xB0", "", "", "", "Sounds\\ja.wav" },
        "Images\\ja.bmp"),
    syllable("BitBtn67", { 112, 168, 33, 33 }, { "재", "\xA8\xB1", "", "", "", "Sounds\\jae.wav" },
        "Images\\jae.bmp"),
    syllable("BitBtn68", { 160, 168, 33, 33 }, { "저", "\xA8\xB4", "", "", "", "Sounds\\jeo.wav" },
        "Images\\jeo.bmp"),
    syllable("BitBtn69", { 208, 168, 33, 33 }, { "제", "\xA8\xB5", "", "", "", "Sounds\\je.wav" },
        "Images\\je.bmp"),
    syllable("BitBtn70", { 256, 168, 33, 33 }, { "즈", "\xA8\xC2", "", "", "", "Sounds\\jeu.wav" },
        "Images\\jeu.bmp"),
    syllable("BitBtn71", { 304, 168, 33, 33 }, { "조", "\xA8\xB8", "", "", "", "Sounds\\jo.wav" },
        "Images\\jo.bmp"),
    syllable("BitBtn72", { 352, 168, 33, 33 }, { "주", "\xA8\xBD", "", "", "", "Sounds\\ju.wav" },
        "Images\\ju.bmp"),
    syllable("BitBtn73", { 16, 208, 33, 33 }, { "치", "\xAA\xC4", "", "", "", "Sounds\\ci.wav" },
        "Images\\ci.bmp"),
    syllable("BitBtn74", { 64, 208, 33, 33 }, { "차", "\xAA\xB0", "", "", "", "Sounds\\ca.wav" },
        "Images\\ca.bmp"),
    syllable("BitBtn75", { 112, 208, 33, 33 }, { "채", "\xAA\xB1", "", "", "", "Sounds\\cae.wav" },
        "Images\\cae.bmp"),
    syllable("BitBtn76", { 160, 208, 33, 33 }, { "처", "\xAA\xB4", "", "", "", "Sounds\\ceo.wav" },
        "Images\\ceo.bmp"),
    syllable("BitBtn77", { 208, 208, 33, 33 }, { "체", "\xAA\xB5", "", "", "", "Sounds\\ce.wav" },
        "Images\\ce.bmp"),
    syllable("BitBtn78", { 256, 208, 33, 33 }, { "츠", "\xAA\xC2", "", "", "", "Sounds\\ceu.wav" },
        "Images\\ceu.bmp"),
    syllable("BitBtn79", { 304, 208, 33, 33 }, { "초", "\xAA\xB8", "", "", "", "Sounds\\co.wav" },
        "Images\\co.bmp"),
    syllable("BitBtn80", { 352, 208, 33, 33 }, { "추", "\xAA\xBD", "", "", "", "Sounds\\cu.wav" },
        "Images\\cu.bmp"),
};

// The same boxes and vowel order again. BitBtn81 is question 0, and BitBtn97, 히, is question 16,
// the start of the third row. The picture and the recording of an entry share one stem, so a new
// syllable needs both files under the same name.
const QuizAnswer VelarGlottalAnswers[] = {
    syllable("BitBtn81", { 16, 128, 33, 33 }, { "기", "\x5F\xC4", "", "", "", "Sounds\\gi.wav" },
        "Images\\gi.bmp"),
    syllable("BitBtn82", { 64, 128, 33, 33 }, { "가", "\x5F\xB0", "", "", "", "Sounds\\ga.wav" },
        "Images\\ga.bmp"),
    syllable("BitBtn83", { 112, 128, 33, 33 }, { "개", "\x5F\xB1", "", "", "", "Sounds\\gae.wav" },
        "Images\\gae.bmp"),
    syllable("BitBtn84", { 160, 128, 33, 33 }, { "거", "\x5F\xB4", "", "", "", "Sounds\\geo.wav" },
        "Images\\geo.bmp"),
    syllable("BitBtn85", { 208, 128, 33, 33 }, { "게", "\x5F\xB5", "", "", "", "Sounds\\ge.wav" },
        "Images\\ge.bmp"),
    syllable("BitBtn86", { 256, 128, 33, 33 }, { "그", "\x5F\xC2", "", "", "", "Sounds\\geu.wav" },
        "Images\\geu.bmp"),
    syllable("BitBtn87", { 304, 128, 33, 33 }, { "고", "\x5F\xB8", "", "", "", "Sounds\\go.wav" },
        "Images\\go.bmp"),
    syllable("BitBtn88", { 352, 128, 33, 33 }, { "구", "\x5F\xBD", "", "", "", "Sounds\\gu.wav" },
        "Images\\gu.bmp"),
    syllable("BitBtn89", { 16, 168, 33, 33 }, { "키", "\xAB\xC4", "", "", "", "Sounds\\ki.wav" },
        "Images\\ki.bmp"),
    syllable("BitBtn90", { 64, 168, 33, 33 }, { "카", "\xAB\xB0", "", "", "", "Sounds\\ka.wav" },
        "Images\\ka.bmp"),
    syllable("BitBtn91", { 112, 168, 33, 33 }, { "캐", "\xAB\xB1", "", "", "", "Sounds\\kae.wav" },
        "Images\\kae.bmp"),
    syllable("BitBtn92", { 160, 168, 33, 33 }, { "커", "\xAB\xB4", "", "", "", "Sounds\\keo.wav" },
        "Images\\keo.bmp"),
    syllable("BitBtn93", { 208, 168, 33, 33 }, { "케", "\xAB\xB5", "", "", "", "Sounds\\ke.wav" },
        "Images\\ke.bmp"),
    syllable("BitBtn94", { 256, 168, 33, 33 }, { "크", "\xAB\xC2", "", "", "", "Sounds\\keu.wav" },
        "Images\\keu.bmp"),
    syllable("BitBtn95", { 304, 168, 33, 33 }, { "코", "\xAB\xB8", "", "", "", "Sounds\\ko.wav" },
        "Images\\ko.bmp"),
    syllable("BitBtn96", { 352, 168, 33, 33 }, { "쿠", "\xAB\xBD", "", "", "", "Sounds\\ku.wav" },
        "Images\\ku.bmp"),
    syllable("BitBtn97", { 16, 208, 33, 33 }, { "히", "\xAE\xC4", "", "", "", "Sounds\\hi.wav" },
        "Images\\hi.bmp"),
    syllable("BitBtn98", { 64, 208, 33, 33 }, { "하", "\xAE\xB0", "", "", "", "Sounds\\ha.wav" },
        "Images\\ha.bmp"),
    syllable("BitBtn99", { 112, 208, 33, 33 }, { "해", "\xAE\xB1", "", "", "", "Sounds\\hae.wav" },
        "Images\\hae.bmp"),
    syllable("BitBtn100", { 160, 208, 33, 33 }, { "허", "\xAE\xB4", "", "", "", "Sounds\\heo.wav" },
        "Images\\heo.bmp"),
    syllable("BitBtn101", { 208, 208, 33, 33 }, { "헤", "\xAE\xB5", "", "", "", "Sounds\\he.wav" },
        "Images\\he.bmp"),
    syllable("BitBtn102", { 256, 208, 33, 33 }, { "흐", "\xAE\xC2", "", "", "", "Sounds\\heu.wav" },
        "Images\\heu.bmp"),
    syllable("BitBtn103", { 304, 208, 33, 33 }, { "호", "\xAE\xB8", "", "", "", "Sounds\\ho.wav" },
        "Images\\ho.bmp"),
    syllable("BitBtn104", { 352, 208, 33, 33 }, { "후", "\xAE\xBD", "", "", "", "Sounds\\hu.wav" },
        "Images\\hu.bmp"),
};

// Shared by the lips, palate and velar pages. The vowel page words its first and last lines for
// vowels and takes only the replay hint from here.
const char* const HearSound = "出題ボタンを押すと，音が聞こえます。";
const char* const ReplayHint = "（プレイヤーのボタンを押すと何度も確認できます）";
const char* const ClickSound = "聞こえた音のボタンをクリックすると正誤が判定されます";

// These lines stand above the pictures: the last starts at 40 and ends at 56, and the first row of
// pictures begins at 72.
const Control VowelInstructions[] = {
    instruction("Label2", 32, 8, "出題ボタンを押すと，母音が聞こえます。"),
    instruction("Label3", 32, 24, ReplayHint),
    instruction("Label4", 32, 40, "聞こえた母音の下のボタンをクリックすると正誤が判定されます。"),
};
// The block starts at 248, just under the grid, whose last row starts at 208 and ends at 241.
const Control LabialInstructions[] = {
    instruction("Label9", 16, 248, HearSound),
    instruction("Label10", 16, 264, ReplayHint),
    instruction("Label11", 16, 280, ClickSound),
};
// Text and positions repeat the lips page; only the label names differ, which is why each page has
// an array of its own.
const Control PalatalInstructions[] = {
    instruction("Label17", 16, 248, HearSound),
    instruction("Label18", 16, 264, ReplayHint),
    instruction("Label19", 16, 280, ClickSound),
};
const Control VelarGlottalInstructions[] = {
    instruction("Label23", 16, 248, HearSound),
    instruction("Label24", 16, 264, ReplayHint),
    instruction("Label25", 16, 280, ClickSound),
};

} // namespace

// 歯茎音 has no instructions: its fourth grid row stands where they would.
const std::array<ListeningQuiz, 5> ListeningQuizzes = { {
    { "TabSheet2", "lesson1.vowels", question("Button10", { 432, 16, 73, 25 }),
        feedback("Label5", { 464, 106, 80, 20 }, { 16, true }), VowelAnswers, VowelInstructions },
    { "TabSheet3", "lesson1.lips", question("Button113", { 400, 256, 75, 25 }),
        feedback("Label20", { 424, 176, 80, 16 }), LabialAnswers, LabialInstructions },
    { "TabSheet6", "lesson1.gums", question("Button116", { 400, 248, 75, 25 }),
        feedback("Label15", { 408, 184, 80, 16 }), AlveolarAnswers, {} },
    { "TabSheet8", "lesson1.palate", question("Button117", { 408, 248, 75, 25 }),
        feedback("Label21", { 416, 160, 80, 16 }), PalatalAnswers, PalatalInstructions },
    { "TabSheet10", "lesson1.velars", question("Button128", { 408, 248, 75, 25 }),
        feedback("Label26", { 432, 176, 80, 16 }, { 12, false }), VelarGlottalAnswers,
        VelarGlottalInstructions },
} };

// The count follows the data, so adding an answer or a group adds questions without a change here.
// A quiz with neither has 0 questions.
int ListeningQuiz::questionCount() const
{
    if (groups.empty())
        return int(answers.size());
    // A group counts for two or three questions, depending on whether its third choice has a
    // picture. Groups of 3, 2 and 3 make 8 questions.
    int n = 0;
    for (const ChoiceGroup& g : groups)
        n += g.size();
    return n;
}

// Returns by value because a quiz with answers of its own stores no Choice, so one is put together
// on the spot.
Choice ListeningQuiz::syllable(int k) const
{
    // Groups take precedence over answers, as in questionCount, so the two agree on which numbers
    // are valid. answerOf does its own range check and throws with the same message.
    if (!groups.empty())
        return answerOf(k);
    // With 24 answers, 0 to 23 pass, while 24 and -1 throw. This check has to come before the
    // indexing below, because a span's operator[] does not report a bad index.
    if (k < 0 || std::size_t(k) >= answers.size())
        throw std::out_of_range("no question " + std::to_string(k));
    const QuizAnswer& answer = answers[std::size_t(k)];
    // A named picture control wins over the button's own picture. Vowel question 0 gives
    // Images\\qa.bmp from Image10, while lips question 0 has no picture control and gives
    // Images\\mi.bmp from BitBtn1.
    return { answer.item, answer.picture.name ? answer.picture.picture : answer.button.picture };
}

const ChoiceGroup& ListeningQuiz::groupOf(int k) const
{
    // The pair is a temporary, but the pointer in it leads to the group in the quiz's table, so
    // the returned reference outlives this call and stays good as long as that table does.
    return *locate(k).first;
}

// Works for groups only: where a quiz has answers of its own the groups are empty, and each k
// throws, even one that syllable accepts.
const Choice& ListeningQuiz::answerOf(int k) const
{
    const auto [group, i] = locate(k);
    // Here i counts within the group, unlike k, which counts across the quiz. locate keeps it
    // below the group's size, so the empty third choice of a pair is never returned.
    return group->choices[std::size_t(i)];
}

// Turns a number that counts across the quiz into a group and a position inside it, by taking off
// the size of each group passed. With groups of 3, 2 and 3, question 4 is not in the first group,
// becomes 1, and is the second choice of the second group.
std::pair<const ChoiceGroup*, int> ListeningQuiz::locate(int k) const
{
    // The loop changes k, so the number asked for is kept for the message. With 8 questions, k = 8
    // runs down to 0, and the error would otherwise name question 0.
    const int question = k;
    // Iterating by reference matters: the address returned below must be that of the stored group,
    // not of a copy that ends with the loop step.
    for (const ChoiceGroup& g : groups) {
        // The test for k >= 0 rejects negative input. Without it, -1 would match the first group
        // and answerOf would index its choices with a huge number.
        if (k >= 0 && k < g.size())
            return { &g, k };
        // Subtracting keeps k relative to the next group, and a negative k only moves further
        // below zero, so it can't match later.
        k -= g.size();
    }
    // Reached when k is negative, when it is past the last question, or when the quiz has no
    // groups.
    throw std::out_of_range("no question " + std::to_string(question));
}

} // namespace lesson::content
