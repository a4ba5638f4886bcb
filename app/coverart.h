// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QImage>
#include <QString>

// The pictures the title window and the about box show, drawn from our own
// shapes and text: the three strokes the vowels are built from (the dot of
// heaven, the line of earth, the standing man), the circle, square and
// triangle of ㅇ ㅁ ㅅ, and the word 한글 in a free font (Nanum Gothic).
namespace app {

// The credit the title window shows vertically and the about box on one line.
QString creditVertical();
QString creditLine();

// The title window's picture: 168 x 244, true colour.
QImage makeTitlePicture();

// The about box's cover picture: 480 x 640, true colour.
QImage makeCoverPicture();

} // namespace app
