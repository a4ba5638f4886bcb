// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/rowcontrols.h"

#include "hangul/codedtext.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace lesson::pages {

QRect geometryOf(const content::Box& box)
{
    return { box.left, box.top, box.width, box.height };
}

FlatButton::FlatButton(QWidget* parent)
    : QToolButton(parent)
{
    // Auto-raise also makes a QToolButton repaint when the pointer enters or leaves, which the
    // edge drawn in paintEvent depends on.
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// The base class is not called, so whatever the button shows has to be drawn here: the edge, the
// caption and the focus frame.
void FlatButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The panel gets no fill brush, so only its one-pixel edge is drawn and the paint box stays
    // visible inside it. A disabled button shows no edge under the pointer.
    if (isDown() || (underMouse() && isEnabled()))
        qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);

    painter.setPen(palette().color(QPalette::ButtonText));
    if (m_indent > 0) {
        painter.drawText(rect().adjusted(m_indent, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    } else {
        // For example, a caption 100 pixels wide on an 80 pixel button is aligned right and loses
        // its first 20 pixels; one of exactly 80 still counts as fitting and is centred.
        const bool fits = fontMetrics().horizontalAdvance(text()) <= width();
        painter.drawText(rect(),
            (fits ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
            text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // initFrom() fills in the full widget rectangle, so the smaller one must be set after it.
        // An 80 by 20 button gets a 78 by 18 frame, just inside the edge.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QLabel* makeLabel(QWidget& page, const content::Control& row)
{
    QLabel* label = toolkit::makeLabel(&page,
        { row.name, geometryOf(row.box), QString::fromUtf8(row.caption), row.look.pixels,
            row.look.bold, row.look.colour });
    // The underline is added to a copy of the font the label already has, which keeps the size and
    // weight passed above.
    if (row.look.underline) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    }
    label->setToolTip(QString::fromUtf8(row.hint));
    return label;
}

QPushButton* makeButton(QWidget& page, const content::Control& row)
{
    QPushButton* button = toolkit::makeButton(
        &page, { row.name, geometryOf(row.box), QString::fromUtf8(row.caption) });
    // A plain 12 pixel look keeps the font the button was made with; only a row that differs from
    // it sets its own.
    if (row.look.bold || row.look.pixels != 12)
        button->setFont(toolkit::formFont(row.look.pixels, row.look.bold));
    button->setToolTip(QString::fromUtf8(row.hint));
    return button;
}

// No picture is loaded here. A caller that does not go through make() has to pass the row's
// picture to the host itself.
toolkit::PictureButton* makePictureButton(QWidget& page, const content::Control& row)
{
    auto* button = new toolkit::PictureButton(&page);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(geometryOf(row.box));
    button->setToolTip(QString::fromUtf8(row.hint));
    return button;
}

toolkit::PaintBox* makePaintBox(QWidget& page, const content::Control& row)
{
    auto* box = new toolkit::PaintBox(&page);
    box->setObjectName(QString::fromLatin1(row.name));
    box->setGeometry(geometryOf(row.box));
    box->setBackgroundColour(hangul::clSilver);
    return box;
}

hangul::Point drawNow(
    toolkit::PaintBox& box, hangul::Point at, std::string_view coded, hangul::Colour colour)
{
    const hangul::Point end = hangul::DrawCodedAt(box, at, coded, colour);
    box.repaint();
    return end;
}

// Only a reference to the box is kept, so the box must outlive this object; the accessible name
// stays on the box after this object is gone.
ShownText::ShownText(toolkit::PaintBox& box)
    : m_box(box)
{ }

void ShownText::show(hangul::Point at, const QString& text)
{
    // Both maps are sorted by key, so the order of the calls does not matter: "개" shown at x 40
    // and then "가" at x 2 on the same line read "가 개".
    m_lines[at.y][at.x] = text;
    QStringList lines;
    for (const auto& [y, pieces] : m_lines) {
        QStringList line;
        for (const auto& [x, piece] : pieces)
            if (!piece.isEmpty())
                line << piece;
        lines << line.join(QLatin1Char(' '));
    }
    m_box.setAccessibleName(lines.join(QLatin1Char('\n')));
}

} // namespace lesson::pages
