// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// scaleprobe: saves the X screen and checks that an area of it is drawn at a
// whole-number scale, for the end-to-end test of the display scale. At a
// scale of N every pixel the program draws covers an N x N block of screen
// pixels, so in an area whose corner is a multiple of N from the window's
// origin every aligned N x N block is one colour; a picture scaled by 1.5 or
// smoothed fails that at its edges. The area must show some ink (pixels of
// another colour than its top left one: the Hangul), so that an empty area
// does not pass.
//
//   scaleprobe --out FILE.png --area X,Y,W,H --factor N
#include "probekit.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const auto options = probekit::options(argc, argv);
    const QString out = probekit::option(options, "--out", QStringLiteral("scale.png"));
    const QStringList area = probekit::option(options, "--area").split(u',');
    const int factor = probekit::option(options, "--factor", QStringLiteral("2")).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || area.size() != 4 || factor < 1) {
        std::fprintf(stderr, "usage: scaleprobe --out FILE.png --area X,Y,W,H --factor N\n");
        return 2;
    }
    const QRect rect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt());
    const QImage shot = screen->grabWindow(0).toImage();
    shot.save(out);
    if (!shot.rect().contains(rect)) {
        std::fprintf(stderr, "scaleprobe: the area lies outside the screen\n");
        return 1;
    }

    const QRgb background = shot.pixel(rect.topLeft());
    int ink = 0;
    int blocks = 0;
    int mixed = 0;
    for (int y = rect.top(); y + factor - 1 <= rect.bottom(); y += factor) {
        for (int x = rect.left(); x + factor - 1 <= rect.right(); x += factor) {
            const QRgb first = shot.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb c = shot.pixel(x + dx, y + dy);
                    uniform = uniform && c == first;
                    ink += c != background;
                }
            }
            ++blocks;
            mixed += !uniform;
        }
    }
    std::printf("scale %d in (%d, %d) %d x %d: %d blocks, %d of them not one colour, %d pixels "
                "of ink; screenshot %s\n",
        factor, rect.x(), rect.y(), rect.width(), rect.height(), blocks, mixed, ink,
        qPrintable(out));
    return mixed == 0 && ink >= 100 * factor * factor ? 0 : 1;
}
