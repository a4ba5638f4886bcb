// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// 第２課's pictures and recordings as the build wrote them into the run folder.
#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/assets.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pageitems.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/manifest.h"
#include "pronounce/pronounce.h"
#include "tools/assetgen/onset.h"
#include "tools/assetgen/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

using namespace lesson::content;

namespace {

std::string inRunFolder(std::string assetPath)
{
    std::replace(assetPath.begin(), assetPath.end(), '\\', '/');
    return std::string(HANMIRE_RUN_DIR) + "/" + assetPath;
}

std::string bytesOf(const std::string& assetPath)
{
    std::ifstream in(inRunFolder(assetPath), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

assetgen::Onset onsetOf(const char* recording)
{
    return assetgen::measureOnset(assetgen::readWav(inRunFolder(recording)), assetgen::SampleRate);
}

} // namespace

// Mono 16-bit (readWav throws otherwise) and loud enough to be heard.
TEST(Lesson2Assets, EveryRecordingIsMono16BitAndAudible)
{
    lesson2::forEachItem([](const std::string& row, const Item& item) {
        SCOPED_TRACE(row + ": " + item.hangul);
        std::vector<double> samples;
        ASSERT_NO_THROW(samples = assetgen::readWav(inRunFolder(item.recording)));
        double peak = 0;
        for (double s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3);
        EXPECT_GT(samples.size(), std::size_t(assetgen::SampleRate / 10));
    });
}

// The learner hears the pitch cue: aspirated and tense syllables start well
// above plain ones, and the aspirated ones keep their long breath before the
// voice, longer than the tense ones'.
TEST(Lesson2Assets, PlainSyllablesStartLowAspiratedAndTenseHigh)
{
    double highestLow = 0, lowestHigh = 1000;
    for (int k = 0; k < lesson2::ConsonantQuiz.questionCount(); ++k) {
        const lesson::content::Item& item = lesson2::ConsonantQuiz.answerOf(k).item;
        const double pitch = onsetOf(item.recording).startPitchHz;
        if (pronounce::phoneticForms(item.hangul).front().tone == pronounce::Tone::High)
            lowestHigh = std::min(lowestHigh, pitch);
        else
            highestLow = std::max(highestLow, pitch);
    }
    EXPECT_GT(lowestHigh, 1.2 * highestLow);

    for (const lesson::content::ChoiceGroup& g : lesson2::ConsonantQuiz.groups) {
        if (g.size() != 3)
            continue;
        const auto& [plain, aspirated, tense] = g.choices;
        EXPECT_GT(onsetOf(aspirated.item.recording).noiseMs, onsetOf(tense.item.recording).noiseMs)
            << aspirated.item.hangul << " " << tense.item.hangul;
    }
}

// Every syllable of a quiz group sounds different from the others: espeak-ng's
// own Korean says 사 and 싸 alike.
TEST(Lesson2Assets, QuizGroupsSoundDifferent)
{
    for (const auto& page : lesson2Pages<lesson::content::ListeningQuiz>())
        for (const lesson::content::ChoiceGroup& g : page.table.groups)
            for (int i = 0; i < g.size(); ++i)
                for (int j = i + 1; j < g.size(); ++j) {
                    const lesson::content::Item& a = g.choices[std::size_t(i)].item;
                    const lesson::content::Item& b = g.choices[std::size_t(j)].item;
                    EXPECT_NE(bytesOf(a.recording), bytesOf(b.recording))
                        << a.hangul << " " << b.hangul;
                }
}

// ㅙ ㅚ ㅞ are one sound today: the three recordings are the same.
TEST(Lesson2Assets, WaeOeAndWeSoundTheSame)
{
    const std::string we = bytesOf("Sounds\\l2_we.wav");
    ASSERT_FALSE(we.empty());
    EXPECT_EQ(bytesOf("Sounds\\l2_wae.wav"), we);
    EXPECT_EQ(bytesOf("Sounds\\l2_oe.wav"), we);
    EXPECT_NE(bytesOf("Sounds\\l2_wa.wav"), we);
}

TEST(Lesson2Assets, NewLettersEndTheirStrokeFramesOnTheirPicture)
{
    for (const lesson2::NewLetter& letter : lesson2::NewLetters) {
        const std::string last = bytesOf(strokeFramePath(letter.stem, StrokeFrameCount));
        EXPECT_FALSE(last.empty()) << letter.stem;
        EXPECT_EQ(last, bytesOf(picturePath(letter.stem))) << letter.stem;
        EXPECT_NE(bytesOf(strokeFramePath(letter.stem, 1)), last) << letter.stem;
    }
}
