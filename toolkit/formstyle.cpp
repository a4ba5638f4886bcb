// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/formstyle.h"

#include <QPalette>
#include <QWidget>

namespace toolkit {

// Supplies the windows' fonts and converts between packed integer colours and QColor. The
// substitutions are registered under the same family name that formFont() requests.
void installFontSubstitutions()
{
    QFont::insertSubstitutions(QString::fromUtf8(FormFontFamily),
        { QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP") });
}

QFont formFont(int pixelHeight, bool bold)
{
    QFont font(QString::fromUtf8(FormFontFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// Red goes into the low byte: QColor(0, 0, 128) becomes 0x800000. Alpha is dropped.
hangul::Colour fromQColor(const QColor& colour)
{
    return static_cast<hangul::Colour>(colour.red())
        | (static_cast<hangul::Colour>(colour.green()) << 8)
        | (static_cast<hangul::Colour>(colour.blue()) << 16);
}

void setBackground(QWidget* widget, hangul::Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

} // namespace toolkit
