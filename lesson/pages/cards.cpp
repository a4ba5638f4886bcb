// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/cards.h"

#include "hangul/codedtext.h"
#include "hangul/scaledsurface.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/helpers.h"
#include "lesson/pages/itemboard.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace lesson::pages {

namespace {

// Where coded text of the font's height is centred in a box of size.
hangul::Point centred(const std::string& coded, int width, int height)
{
    // Text wider than the box starts at 0, so it loses its end and not its beginning. A 48-pixel
    // text in a 100-pixel box starts at x = 26; in a 40-pixel box, -4 becomes 0.
    return { std::max(0, (width - hangul::codedWidth(coded)) / 2), (height - 16) / 2 };
}

} // namespace

// Both said fields stay empty unless the page wants them and the card's said form differs from its
// spelling; drawNewCard takes an empty saidCoded as nothing to draw.
CardFace cardFace(const content::Item& card, bool withSaid)
{
    CardFace face { card.hangul, card.coded, card.meaning, card.recording, {}, {} };
    if (withSaid && content::saidDiffers(card)) {
        face.saidCoded = "[" + content::saidCoded(card) + "]";
        face.said
            = QStringLiteral("発音 [%1]").arg(QString::fromStdString(content::saidForm(card)));
    }
    return face;
}

// Hands back just the controls the caller changes later. The meaning and speaker buttons are
// reached through their callbacks alone, which are moved into the click handlers.
CardControls makeCardControls(PageHost& host, QWidget& page, const content::CardsSheet& rows,
    std::function<void()> draw, std::function<void()> showMeaning, std::function<void()> play)
{
    for (const content::Control& label : rows.labels)
        make(host, page, label);
    CardControls made {};
    made.meaning = &make<QLabel>(host, page, rows.meaning);
    made.question = &make<QPushButton>(host, page, rows.question);
    made.card = &make<toolkit::PaintBox>(host, page, rows.card);
    auto& meaningButton = make<QPushButton>(host, page, rows.meaningButton);
    auto& speaker = make<QPushButton>(host, page, rows.speaker);
    speaker.setAccessibleName(QStringLiteral("発音"));
    // Enter on a focused button presses that button, as on the default one.
    meaningButton.setAutoDefault(true);
    speaker.setAutoDefault(true);

    onClick(made.question, std::move(draw));
    onClick(&meaningButton, std::move(showMeaning));
    onClick(&speaker, std::move(play));
    setTabChain({ made.question, &meaningButton, &speaker });
    setDefaultButton(&page, made.question);
    return made;
}

void CardsPage::makePages(PageHost& host, const content::SheetPages<content::CardDeck>& pages)
{
    // The pointer isn't kept because the constructor makes the page a child of its sheet, and Qt
    // deletes it with that sheet.
    for (const auto& page : pages)
        new CardsPage(host, page);
}

// m_cards takes its key from m_rows, so m_rows has to be initialised first, which the order of the
// members in the class decides.
CardsPage::CardsPage(PageHost& host, const content::SheetPage<content::CardDeck>& where)
    : m_rows(where.table.controls)
    , m_questions(host.questions())
    , m_sound(host.sound())
    , m_cards { m_rows.key, QuestionKind::Card, {} }
{
    const content::CardDeck& deck = where.table;
    const content::lesson2::Page* about = where.about;
    const content::CardsSheet& rows = m_rows;
    QWidget& sheet = host.sheet(where.sheet);
    setParent(&sheet);
    setObjectName(QString::fromLatin1(deck.name));
    StartedPage started(sheet, rows.controls ? rows.controls : "", rows.texts, about);
    QWidget& page = started.surface();
    // Both lists grow in the same pass, so question k and face k are the same card. currentCard
    // relies on this when it uses the question number as an index into m_faces.
    for (const content::Item& card : deck.cards) {
        m_faces.push_back(cardFace(card, rows.said.name != nullptr));
        m_cards.questions.push_back({ card.hangul, {} });
    }
    const CardControls made = makeCardControls(
        host, page, rows, [this] { drawNewCard(); }, [this] { showMeaning(); },
        [this] { playCard(); });
    m_question = made.question;
    m_card = made.card;
    m_meaning = made.meaning;
    // The same test decided above whether the faces carry a said form, so box and text are present
    // or absent together.
    if (rows.said.name) {
        m_said = makePaintBox(page, rows.said);
        // The brackets are text cells, filled with the brush: silver, as the page.
        m_said->SetBrushColour(hangul::clSilver);
    }
}

const CardFace& CardsPage::currentCard() const
{
    // Every number a quiz or this page writes is a card; at() keeps a stray
    // one an error in the box rather than a read past the table.
    return m_faces.at(static_cast<std::size_t>(m_questions.currentQuestion()));
}

// Wipes the previous card and its meaning, has the question state choose the next one, then draws
// it. The meaning stays blank until showMeaning is clicked.
void CardsPage::drawNewCard()
{
    m_card->SetBrushColour(hangul::clSilver);
    m_card->SetPenColour(hangul::clSilver);
    m_card->clear(hangul::clSilver);
    m_meaning->clear();
    m_question->setText(QStringLiteral("次の問題"));
    // A deck page also passes m_deck, which lives in this object and so lasts from one draw to the
    // next; other pages ask without it.
    if (m_rows.deck)
        m_questions.askFromDeck(m_cards, m_deck);
    else
        m_questions.ask(m_cards);
    // Read only after the question is asked, as asking is what sets the current number.
    const CardFace& card = currentCard();
    if (m_rows.scale == 1) {
        hangul::DrawCodedAt(*m_card, m_rows.origin, card.coded, hangul::clBlack);
    } else {
        // Centred in the box, counted in the font's own pixels.
        hangul::ScaledSurface large(*m_card, m_rows.scale);
        // Box sizes are divided by the scale before centring. With scale 4, a box of 200 x 100
        // counts as 50 x 25, so a text 32 wide starts at (9, 4) in font pixels.
        hangul::DrawCodedAt(large,
            centred(card.coded, m_card->width() / m_rows.scale, m_card->height() / m_rows.scale),
            card.coded, hangul::clBlack);
    }
    m_card->repaint();
    setShownText(*m_card, QString::fromStdString(card.text));

    if (!m_said)
        return;
    // Cleared for every card, so that one without a separate said form doesn't keep the brackets
    // of the card before it.
    m_said->clear(hangul::clSilver);
    if (!card.saidCoded.empty())
        hangul::DrawCodedAt(*m_said, centred(card.saidCoded, m_said->width(), m_said->height()),
            card.saidCoded, hangul::clBlack);
    m_said->repaint();
    setShownText(*m_said, card.said);
}

void CardsPage::showMeaning()
{
    // Looks the card up without asking a new question, so repeated clicks show the same meaning
    // until the next draw.
    const CardFace& card = currentCard();
    m_meaning->setText(QString::fromUtf8(card.meaning));
    m_questions.expose(ExposureKind::CardMeaning, card.text);
}

void CardsPage::playCard()
{
    const CardFace& card = currentCard();
    // Reported before playback starts, so the exposure is already noted if playing the recording
    // throws.
    m_questions.expose(ExposureKind::CardPlayed, card.text);
    m_sound.playRecording(card.recording);
}

} // namespace lesson::pages
