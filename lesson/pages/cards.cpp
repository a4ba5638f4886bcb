// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/cards.h"

#include "hangul/codedtext.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace lesson::pages {

namespace {

const content::VocabularyCard& currentCard(const QuestionState& questions)
{
    // Every number a quiz or this page writes is a card; at() keeps a stray
    // one an error in the box rather than a read past the table.
    return content::VocabularyCards.at(static_cast<std::size_t>(questions.currentQuestion()));
}

struct CardLabel
{
    QLabel* CardsPage::*member;
    toolkit::LabelSpec layout;
};

// Label59 shows the meaning: empty until 意味, wide enough for the longest.
const std::array<CardLabel, 5> CardLabels = { {
    { &CardsPage::Label57,
        { "Label57", QRect(168, 48, 0, 16), QStringLiteral("＜基本単語を覚えよう＞"), 16, true,
            hangul::clNavy } },
    { &CardsPage::Label58,
        { "Label58", QRect(168, 128, 0, 13), QStringLiteral("単語："), 12, true, hangul::clNavy } },
    { &CardsPage::Label59,
        { "Label59", QRect(232, 160, 120, 13), QString(), 12, true, hangul::clGreen } },
    { &CardsPage::Label60,
        { "Label60", QRect(136, 240, 0, 13),
            QStringLiteral("出題ボタンをクリックすると単語が示されます"), 12, true,
            hangul::clNavy } },
    { &CardsPage::Label61,
        { "Label61", QRect(80, 272, 0, 13),
            QStringLiteral("意味ボタン，スピーカをクリックすると，それぞれ意味，発音が示されます"),
            12, true, hangul::clNavy } },
} };

} // namespace

CardsPage::CardsPage(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
    , m_cards { "lesson1.cards", QuestionKind::Card, {} }
{
    for (const content::VocabularyCard& card : content::VocabularyCards)
        m_cards.questions.push_back({ hangulText(card.coded).toStdString(), {} });
    setObjectName(QStringLiteral("CardsPage"));
    QWidget* page = sheet(window, "TabSheet17");
    for (const CardLabel& label : CardLabels)
        this->*label.member = toolkit::makeLabel(page, label.layout);
    Button165 = toolkit::makeButton(
        page, { "Button165", QRect(216, 80, 75, 25), QStringLiteral("出題") });
    PaintBox23 = makePaintBox(page, "PaintBox23", QRect(208, 120, 89, 25));
    Button166 = toolkit::makeButton(
        page, { "Button166", QRect(164, 152, 41, 25), QStringLiteral("意味：") });
    Button166->setFont(toolkit::formFont(12, true));

    window.BitBtn131->setAccessibleName(QStringLiteral("発音"));
    // Enter on a focused button presses that button, as on the default one.
    Button166->setAutoDefault(true);
    window.BitBtn131->setAutoDefault(true);

    onClick(Button165, [this] { Button165Click(); });
    onClick(Button166, [this] { Button166Click(); });
    onClick(window.BitBtn131, [this] { BitBtn131Click(); });
    setTabChain({ Button165, Button166, window.BitBtn131 });
    setDefaultButton(page, Button165);
}

void CardsPage::Button165Click()
{
    drawNewCard();
}
void CardsPage::Button166Click()
{
    showMeaning();
}
void CardsPage::BitBtn131Click()
{
    playCard();
}

void CardsPage::drawNewCard()
{
    PaintBox23->SetBrushColour(hangul::clSilver);
    PaintBox23->SetPenColour(hangul::clSilver);
    PaintBox23->clear(hangul::clSilver);
    hangul::DrawX = 4;
    hangul::DrawY = 4;
    Label59->clear();
    Button165->setText(QStringLiteral("次の問題"));
    m_questions.ask(m_cards);
    const content::VocabularyCard& card = currentCard(m_questions);
    drawCodedNow(*PaintBox23, card.coded, hangul::clBlack);
    setShownText(*PaintBox23, hangulText(card.coded));
}

void CardsPage::showMeaning()
{
    const content::VocabularyCard& card = currentCard(m_questions);
    Label59->setText(QString::fromUtf8(card.meaning));
    m_questions.expose(ExposureKind::CardMeaning, m_questions.currentOf(m_cards).item);
}

void CardsPage::playCard()
{
    const content::VocabularyCard& card = currentCard(m_questions);
    m_questions.expose(ExposureKind::CardPlayed, m_questions.currentOf(m_cards).item);
    PlaySoundFile(card.recording);
}

} // namespace lesson::pages
