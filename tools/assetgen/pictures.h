// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "strokes/strokes.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string_view>
#include <vector>

namespace assetgen {

// The page colour: pictures sit on transparent controls on silver pages, so
// their background is silver too.
inline const QColor PageColour(0xC0, 0xC0, 0xC0);

// Letters fit the demonstration pictures (105 x 105) and are stretched down
// to the small letter pictures; syllables are stretched to 72 x 72 and 33 x 33.
inline constexpr int LetterSize = 105;
inline constexpr int SyllableSize = 96;

// Draws the lesson's pictures from a Korean font file. Needs a QGuiApplication.
class PictureMaker
{
public:
    // Throws std::runtime_error when the font cannot be loaded.
    explicit PictureMaker(const QString& fontFile);

    // Frame n (1 to frames) of a letter being written: the font's glyph of
    // the jamo, revealed along the letter's strokes up to n / frames of their
    // length, each stroke revealing only its own ink, the pen's tip marked
    // in red. Frame `frames` is the whole glyph without a mark, which is also
    // the letter's picture.
    QImage letterFrame(std::string_view stem, const QString& jamo, int n, int frames) const;
    QImage letter(std::string_view stem, const QString& jamo) const;
    // The letter's strokes as its frames write them, in picture pixels.
    std::vector<strokes::Stroke> strokeLines(std::string_view stem, const QString& jamo) const;

    // The share of the glyph's ink that the letter's strokes pass over; a
    // stroke table that misses part of a glyph shows it appear only in the
    // last frame. `uncovered`, when given, receives the glyph with the ink
    // that no stroke passes over in red, the strokes' centre lines in blue and
    // their starts in green.
    double strokeCoverage(
        std::string_view stem, const QString& jamo, QImage* uncovered = nullptr) const;

    // How the syllable's composition from its letters (strokes::composeSyllable)
    // fits the font's syllable drawn in the same cell: the share of the
    // glyph's ink the composed strokes pass over, and the share of their centre
    // lines that runs off the ink. `overlay`, when given, receives the glyph in
    // grey, the slots in blue and the strokes in red, each starting at a green
    // dot, in a 240-pixel cell.
    struct CompositionFit
    {
        double covered;
        double astray;
    };
    CompositionFit syllableFit(char32_t syllable, QImage* overlay = nullptr) const;

    QImage syllable(const QString& hangul) const;
    static QImage blank();
    static QImage speaker();

private:
    QString m_family;
};

} // namespace assetgen
