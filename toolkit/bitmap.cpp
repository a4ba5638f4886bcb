// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/bitmap.h"

#include "platform/assetpath.h"
#include "platform/mediaerrors.h"

#include <QImageReader>

namespace toolkit {

// Loads pictures by asset path and keys out their background colour. loadBitmap and
// checkBitmapHeader resolve the path in the same way and fail with the same exception, the first
// after decoding the pixels, the second after looking at the header. withTransparentBackground
// works on an image already in memory and leaves its argument unchanged.
QImage loadBitmap(const std::string& tablePath)
{
    const std::string path = platform::resolveAssetPath(tablePath);
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull())
        throw platform::FileOpenError(path);
    return image;
}

void checkBitmapHeader(const std::string& tablePath)
{
    const std::string path = platform::resolveAssetPath(tablePath);
    QImageReader reader(QString::fromStdString(path));
    if (!reader.canRead() || !reader.size().isValid())
        throw platform::FileOpenError(path);
}

QImage withTransparentBackground(const QImage& bitmap)
{
    // A null image has no bottom row from which to read the key.
    if (bitmap.isNull())
        return bitmap;
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (bitmap.format() == QImage::Format_RGB32) {
        // What BMP files decode to. Opaque pixels are their own premultiplied
        // form, so one pass both copies and keys them.
        QImage result(bitmap.size(), QImage::Format_ARGB32_Premultiplied);
        // QImage reports a failed allocation by being null, and its scan lines must not be written
        // then.
        if (result.isNull())
            return result;
        result.setDotsPerMeterX(bitmap.dotsPerMeterX());
        result.setDotsPerMeterY(bitmap.dotsPerMeterY());
        // Row 0 is the top, so height - 1 is the bottom row. Forcing alpha to 255 here and on each
        // pixel makes the comparison depend on colour alone.
        const QRgb key
            = reinterpret_cast<const QRgb*>(bitmap.constScanLine(height - 1))[0] | 0xFF000000u;
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = in[x] | 0xFF000000u;
                out[x] = pixel == key ? 0 : pixel;
            }
        }
        return result;
    }
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The key as stored, premultiplied like the pixels it is compared with.
    const QRgb key = reinterpret_cast<const QRgb*>(result.constScanLine(height - 1))[0];
    // Alpha takes part in this comparison: with a key of 0x80800000, an opaque red pixel
    // 0xFFFF0000 stays.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return result;
}

} // namespace toolkit
