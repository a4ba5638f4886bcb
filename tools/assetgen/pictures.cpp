// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "tools/assetgen/pictures.h"

#include "hangul/syllable.h"
#include "strokepaint/strokepainter.h"

#include "strokes/syllable.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

using strokes::Point;
using strokes::Stroke;

// Compatibility jamo are small in the em square; consonants are drawn larger
// than vowels so that both fill the picture. The vowels' thin strokes are
// thickened to match the consonants'.
constexpr int VowelPixelSize = 80;
constexpr int ConsonantPixelSize = 150;
constexpr double VowelThickening = 4.5;
// The pen that uncovers the glyph: wide enough to cover a stroke of the
// glyph from its centre line; the ink it reaches of neighbouring strokes
// stays covered (see ownership).
constexpr double RevealWidth = 13.0;
constexpr double TipRadius = 5.0;
// The widest glyph keeps this much of the picture: ㅆ and ㅉ drawn as large
// as the other consonants would touch its edges.
constexpr double MaxGlyphWidth = 98.0;

bool isVowel(const QString& jamo)
{
    const char16_t c = jamo.isEmpty() ? 0 : jamo.at(0).unicode();
    return hangul::isVowelLetter(c);
}

struct Glyph
{
    QPainterPath path; // centred in the picture
    QRectF box; // its bounding box, which the strokes are relative to
    double thickening;
};

Glyph letterGlyph(const QString& family, const QString& jamo)
{
    QFont font(family);
    const bool vowel = isVowel(jamo);
    font.setPixelSize(vowel ? VowelPixelSize : ConsonantPixelSize);
    QPainterPath path;
    path.addText(0, 0, font, jamo);
    if (const double w = path.boundingRect().width(); w > MaxGlyphWidth)
        path = QTransform::fromScale(MaxGlyphWidth / w, MaxGlyphWidth / w).map(path);
    const QRectF b = path.boundingRect();
    path.translate(LetterSize / 2.0 - b.center().x(), LetterSize / 2.0 - b.center().y());
    return { path, path.boundingRect(), vowel ? VowelThickening : 0.0 };
}

QImage pageImage(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(PageColour);
    return image;
}

QPen roundPen(double width)
{
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A transparent square image, letter-sized unless told, with `draw` called on
// an antialiasing painter.
template <typename Draw> QImage layer(Draw draw, int size = LetterSize)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// The glyph in black on a transparent image.
QImage glyphImage(const Glyph& g)
{
    return layer([&](QPainter& p) {
        p.fillPath(g.path, Qt::black);
        if (g.thickening > 0)
            p.strokePath(g.path, roundPen(g.thickening));
    });
}

// The strokes in picture pixels over the glyph's box.
std::vector<Stroke> inBox(const std::vector<Stroke>& lines, const QRectF& box)
{
    return strokes::placed(lines, { box.left(), box.top(), box.right(), box.bottom() });
}

double distanceToLine(const Stroke& line, QPointF q)
{
    double best = std::hypot(q.x() - line.front().x, q.y() - line.front().y);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF a(line[i - 1].x, line[i - 1].y), d = QPointF(line[i].x, line[i].y) - a;
        const double dd = QPointF::dotProduct(d, d);
        const double t = dd > 0 ? std::clamp(QPointF::dotProduct(q - a, d) / dd, 0.0, 1.0) : 0.0;
        const QPointF off = q - (a + d * t);
        best = std::min(best, std::hypot(off.x(), off.y()));
    }
    return best;
}

// The glyph's pieces of ink (ㄸ's two ㄷ, ㅃ's two ㅂ): pixels of at
// least half ink joined to their eight neighbours, the fainter edge pixels
// joined to a piece beside them; -1 where no piece reaches.
std::vector<int> inkPieces(const QImage& ink)
{
    const int w = ink.width(), h = ink.height();
    std::vector<int> piece(std::size_t(w * h), -1);
    const auto alpha = [&](int x, int y) { return qAlpha(ink.pixel(x, y)); };
    int pieces = 0;
    std::vector<QPoint> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alpha(x, y) < 128 || piece[std::size_t(y * w + x)] >= 0)
                continue;
            piece[std::size_t(y * w + x)] = pieces;
            todo.push_back({ x, y });
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = q.x() + dx, ny = q.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || alpha(nx, ny) < 128
                            || piece[std::size_t(ny * w + nx)] >= 0)
                            continue;
                        piece[std::size_t(ny * w + nx)] = pieces;
                        todo.push_back({ nx, ny });
                    }
            }
            ++pieces;
        }
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> grown = piece;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int dy = -1; dy <= 1 && grown[std::size_t(y * w + x)] < 0; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (alpha(x, y) > 0 && nx >= 0 && ny >= 0 && nx < w && ny < h
                            && piece[std::size_t(ny * w + nx)] >= 0) {
                            grown[std::size_t(y * w + x)] = piece[std::size_t(ny * w + nx)];
                            break;
                        }
                    }
        piece = grown;
    }
    return piece;
}

// Per stroke, the pixels whose ink is its own. The pen uncovering a stroke
// reaches neighbouring strokes' ink too (the bar of ㅂ beside its stems, the
// second ㄷ of ㄸ beside the first); only its own is shown. A stroke owns ink
// only in the pieces its centre line runs through, and there the pixels
// within half a stem of its centre line, and those whose centre is nearest
// its centre line or within OwnerTie of the nearest, so that ink where two
// strokes meet or cross belongs to both.
std::vector<QImage> ownership(const std::vector<Stroke>& lines, const QImage& ink)
{
    // The glyphs' stems are 11 pixels wide, antialiased edges included: a
    // stroke keeps the core of its width where another's centre line comes
    // near (a bar's end inside a stem).
    constexpr double HalfStem = 5.0;
    constexpr double OwnerTie = 1.5;
    const std::vector<int> piece = inkPieces(ink);
    const auto pieceAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= LetterSize || y >= LetterSize
            ? -1
            : piece[std::size_t(y * LetterSize + x)];
    };
    // The pieces each centre line runs through, sampled every half pixel.
    std::vector<std::vector<int>> through(lines.size());
    for (std::size_t s = 0; s < lines.size(); ++s)
        for (std::size_t i = 0; i < lines[s].size(); ++i) {
            const Point a = lines[s][i], b = lines[s][i + 1 < lines[s].size() ? i + 1 : i];
            const int n = 1 + static_cast<int>(2 * std::hypot(b.x - a.x, b.y - a.y));
            for (int k = 0; k <= n; ++k) {
                const double t = double(k) / n;
                const int p = pieceAt(
                    int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)));
                if (p >= 0
                    && std::find(through[s].begin(), through[s].end(), p) == through[s].end())
                    through[s].push_back(p);
            }
        }
    std::vector<QImage> owned;
    for (std::size_t s = 0; s < lines.size(); ++s) {
        owned.emplace_back(LetterSize, LetterSize, QImage::Format_ARGB32_Premultiplied);
        owned.back().fill(Qt::transparent);
    }
    std::vector<double> d(lines.size());
    std::vector<bool> candidate(lines.size());
    for (int y = 0; y < LetterSize; ++y)
        for (int x = 0; x < LetterSize; ++x) {
            const int p = pieceAt(x, y);
            bool any = false;
            for (std::size_t s = 0; s < lines.size(); ++s) {
                candidate[s] = !lines[s].empty()
                    && std::find(through[s].begin(), through[s].end(), p) != through[s].end();
                any = any || candidate[s];
            }
            // Ink no centre line runs through goes to the nearest line.
            double nearest = INFINITY;
            for (std::size_t s = 0; s < lines.size(); ++s) {
                candidate[s] = any ? candidate[s] : !lines[s].empty();
                d[s] = candidate[s] ? distanceToLine(lines[s], { x + 0.5, y + 0.5 }) : INFINITY;
                nearest = std::min(nearest, d[s]);
            }
            for (std::size_t s = 0; s < lines.size(); ++s)
                if (candidate[s] && (d[s] <= HalfStem || d[s] <= nearest + OwnerTie))
                    owned[s].setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    return owned;
}

// Where the glyph is uncovered after `length` of writing: along each stroke's
// written part with the reveal pen, over that stroke's own ink only.
QImage revealMask(const std::vector<Stroke>& lines, const QImage& ink, double length)
{
    const std::vector<QImage> owned = ownership(lines, ink);
    return layer([&](QPainter& p) {
        double left = length;
        for (std::size_t s = 0; s < lines.size() && left > 0; ++s) {
            const double whole = strokes::lengthOf(lines[s]);
            const strokes::StrokePart part
                = strokes::partOf(lines[s], whole > 0 ? std::min(1.0, left / whole) : 1.0);
            left -= whole;
            if (part.points.empty())
                continue;
            QImage pen = layer([&](QPainter& q) {
                QPainterPath written;
                written.addPolygon(strokepaint::polygon(part.points));
                q.strokePath(written, roundPen(RevealWidth));
            });
            QPainter q(&pen);
            q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            q.drawImage(0, 0, owned[s]);
            q.end();
            p.drawImage(0, 0, pen);
        }
    });
}

} // namespace

PictureMaker::PictureMaker(const QString& fontFile)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot load the font " + fontFile.toStdString());
    m_family = families.front();
}

QImage PictureMaker::letterFrame(
    std::string_view stem, const QString& jamo, int n, int frames) const
{
    const Glyph g = letterGlyph(m_family, jamo);
    QImage ink = glyphImage(g);
    QImage image = pageImage(LetterSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (n >= frames) {
        p.drawImage(0, 0, ink);
        return image;
    }
    const std::vector<Stroke> lines = inBox(strokes::strokesOf(stem), g.box);
    const double length = strokepaint::totalLength(lines) * n / frames;
    QPointF tip;
    strokepaint::writtenPath(lines, length, &tip);
    {
        QPainter inkPainter(&ink);
        inkPainter.setRenderHint(QPainter::Antialiasing);
        inkPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        inkPainter.drawImage(0, 0, revealMask(lines, ink, length));
        // The tip only recolours ink, so that every pixel of a frame is still
        // ink in the next one.
        inkPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        inkPainter.setPen(Qt::NoPen);
        inkPainter.setBrush(QColor(0xD0, 0x00, 0x00));
        inkPainter.drawEllipse(tip, TipRadius, TipRadius);
    }
    p.drawImage(0, 0, ink);
    return image;
}

QImage PictureMaker::letter(std::string_view stem, const QString& jamo) const
{
    return letterFrame(stem, jamo, 1, 1);
}

std::vector<Stroke> PictureMaker::strokeLines(std::string_view stem, const QString& jamo) const
{
    return inBox(strokes::strokesOf(stem), letterGlyph(m_family, jamo).box);
}

double PictureMaker::strokeCoverage(
    std::string_view stem, const QString& jamo, QImage* uncovered) const
{
    const Glyph g = letterGlyph(m_family, jamo);
    const std::vector<Stroke> lines = inBox(strokes::strokesOf(stem), g.box);
    const QImage ink = glyphImage(g);
    const QImage mask = revealMask(lines, ink, strokepaint::totalLength(lines));
    if (uncovered)
        *uncovered = pageImage(LetterSize);
    double inked = 0, covered = 0;
    for (int y = 0; y < LetterSize; ++y)
        for (int x = 0; x < LetterSize; ++x) {
            const double a = qAlpha(ink.pixel(x, y)) / 255.0;
            const double m = qAlpha(mask.pixel(x, y)) / 255.0;
            inked += a;
            covered += a * m;
            if (uncovered && a > 0.5)
                uncovered->setPixelColor(x, y, m > 0.5 ? Qt::black : Qt::red);
        }
    if (uncovered) {
        QPainter p(uncovered);
        p.setRenderHint(QPainter::Antialiasing);
        QPointF tip;
        p.strokePath(strokepaint::writtenPath(lines, strokepaint::totalLength(lines), &tip),
            QPen(QColor(0x40, 0x80, 0xFF), 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xC0, 0x00));
        for (const Stroke& s : lines)
            p.drawEllipse(QPointF(s.front().x, s.front().y), 1.5, 1.5);
    }
    return inked > 0 ? covered / inked : 0;
}

PictureMaker::CompositionFit PictureMaker::syllableFit(char32_t syllable, QImage* overlay) const
{
    constexpr int Cell = 240;
    // NanumGothic Bold fills the square of a syllable's advance from 0.786 em
    // above the baseline: the ink of 가, 각 and 뷁 is centred in it.
    constexpr double CellTop = 0.786;
    // Slightly wider than the font's stems, as the letters' reveal pen is.
    constexpr double Pen = 0.1 * Cell;
    const QString text = QString::fromUcs4(&syllable, 1);
    QFont font(m_family);
    font.setPixelSize(1000);
    const double scale = Cell / QFontMetricsF(font).horizontalAdvance(text);
    QPainterPath glyph;
    glyph.addText(0, CellTop * 1000, font, text);
    glyph = QTransform::fromScale(scale, scale).map(glyph);

    const std::vector<strokes::Part> parts = strokes::composeSyllable(syllable);
    QPainterPath lines;
    for (const strokes::Part& part : parts)
        for (const Stroke& s : part.strokes) {
            lines.moveTo(s.front().x * Cell, s.front().y * Cell);
            for (const Point& q : s)
                lines.lineTo(q.x * Cell, q.y * Cell);
        }
    const QImage ink = layer([&](QPainter& p) { p.fillPath(glyph, Qt::black); }, Cell);
    const QImage mask = layer([&](QPainter& p) { p.strokePath(lines, roundPen(Pen)); }, Cell);
    double inked = 0, covered = 0;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const double a = qAlpha(ink.pixel(x, y)) / 255.0;
            inked += a;
            covered += a * qAlpha(mask.pixel(x, y)) / 255.0;
        }
    // The centre lines, sampled every pixel of their length.
    int samples = 0, off = 0;
    for (const QPolygonF& polygon : lines.toSubpathPolygons())
        for (int i = 1; i < polygon.size(); ++i) {
            const QPointF d = polygon[i] - polygon[i - 1];
            const int n = std::max(1, static_cast<int>(std::hypot(d.x(), d.y())));
            for (int k = 0; k < n; ++k) {
                const QPoint q = (polygon[i - 1] + d * (double(k) / n)).toPoint();
                ++samples;
                off += !ink.valid(q) || qAlpha(ink.pixel(q)) < 128;
            }
        }
    if (overlay) {
        *overlay = pageImage(Cell);
        QPainter p(overlay);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(glyph, QColor(0x90, 0x90, 0x90));
        p.setPen(QPen(QColor(0x00, 0x30, 0xD0), 1));
        for (const strokes::Part& part : parts)
            p.drawRect(QRectF(QPointF(part.slot.left * Cell, part.slot.top * Cell),
                QPointF(part.slot.right * Cell, part.slot.bottom * Cell)));
        p.strokePath(lines, QPen(QColor(0xD0, 0x00, 0x00), 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0xA0, 0x00));
        for (const strokes::Part& part : parts)
            for (const Stroke& s : part.strokes)
                p.drawEllipse(QPointF(s.front().x * Cell, s.front().y * Cell), 3.5, 3.5);
    }
    return { inked > 0 ? covered / inked : 0, samples ? double(off) / samples : 0 };
}

QImage PictureMaker::syllable(const QString& hangul) const
{
    QFont font(m_family);
    font.setPixelSize(SyllableSize * 13 / 16);
    QPainterPath path;
    path.addText(0, 0, font, hangul);
    // Centre the glyph's ink, not its advance box: the syllable's shape
    // varies (이 is tall and narrow, 으 low and wide).
    const QRectF b = path.boundingRect();
    path.translate(SyllableSize / 2.0 - b.center().x(), SyllableSize / 2.0 - b.center().y());
    QImage image = pageImage(SyllableSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, Qt::black);
    return image;
}

QImage PictureMaker::blank()
{
    return pageImage(LetterSize);
}

QImage PictureMaker::speaker()
{
    constexpr int Size = 32;
    QImage image = pageImage(Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    // The box and the cone of a loudspeaker facing right.
    p.drawRect(QRectF(4, 12, 6, 8));
    const QPointF cone[] = { { 10, 12 }, { 17, 5 }, { 17, 27 }, { 10, 20 } };
    p.drawPolygon(cone, 4);
    // Two sound waves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(14, 10, 8, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(14, 5, 14, 22), -50 * 16, 100 * 16);
    return image;
}

} // namespace assetgen
