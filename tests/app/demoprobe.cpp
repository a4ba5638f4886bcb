// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// demoprobe: watches a letter demonstration on a real X screen, for the
// end-to-end test of the demonstration pages. Run from the program's run
// folder while the program shows its lesson window at 単母音字.
//
//   demoprobe --button X,Y --picture X,Y --stem a --out DIR [--timeout MS]
//
// It clicks the description button at screen point --button (through XTest,
// probekit.h), then grabs the demonstration picture, whose top-left corner is at
// --picture, as often as it can until the picture has shown the letter for a
// while. Every distinct picture seen is saved as DIR/frame-N.png and matched
// against the stem's stroke frames and letter picture as the screen must show
// them (their background colour made the page's silver). It passes when at
// least five distinct stroke frames appeared, in order, and the picture ended
// on the letter.
#include "probekit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr QRgb Silver = 0xFFC0C0C0;

// A picture as the page shows it: not stretched, its background (the colour
// of its bottom-left pixel) transparent over the silver page.
QImage onPage(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == background)
                image.setPixel(x, y, Silver);
    return image;
}

std::optional<QPoint> parsePoint(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    return QPoint(parts[0].toInt(), parts[1].toInt());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const auto options = probekit::options(argc, argv);
    const std::optional<QPoint> button = parsePoint(probekit::option(options, "--button"));
    const std::optional<QPoint> pictureAt = parsePoint(probekit::option(options, "--picture"));
    const QString stem = probekit::option(options, "--stem", QStringLiteral("a"));
    const QString outDir = probekit::option(options, "--out", QStringLiteral("."));
    const int timeoutMs = probekit::option(options, "--timeout", QStringLiteral("5000")).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !button || !pictureAt) {
        std::fprintf(stderr, "demoprobe: needs a screen, --button X,Y and --picture X,Y\n");
        return 2;
    }
    QDir().mkpath(outDir);

    std::vector<QImage> expected; // frames 1 to 7, then the letter
    for (int n = 1; n <= 7; ++n)
        expected.push_back(onPage(QStringLiteral("Images/%1_%2.bmp").arg(stem).arg(n)));
    expected.push_back(onPage(QStringLiteral("Images/%1.bmp").arg(stem)));
    const QSize size = expected.back().size();
    if (size.isEmpty()) {
        std::fprintf(stderr, "demoprobe: no Images/%s.bmp here\n", qPrintable(stem));
        return 2;
    }
    auto grab = [&] {
        return screen->grabWindow(0, pictureAt->x(), pictureAt->y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    auto match = [&](const QImage& shot) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (shot == expected[i])
                return int(i);
        return -1;
    };

    const QImage before = grab();
    screen->grabWindow(0).save(outDir + QStringLiteral("/before.png"));
    // The picture is empty when the window opens: only the page shows there.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != Silver) {
                std::fprintf(stderr, "demoprobe: no empty picture at %d,%d (see before.png)\n",
                    pictureAt->x(), pictureAt->y());
                return 1;
            }
        }
    }
    probekit::XTest input;
    if (!input.load()) {
        std::fprintf(stderr, "demoprobe: no X display with the XTest extension\n");
        return 2;
    }
    input.click(*button);

    // Distinct pictures in the order seen; the letter must stay for 500 ms.
    std::vector<QImage> seen;
    std::vector<qint64> seenAt; // ms after the click
    QElapsedTimer timer;
    timer.start();
    qint64 letterSince = -1;
    bool midShotSaved = false;
    while (timer.elapsed() < timeoutMs) {
        const QImage shot = grab();
        if (shot != before && (seen.empty() || shot != seen.back())) {
            seen.push_back(shot);
            seenAt.push_back(timer.elapsed());
            letterSince = shot == expected.back() ? timer.elapsed() : -1;
            if (!midShotSaved && match(shot) == 3) {
                screen->grabWindow(0).save(outDir + QStringLiteral("/during.png"));
                midShotSaved = true;
            }
        }
        if (letterSince >= 0 && timer.elapsed() - letterSince > 500)
            break;
        QThread::msleep(5);
    }
    screen->grabWindow(0).save(outDir + QStringLiteral("/after.png"));

    std::vector<int> frames;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        seen[i].save(QStringLiteral("%1/frame-%2.png").arg(outDir).arg(i + 1));
        frames.push_back(match(seen[i]));
    }
    std::printf("distinct pictures seen (ms after the click):");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int f = frames[i];
        std::printf(" %s@%lld",
            f < 0        ? "?"
                : f == 7 ? "letter"
                         : qPrintable(QString::number(f + 1)),
            seenAt[i]);
    }
    std::printf("\n");

    int strokeFrames = 0;
    int last = -1;
    bool inOrder = true;
    for (int f : frames) {
        if (f < 0)
            continue;
        if (f <= last)
            inOrder = false;
        last = f;
        strokeFrames += f < 7 ? 1 : 0;
    }
    // The last stroke frame may be the letter itself: what counts is what stays.
    const bool endsOnLetter
        = !seen.empty() && seen.back() == expected.back() && grab() == expected.back();
    std::printf("stroke frames shown: %d of 7, in order: %s, ended on the letter: %s\n",
        strokeFrames, inOrder ? "yes" : "no", endsOnLetter ? "yes" : "no");
    return strokeFrames >= 5 && inOrder && endsOnLetter ? 0 : 1;
}
