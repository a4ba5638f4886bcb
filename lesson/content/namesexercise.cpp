// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/namesexercise.h"

namespace lesson::content {

// clang-format off
const std::array<NameEntry, 18> Names = {{
    {"Button147", "青森", "PaintBox17", 2, "\xA7\xB0\xA7\xB8\xA2\xB8\xA1\xC4"},
    {"Button148", "奈良", "PaintBox17", 42, "\x7B\xB0\xA1\xB0"},
    {"Button149", "土佐", "PaintBox17", 82, "\x7D\xB8\xA5\xB0"},
    {"Button150", "蓮沼", "PaintBox17", 122, "\xAE\xB0\xA5\xC2\x7B\xBD\xA2\xB0"},
    {"Button151", "白石", "PaintBox17", 162, "\xA5\xC4\xA1\xB0\xA7\xC4\xA5\xC4"},
    {"Button152", "木曾", "PaintBox17", 202, "\x5F\xC4\xA5\xB8"},
    {"Button153", "三重", "PaintBox18", 2, "\xA2\xC4\xA7\xB5"},
    {"Button154", "愛媛", "PaintBox18", 42, "\xA7\xB5\xAE\xC4\xA2\xB5"},
    {"Button155", "棚瀬", "PaintBox18", 82, "\x7D\xB0\x7B\xB0\xA5\xB5"},
    {"Button156", "寺井", "PaintBox18", 122, "\x7D\xB5\xA1\xB0\xA7\xC4"},
    {"Button157", "浅野", "PaintBox18", 162, "\xA7\xB0\xA5\xB0\x7B\xB8"},
    {"Button158", "那須", "PaintBox18", 202, "\x7B\xB0\xA5\xC2"},
    {"Button159", "根室", "PaintBox19", 2, "\x7B\xB5\xA2\xBD\xA1\xB8"},
    {"Button160", "広島", "PaintBox19", 42, "\xAE\xC4\xA1\xB8\xA5\xC4\xA2\xB0"},
    {"Button161", "熊野", "PaintBox19", 82, "\x5F\xBD\xA2\xB0\x7B\xB8"},
    {"Button162", "加納", "PaintBox19", 122, "\x5F\xB0\x7B\xB8\xA7\xB8"},
    {"Button163", "鳥井", "PaintBox19", 162, "\x7D\xB8\xA1\xC4\xA7\xC4"},
    {"Button164", "堀内", "PaintBox19", 202, "\xAE\xB8\xA1\xC4\xA7\xBD\xAA\xC4"},
}};
// clang-format on

} // namespace lesson::content
