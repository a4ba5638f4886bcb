// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/namesexercise.h"

namespace lesson::content {

namespace {

// One look shared by the heading and the note under the buttons, so the two change together.
constexpr Look NamesHint { 12, true, false, hangul::clNavy };

// The second label starts at 272, just below the last row of buttons and the paint boxes, which
// both end at 265 (240 + 25 and 40 + 225).
const std::array<Control, 2> NamesLabels = { {
    { "Label27", { 112, 16, 0, 13 }, "＜日本の地名や人名をハングルで書いてみよう＞", "",
        NamesHint },
    { "Label28", { 96, 272, 0, 13 },
        "ボタンをクリックするとハングルが示されます（発音は聞けません）", "", NamesHint },
} };

// One paint box to the right of each column of six buttons.
const std::array<Control, 3> NamesPaintBoxes = { {
    { "PaintBox17", { 72, 40, 81, 225 } },
    { "PaintBox18", { 232, 40, 81, 225 } },
    { "PaintBox19", { 392, 40, 73, 225 } },
} };

// clang-format off
const std::array<NameEntry, 18> Names = {{
    {{"Button147", {8, 40, 57, 25}, "青森"}, "PaintBox17", 2, {"아오모리", "\xA7\xB0\xA7\xB8\xA2\xB8\xA1\xC4"}},
    {{"Button148", {8, 80, 57, 25}, "奈良"}, "PaintBox17", 42, {"나라", "\x7B\xB0\xA1\xB0"}},
    {{"Button149", {8, 120, 57, 25}, "土佐"}, "PaintBox17", 82, {"도사", "\x7D\xB8\xA5\xB0"}},
    {{"Button150", {8, 160, 57, 25}, "蓮沼"}, "PaintBox17", 122, {"하스누마", "\xAE\xB0\xA5\xC2\x7B\xBD\xA2\xB0"}},
    {{"Button151", {8, 200, 57, 25}, "白石"}, "PaintBox17", 162, {"시라이시", "\xA5\xC4\xA1\xB0\xA7\xC4\xA5\xC4"}},
    {{"Button152", {8, 240, 57, 25}, "木曾"}, "PaintBox17", 202, {"기소", "\x5F\xC4\xA5\xB8"}},
    {{"Button153", {168, 40, 57, 25}, "三重"}, "PaintBox18", 2, {"미에", "\xA2\xC4\xA7\xB5"}},
    {{"Button154", {168, 80, 57, 25}, "愛媛"}, "PaintBox18", 42, {"에히메", "\xA7\xB5\xAE\xC4\xA2\xB5"}},
    {{"Button155", {168, 120, 57, 25}, "棚瀬"}, "PaintBox18", 82, {"다나세", "\x7D\xB0\x7B\xB0\xA5\xB5"}},
    {{"Button156", {168, 160, 57, 25}, "寺井"}, "PaintBox18", 122, {"데라이", "\x7D\xB5\xA1\xB0\xA7\xC4"}},
    {{"Button157", {168, 200, 57, 25}, "浅野"}, "PaintBox18", 162, {"아사노", "\xA7\xB0\xA5\xB0\x7B\xB8"}},
    {{"Button158", {168, 240, 57, 25}, "那須"}, "PaintBox18", 202, {"나스", "\x7B\xB0\xA5\xC2"}},
    {{"Button159", {328, 40, 57, 25}, "根室"}, "PaintBox19", 2, {"네무로", "\x7B\xB5\xA2\xBD\xA1\xB8"}},
    {{"Button160", {328, 80, 57, 25}, "広島"}, "PaintBox19", 42, {"히로시마", "\xAE\xC4\xA1\xB8\xA5\xC4\xA2\xB0"}},
    {{"Button161", {328, 120, 57, 25}, "熊野"}, "PaintBox19", 82, {"구마노", "\x5F\xBD\xA2\xB0\x7B\xB8"}},
    {{"Button162", {328, 160, 57, 25}, "加納"}, "PaintBox19", 122, {"가노오", "\x5F\xB0\x7B\xB8\xA7\xB8"}},
    {{"Button163", {328, 200, 57, 25}, "鳥井"}, "PaintBox19", 162, {"도리이", "\x7D\xB8\xA1\xC4\xA7\xC4"}},
    {{"Button164", {328, 240, 57, 25}, "堀内"}, "PaintBox19", 202, {"호리우치", "\xAE\xB8\xA1\xC4\xA7\xBD\xAA\xC4"}},
}};
// clang-format on

} // namespace

// Ties the arrays above to their sheet, whose name must be one in Lesson1Sheets. Each entry finds
// its paint box by name, so renaming a box means changing its six entries too. The number after
// the box's name follows the button: its top less the box's top, plus 2, so 奈良 at 80 beside a box
// at 40 has 42. Move a button and this number must move with it. The coded name takes two bytes a
// syllable, consonant then vowel, with \xA7 as the consonant where none is heard: 아 is A7 B0.
const NamesTable NamesExercise = { "TabSheet15", NamesLabels, NamesPaintBoxes, Names };

} // namespace lesson::content
