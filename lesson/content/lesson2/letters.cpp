// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/letters.h"

namespace lesson::content::lesson2 {

// clang-format off
const std::array<NewLetter, 18> NewLetters = {{
    {"ya", "ㅑ", '\xB2'},
    {"yeo", "ㅕ", '\xB6'},
    {"yo", "ㅛ", '\xBC'},
    {"yu", "ㅠ", '\xC1'},
    {"yae", "ㅒ", '\xB3'},
    {"ye", "ㅖ", '\xB7'},
    {"wa", "ㅘ", '\xB9'},
    {"wae", "ㅙ", '\xBA'},
    {"oe", "ㅚ", '\xBB'},
    {"wo", "ㅝ", '\xBE'},
    {"we", "ㅞ", '\xBF'},
    {"wi", "ㅟ", '\xC0'},
    {"ui", "ㅢ", '\xC3'},
    {"gg", "ㄲ", '\x60'},
    {"dd", "ㄸ", '\x7E'},
    {"bb", "ㅃ", '\xA4'},
    {"ss", "ㅆ", '\xA6'},
    {"jj", "ㅉ", '\xA9'},
}};
// clang-format on

const NewLetter* findNewLetter(std::string_view stem)
{
    for (const NewLetter& l : NewLetters)
        if (stem == l.stem)
            return &l;
    return nullptr;
}

namespace {

// clang-format off
const LetterDemonstration YVowelButtons[] = {
    {"ya", "日本語の「ヤ」でよい。筆順は縦→横→横", {"야", "\xA7\xB2", "", "", "", "Sounds\\l2_ya.wav"}},
    {"yeo", "ㅓの前に軽く「イ」を付けて「ヨ」と言う。口は大きく開ける。筆順は横→横→縦", {"여", "\xA7\xB6", "", "", "", "Sounds\\l2_yeo.wav"}},
    {"yo", "唇を丸めて「ヨ」と言う。筆順は縦→縦→横", {"요", "\xA7\xBC", "", "", "", "Sounds\\l2_yo.wav"}},
    {"yu", "唇を丸めて「ユ」と言う。筆順は横→縦→縦", {"유", "\xA7\xC1", "", "", "", "Sounds\\l2_yu.wav"}},
    {"yae", "ㅐの前に軽く「イ」を付ける。今はㅖと同じく「イェ」。筆順は縦→横→横→縦", {"얘", "\xA7\xB3", "", "", "", "Sounds\\l2_yae.wav"}},
    {"ye", "日本語の「イェ」でよい。筆順は横→横→縦→縦", {"예", "\xA7\xB7", "", "", "", "Sounds\\l2_ye.wav"}},
};
// 왜 and 외 override the engine's said forms (the standard's 왜, 외) with 웨:
// the page teaches ㅙ ㅚ ㅞ as the one sound of today's Seoul speech and
// records the three alike, from one said form.
const LetterDemonstration DiphthongButtons[] = {
    {"wa", "ㅗからㅏへ一息で「ワ」と言う。筆順はㅗ→ㅏ", {"와", "\xA7\xB9", "", "", "", "Sounds\\l2_wa.wav"}},
    {"wae", "「ウェ」と言う。今はㅚ・ㅞと同じ音。筆順はㅗ→ㅐ", {"왜", "\xA7\xBA", "", "웨", "\xA7\xBF", "Sounds\\l2_wae.wav"}},
    {"oe", "形はㅗとㅣだが，今は「ウェ」と言う。筆順はㅗ→ㅣ", {"외", "\xA7\xBB", "", "웨", "\xA7\xBF", "Sounds\\l2_oe.wav"}},
    {"wo", "ㅜからㅓへ一息で「ウォ」と言う。筆順はㅜ→ㅓ", {"워", "\xA7\xBE", "", "", "", "Sounds\\l2_wo.wav"}},
    {"we", "「ウェ」と言う。ㅙ・ㅚと同じ音。筆順はㅜ→ㅔ", {"웨", "\xA7\xBF", "", "", "", "Sounds\\l2_we.wav"}},
    {"wi", "唇を丸めてから一息で「ウィ」と言う。筆順はㅜ→ㅣ", {"위", "\xA7\xC0", "", "", "", "Sounds\\l2_wi.wav"}},
    {"ui", "唇を横に引いたまま，ㅡからㅣへ一息で移る。筆順はㅡ→ㅣ", {"의", "\xA7\xC3", "", "", "", "Sounds\\l2_ui.wav"}},
};
const LetterDemonstration TenseButtons[] = {
    {"gg", "ㄱを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッカ」。筆順はㄱ→ㄱ", {"까", "\x60\xB0", "", "", "", "Sounds\\l2_kka.wav"}},
    {"dd", "ㄷを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッタ」。筆順はㄷ→ㄷ", {"따", "\x7E\xB0", "", "", "", "Sounds\\l2_tta.wav"}},
    {"bb", "ㅂを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッパ」。筆順はㅂ→ㅂ", {"빠", "\xA4\xB0", "", "", "", "Sounds\\l2_ppa.wav"}},
    {"ss", "ㅅを二つ並べて濃音を表す。喉を詰め，鋭く「ッサ」。筆順はㅅ→ㅅ", {"싸", "\xA6\xB0", "", "", "", "Sounds\\l2_ssa.wav"}},
    {"jj", "ㅈを二つ並べて濃音を表す。喉を詰め，息を出さずに「ッチャ」。筆順はㅈ→ㅈ", {"짜", "\xA9\xB0", "", "", "", "Sounds\\l2_jja.wav"}},
};

// The ways ㅢ is said.
const Item UiWords[] = {
    {"의사", "\xA7\xC3\xA5\xB0", "医者", "", "", "Sounds\\l2_uisa.wav"},
    {"희망", "\xAE\xC3\xA2\xB0\xD9", "希望", "", "", "Sounds\\l2_huimang.wav"},
    {"회의", "\xAE\xBB\xA7\xC3", "会議", "", "", "Sounds\\l2_hoeui.wav"},
    {"우리의", "\xA7\xBD\xA1\xC4\xA7\xC3", "私たちの", "", "", "Sounds\\l2_uriui.wav"},
};
// clang-format on

} // namespace

const LetterPage YVowelPage = { YVowelButtons, "", {}, {}, "YVowels" };

const LetterPage DiphthongPage = { DiphthongButtons,
    "子音の付かない語頭は[의]（의사）。子音が付くと[이]（희망[히망]）。語頭以外は[의]，[이]も可"
    "（회의[회의／회이]）。助詞「～の」は[의]，[에]も可",
    UiWords, {}, "Diphthongs" };

// The pitch cue: 가 다 바 자 start low, the aspirated and tense ones high, and
// so do 사 and 싸.
const LetterPage TensePage
    = { TenseButtons, "聞き比べ：ㄱ ㄷ ㅂ ㅈは低く，激音と濃音，ㅅは高く始まる", {},
          ConsonantQuiz.groups, "TenseLetters" };

} // namespace lesson::content::lesson2
