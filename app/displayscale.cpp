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
    if (displayScaleSetByEnvironment())
        return false;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const int percent = savedDisplayScale();
    if (percent == 100)
        return false;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100));
    return true;
}

void forgetDisplayScaleEnvironment()
{
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace app
