// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/control.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/pages/pagehost.h"
#include "toolkit/handler.h"

#include <QAbstractButton>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {
class PaintBox;
class Picture;
} // namespace toolkit

class QTabWidget;

// What every family of lesson pages shares: finding its tab sheet, wiring a
// control to its named handler, paint boxes that show and announce what is
// drawn on them, and the keyboard order of a page.
namespace lesson::pages {

// The tab sheet of the lesson window with the given object name ("TabSheet3").
QWidget* sheet(PageHost& host, const char* name);

[[noreturn]] void throwNoControl(const char* name);
[[noreturn]] void throwWrongKind(const char* name);
[[noreturn]] void throwNotOnePage(std::size_t count);

// The page of a family that a lesson has once, with the lesson's row of it
// for its texts; another number of pages, or a page without its row, is a
// fault of the tables and throws std::logic_error.
template <typename T> const content::SheetPage<T>& onlyPage(const content::SheetPages<T>& pages)
{
    if (pages.size() != 1 || !pages.front().about)
        throwNotOnePage(pages.size());
    return pages.front();
}

// The control under root with the given object name and type. A table row
// naming a control that no page made is a fault of the program: it throws
// std::logic_error rather than hand back a null to draw on.
template <typename T> T& control(QObject& root, const char* name)
{
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throwNoControl(name);
    return *found;
}

// Makes on page the control that row gives: its kind, object name, box,
// caption, hint and look. The picture it shows is handed to host, which
// decodes it when the page is first shown.
QWidget& make(PageHost& host, QWidget& page, const content::Control& row);

// The same, as the type the family uses it as; a row of another kind is a
// fault of the program and throws std::logic_error naming the row.
template <typename T> T& make(PageHost& host, QWidget& page, const content::Control& row)
{
    T* made = dynamic_cast<T*>(&make(host, page, row));
    if (!made)
        throwWrongKind(row.name);
    return *made;
}

// Makes Enter press button while page (a tab sheet, or a scrolled page on
// one) is the lesson window's shown page, as a
// dialog's default button does: wherever the key lands on the page or its tab
// row, unless a button of the page has the focus, which is then pressed itself.
void setDefaultButton(QWidget* page, QAbstractButton* button);

// The keys of a lesson window that work wherever its focus is, unless the
// focused control takes them itself: Enter presses the focused button (a push
// button outside a dialog answers only Space), Ctrl+PgDn and Ctrl+PgUp turn to
// the next and the previous page of pages, round from the last to the first.
// Ctrl+Tab is left to the window's MDI area, which moves to the next window.
void addLessonKeys(QWidget* window, QTabWidget* pages);

// Runs handler on every click of button, through the handler guard: an error
// it raises ends the handler in the standard error box.
template <typename Handler> void onClick(QAbstractButton* button, Handler handler)
{
    QObject::connect(
        button, &QAbstractButton::clicked, button, toolkit::guarded(std::move(handler)));
}

// The jamo-coded text as Unicode Hangul for screen readers ("\xA7\xB0\xA7\xC4"
// -> "아이"); bytes that Unicode cannot write are left out.
QString hangulText(std::string_view coded);

// A letter of either lesson as Unicode for screen readers, by its stem ("a"
// -> "ㅏ", "m" -> "ㅁ", "gg" -> "ㄲ"); empty for a stem that names no letter.
QString letterText(std::string_view stem);

// What a paint box shows, as text: its accessible name, so that a screen reader
// reads the words drawn there ("아이 子供").
void setShownText(toolkit::PaintBox& box, const QString& text);

// Draws coded at the drawing cursor and puts the paint box on screen at once,
// one synchronous repaint for the whole string: a cell must be seen while the
// handler goes on (a chart cell is green while its recording starts).
void drawCodedNow(toolkit::PaintBox& box, std::string_view coded, hangul::Colour colour);

// A letter's stroke order in stage: the blank picture, the letter's seven
// stroke frames each on screen for the 150 ms wait after it, then the letter
// itself. With autoSize the stage takes the size of each bitmap. A click
// during a wait runs its own handler there; this one then goes on.
void animateStrokes(toolkit::Picture& stage, std::string_view stem, bool autoSize = false);

// How both lessons demonstrate a letter: its stroke order in stage
// (animateStrokes), the stage then named by the letter ("ㅏ"), the
// demonstration reported, and the recording started when there is one.
void demonstrateLetter(QuestionState& questions, LessonSound& sound, toolkit::Picture& stage,
    std::string_view stem, const QString& letter, std::optional<std::string> recording,
    bool autoSize = false);

// Sets the keyboard order of the given controls, in the order listed.
void setTabChain(std::initializer_list<QWidget*> controls);
template <typename Range> void setTabChain(const Range& controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace lesson::pages
