// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/strokes.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace assetgen;
using lesson::content::Letter;

namespace {

// The vowels come first, then the consonants, in one vector, since ValuesIn takes a single range;
// the tests run in this order.
std::vector<Letter> lessonLetters()
{
    std::vector<Letter> letters(
        lesson::content::VowelLetters.begin(), lesson::content::VowelLetters.end());
    letters.insert(letters.end(), lesson::content::ConsonantLetters.begin(),
        lesson::content::ConsonantLetters.end());
    return letters;
}

QString jamoOf(const Letter& letter)
{
    // The count comes first in this constructor: one copy of the code byte. With braces it would
    // become a string of two characters.
    return QString::fromStdString(hangul::decodeJamo(std::string(1, letter.code)));
}

class LetterStrokeTest : public ::testing::TestWithParam<Letter>
{
protected:
    // The maker is built at the first call and shared by all cases. That call comes from a running
    // test, after main has made the QGuiApplication that Qt's fonts need.
    static const PictureMaker& maker()
    {
        static const PictureMaker m(HANMIRE_KOREAN_FONT);
        return m;
    }
};

std::string letterName(const ::testing::TestParamInfo<Letter>& info)
{
    // The stem becomes part of the test's name, so stems must be unique and hold only letters,
    // digits and underscores, as GoogleTest demands.
    return info.param.stem;
}

} // namespace

namespace lesson::content {
// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of Letter.
void PrintTo(const Letter& letter, std::ostream* os)
{
    *os << letter.stem;
}
} // namespace lesson::content

TEST_P(LetterStrokeTest, HaveStrokesInsideTheLetter)
{
    const std::vector<Stroke>& strokes = strokesOf(GetParam().stem);
    // Without strokes the loop below would check nothing and pass.
    ASSERT_FALSE(strokes.empty());
    for (const Stroke& s : strokes) {
        EXPECT_GE(s.size(), 2u);
        for (const StrokePoint& p : s) {
            EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << ", " << p.y;
        }
    }
}

// Strokes that stray from the glyph would leave part of it to pop up in the
// last frame, and uncover the wrong places before.
TEST_P(LetterStrokeTest, PassOverTheWholeGlyph)
{
    EXPECT_GT(maker().strokeCoverage(GetParam().stem, jamoOf(GetParam())), 0.98);
}

TEST_P(LetterStrokeTest, FramesGrowUntilTheWholeLetter)
{
    const int frames = lesson::content::StrokeFrameCount;
    const QRgb page = PageColour.rgb();
    // The blank page serves as frame 0, so frame 1 has no ink to lose but must add some.
    QImage previous = maker().blank();
    int previousInk = 0;
    for (int n = 1; n <= frames; ++n) {
        const QImage frame = maker().letterFrame(GetParam().stem, jamoOf(GetParam()), n, frames);
        int ink = 0, lost = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const bool inked = frame.pixel(x, y) != page;
                ink += inked;
                // Counting ink alone is not enough: a frame that drops 5 pixels and gains 20 still
                // grows by 15, yet something drawn has vanished.
                lost += !inked && previous.pixel(x, y) != page;
            }
        EXPECT_EQ(lost, 0) << "frame " << n << " loses ink of frame " << n - 1;
        EXPECT_GT(ink, previousInk) << "frame " << n << " adds nothing";
        previous = frame;
        previousInk = ink;
    }
    // After the loop `previous` holds the last frame, which must equal the finished letter pixel
    // for pixel.
    EXPECT_EQ(previous, maker().letter(GetParam().stem, jamoOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, LetterStrokeTest, ::testing::ValuesIn(lessonLetters()), letterName);

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is built, so this must come before it; the
    // tests then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
