// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/displayscale.h"

#include <QGuiApplication>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace app {
namespace {

constexpr const char* ScaleKey = "display/scale";

int& applied()
{
    static int percent = 100;
    return percent;
}

// Named explicitly, so that the file is found before the application exists.
QSettings settings()
{
    return QSettings(QStringLiteral("hanmire"), QStringLiteral("hanmire"));
}

} // namespace

int savedDisplayScale()
{
    const int percent = settings().value(QLatin1String(ScaleKey), 100).toInt();
    return std::find(std::begin(DisplayScales), std::end(DisplayScales), percent)
            != std::end(DisplayScales)
        ? percent
        : 100;
}

void saveDisplayScale(int percent)
{
    QSettings file = settings();
    file.setValue(QLatin1String(ScaleKey), percent);
    file.sync();
}

bool displayScaleSetByEnvironment()
{
    return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
        || !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
}

bool applyDisplayScale()
{
    // What the learner set wins, rounding included: under the rounding policy
    // QT_SCREEN_SCALE_FACTORS=1.5 would become 2.
    if (displayScaleSetByEnvironment()) {
        bool ok = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        applied() = ok && factor > 0 ? int(factor * 100 + 0.5) : 100;
        return false;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const int percent = savedDisplayScale();
    applied() = percent;
    if (percent == 100)
        return false;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100));
    return true;
}

int appliedDisplayScale()
{
    return applied();
}

bool fitsAtScale(QSize design, QSize frame, QSize area, double desktopRatio, int percent)
{
    // Whole device pixels, as the scale is a whole number times the desktop's.
    const double ratio = desktopRatio * percent / 100.0;
    const int width = int(design.width() * ratio + 0.5) + frame.width();
    const int height = int(design.height() * ratio + 0.5) + frame.height();
    return width <= area.width() && height <= area.height();
}

void forgetDisplayScaleEnvironment()
{
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace app
