// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/coverart.h"

#include "toolkit/formstyle.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace app {
namespace {

// Free fonts only: Nanum Gothic (fonts-nanum) for Hangul, the substituted
// "ＭＳ Ｐゴシック" (IPA P Gothic) for Japanese.
QFont hangulFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Everything is drawn on a 480 x 640 design grid and scaled to the picture.
void drawCover(QPainter& p, bool withTitle)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 640);
    sky.setColorAt(0.0, QColor(0x10, 0x1C, 0x5C));
    sky.setColorAt(0.6, QColor(0x24, 0x3C, 0x8C));
    sky.setColorAt(1.0, QColor(0xE8, 0xD8, 0xA8));
    p.fillRect(QRect(0, 0, 480, 640), sky);

    // The three strokes of the vowels: heaven (dot), earth (line), man (stand).
    const QColor gold(0xF0, 0xC8, 0x40);
    const QColor cream(0xFA, 0xF2, 0xDC);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(380, 96), 34, 34);
    p.setBrush(cream);
    p.drawRoundedRect(QRectF(48, 540, 384, 22), 11, 11);
    p.drawRoundedRect(QRectF(62, 300, 22, 230), 11, 11);

    // ㅇ ㅁ ㅅ as outlined shapes along the earth line.
    QPen shapePen(QColor(0xC0, 0x30, 0x30), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(shapePen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(160, 484), 40, 40);
    p.drawRect(QRectF(236, 444, 80, 80));
    QPainterPath roof;
    roof.moveTo(352, 524);
    roof.lineTo(392, 440);
    roof.lineTo(432, 524);
    p.drawPath(roof);

    // 한글, large, with a soft shadow.
    p.setFont(hangulFont(150, true));
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(
        QRect(8, 158, 480, 200), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("한글"));
    p.setPen(cream);
    p.drawText(
        QRect(0, 150, 480, 200), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("한글"));

    p.setFont(toolkit::formFont(40, true));
    p.setPen(gold);
    p.drawText(QRect(0, 340, 480, 60), Qt::AlignHCenter | Qt::AlignVCenter,
        QStringLiteral("ハングル入門"));

    if (withTitle) {
        p.setFont(hangulFont(44, true));
        p.setPen(cream);
        p.drawText(
            QRect(24, 30, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hanmire"));
        p.setFont(toolkit::formFont(22, false));
        p.drawText(QRect(24, 580, 432, 40), Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("第１課　母音と子音"));
    }
}

QImage drawPicture(QSize size, bool withTitle)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size.width() / 480.0, size.height() / 640.0);
    drawCover(p, withTitle);
    p.end();
    return image;
}

} // namespace

QString creditVertical()
{
    return QStringLiteral("制作一同");
}

QString creditLine()
{
    return QStringLiteral("© 2026 Hanmire 制作一同");
}

QImage makeTitlePicture()
{
    // Drawn at the size the window shows (140 x 190 in a 168 x 244 picture
    // stretched to it), so the small picture leaves out the fine print.
    // Drawn once: the window icon and the title window share it.
    static const QImage picture = drawPicture(QSize(168, 244), false);
    return picture;
}

QImage makeCoverPicture()
{
    return drawPicture(QSize(480, 640), true);
}

} // namespace app
