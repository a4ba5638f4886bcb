// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/streetcards.h"

#include "hangul/codedtext.h"
#include "hangul/scaledsurface.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::Family;
using content::lesson2::StreetCards;

constexpr int Scale = 2;
constexpr int Left = 8;
constexpr int TextWidth = 505;
constexpr int TextsTop = 30; // under the heading

const Item& currentCard(const QuestionState& questions)
{
    // Every number this page or a quiz of the window writes is a card;
    // at() keeps a stray one an error in the box rather than a read past the
    // table.
    return StreetCards.at(static_cast<std::size_t>(questions.currentQuestion()));
}

} // namespace

StreetCardsPage::StreetCardsPage(PageHost& host, const char* sheet)
    : QObject(&host.sheet(sheet))
    , m_questions(host.questions())
    , m_sound(host.sound())
    , m_cards { "lesson2.street", QuestionKind::Card, {} }
{
    setObjectName(QStringLiteral("StreetCardsPage"));
    for (const Item& card : StreetCards)
        m_cards.questions.push_back({ card.hangul, {} });

    QWidget& page = host.sheet(sheet);
    addPageTexts(page, "StreetCards", { Left, TextsTop }, TextWidth,
        content::lesson2::pageOf(Family::Cards));
    const CardControls made = makeCardControls(
        host, page, content::lesson2::StreetCardsPage, [this] { drawNewCard(); },
        [this] { showMeaning(); }, [this] { playCard(); });
    m_question = made.question;
    m_card = made.card;
    m_meaning = made.meaning;
    m_said = makePaintBox(page, content::lesson2::StreetCardsSaid);
    // The brackets are text cells, filled with the brush: silver, as the page.
    m_said->SetBrushColour(hangul::clSilver);
}

void StreetCardsPage::drawNewCard()
{
    m_card->clear(hangul::clSilver);
    m_meaning->clear();
    m_question->setText(QStringLiteral("次の問題"));
    m_questions.askFromDeck(m_cards, m_deck);
    const Item& card = currentCard(m_questions);
    // Centred in the box, counted in the font's own pixels.
    hangul::ScaledSurface large(*m_card, Scale);
    const int width = m_card->width() / Scale;
    const int height = m_card->height() / Scale;
    hangul::DrawCodedAt(large,
        { std::max(0, (width - ItemBoard::drawnWidth(card.coded)) / 2), (height - 16) / 2 },
        card.coded, hangul::clBlack);
    m_card->repaint();
    setShownText(*m_card, QString::fromUtf8(card.hangul));

    m_said->clear(hangul::clSilver);
    QString said;
    if (content::lesson2::saidDiffers(card)) {
        const std::string coded = "[" + content::lesson2::saidCoded(card) + "]";
        hangul::DrawCodedAt(*m_said,
            { std::max(0, (m_said->width() - ItemBoard::drawnWidth(coded)) / 2),
                (m_said->height() - 16) / 2 },
            coded, hangul::clBlack);
        said = QStringLiteral("発音 [%1]")
                   .arg(QString::fromStdString(content::lesson2::saidForm(card)));
    }
    m_said->repaint();
    setShownText(*m_said, said);
}

void StreetCardsPage::showMeaning()
{
    const Item& card = currentCard(m_questions);
    m_meaning->setText(QString::fromUtf8(card.meaning));
    m_questions.expose(ExposureKind::CardMeaning, card.hangul);
}

void StreetCardsPage::playCard()
{
    const Item& card = currentCard(m_questions);
    m_questions.expose(ExposureKind::CardPlayed, card.hangul);
    m_sound.playRecording(card.recording);
}

} // namespace lesson::pages::lesson2
