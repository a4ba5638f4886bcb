// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/boards.h"
#include "lesson/content/control.h"
#include "lesson/content/item.h"
#include "lesson/pages/rowcontrols.h"

#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QScrollArea;

namespace lesson::content::lesson2 {
struct Page;
} // namespace lesson::content::lesson2

namespace lesson::pages {

class PageHost;

// How an item is drawn: as written only, or as written and then as said in
// brackets where the two differ (국물[궁물]); a bracket is a text cell with
// blanks of its own.
enum class SaidForm { Hidden, Bracketed };

// A paint box of Korean items drawn with the lesson's font, each under a flat
// button that plays its recording: the button covers the drawing and shows
// the item's meaning beside it, and a screen reader gets the item, its said
// form and its meaning from the button alone: the box has no name, so the
// drawn list is not read a second time. What is drawn is drawn again on every
// repaint, so it stays whatever passes over it. The buttons stand over the
// drawings as the layout row says.
class ItemBoard
{
public:
    // The board's paint box on parent, named name, at geometry in parent's pixels.
    ItemBoard(PageHost& host, QWidget& parent, const char* name, QRect geometry,
        const content::BoardLayout& layout = content::LessonBoard);
    ItemBoard(const ItemBoard&) = delete;
    ItemBoard& operator=(const ItemBoard&) = delete;

    // Draws item at `at` of the box in colour and puts over it a button, width
    // pixels wide, named after the box and the item's number on it
    // ("FinalsBoard1Item0"). A click reports the item as a word heard and
    // plays it.
    FlatButton* add(const content::Item& item, hangul::Point at, int width, SaidForm said,
        hangul::Colour colour = hangul::clBlack);

    toolkit::PaintBox& box() { return *m_box; }
    // The buttons in the order added: the keyboard order of the board.
    const std::vector<QWidget*>& buttons() const { return m_buttons; }

    // The jamo code an item is drawn with: the written form, then the said
    // form in brackets when said is Bracketed and the item has one.
    static std::string drawnCode(const content::Item& item, SaidForm said);
    // What a screen reader reads for an item: "국물 [궁물] スープ・汁".
    static QString spokenText(const content::Item& item);

private:
    struct Drawing
    {
        hangul::Point at;
        std::string coded;
        hangul::Colour colour;
    };

    void play(const content::Item& item);

    PageHost& m_host;
    content::BoardLayout m_layout;
    toolkit::PaintBox* m_box;
    std::vector<Drawing> m_drawings;
    std::vector<QWidget*> m_buttons;
};

// A page of the sheet that scrolls vertically when its content is taller than
// the sheet: content is the widget to make controls on, as wide as the
// layout row says; call fitContent() once every control is made.
class ScrolledPage
{
public:
    ScrolledPage(QWidget& sheet, const char* name,
        const content::ScrollLayout& layout = content::LessonScroll);

    QWidget& content() { return *m_content; }
    // Makes content as tall as its lowest control plus the row's margin.
    void fitContent();

private:
    QScrollArea* m_area;
    QWidget* m_content;
    int m_bottomMargin;
};

// A heading or explanation label on a page of the lesson: ＭＳ Ｐゴシック at
// pixels in colour, wrapped to width when wrap is set, its height fitted to
// its text.
QLabel* addText(QWidget& parent, const char* name, QPoint at, int width, const QString& text,
    int pixels = 12, bool bold = false, bool wrap = true, hangul::Colour colour = hangul::clBlack);

// A page of a family as its texts row lays it out: the scrolled page where
// the row asks for one, and the lesson's texts of the page where the row
// gives them a width, named from name. Controls go on surface from top on;
// fit() then makes a scrolled page as tall as what stands on it. Texts
// without the lesson's row of the page, and texts or a scrolled page without
// a name, are faults of the tables and throw std::logic_error.
class StartedPage
{
public:
    StartedPage(QWidget& sheet, const std::string& name, const content::PageTexts& texts,
        const content::lesson2::Page* about);

    QWidget& surface() { return m_scrolled ? m_scrolled->content() : *m_sheet; }
    int top() const { return m_top; }
    // A control's row as it stands on this page: its box's top counted from
    // top() rather than from the page's.
    content::Control placed(content::Control row) const
    {
        row.box.top += m_top;
        return row;
    }
    void fit();

private:
    QWidget* m_sheet;
    std::optional<ScrolledPage> m_scrolled;
    int m_top = 0;
};

} // namespace lesson::pages
