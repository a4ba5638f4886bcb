// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/cards.h"

#include "hangul/codedtext.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/helpers.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>

namespace lesson::pages {

namespace {

// Runs the vocabulary card page on the window's shared question state. makeCardControls builds the
// controls and ties three callbacks to the buttons; CardsPage supplies them. drawNewCard asks a
// new question and draws its card, while showMeaning and playCard look up the current number again
// through currentCard instead of remembering a card of their own.
const content::VocabularyCard& currentCard(const QuestionState& questions)
{
    // Every number a quiz or this page writes is a card; at() keeps a stray
    // one an error in the box rather than a read past the table.
    return content::VocabularyCards.at(static_cast<std::size_t>(questions.currentQuestion()));
}

// Where a card's first syllable is drawn in its paint box.
constexpr hangul::Point CardOrigin { 4, 4 };

} // namespace

// Only the controls the caller goes on using are returned; the other two buttons are fully set up
// here. The callbacks are moved into the click handlers, so they must stay callable as long as the
// buttons can be clicked.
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

CardsPage::CardsPage(PageHost& host)
    : m_questions(host.questions())
    , m_sound(host.sound())
    , m_cards { "lesson1.cards", QuestionKind::Card, {} }
{
    // One question for each card, in table order: currentCard uses the question number as an index
    // into VocabularyCards, so question 3 must be card 3. Skipping or reordering cards here would
    // show the wrong one.
    for (const content::VocabularyCard& card : content::VocabularyCards)
        m_cards.questions.push_back({ hangulText(card.coded).toStdString(), {} });
    setObjectName(QStringLiteral("CardsPage"));

    const CardControls made = makeCardControls(
        host, host.sheet(content::CardsPage.page), content::CardsPage, [this] { drawNewCard(); },
        [this] { showMeaning(); }, [this] { playCard(); });
    m_question = made.question;
    m_card = made.card;
    m_meaning = made.meaning;
}

void CardsPage::drawNewCard()
{
    m_card->SetBrushColour(hangul::clSilver);
    m_card->SetPenColour(hangul::clSilver);
    m_card->clear(hangul::clSilver);
    // The meaning of the previous card must not stand beside the new one.
    m_meaning->clear();
    m_question->setText(QStringLiteral("次の問題"));
    // Must come before currentCard, which reads the number that ask has just set.
    m_questions.ask(m_cards);
    const content::VocabularyCard& card = currentCard(m_questions);
    hangul::DrawCodedAt(*m_card, CardOrigin, card.coded, hangul::clBlack);
    m_card->repaint();
    // The paint box holds only a drawing, so the word is also given to it as text.
    setShownText(*m_card, hangulText(card.coded));
}

// With a number outside the table, currentCard throws first, and neither the label nor the
// exposure is touched.
void CardsPage::showMeaning()
{
    const content::VocabularyCard& card = currentCard(m_questions);
    m_meaning->setText(QString::fromUtf8(card.meaning));
    m_questions.expose(ExposureKind::CardMeaning, m_questions.currentOf(m_cards).item);
}

void CardsPage::playCard()
{
    const content::VocabularyCard& card = currentCard(m_questions);
    // Comes before the recording, so the exposure is noted even when playRecording throws because
    // the file cannot be opened.
    m_questions.expose(ExposureKind::CardPlayed, m_questions.currentOf(m_cards).item);
    m_sound.playRecording(card.recording);
}

} // namespace lesson::pages
