// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace toolkit {

// The windows' font family as the window layouts name it. It is not on Linux:
// installFontSubstitutions() maps it to a Japanese proportional Gothic.
inline constexpr const char* FormFontFamily = "ＭＳ Ｐゴシック";

// Registers the substitutes of "ＭＳ Ｐゴシック": IPAPGothic (Debian package
// fonts-ipafont-gothic), then Noto Sans CJK JP. Call once after the
// application object exists, before any window is created.
void installFontSubstitutions();

// "ＭＳ Ｐゴシック" at a height in pixels, as the forms give their fonts.
QFont formFont(int pixelHeight = 12, bool bold = false);

// The one conversion of the platform's 24-bit blue-green-red colours (the
// named ones are in hangul/surface.h) to Qt's: 0x800000, navy, is
// qRgb(0, 0, 0x80). A paint box writes this value straight into its canvas.
constexpr QRgb toQRgb(hangul::Colour colour)
{
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}
inline QColor toQColor(hangul::Colour colour)
{
    return QColor::fromRgb(toQRgb(colour));
}
hangul::Colour fromQColor(const QColor& colour);

// Fills a window's or control's background with a colour.
void setBackground(QWidget* widget, hangul::Colour colour);

} // namespace toolkit
