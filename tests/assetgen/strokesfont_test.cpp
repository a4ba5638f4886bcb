// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/content/manifest.h"
#include "strokes/strokes.h"
#include "tools/assetgen/pictures.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

using namespace assetgen;

namespace {

QString jamoOf(const strokes::Letter& letter)
{
    return QString::fromUcs4(&letter.jamo, 1);
}

const PictureMaker& maker()
{
    static const PictureMaker m(HANMIRE_KOREAN_FONT);
    return m;
}

class LetterPictureTest : public ::testing::TestWithParam<strokes::Letter>
{
};

std::string letterName(const ::testing::TestParamInfo<strokes::Letter>& info)
{
    return std::string(info.param.stem);
}

} // namespace

namespace strokes {
void PrintTo(const Letter& letter, std::ostream* os)
{
    *os << letter.stem;
}
} // namespace strokes

// Strokes that stray from the glyph would leave part of it to pop up in the
// last frame, and uncover the wrong places before.
TEST_P(LetterPictureTest, StrokesPassOverTheWholeGlyph)
{
    EXPECT_GT(maker().strokeCoverage(GetParam().stem, jamoOf(GetParam())), 0.98);
}

TEST_P(LetterPictureTest, FramesGrowUntilTheWholeLetter)
{
    const int frames = lesson::content::StrokeFrameCount;
    const QRgb page = PageColour.rgb();
    QImage previous = maker().blank();
    int previousInk = 0;
    for (int n = 1; n <= frames; ++n) {
        const QImage frame = maker().letterFrame(GetParam().stem, jamoOf(GetParam()), n, frames);
        int ink = 0, lost = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const bool inked = frame.pixel(x, y) != page;
                ink += inked;
                lost += !inked && previous.pixel(x, y) != page;
            }
        EXPECT_EQ(lost, 0) << "frame " << n << " loses ink of frame " << n - 1;
        EXPECT_GT(ink, previousInk) << "frame " << n << " adds nothing";
        previous = frame;
        previousInk = ink;
    }
    EXPECT_EQ(previous, maker().letter(GetParam().stem, jamoOf(GetParam())));
    // The letter keeps clear of the picture's edges, ㅆ and ㅉ too.
    for (int i = 0; i < LetterSize; ++i)
        for (const QPoint edge :
            { QPoint(0, i), QPoint(LetterSize - 1, i), QPoint(i, 0), QPoint(i, LetterSize - 1) })
            ASSERT_EQ(previous.pixel(edge), page) << edge.x() << ", " << edge.y();
}

// The table's proportions are the font's, so that a letter written alone
// looks as the pictures show it.
TEST_P(LetterPictureTest, HasTheProportionsOfTheFontsGlyph)
{
    static const QString family = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(HANMIRE_KOREAN_FONT))
                                      .front();
    QFont font(family);
    font.setPixelSize(200);
    QPainterPath path;
    path.addText(0, 0, font, jamoOf(GetParam()));
    const QRectF box = path.boundingRect();
    EXPECT_NEAR(GetParam().aspect, box.width() / box.height(), GetParam().aspect * 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    All, LetterPictureTest, ::testing::ValuesIn(strokes::letters()), letterName);

// Every syllable both lessons say (their charts, words and cards, finals and
// compound vowels included), composed from its letters, stays close to the
// font's: a slot moved or resized by mistake lets the strokes leave the ink,
// and the learner would copy a syllable other than the lessons show. Each
// syllable is bounded, not only the average.
TEST(ComposedSyllables, FollowTheFontsSyllables)
{
    std::vector<char32_t> said;
    for (const lesson::content::Asset& asset : lesson::content::assetManifest())
        if (asset.kind == lesson::content::AssetKind::Speech)
            for (const char32_t c : QString::fromStdString(asset.hangul).toUcs4())
                if (c >= 0xAC00 && c <= 0xD7A3
                    && std::find(said.begin(), said.end(), c) == said.end())
                    said.push_back(c);
    ASSERT_GT(said.size(), 300u);
    double covered = 0, astray = 0;
    for (const char32_t c : said) {
        const PictureMaker::CompositionFit fit = maker().syllableFit(c);
        const std::string name = QString::fromUcs4(&c, 1).toStdString();
        EXPECT_GT(fit.covered, 0.6) << name;
        EXPECT_LT(fit.astray, 0.55) << name;
        covered += fit.covered / static_cast<double>(said.size());
        astray += fit.astray / static_cast<double>(said.size());
    }
    EXPECT_GT(covered, 0.86);
    EXPECT_LT(astray, 0.21);
}

// Every letter of the lesson pages has strokes under its stem, for the same jamo.
TEST(LessonLetters, HaveTheirStrokesUnderTheirStem)
{
    std::vector<lesson::content::Letter> lesson(
        lesson::content::VowelLetters.begin(), lesson::content::VowelLetters.end());
    lesson.insert(lesson.end(), lesson::content::ConsonantLetters.begin(),
        lesson::content::ConsonantLetters.end());
    for (const lesson::content::Letter& l : lesson) {
        const strokes::Letter* s = strokes::findLetter(l.stem);
        ASSERT_NE(s, nullptr) << l.stem;
        EXPECT_EQ(hangul::decodeJamo(std::string(1, l.code)),
            QString::fromUcs4(&s->jamo, 1).toStdString())
            << l.stem;
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
