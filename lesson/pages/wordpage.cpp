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

#include <QToolButton>

namespace lesson::pages {

namespace {

using content::WordColumn;
using content::WordEntry;
using content::WordPage;

QToolButton* makeWordButton(QWidget& page, const WordEntry& entry)
{
    // A FlatButton is needed here because it leaves its face unpainted, so the word on the paint
    // box below shows through.
    auto* button = new FlatButton(&page);
    button->setObjectName(QString::fromLatin1(entry.button));
    button->setGeometry(geometryOf(entry.box));
    button->setText(QString::fromStdString(content::wordCaption(entry)));
    button->setFont(toolkit::formFont(entry.look.pixels, entry.look.bold));
    QPalette palette = button->palette();
    // FlatButton::paintEvent takes its pen from this palette role, so the row's colour reaches the
    // caption only through it.
    palette.setColor(QPalette::ButtonText, toolkit::toQColor(entry.look.colour));
    button->setPalette(palette);
    // The caption's blanks only push the gloss clear of the word: a screen
    // reader gets the gloss, then the word in Hangul.
    button->setAccessibleName(QString::fromUtf8(entry.gloss));
    button->setAccessibleDescription(hangulText(entry.coded));
    return button;
}

} // namespace

// One object serves the pages of the whole table but is a child of the first page's sheet, so the
// table must hold at least one page.
WordPages::WordPages(PageHost& host)
    : QObject(&host.sheet(content::WordPages.front().page))
    , m_host(host)
{
    setObjectName(QStringLiteral("WordPages"));
    for (const WordPage& page : content::WordPages) {
        QWidget& sheet = host.sheet(page.page);
        for (const WordColumn& column : page.columns) {
            // The box is made before the buttons of its column because Qt stacks later children
            // above earlier ones; made afterwards, it would cover them and take their clicks.
            toolkit::PaintBox* box = makePaintBox(sheet, column.paintBox);
            box->setPaintHandler(
                toolkit::guarded([box, &page, &column] { paintColumn(*box, page, column); }));
            ShownText shown(*box);
            // The positions repeat those of paintColumn(): with a first line of 10 and a step of
            // 30, the entries stand at 10, 40 and 70 in both.
            int line = page.firstLine;
            for (const WordEntry& entry : column.entries) {
                QToolButton* button = makeWordButton(sheet, entry);
                onClick(button, [this, &entry] { playWord(entry); });
                // ShownText files pieces by position, so the step must not be 0: each entry would
                // replace the one before it and only the last would be read out.
                shown.show({ 2, line },
                    hangulText(entry.coded) + QLatin1Char(' ') + QString::fromUtf8(entry.gloss));
                line += page.step;
            }
        }
        for (const content::Control& label : page.labels)
            makeLabel(sheet, label);
    }
}

// The position is moved by the page's step and not by what DrawCodedAt() returns, so each word
// starts again at x = 2 however long the one above it is.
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
    // The word is reported to the shared question state before its recording starts, in the same
    // Unicode form the button gives as its description.
    m_host.questions().expose(ExposureKind::Word, hangulText(entry.coded).toStdString());
    m_host.sound().playRecording(entry.recording);
}

} // namespace lesson::pages
