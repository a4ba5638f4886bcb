// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace lesson::pages {
class PageHost;
}

namespace lesson::pages::lesson2 {

// 練習：街で読む on sheet: the page's texts, then the cards of the words a
// traveller reads first on a cards page (its row draws them twice the font's
// size from a shuffled deck, every card once before any comes again and never
// one twice in a row, with the said form in brackets under a card where it
// differs from the spelling: 정류장 [정뉴장]).
void addStreetCardsPage(PageHost& host, const char* sheet);

} // namespace lesson::pages::lesson2
