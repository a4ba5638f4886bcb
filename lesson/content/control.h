// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "hangul/surface.h"
#include "lesson/content/boards.h"

namespace lesson::content {

// Where a control stands on its page, in the page's pixels.
struct Box
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How a caption is written: the window's font at a pixel height.
struct Look
{
    int pixels = 12;
    bool bold = false;
    bool underline = false;
    hangul::Colour colour = hangul::clBlack;
};

// What a page says above its controls, and whether it scrolls. The texts
// are the explanation and the steps of the lesson's row of the page,
// "<name>Explanation" above "<name>Steps", wrapped to width from at; the
// page's own controls count their tops from gap pixels below them. A width
// of 0: no texts, and the controls count from the page's top. With scroll,
// texts and controls stand on a page that scrolls ("<name>Scroll") where it
// is taller than the sheet, laid out as scroll says.
struct PageTexts
{
    hangul::Point at = {};
    int width = 0;
    int gap = 0;
    const ScrollLayout* scroll = nullptr;
};

// What a row makes.
enum class Kind {
    Button, // a push button with a caption
    PictureButton, // a button showing the row's picture as its glyph
    Picture, // the row's picture stretched to the box, its background transparent
    Stage, // a transparent picture at its top left that a handler fills
    Label, // text; a caption wider than the box widens it
    PaintBox, // a surface the page draws Hangul on
};

// A control of a lesson page as its row gives it. The name is its object
// name and the key its row is found by ("BitBtn52"); a family makes the
// control from this and binds the row's action to it.
struct Control
{
    const char* name;
    Box box;
    const char* caption = "";
    const char* hint = "";
    Look look = {};
    Kind kind = Kind::Button;
    // What a picture or picture button shows ("Images\\reo.bmp"), decoded
    // when its page is first shown.
    const char* picture = nullptr;
};

} // namespace lesson::content
