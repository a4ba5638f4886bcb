// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/picture.h"

#include "toolkit/accessibility.h"
#include "toolkit/bitmap.h"

#include <QPainter>

namespace toolkit {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    registerAccessibleRoles();
}

void Picture::loadFromFile(const std::string& tablePath)
{
    m_image = loadBitmap(tablePath);
    prepare();
}

void Picture::clear()
{
    m_image = QImage();
    prepare();
}

void Picture::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void Picture::setTransparent(bool transparent)
{
    m_transparent = transparent;
    prepare();
}

void Picture::prepare()
{
    // The transparent copy is made when first painted: most pictures stand
    // on pages the learner has not opened yet.
    m_shown = QImage();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    if (m_shown.isNull())
        m_shown = m_transparent ? withTransparentBackground(m_image) : m_image;
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), m_shown);
    else
        painter.drawImage(0, 0, m_shown);
}

} // namespace toolkit
