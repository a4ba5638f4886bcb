// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/control.h"

#include <QRect>
#include <QString>
#include <QToolButton>

#include <map>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace toolkit {
class PaintBox;
class PictureButton;
} // namespace toolkit

// Controls made from the rows of lesson/content, each named, placed,
// captioned, hinted and coloured as its row says, so that a family only
// binds what a click does.
namespace lesson::pages {

QRect geometryOf(const content::Box& box);

// A flat button that shows only its caption and, under the pointer, an edge
// (raised, sunken while pressed), so a word drawn on the paint box beneath
// stays in view in every state: the style's auto-raised face would paint over
// it. Without an indent the caption is centred on the whole button; one wider
// than the button keeps its end in view and loses leading blanks instead,
// where a centred caption would cut a gloss off at the right edge ("唐辛子"
// after eight blanks). With an indent it starts that many pixels from the
// left, beside a word drawn there.
class FlatButton : public QToolButton
{
public:
    explicit FlatButton(QWidget* parent);

    void setCaptionIndent(int pixels) { m_indent = pixels; }
    int captionIndent() const { return m_indent; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_indent = 0;
};

// A label in the row's look; it grows to its caption where the substituted
// font is wider than the box.
QLabel* makeLabel(QWidget& page, const content::Control& row);

// A push button with the row's caption and hint.
QPushButton* makeButton(QWidget& page, const content::Control& row);

// A picture button with the row's hint; its glyph comes with the window's
// pictures (PageHost::addPicture).
toolkit::PictureButton* makePictureButton(QWidget& page, const content::Control& row);

// A paint box on the page's silver until something is drawn.
toolkit::PaintBox* makePaintBox(QWidget& page, const content::Control& row);

// Draws the jamo-coded text at `at` and puts the paint box on screen at once,
// one synchronous repaint for the whole string: a chart cell must be seen
// while its handler goes on. Returns where the next cell would go.
hangul::Point drawNow(
    toolkit::PaintBox& box, hangul::Point at, std::string_view coded, hangul::Colour colour);

// What a paint box shows, as text for screen readers, kept as its accessible
// name: each piece by the drawing position it was drawn at, lines from the
// top, pieces of a line from the left, one blank apart ("가 개\n나 내").
// Showing a piece again at the same position replaces it.
class ShownText
{
public:
    explicit ShownText(toolkit::PaintBox& box);

    void show(hangul::Point at, const QString& text);

private:
    toolkit::PaintBox& m_box;
    std::map<int, std::map<int, QString>> m_lines; // by y, then by x
};

} // namespace lesson::pages
