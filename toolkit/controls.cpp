// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/controls.h"

#include "toolkit/formstyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace toolkit {

QLabel* makeLabel(QWidget* parent, const LabelSpec& spec)
{
    auto* label = new QLabel(spec.caption, parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(spec.geometry);
    label->setFont(formFont(spec.fontPixels, spec.bold));
    label->setWordWrap(spec.wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The platform's labels size themselves to their text (AutoSize); the
    // table's width is the design font's. A substituted font may be wider:
    // grow rather than clip.
    if (!spec.wordWrap) {
        const int needed = QFontMetrics(label->font()).horizontalAdvance(spec.caption) + 2;
        if (needed > spec.geometry.width())
            label->resize(needed, spec.geometry.height());
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(spec.colour));
    label->setPalette(palette);
    return label;
}

QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec)
{
    auto* button = new QPushButton(spec.caption, parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(spec.geometry);
    button->setFont(formFont());
    // The window's colour must not leak into the button face.
    button->setAutoFillBackground(false);
    button->setPalette(QPalette());
    return button;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace toolkit
