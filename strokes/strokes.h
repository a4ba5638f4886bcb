// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <span>
#include <string_view>
#include <vector>

// How each letter of Hangul is written: its strokes in standard order and
// direction, as centre lines. Plain C++; the asset generator draws the stroke
// frames from it and the writing practice judges the learner's strokes by it.
namespace strokes {

// A point of a stroke's centre line. In a letter's own table it is a fraction
// of the letter's box (x from its left edge, y from its top); placed strokes
// use whatever units the box they were placed in has.
struct Point
{
    double x;
    double y;
};

// A stroke in writing order and direction: the pen goes from the first point
// to the last. Every stroke of the table has at least two points.
using Stroke = std::vector<Point>;

// An axis-aligned box, edges included: left <= right, top <= bottom.
struct Box
{
    double left;
    double top;
    double right;
    double bottom;
};

struct Letter
{
    std::string_view stem; // the letter's name in file names: "a", "eo", "g", "gg"
    char32_t jamo; // its compatibility jamo (U+3131-U+3163): U'ㄱ'
    // Width over height of the box the strokes are relative to, as
    // NanumGothic Bold draws the jamo: ㅏ 0.24 (tall), ㅗ 2.25 (flat). The box
    // stretches the unit square to the letter's real proportions.
    double aspect;
    std::vector<Stroke> strokes; // in writing order, each inside the unit square
};

// The 40 letters in lesson order: the 8 simple vowels (ㅣㅏㅐㅓㅔㅡㅗㅜ),
// the 14 consonants in chart order (ㄱ to ㅎ, ㅇ included), the y-vowels
// (ㅑㅕㅛㅠㅒㅖ), the w-vowels and ㅢ (ㅘㅙㅚㅝㅞㅟㅢ), the tense consonants
// (ㄲㄸㅃㅆㅉ).
const std::vector<Letter>& letters();

// The letter with this stem or compatibility jamo; nullptr when none.
const Letter* findLetter(std::string_view stem);
const Letter* findLetter(char32_t jamo);

// Strokes of the letter with this stem; throws std::out_of_range when none.
const std::vector<Stroke>& strokesOf(std::string_view stem);

// The length of the polyline through the points, in their units.
double lengthOf(std::span<const Point> points);

// The stroke up to `fraction` of its length (clamped to 0..1), from its start
// to where the pen stands then, and the unit direction the pen heads there:
// what a demonstration draws part of the way through.
//   partOf({{0, 0}, {2, 0}, {2, 2}}, 0.75) -> {{0, 0}, {2, 0}, {2, 1}}, heading (0, 1)
// A stroke with no length is its first point, heading (1, 0).
struct StrokePart
{
    std::vector<Point> points;
    Point heading;
};
StrokePart partOf(std::span<const Point> stroke, double fraction);

// `count` (at least 2) points along the stroke, evenly spaced by its length,
// the first at its start and the last at its end: the stroke as a pointer
// moving at an even pace reports it.
std::vector<Point> evenly(const Stroke& stroke, int count);

// The strokes mapped from the unit square into the box: (0, 0) to its
// top left corner, (1, 1) to its bottom right.
std::vector<Stroke> placed(const std::vector<Stroke>& strokes, const Box& box);

} // namespace strokes
