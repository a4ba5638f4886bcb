// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// screenprobe: watches an X screen while the real program starts, for the
// end-to-end test. It reports when the title window and the main window first
// show, checks that the title window is gone afterwards and that the main
// window is drawn with the maximised lesson window in it (its silver pages,
// plus tabs, menu and frame), and saves a screenshot. The font display window
// stands behind the maximised lesson window at start-up, so it is not looked
// for; the offscreen window tests check its drawing.
//
//   screenprobe --since-ns NS --out FILE.png [--timeout MS] [--settle MS]
//
// NS is the launch time of the program (CLOCK_REALTIME nanoseconds), so the
// times printed are measured from the launch. Without a window manager the
// windows stand exactly where the program puts them: the main window's
// client area at (200, 26) 559 x 414, the title window centred, 320 x 387.
#include "probekit.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <ctime>

namespace {

qint64 nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool isNavy(QRgb c)
{
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0x80;
}

} // namespace

using probekit::isBlack;
using probekit::isSilver;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const auto options = probekit::options(argc, argv);
    const qint64 since
        = probekit::option(options, "--since-ns", QString::number(nowNs())).toLongLong();
    const QString out = probekit::option(options, "--out", QStringLiteral("screenshot.png"));
    const int timeoutMs = probekit::option(options, "--timeout", QStringLiteral("20000")).toInt();
    const int settleMs = probekit::option(options, "--settle", QStringLiteral("1500")).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "screenprobe: no screen\n");
        return 2;
    }
    const QRect geometry = screen->geometry();
    const QPoint titleCentre = geometry.center();
    const QRect title(titleCentre - QPoint(160, 193), QSize(320, 387));
    // A point of the title window's navy margin, and one of it outside the
    // main window (below it), where only the root shows once it is gone.
    const QPoint titleMargin = title.topLeft() + QPoint(6, 6);
    const QPoint titleBelowMain(title.left() + 6, 440 + 20);

    qint64 titleSeen = -1;
    qint64 mainSeen = -1;
    while ((nowNs() - since) / 1000000 < timeoutMs) {
        const QImage shot = screen->grabWindow(0).toImage();
        const qint64 ms = (nowNs() - since) / 1000000;
        if (titleSeen < 0 && isNavy(shot.pixel(titleMargin)))
            titleSeen = ms;
        if (!isBlack(shot.pixel(probekit::MenuBar))) {
            mainSeen = ms;
            break;
        }
        QThread::msleep(20);
    }
    if (mainSeen < 0) {
        std::fprintf(stderr, "screenprobe: the main window did not show within %d ms\n", timeoutMs);
        screen->grabWindow(0).save(out);
        return 1;
    }
    QThread::msleep(static_cast<unsigned long>(settleMs));
    const QImage shot = screen->grabWindow(0).toImage();
    shot.save(out);

    int silver = 0;
    int other = 0;
    for (int y = 26; y < 26 + 414; ++y) {
        for (int x = 200; x < 200 + 559; ++x) {
            const QRgb c = shot.pixel(x, y);
            silver += isSilver(c);
            other += !isSilver(c) && !isBlack(c);
        }
    }
    const bool titleGone = isBlack(shot.pixel(titleBelowMain));
    if (titleSeen >= 0)
        std::printf("title window first seen: %lld ms after launch\n", titleSeen);
    else
        std::printf(
            "title window: gone before the first look (start-up was quicker than the probe)\n");
    std::printf("main window first seen: %lld ms after launch\n", mainSeen);
    std::printf("title window gone after settling: %s\n", titleGone ? "yes" : "no");
    std::printf("main window area: %d silver pixels (lesson window), %d other drawn pixels\n",
        silver, other);
    std::printf("screenshot: %s (%dx%d)\n", qPrintable(out), shot.width(), shot.height());

    // The title window is released, and the lesson window (silver pages) is
    // open, maximised, inside the drawn main window. Whether the probe caught
    // the title window depends on how quickly each process starts, so it is
    // only reported.
    const bool ok = titleGone && silver > 50000 && other > 20000;
    return ok ? 0 : 1;
}
