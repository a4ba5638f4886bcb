// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/wordpage.h"

#include "hangul/codedtext.h"
#include "lesson/content/wordpages.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <qdrawutil.h>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

namespace lesson::pages {

namespace {

using content::WordColumn;
using content::WordEntry;
using content::WordPage;

// A flat button that shows only its caption and, under the pointer, an edge
// (raised, sunken while pressed), so the word drawn on the paint box beneath
// stays in view in every state: the style's auto-raised face would paint over
// it. The caption is centred on the whole button; one wider than the button
// keeps its gloss in view and loses leading blanks instead, where a centred
// caption would cut the gloss off at the right edge ("唐辛子" after eight blanks).
class WordButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        if (isDown() || (underMouse() && isEnabled()))
            qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);

        const bool fits = fontMetrics().horizontalAdvance(text()) <= width();
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(),
            (fits ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
            text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

QToolButton* makeWordButton(QWidget& page, const WordEntry& entry)
{
    auto* button = new WordButton(&page);
    button->setObjectName(QString::fromLatin1(entry.button));
    button->setGeometry(geometryOf(entry.box));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(QString::fromStdString(content::wordCaption(entry)));
    button->setFont(toolkit::formFont(entry.look.pixels, entry.look.bold));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, toolkit::toQColor(entry.look.colour));
    button->setPalette(palette);
    // The caption's blanks only push the gloss clear of the word: a screen
    // reader gets the gloss, then the word in Hangul.
    button->setAccessibleName(QString::fromUtf8(entry.gloss));
    button->setAccessibleDescription(hangulText(entry.coded));
    return button;
}

} // namespace

WordPages::WordPages(PageHost& host)
    : QObject(&host.sheet(content::WordPages.front().page))
    , m_host(host)
{
    setObjectName(QStringLiteral("WordPages"));
    for (const WordPage& page : content::WordPages) {
        QWidget& sheet = host.sheet(page.page);
        for (const WordColumn& column : page.columns) {
            toolkit::PaintBox* box = makePaintBox(sheet, column.paintBox);
            box->setPaintHandler(
                toolkit::guarded([box, &page, &column] { paintColumn(*box, page, column); }));
            ShownText shown(*box);
            int line = page.firstLine;
            for (const WordEntry& entry : column.entries) {
                QToolButton* button = makeWordButton(sheet, entry);
                onClick(button, [this, &entry] { playWord(entry); });
                shown.show({ 2, line },
                    hangulText(entry.coded) + QLatin1Char(' ') + QString::fromUtf8(entry.gloss));
                line += page.step;
            }
        }
        for (const content::Control& label : page.labels)
            makeLabel(sheet, label);
    }
}

void WordPages::paintColumn(toolkit::PaintBox& box, const WordPage& page, const WordColumn& column)
{
    hangul::Point at { 2, page.firstLine };
    for (const WordEntry& entry : column.entries) {
        hangul::DrawCodedAt(box, at, entry.coded, hangul::clBlack);
        at.y += page.step;
    }
}

void WordPages::playWord(const WordEntry& entry)
{
    m_host.questions().expose(ExposureKind::Word, hangulText(entry.coded).toStdString());
    m_host.sound().playRecording(entry.recording);
}

} // namespace lesson::pages
