// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/writingsession.h"

namespace study {

// Handles writing practice without a window: pointer pixels become fractions of the cell's side,
// and strokes::lengthOf() in that unit tells a stroke from a click. A finished writing's grade
// becomes a practice rating. The demonstration keeps m_shown between 0 and m_strokes. `side` must
// not be zero: with origin (10, 10) and side 200, pixel (110, 60) becomes (0.5, 0.25).
std::vector<strokes::Point> toCell(
    const std::vector<strokes::Point>& pixels, strokes::Point origin, double side)
{
    std::vector<strokes::Point> inCell;
    inCell.reserve(pixels.size());
    for (const strokes::Point& p : pixels)
        inCell.push_back({ (p.x - origin.x) / side, (p.y - origin.y) / side });
    return inCell;
}

bool isStroke(const std::vector<strokes::Point>& inCell)
{
    return strokes::lengthOf(inCell) >= MinimumStroke;
}

practice::Rating writingRating(strokes::Writing::Grade grade)
{
    switch (grade) {
    case strokes::Writing::Grade::Good:
        return practice::Rating::Good;
    case strokes::Writing::Grade::Hard:
        return practice::Rating::Hard;
    case strokes::Writing::Grade::Again:
        break;
    }
    return practice::Rating::Again;
}

void StrokeDemonstration::start(std::size_t strokes)
{
    m_active = true;
    m_strokes = strokes;
    m_shown = 0;
}

void StrokeDemonstration::stop()
{
    m_active = false;
}

std::optional<std::size_t> StrokeDemonstration::next() const
{
    if (m_shown >= m_strokes)
        return std::nullopt;
    return m_shown;
}

void StrokeDemonstration::drawn()
{
    if (m_shown < m_strokes)
        ++m_shown;
}

// With m_shown at 2 and the third stroke under way, back(true) keeps 2, as that stroke was not
// counted yet.
void StrokeDemonstration::back(bool drawing)
{
    if (!drawing && m_shown > 0)
        --m_shown;
}

} // namespace study
