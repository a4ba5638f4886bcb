// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/similarwords.h"

namespace lesson::content {

// clang-format off
const std::array<SimilarRow, 12> SimilarRows = {{
    {"BitBtn119", {{
        {"\xA8\xB4\xA1\xC4", "Label29", "あちらへ", false, "Sounds\\jeori.wav"},
        {"\xAA\xB4\xA1\xC4", "Label41", "処理", true, "Sounds\\ceori.wav"},
        {"\xA8\xB8\xA1\xC4", "Label53", "調理", true, "Sounds\\jori.wav"},
    }}},
    {"BitBtn120", {{
        {"\xAB\xB4\xAD\xC4", "Label30", "コーヒー", false, "Sounds\\keopi.wav"},
        {"\xAB\xB8\xAD\xC4", "Label42", "鼻血", false, "Sounds\\kopi.wav"},
        {"\xAB\xB0\xAD\xC4", "Label54", "コピー", false, "Sounds\\kapi.wav"},
    }}},
    {"BitBtn121", {{
        {"\x5F\xB0\xA5\xBD", "Label31", "歌手", true, "Sounds\\gasu.wav"},
        {"\x5F\xB0\xA5\xC2", "Label43", "ガス", false, "Sounds\\gaseu.wav"},
        {"\x5F\xB4\xA5\xBD", "Label55", "挙手", true, "Sounds\\geosu.wav"},
    }}},
    {"BitBtn122", {{
        {"\xAE\xB8\xA5\xBD", "Label32", "湖", false, "Sounds\\hosu.wav"},
        {"\xAE\xB8\xA5\xC2", "Label44", "ホース", false, "Sounds\\hoseu.wav"},
        {"\xAE\xB4\xA5\xBD", "Label56", "虚数", true, "Sounds\\heosu.wav"},
    }}},
    {"BitBtn123", {{
        {"\x7D\xB0\xA7\xC4\xA7\xB0", "Label33", "ダイヤ", false, "Sounds\\daia.wav"},
        {"\xAC\xB0\xA7\xC4\xA7\xB4", "Label45", "タイヤ", false, "Sounds\\taieo.wav"},
    }}},
    {"BitBtn124", {{
        {"\x5F\xBD\xA1\xC4", "Label34", "銅", false, "Sounds\\guri.wav"},
        {"\x5F\xC2\xA1\xC4", "Label46", "さほど", false, "Sounds\\geuri.wav"},
    }}},
    {"BitBtn125", {{
        {"\xA3\xC4\xA1\xB8", "Label35", "ほうきで", false, "Sounds\\biro.wav"},
        {"\xAD\xC4\xA1\xB8", "Label47", "疲労", true, "Sounds\\piro.wav"},
    }}},
    {"BitBtn126", {{
        {"\xA3\xC4\xAE\xB1", "Label36", "比べて", false, "Sounds\\bihae.wav"},
        {"\xAD\xC4\xAE\xB1", "Label48", "被害", true, "Sounds\\pihae.wav"},
    }}},
    {"BitBtn127", {{
        {"\xA5\xB4\xA1\xC4", "Label37", "霜", false, "Sounds\\seori.wav"},
        {"\xA5\xB8\xA1\xC4", "Label49", "声・音", false, "Sounds\\sori.wav"},
    }}},
    {"BitBtn128", {{
        {"\x5F\xB1\xA5\xC4", "Label38", "開始", true, "Sounds\\gaesi.wav"},
        {"\x5F\xB5\xA5\xC4", "Label50", "掲示", true, "Sounds\\gesi.wav"},
    }}},
    {"BitBtn129", {{
        {"\xA3\xB4\xA5\xC2", "Label39", "バス", false, "Sounds\\beoseu.wav"},
        {"\xA3\xB8\xA5\xBD", "Label51", "保守・報酬", true, "Sounds\\bosu.wav"},
    }}},
    {"BitBtn130", {{
        {"\xA3\xB1\xA5\xBD", "Label40", "排水・配水", true, "Sounds\\baesu.wav"},
        {"\xAD\xB1\xA5\xC2", "Label52", "パス", false, "Sounds\\paeseu.wav"},
    }}},
}};
// clang-format on

} // namespace lesson::content
