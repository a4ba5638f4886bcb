// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/pagekit.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "lesson/lesson1.h"
#include "toolkit/paintbox.h"

#include <QTabWidget>

#include <stdexcept>
#include <vector>

namespace lesson::pages {

QWidget* sheet(TLesson1& window, const char* name)
{
    QWidget* page = window.PageControl1->findChild<QWidget*>(QString::fromLatin1(name));
    if (!page)
        throw std::logic_error(std::string("no tab sheet ") + name);
    return page;
}

toolkit::PaintBox* makePaintBox(QWidget* page, const char* name, const QRect& geometry)
{
    auto* box = new toolkit::PaintBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setBackgroundColour(hangul::clSilver);
    return box;
}

QString hangulText(std::string_view coded)
{
    try {
        return QString::fromStdString(hangul::decodeJamo(coded));
    } catch (const hangul::ConversionError&) {
        return {};
    }
}

void setShownText(toolkit::PaintBox& box, const QString& text)
{
    box.setAccessibleName(text);
}

void drawCodedNow(toolkit::PaintBox& box, std::string_view coded, hangul::Colour colour)
{
    hangul::DrawHangulText(box, coded, colour);
    box.repaint();
}

void setTabChain(std::initializer_list<QWidget*> controls)
{
    setTabChain<std::initializer_list<QWidget*>>(controls);
}

} // namespace lesson::pages
