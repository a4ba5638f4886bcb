// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/picturebutton.h"

#include "toolkit/bitmap.h"

#include <QIcon>
#include <QPixmap>

namespace toolkit {

PictureButton::PictureButton(QWidget* parent)
    : QPushButton(parent)
{ }

void PictureButton::loadGlyph(const std::string& tablePath)
{
    // The icon's pixmap shares these pixels: they are already in its format.
    m_glyph = withTransparentBackground(loadBitmap(tablePath));
    setIcon(QIcon(QPixmap::fromImage(m_glyph)));
    fitIcon();
}

void PictureButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitIcon();
}

void PictureButton::fitIcon()
{
    if (m_glyph.isNull())
        return;
    // Leave room for the bevel: a 33 x 33 button shows at most 27 x 27.
    const QSize face = size() - QSize(6, 6);
    setIconSize(m_glyph.size().boundedTo(face.expandedTo(QSize(1, 1))));
}

} // namespace toolkit
