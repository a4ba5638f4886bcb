// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/quizzes.h"

#include <stdexcept>

namespace lesson::content::lesson2 {

namespace {

// clang-format off
const ChoiceGroup YVowelGroups[] = {
    {{{
        {{"야", "\xA7\xB2", "", "", "", "Sounds\\l2_ya.wav"}, "Images\\qya.bmp"},
        {{"아", "\xA7\xB0", "", "", "", "Sounds\\l2_a.wav"}, "Images\\qa.bmp"},
        {},
    }}},
    {{{
        {{"여", "\xA7\xB6", "", "", "", "Sounds\\l2_yeo.wav"}, "Images\\qyeo.bmp"},
        {{"어", "\xA7\xB4", "", "", "", "Sounds\\l2_eo.wav"}, "Images\\qeo.bmp"},
        {},
    }}},
    {{{
        {{"요", "\xA7\xBC", "", "", "", "Sounds\\l2_yo.wav"}, "Images\\qyo.bmp"},
        {{"오", "\xA7\xB8", "", "", "", "Sounds\\l2_o.wav"}, "Images\\qo.bmp"},
        {},
    }}},
    {{{
        {{"유", "\xA7\xC1", "", "", "", "Sounds\\l2_yu.wav"}, "Images\\qyu.bmp"},
        {{"우", "\xA7\xBD", "", "", "", "Sounds\\l2_u.wav"}, "Images\\qu.bmp"},
        {},
    }}},
};
const ChoiceGroup ConsonantGroups[] = {
    {{{
        {{"가", "\x5F\xB0", "", "", "", "Sounds\\l2_ga.wav"}, "Images\\ga.bmp"},
        {{"카", "\xAB\xB0", "", "", "", "Sounds\\l2_ka.wav"}, "Images\\ka.bmp"},
        {{"까", "\x60\xB0", "", "", "", "Sounds\\l2_kka.wav"}, "Images\\gga.bmp"},
    }}},
    {{{
        {{"다", "\x7D\xB0", "", "", "", "Sounds\\l2_da.wav"}, "Images\\da.bmp"},
        {{"타", "\xAC\xB0", "", "", "", "Sounds\\l2_ta.wav"}, "Images\\ta.bmp"},
        {{"따", "\x7E\xB0", "", "", "", "Sounds\\l2_tta.wav"}, "Images\\dda.bmp"},
    }}},
    {{{
        {{"바", "\xA3\xB0", "", "", "", "Sounds\\l2_ba.wav"}, "Images\\ba.bmp"},
        {{"파", "\xAD\xB0", "", "", "", "Sounds\\l2_pa.wav"}, "Images\\pa.bmp"},
        {{"빠", "\xA4\xB0", "", "", "", "Sounds\\l2_ppa.wav"}, "Images\\bba.bmp"},
    }}},
    {{{
        {{"자", "\xA8\xB0", "", "", "", "Sounds\\l2_ja.wav"}, "Images\\ja.bmp"},
        {{"차", "\xAA\xB0", "", "", "", "Sounds\\l2_cha.wav"}, "Images\\ca.bmp"},
        {{"짜", "\xA9\xB0", "", "", "", "Sounds\\l2_jja.wav"}, "Images\\jja.bmp"},
    }}},
    {{{
        {{"사", "\xA5\xB0", "", "", "", "Sounds\\l2_sa.wav"}, "Images\\sa.bmp"},
        {{"싸", "\xA6\xB0", "", "", "", "Sounds\\l2_ssa.wav"}, "Images\\ssa.bmp"},
        {},
    }}},
};
const ChoiceGroup FinalGroupsHeard[] = {
    {{{
        {{"감", "\x5F\xB0\xD4", "", "", "", "Sounds\\l2_gam.wav"}, "Images\\gam.bmp"},
        {{"간", "\x5F\xB0\xC8", "", "", "", "Sounds\\l2_gan.wav"}, "Images\\gan.bmp"},
        {{"강", "\x5F\xB0\xD9", "", "", "", "Sounds\\l2_gang.wav"}, "Images\\gaq.bmp"},
    }}},
    {{{
        {{"반", "\xA3\xB0\xC8", "", "", "", "Sounds\\l2_ban.wav"}, "Images\\ban.bmp"},
        {{"밤", "\xA3\xB0\xD4", "", "", "", "Sounds\\l2_bam.wav"}, "Images\\bam.bmp"},
        {{"방", "\xA3\xB0\xD9", "", "", "", "Sounds\\l2_bang.wav"}, "Images\\baq.bmp"},
    }}},
    {{{
        {{"각", "\x5F\xB0\xC5", "", "", "", "Sounds\\l2_gak.wav"}, "Images\\gag.bmp"},
        {{"갇", "\x5F\xB0\xCB", "", "", "", "Sounds\\l2_gat.wav"}, "Images\\gad.bmp"},
        {{"갑", "\x5F\xB0\xD5", "", "", "", "Sounds\\l2_gap.wav"}, "Images\\gab.bmp"},
    }}},
    {{{
        {{"물", "\xA2\xBD\xCC", "", "", "", "Sounds\\l2_mul.wav"}, "Images\\mur.bmp"},
        {{"문", "\xA2\xBD\xC8", "", "", "", "Sounds\\l2_mun.wav"}, "Images\\mun.bmp"},
        {},
    }}},
    {{{
        {{"삼", "\xA5\xB0\xD4", "", "", "", "Sounds\\l2_sam.wav"}, "Images\\sam.bmp"},
        {{"산", "\xA5\xB0\xC8", "", "", "", "Sounds\\l2_san.wav"}, "Images\\san.bmp"},
        {{"상", "\xA5\xB0\xD9", "", "", "", "Sounds\\l2_sang.wav"}, "Images\\saq.bmp"},
    }}},
};
// clang-format on

} // namespace

// Made before any code runs: TensePage, in another source, takes its rows
// from ConsonantQuiz while the program starts.
constinit const ListeningQuiz YVowelQuiz = { YVowelGroups, "lesson2.yvowels", "YVowelQuiz",
    { "YVowelQuizQuestion", { "YVowelQuizAnswer0", "YVowelQuizAnswer1", "YVowelQuizAnswer2" },
        "YVowelQuizVerdict", "YVowelQuizRightSyllable", "YVowelQuizPlayChosen",
        "YVowelQuizPlayRight" } };
constinit const ListeningQuiz ConsonantQuiz = { ConsonantGroups, "lesson2.tense", "ConsonantQuiz",
    { "ConsonantQuizQuestion",
        { "ConsonantQuizAnswer0", "ConsonantQuizAnswer1", "ConsonantQuizAnswer2" },
        "ConsonantQuizVerdict", "ConsonantQuizRightSyllable", "ConsonantQuizPlayChosen",
        "ConsonantQuizPlayRight" } };
constinit const ListeningQuiz FinalQuiz = { FinalGroupsHeard, "lesson2.finals", "FinalQuiz",
    { "FinalQuizQuestion", { "FinalQuizAnswer0", "FinalQuizAnswer1", "FinalQuizAnswer2" },
        "FinalQuizVerdict", "FinalQuizRightSyllable", "FinalQuizPlayChosen",
        "FinalQuizPlayRight" } };

int ListeningQuiz::questionCount() const
{
    int n = 0;
    for (const ChoiceGroup& g : groups)
        n += g.size();
    return n;
}

const ChoiceGroup& ListeningQuiz::groupOf(int k) const
{
    return *locate(k).first;
}

const Choice& ListeningQuiz::answerOf(int k) const
{
    const auto [group, i] = locate(k);
    return group->choices[std::size_t(i)];
}

std::pair<const ChoiceGroup*, int> ListeningQuiz::locate(int k) const
{
    const int question = k;
    for (const ChoiceGroup& g : groups) {
        if (k >= 0 && k < g.size())
            return { &g, k };
        k -= g.size();
    }
    throw std::out_of_range("no question " + std::to_string(question));
}

} // namespace lesson::content::lesson2
