// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// The program's icon: the syllable 한 drawn with the program's own jamo font,
// in navy on a silver tile, written as square PNGs for the icon theme.
//   makeicon FONT_FILE OUT_DIR SIZE...   -> OUT_DIR/SIZE/hanmire.png
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: makeicon FONT_FILE OUT_DIR SIZE...\n");
        return 2;
    }
    try {
        hangul::InitHangulFont(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makeicon: %s: %s\n", argv[1], error.what());
        return 1;
    }
    hangul::PixelGrid cell(16, 16);
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    hangul::DrawHangulText(cell, "\xAE\xB0\xC8", hangul::clNavy); // 한

    for (int k = 3; k < argc; ++k) {
        const int size = std::atoi(argv[k]);
        if (size < 16) {
            std::fprintf(stderr, "makeicon: bad size %s\n", argv[k]);
            return 2;
        }
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
        // Whole screen pixels per font pixel, the cell centred: crisp at every size.
        const int scale = size * 13 / 16 / 16;
        const int origin = (size - 16 * scale) / 2;
        painter.setBrush(QColor(0, 0, 0x80));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (cell.isSet(x, y))
                    painter.fillRect(
                        origin + x * scale, origin + y * scale, scale, scale, painter.brush());
        painter.end();
        const QString folder = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1").arg(size);
        if (!QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/hanmire.png"))) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
