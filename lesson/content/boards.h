// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace lesson::content {

// Where an item board puts the flat button over an item it draws: the button
// is height pixels tall and starts drawnLeft left of and drawnTop above the
// drawing (the 16-pixel glyphs then sit in its middle), and its caption, the
// item's meaning, starts captionGap pixels past the drawing's end.
struct BoardLayout
{
    int height;
    int drawnLeft;
    int drawnTop;
    int captionGap;
};

// A page that scrolls vertically: its content is width pixels wide, which
// leaves room for the scroll bar on a 第１課-sized sheet (525 pixels), and
// reaches bottomMargin below its lowest control.
struct ScrollLayout
{
    int width;
    int bottomMargin;
};

// The boards and scrolled pages of both lessons, for a row that names no
// layout of its own.
inline constexpr BoardLayout LessonBoard { 24, 2, 4, 6 };
inline constexpr ScrollLayout LessonScroll { 500, 8 };

} // namespace lesson::content
