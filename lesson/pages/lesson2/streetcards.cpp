// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/streetcards.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"

#include <span>
#include <vector>

namespace lesson::pages::lesson2 {

namespace {

// Builds a page of reading cards from the first card deck of the tables. addStreetCardsPage puts
// the texts on the sheet, then streetFaces turns the deck's items into card faces, which go to a
// CardsPage on the same sheet. These constants place only the texts.
constexpr int Left = 8;
constexpr int TextWidth = 505;
constexpr int TextsTop = 30; // under the heading

namespace l2 = content::lesson2;

std::vector<CardFace> streetFaces(std::span<const l2::Item> cards)
{
    std::vector<CardFace> faces;
    for (const l2::Item& card : cards) {
        CardFace face { card.hangul, card.coded, card.meaning, card.recording, {}, {} };
        // Where spelling and sound agree, saidCoded and said stay empty. Otherwise a said form 정뉴장
        // gives the text 発音 [정뉴장], and the coded string gets the same brackets.
        if (l2::saidDiffers(card)) {
            face.saidCoded = "[" + l2::saidCoded(card) + "]";
            face.said = QStringLiteral("発音 [%1]").arg(QString::fromStdString(l2::saidForm(card)));
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

} // namespace

void addStreetCardsPage(PageHost& host, const char* sheet)
{
    QWidget& page = host.sheet(sheet);
    const auto tables = l2::tablesOf<l2::CardDeck>().at(0);
    addPageTexts(page, "StreetCards", { Left, TextsTop }, TextWidth, tables.page);
    auto* cards
        = new CardsPage(host, page, tables.table.controls, streetFaces(tables.table.cards), &page);
    cards->setObjectName(QStringLiteral("StreetCardsPage"));
}

} // namespace lesson::pages::lesson2
