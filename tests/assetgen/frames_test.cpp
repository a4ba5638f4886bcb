// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// The stroke frames the build wrote, as the lesson shows them.
#include "lesson/content/assetnames.h"
#include "lesson/content/manifest.h"
#include "strokes/strokes.h"
#include "tools/assetgen/pictures.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using lesson::content::Asset;
using lesson::content::AssetKind;

struct LetterFrames
{
    std::string stem;
    QString jamo;
};

std::vector<LetterFrames> framedLetters()
{
    std::vector<LetterFrames> out;
    for (const Asset& a : lesson::content::assetManifest())
        if (a.kind == AssetKind::StrokeFrame && a.frame == 1)
            out.push_back({ a.stem, QString::fromStdString(a.hangul) });
    return out;
}

QImage runImage(const std::string& path)
{
    return QImage(
        QString::fromStdString(std::string(HANMIRE_RUN_DIR) + "/Images/" + path.substr(7)))
        .convertToFormat(QImage::Format_RGB32);
}

double distanceToLine(const strokes::Stroke& line, double x, double y)
{
    double best = INFINITY;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const strokes::Point a = line[i], b = line[i + 1 < line.size() ? i + 1 : i];
        const double dx = b.x - a.x, dy = b.y - a.y, dd = dx * dx + dy * dy;
        const double t = dd > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / dd, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - a.x - dx * t, y - a.y - dy * t));
    }
    return best;
}

void PrintTo(const LetterFrames& letter, std::ostream* os)
{
    *os << letter.stem;
}

class StrokeFrameTest : public ::testing::TestWithParam<LetterFrames>
{
};

std::string letterName(const ::testing::TestParamInfo<LetterFrames>& info)
{
    return info.param.stem;
}

} // namespace

// A frame shows only ink of the strokes begun by then. No pixel of it lies
// outside the width of the strokes begun and clearly nearer the centre line
// of a stroke still to come; each piece of ink it shows holds a point of the
// centre lines written so far. A pen that uncovers its neighbours' ink shows
// slivers of later strokes early (the second ㄷ of ㄸ beside the first, the
// bar of ㅂ beside its stems). The last frame is the letter's picture.
TEST_P(StrokeFrameTest, ShowsOnlyInkOfStrokesBegun)
{
    // Pixels: where strokes meet or cross, the ink within this of a stroke's
    // centre line is its own (the glyphs' stems are 11 pixels wide)...
    constexpr double OwnWidth = 5.0;
    // ... and beyond it, ink this much nearer another stroke's centre line
    // is the other's.
    constexpr double Margin = 3.0;
    static const assetgen::PictureMaker maker(HANMIRE_KOREAN_FONT);
    const LetterFrames& letter = GetParam();
    const std::vector<strokes::Stroke> lines = maker.strokeLines(letter.stem, letter.jamo);
    ASSERT_FALSE(lines.empty());
    std::vector<double> starts { 0 };
    for (const strokes::Stroke& s : lines)
        starts.push_back(starts.back() + strokes::lengthOf(s));
    const double total = starts.back();
    const int frames = lesson::content::StrokeFrameCount;
    const QRgb page = assetgen::PageColour.rgb();
    for (int n = 1; n < frames; ++n) {
        const QImage frame = runImage(lesson::content::strokeFramePath(letter.stem, n));
        ASSERT_FALSE(frame.isNull()) << "frame " << n;
        const int w = frame.width(), h = frame.height();
        const double length = total * n / frames;
        std::size_t begun = 0;
        while (begun < lines.size() && starts[begun] < length)
            ++begun;
        int early = 0;
        QPoint first;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (frame.pixel(x, y) == page)
                    continue;
                double nearBegun = INFINITY, nearLater = INFINITY;
                for (std::size_t s = 0; s < lines.size(); ++s) {
                    double& nearest = s < begun ? nearBegun : nearLater;
                    nearest = std::min(nearest, distanceToLine(lines[s], x + 0.5, y + 0.5));
                }
                if (nearBegun > OwnWidth && nearLater + Margin < nearBegun && early++ == 0)
                    first = { x, y };
            }
        EXPECT_EQ(early, 0) << "frame " << n << " shows ink of a stroke after stroke " << begun
                            << ", first at " << first.x() << ", " << first.y();

        // The pixels under the centre lines written so far, every half pixel.
        std::vector<bool> written(std::size_t(w * h));
        for (std::size_t s = 0; s < begun; ++s) {
            const double part = std::min(1.0, (length - starts[s]) / (starts[s + 1] - starts[s]));
            const std::vector<strokes::Point> points = strokes::partOf(lines[s], part).points;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const strokes::Point a = points[i], b = points[i + 1];
                const int steps = 1 + static_cast<int>(2 * std::hypot(b.x - a.x, b.y - a.y));
                for (int k = 0; k <= steps; ++k) {
                    const int x = int(a.x + (b.x - a.x) * k / steps);
                    const int y = int(a.y + (b.y - a.y) * k / steps);
                    if (x >= 0 && y >= 0 && x < w && y < h)
                        written[std::size_t(y * w + x)] = true;
                }
            }
        }
        // Each eight-connected piece of ink in the frame.
        std::vector<bool> seen(std::size_t(w * h));
        for (int y0 = 0; y0 < h; ++y0)
            for (int x0 = 0; x0 < w; ++x0) {
                if (seen[std::size_t(y0 * w + x0)] || frame.pixel(x0, y0) == page)
                    continue;
                std::vector<QPoint> todo { { x0, y0 } };
                seen[std::size_t(y0 * w + x0)] = true;
                bool touches = false;
                while (!todo.empty()) {
                    const QPoint q = todo.back();
                    todo.pop_back();
                    touches = touches || written[std::size_t(q.y() * w + q.x())];
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int x = q.x() + dx, y = q.y() + dy;
                            if (x < 0 || y < 0 || x >= w || y >= h || seen[std::size_t(y * w + x)]
                                || frame.pixel(x, y) == page)
                                continue;
                            seen[std::size_t(y * w + x)] = true;
                            todo.push_back({ x, y });
                        }
                }
                EXPECT_TRUE(touches) << "frame " << n << " shows a piece of ink at " << x0 << ", "
                                     << y0 << " away from the strokes written";
            }
    }
    const QImage last = runImage(lesson::content::strokeFramePath(letter.stem, frames));
    EXPECT_FALSE(last.isNull());
    EXPECT_EQ(last, runImage(lesson::content::picturePath(letter.stem)));
}

INSTANTIATE_TEST_SUITE_P(
    AllLetters, StrokeFrameTest, ::testing::ValuesIn(framedLetters()), letterName);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
