// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/streetcards.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"

#include <vector>

namespace lesson::pages::lesson2 {

namespace {

constexpr int Left = 8;
constexpr int TextWidth = 505;
constexpr int TextsTop = 30; // under the heading

std::vector<CardFace> streetFaces()
{
    namespace l2 = content::lesson2;
    std::vector<CardFace> faces;
    for (const l2::Item& card : l2::StreetCards) {
        CardFace face { card.hangul, card.coded, card.meaning, card.recording, {}, {} };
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
    addPageTexts(page, "StreetCards", { Left, TextsTop }, TextWidth,
        content::lesson2::pageOf(content::lesson2::Family::Cards));
    auto* cards
        = new CardsPage(host, page, content::lesson2::StreetCardsPage, streetFaces(), &page);
    cards->setObjectName(QStringLiteral("StreetCardsPage"));
}

} // namespace lesson::pages::lesson2
