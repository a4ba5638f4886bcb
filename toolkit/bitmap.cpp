// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/bitmap.h"

#include "platform/assetpath.h"
#include "platform/mediaerrors.h"

#include <QImageReader>

namespace toolkit {

QImage loadBitmap(const std::string& tablePath)
{
    QImageReader reader(QString::fromStdString(platform::resolveAssetPath(tablePath)));
    QImage image = reader.read();
    if (image.isNull())
        throw platform::FileOpenError(tablePath);
    return image;
}

QImage withTransparentBackground(const QImage& bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return result;
}

} // namespace toolkit
