// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/reviewwindow.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "hangul/pixelgrid.h"
#include "hangul/utf8.h"
#include "lesson/content/assetnames.h"
#include "lesson/questionstate.h"
#include "strokes/syllable.h"
#include "study/speaker.h"
#include "study/studyitems.h"
#include "study/writinggrid.h"
#include "toolkit/childwindow.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/paintbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace study {
namespace {

// Width and height of one character in the program's font; a grid is one cell high and as many
// cells wide as the text has code points.
constexpr int CellPixels = 16;
constexpr int CardScale = 4; // the card's text: 64 pixels a syllable
// Gives choice pictures of 32 by 32 pixels, the same as the icon size set on the buttons.
constexpr int ChoiceScale = 2;

struct RatingRow
{
    practice::Rating rating;
    const char* name;
    const char* words;
};
// The order of the rows is relied on in several places: ratingWords() finds a row by the rating's
// value, digit n picks row n - 1, showAnswer() pairs row r with entry r of the preview, and index
// 2 is taken to be 正解.
constexpr std::array<RatingRow, TReview::RatingCount> RatingRows { {
    { practice::Rating::Again, "againButton", "もう一度" },
    { practice::Rating::Hard, "hardButton", "難しい" },
    { practice::Rating::Good, "goodButton", "正解" },
    { practice::Rating::Easy, "easyButton", "簡単" },
} };

// Needs the ratings to count up from 1 in the order of RatingRows, Again being 1 and Easy 4.
const char* ratingWords(practice::Rating rating)
{
    return RatingRows[std::size_t(rating) - 1].words;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text in the program's font, black pixels on nothing; empty when the
// font cannot write it.
hangul::PixelGrid renderHangul(const std::string& text)
{
    std::string coded;
    try {
        coded = hangul::encodeJamo(text);
    } catch (const hangul::ConversionError&) {
        // A grid of no size makes the callers' pixel loops run zero times, so text the font lacks
        // leaves the card blank instead of failing.
        return hangul::PixelGrid(0, 0);
    }
    // A cell per code point: UTF-16 would count a character outside the BMP twice.
    hangul::PixelGrid grid(int(hangul::codePoints(text).size()) * CellPixels, CellPixels);
    hangul::DrawCodedAt(grid, { 0, 0 }, coded, hangul::clBlack);
    return grid;
}

// A choice's picture: the syllable in the program's font, each font pixel a
// whole block, so it stays crisp.
QIcon choiceIcon(const std::string& syllable)
{
    const hangul::PixelGrid grid = renderHangul(syllable);
    // Each font pixel becomes a block of two by two: image pixels 0 and 1 both read font pixel 0,
    // as the division drops the remainder.
    QImage image(grid.width() * ChoiceScale, grid.height() * ChoiceScale,
        QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the loop sets only the black ones.
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (grid.isSet(x / ChoiceScale, y / ChoiceScale))
                image.setPixel(x, y, qRgb(0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

using toolkit::makeButton;

QLabel* makeText(QWidget* parent, const char* name)
{
    QLabel* label = toolkit::makeCaption(parent, name);
    label->setWordWrap(true);
    return label;
}

void setLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // The label's name is what a screen reader announces when it changes.
    label->setAccessibleName(text);
}

} // namespace

// Rounds to whole minutes first and picks the unit from that, with a minimum of one minute, which
// also covers a due time already past. 90 seconds give 2分, 45 days 1.5か月 and 400 days 1.1年.
QString intervalText(std::int64_t fromMs, std::int64_t dueMs)
{
    const double minutes = std::max<double>(1, std::round((dueMs - fromMs) / 60000.0));
    // One decimal below ten and whole numbers from there on; a zero decimal is not printed, so 2.0
    // shows as 2.
    const auto tenths = [](double value) {
        return value < 10 ? QString::number(std::round(value * 10) / 10)
                          : QString::number(std::lround(value));
    };
    if (minutes < 60)
        return QStringLiteral("%1分").arg(minutes);
    // The unit is chosen before its value is rounded, so just under a limit the full count can
    // appear: 1430 minutes are below a day and show as 24時間.
    if (minutes < 24 * 60)
        return QStringLiteral("%1時間").arg(std::lround(minutes / 60));
    const double days = minutes / (24 * 60);
    if (days < 30)
        return QStringLiteral("%1日").arg(std::lround(days));
    if (days < 365)
        return QStringLiteral("%1か月").arg(tenths(days / 30));
    return QStringLiteral("%1年").arg(tenths(days / 365));
}

QString nextReviewText(std::int64_t nowMs, std::int64_t dueMs)
{
    const QString after = QStringLiteral("%1 後").arg(intervalText(nowMs, dueMs));
    // The note is added up to and including LearnAhead, and for a due time already past.
    if (dueMs - nowMs <= practice::Record::LearnAhead)
        return after + QStringLiteral("（いま続けて復習できます）");
    return after;
}

// Builds every control once; later cards only change texts, icons and visibility. The record is
// not asked for here, so no card is loaded until refresh() or loadNextCard() is called. The
// widgets are children of this window, which deletes them.
TReview::TReview(
    RecordSource record, SoundSource sound, std::unique_ptr<Speaker> speaker, QWidget* parent)
    : QWidget(parent)
    , m_session(std::move(record))
    , m_sound(std::move(sound))
    , m_speaker(std::move(speaker))
{
    setObjectName(QStringLiteral("Review"));
    setWindowTitle(QStringLiteral("復習"));
    setFont(toolkit::formFont());
    setAutoFillBackground(true);
    toolkit::setBackground(this, hangul::clSilver);

    m_dueLabel = makeText(this, "dueLabel");
    m_promptLabel = makeText(this, "promptLabel");
    m_cardBox = new toolkit::PaintBox(this);
    m_cardBox->setObjectName(QStringLiteral("cardBox"));
    m_cardBox->setBackgroundColour(hangul::clWhite);
    // 64 pixels of text and 16 to spare, so drawCard() leaves 8 above and below.
    m_cardBox->setFixedHeight(CellPixels * CardScale + 16);
    m_cardBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Draws nothing while Listening, as the syllable on the card is the answer being asked for.
    // The text is drawn anew each time, so it is centred on the width the box has then.
    m_cardBox->setPaintHandler([this] {
        if (m_session.card() && stage() != Stage::Listening && !m_session.writing())
            drawCard(m_session.card()->item.text);
    });
    m_writingGrid = new WritingGrid(this);
    // Only a pointer writes: the keyboard passes over the grid to the buttons.
    m_writingGrid->setFocusPolicy(Qt::NoFocus);
    connect(m_writingGrid, &WritingGrid::strokeDrawn, this,
        toolkit::guarded(
            [this](const std::vector<strokes::Point>& points) { writeStroke(points); }));

    auto* choiceRow = new QHBoxLayout;
    // As many buttons as a card can ever have choices. showCard() fills those it needs and hides
    // the rest, and button k always stands for choice k.
    for (std::size_t k = 0; k < MaxChoices; ++k) {
        const std::string name = "choiceButton" + std::to_string(k + 1);
        QPushButton* button = makeButton(this, name.c_str(), QString::number(k + 1));
        button->setIconSize(QSize(CellPixels * ChoiceScale, CellPixels * ChoiceScale));
        button->setMinimumHeight(CellPixels * ChoiceScale + 12);
        connect(
            button, &QPushButton::clicked, this, toolkit::guarded([this, k] { choose(int(k)); }));
        m_choiceButtons.push_back(button);
        choiceRow->addWidget(button);
    }

    m_playButton = makeButton(this, "playButton", QStringLiteral("もう一度聞く（スペース）"));
    m_playChosenButton = makeButton(this, "playChosenButton", QString());
    m_playRightButton = makeButton(this, "playRightButton", QString());
    m_showAnswerButton
        = makeButton(this, "showAnswerButton", QStringLiteral("答えを見る（Enter）"));
    m_meaningLabel = makeText(this, "meaningLabel");
    auto* ratingRow = new QHBoxLayout;
    for (std::size_t r = 0; r < RatingRows.size(); ++r) {
        QPushButton* button
            = makeButton(this, RatingRows[r].name, QString::fromUtf8(RatingRows[r].words));
        // A copy for each pass of the loop, so that every button's handler keeps its own rating.
        const practice::Rating rating = RatingRows[r].rating;
        connect(button, &QPushButton::clicked, this,
            toolkit::guarded([this, rating] { rateCard(rating); }));
        m_ratingButtons[r] = button;
        ratingRow->addWidget(button);
    }
    m_nextButton = makeButton(this, "nextButton", QStringLiteral("次へ（Enter）"));
    m_undoButton = makeButton(this, "undoButton", QStringLiteral("元に戻す（Ctrl+Z）"));
    m_statusLabel = makeText(this, "statusLabel");
    // Named before the first verdict too; each verdict then becomes its name.
    m_statusLabel->setAccessibleName(QStringLiteral("答えの判定"));
    // setLabel() overwrites the accessible name with each verdict but not the description, which
    // goes on saying what the label is for.
    m_statusLabel->setAccessibleDescription(QStringLiteral("答えの判定"));

    connect(m_playButton, &QPushButton::clicked, this, toolkit::guarded([this] { playAgain(); }));
    connect(m_playChosenButton, &QPushButton::clicked, this,
        toolkit::guarded([this] { playChosen(); }));
    connect(
        m_playRightButton, &QPushButton::clicked, this, toolkit::guarded([this] { playRight(); }));
    connect(m_showAnswerButton, &QPushButton::clicked, this,
        toolkit::guarded([this] { showAnswer(); }));
    connect(m_nextButton, &QPushButton::clicked, this, toolkit::guarded([this] { goOn(); }));
    connect(m_undoButton, &QPushButton::clicked, this, toolkit::guarded([this] { undo(); }));

    auto* sounds = new QHBoxLayout;
    sounds->addWidget(m_playButton);
    sounds->addWidget(m_playChosenButton);
    sounds->addWidget(m_playRightButton);
    sounds->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showAnswerButton);
    bottom->addWidget(m_nextButton);
    bottom->addStretch(1);
    bottom->addWidget(m_undoButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_dueLabel);
    page->addWidget(m_promptLabel);
    page->addWidget(m_cardBox);
    // Stretches of 1, 3 and 1 centre the grid and give it about three fifths of the width.
    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch(1);
    gridRow->addWidget(m_writingGrid, 3);
    gridRow->addStretch(1);
    page->addLayout(gridRow, 1);
    page->addLayout(choiceRow);
    page->addWidget(m_meaningLabel);
    page->addLayout(ratingRow);
    page->addLayout(sounds);
    page->addWidget(m_statusLabel);
    page->addStretch(1);
    page->addLayout(bottom);

    makeShortcuts();
    // A new session stands at Empty, so this hides the card and all its controls until something
    // is loaded.
    showStage();
}

// Defined here, where speaker.h is included, because a unique_ptr needs the complete type to
// delete what it owns.
TReview::~TReview() = default;

void TReview::makeShortcuts()
{
    // On the window and its controls only: the lesson window keeps its keys.
    const auto add = [this](QKeySequence keys, auto handler) {
        // Qt handles a matching shortcut before the focused control sees the key, so Space and
        // Enter do what is set here instead of clicking the focused button.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, toolkit::guarded(std::move(handler)));
    };
    // More digits than there are choices or ratings; numberKey() makes the surplus ones do
    // nothing. The Qt key codes of the digits are consecutive, so Key_0 + n is digit n.
    for (int n = 1; n <= 9; ++n)
        add(QKeySequence(Qt::Key_0 + n), [this, n] { numberKey(n); });
    add(QKeySequence(Qt::Key_Left), [this] { moveFocus(-1); });
    add(QKeySequence(Qt::Key_Up), [this] { moveFocus(-1); });
    add(QKeySequence(Qt::Key_Right), [this] { moveFocus(1); });
    add(QKeySequence(Qt::Key_Down), [this] { moveFocus(1); });
    add(QKeySequence(Qt::Key_Space), [this] { playAgain(); });
    // Return is the main key and Enter the one on the number pad; Qt tells them apart, so both are
    // bound.
    add(QKeySequence(Qt::Key_Return), [this] { pressFocused(); });
    add(QKeySequence(Qt::Key_Enter), [this] { pressFocused(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
}

// Leaves a card in progress or just answered where it is and only renews the counts. A new card is
// looked for only when none is shown, so calling this again never costs the learner a
// half-finished answer.
void TReview::refresh()
{
    if (m_session.card() && stage() != Stage::Empty && stage() != Stage::NoRecord) {
        updateDue();
        return;
    }
    loadNextCard();
}

void TReview::loadNextCard()
{
    m_session.loadNext();
    showLoaded();
}

// What the session loaded: no record, nothing due, or a card.
void TReview::showLoaded()
{
    // The counts come from the record, so without one the label is emptied rather than left with
    // old numbers.
    if (stage() == Stage::NoRecord) {
        showStage();
        setLabel(m_dueLabel, QString());
        setLabel(m_promptLabel, QStringLiteral("学習の記録を開けないため、復習はできません。"));
        return;
    }
    updateDue();
    if (stage() == Stage::Empty) {
        // The session hands out the record by pointer and it may be null, so it is tested again
        // before showEmpty() takes a reference.
        if (practice::Record* record = m_session.record())
            showEmpty(*record);
        return;
    }
    showCard();
}

void TReview::showEmpty(practice::Record& record)
{
    showStage();
    // No progress at all means nothing has been met yet, which calls for directions to the first
    // lesson; otherwise the deck is just not due, and tomorrow's count is given.
    if (record.progress().empty()) {
        setLabel(m_promptLabel,
            QStringLiteral("まだ復習するものがありません。まず第１課のページを開き、"
                           "聞き分けの問題に答えたり単語を聞いたりしてください。"
                           "出会った音節や単語が、ここに復習として出てきます。"));
    } else {
        setLabel(m_promptLabel,
            QStringLiteral("今は復習するものがありません。明日の分は %1 枚です。")
                .arg(record.dueTomorrow().total()));
    }
}

// Sets up a card at its first stage, Listening, Writing or Reading, for a card just loaded and for
// one brought back by undo(). Texts and icons are filled in here; what is visible is left to
// showStage().
void TReview::showCard()
{
    // The verdict on the card before would read as this card's.
    setStatus(QString(), Verdict::None);
    if (stage() == Stage::Listening) {
        const std::vector<std::string>& choices = m_session.choices();
        // Goes through all the buttons and not just the choices, so that none is left over from a
        // card that had more: with four choices, buttons 5 and 6 are hidden.
        for (std::size_t k = 0; k < m_choiceButtons.size(); ++k) {
            QPushButton* button = m_choiceButtons[k];
            const bool used = k < choices.size();
            button->setVisible(used);
            button->setEnabled(used);
            if (!used)
                continue;
            button->setIcon(choiceIcon(choices[k]));
            button->setText(QString::number(k + 1));
            // The syllable is only a picture on the button, so its name has to be given in words
            // for a screen reader.
            button->setAccessibleName(QStringLiteral("%1 %2").arg(k + 1).arg(fromUtf8(choices[k])));
        }
        showStage();
        setLabel(m_promptLabel,
            QStringLiteral("聞こえた音節を選んでください（数字キー、または矢印キーと Enter）。"));
        // Comes after the buttons are enabled, since a disabled widget does not take the focus;
        // from here the arrow keys and Enter work at once.
        m_choiceButtons.front()->setFocus();
        // Calls play() directly and not playAgain(), which would mark the first hearing as a
        // replay and make a right answer 難しい.
        play(m_session.recording());
        return;
    }
    if (stage() == Stage::Writing) {
        // Never null at this stage: the session enters Writing only once the letter's strokes are
        // in place.
        const strokes::Writing& writing = *m_session.writing();
        m_writingGrid->setStrokes(writing.expected());
        // The letter is to be written from its sound and reading, so its model stays hidden.
        m_writingGrid->setModelShown(false);
        showStage();
        // In the order of ReviewSession::Written, whose value is the index.
        static constexpr const char* Kinds[] { "子音字", "母音字", "音節" };
        const QString kind = QString::fromUtf8(Kinds[int(m_session.written())]);
        const QString reading = fromUtf8(m_session.reading());
        setLabel(m_promptLabel,
            (reading.isEmpty() ? QStringLiteral("聞こえた%1を").arg(kind)
                               : QStringLiteral("「%1」と読む%2を").arg(reading, kind))
                + QStringLiteral("、下の枠に1画目から書いてください（全%1画）。")
                      .arg(writing.expected().size()));
        m_playButton->setFocus();
        playCard();
        return;
    }
    // Nothing is played for a reading card yet, as the sound is part of its answer; showAnswer()
    // plays it.
    showStage();
    setLabel(m_promptLabel,
        QStringLiteral("読み方と意味を思い出してから、答えを見てください（Enter）。"));
    m_showAnswerButton->setFocus();
}

// Decides what is visible from the session's state alone, so it must run again after each change
// of stage. Handlers set their texts around it and move the focus after it, once the control that
// is to have it is visible.
void TReview::showStage()
{
    const Stage stage = this->stage();
    const std::optional<practice::DeckCard>& card = m_session.card();
    const std::size_t choiceCount = m_session.choices().size();
    // Answered is shared by listening and writing cards. For a writing card the list of choices is
    // empty, so no choice button appears in spite of this being true.
    const bool listening = stage == Stage::Listening || stage == Stage::Answered;
    for (std::size_t k = 0; k < m_choiceButtons.size(); ++k) {
        m_choiceButtons[k]->setVisible(listening && k < choiceCount);
        // After the answer the choices stay in view for comparison but can no longer be pressed.
        m_choiceButtons[k]->setEnabled(stage == Stage::Listening);
    }
    const bool writing = m_session.writing() != nullptr;
    m_writingGrid->setVisible(writing && (stage == Stage::Writing || stage == Stage::Answered));
    m_playButton->setVisible(
        (listening || stage == Stage::AnswerShown || stage == Stage::Writing) && audible());
    const std::string& chosen = m_session.chosen();
    // Only a wrong choice gives two sounds worth comparing. A writing card has nothing chosen, so
    // it never gets these buttons.
    const bool compare
        = stage == Stage::Answered && !chosen.empty() && card && chosen != card->item.text;
    m_playChosenButton->setVisible(compare);
    m_playRightButton->setVisible(compare);
    m_showAnswerButton->setVisible(stage == Stage::Reading);
    m_meaningLabel->setVisible(stage == Stage::AnswerShown);
    for (QPushButton* button : m_ratingButtons)
        button->setVisible(stage == Stage::AnswerShown);
    m_nextButton->setVisible(stage == Stage::Answered);
    // A writing card's letter is never shown before it is written, and then
    // the grid shows it, as written.
    m_cardBox->setVisible(stage != Stage::Empty && stage != Stage::NoRecord && !writing);
    // Asks whether the box would show within this window; isVisible() would be false while the
    // window itself is not on screen, as during construction, and skip the drawing.
    if (m_cardBox->isVisibleTo(this)) {
        if (stage == Stage::Listening) {
            m_cardBox->clear(hangul::clWhite);
            // A neutral name, because the syllable's own would let a screen reader tell the
            // answer.
            m_cardBox->setAccessibleName(QStringLiteral("聞き取りのカード"));
        } else if (card) {
            drawCard(card->item.text);
            m_cardBox->setAccessibleName(fromUtf8(card->item.text));
        }
    }
}

void TReview::drawCard(const std::string& text)
{
    m_cardBox->clear(hangul::clWhite);
    const hangul::PixelGrid grid = renderHangul(text);
    // Three syllables take 192 pixels, so in a box 500 wide they start at 154. Text wider than the
    // box would give a negative start; it begins at the left edge instead, and its first syllables
    // stay in view.
    const int left = std::max(0, (m_cardBox->width() - grid.width() * CardScale) / 2);
    const int top = (m_cardBox->height() - grid.height() * CardScale) / 2;
    for (int y = 0; y < grid.height() * CardScale; ++y)
        for (int x = 0; x < grid.width() * CardScale; ++x)
            if (grid.isSet(x / CardScale, y / CardScale))
                m_cardBox->SetPixel(left + x, top + y, hangul::clBlack);
}

// Called after every load, rating and undo, since each can change the counts. Without a record the
// label keeps its text.
void TReview::updateDue()
{
    practice::Record* record = m_session.record();
    if (!record)
        return;
    const practice::DueCounts today = record->dueToday();
    const practice::DueCounts tomorrow = record->dueTomorrow();
    setLabel(m_dueLabel,
        QStringLiteral("今日の復習：あと %1 枚（新しいもの %2 枚）　明日：%3 枚")
            .arg(today.total())
            .arg(today.fresh)
            .arg(tomorrow.total()));
}

// The colour is set on every call, so a neutral message does not keep the green or red of the
// verdict before it.
void TReview::setStatus(const QString& text, Verdict verdict)
{
    // Green and red as the lesson's verdicts; anything else in the window's black.
    QPalette palette = m_statusLabel->palette();
    palette.setColor(QPalette::WindowText,
        verdict == Verdict::Right       ? QColor(0x00, 0x80, 0x00)
            : verdict == Verdict::Wrong ? QColor(0xFF, 0x00, 0x00)
                                        : QColor(Qt::black));
    m_statusLabel->setPalette(palette);
    setLabel(m_statusLabel, text);
}

void TReview::play(const std::string& recording)
{
    // The sound source is asked at each use and may be empty or give null; then, as with an empty
    // recording, nothing is played and the card can still be answered.
    lesson::LessonSound* sound = m_sound ? m_sound() : nullptr;
    if (sound && !recording.empty())
        sound->playRecording(recording);
}

// Stricter than the session's audible(): spoken text counts only if this window has a speaker, so
// the play button is not shown when it could do nothing.
bool TReview::audible() const
{
    return !m_session.recording().empty() || (!m_session.spoken().empty() && m_speaker);
}

// A recording comes before the voice, which is used only for a word the lessons have not recorded.
void TReview::playCard()
{
    if (!m_session.recording().empty()) {
        play(m_session.recording());
        return;
    }
    if (m_session.spoken().empty() || !m_speaker)
        return;
    try {
        m_speaker->say(m_session.spoken(), voice::Speed::Normal);
    } catch (const voice::Unavailable&) {
        // Said under the answer rather than in a box: the card is still read and rated.
        setStatus(QString::fromStdString(voice::unavailableReason()), Verdict::None);
    }
}

// Shared by the buttons, the digit keys and Enter. The session rates and stores the answer first;
// when it refuses, for a wrong stage or a choice not offered, nothing on screen changes.
void TReview::choose(int k)
{
    const std::optional<ReviewSession::Verdict> verdict = m_session.choose(k);
    if (!verdict)
        return;
    const std::string& right = verdict->rated.item.text;
    const std::string& chosen = m_session.chosen();
    if (lesson::LessonSound* sound = m_sound ? m_sound() : nullptr)
        sound->playFeedback(verdict->correct ? lesson::content::RightAnswerSound
                                             : lesson::content::WrongAnswerSound);
    const QString next = nextReviewText(m_session.record()->now(), verdict->rated.memory.due);
    if (!verdict->correct) {
        setStatus(QStringLiteral("間違い（もう一度）：正しくは「%1」、選んだのは「%2」。次は %3。")
                      .arg(fromUtf8(right), fromUtf8(chosen), next),
            Verdict::Wrong);
        m_playChosenButton->setText(QStringLiteral("選んだ「%1」を聞く").arg(fromUtf8(chosen)));
        m_playChosenButton->setAccessibleName(m_playChosenButton->text());
        // Choices are also formed by swapping sounds, so the chosen syllable may have no
        // recording. The right one needs no such test, as a card is a listening card only if it
        // has one.
        m_playChosenButton->setEnabled(!recordingOf(chosen).empty());
        m_playRightButton->setText(QStringLiteral("正しい「%1」を聞く").arg(fromUtf8(right)));
        // Each choice is a single syllable, so Hard on a right answer can only mean that it was
        // heard again, which the message says.
        m_playRightButton->setAccessibleName(m_playRightButton->text());
    } else if (verdict->rating == practice::Rating::Hard) {
        setStatus(QStringLiteral("正解（聞き直したので「難しい」）：「%1」。次は %2。")
                      .arg(fromUtf8(right), next),
            Verdict::Right);
    } else {
        setStatus(
            QStringLiteral("正解：「%1」。次は %2。").arg(fromUtf8(right), next), Verdict::Right);
    }
    // After the labels of the comparison buttons are set, since this is what makes those buttons
    // appear.
    showStage();
    setLabel(m_promptLabel, QStringLiteral("Enter で次へ進みます。"));
    updateDue();
    m_nextButton->setFocus();
}

// Runs once for each stroke drawn. The grid judges the stroke against the session's Writing, and
// only when that is done does the session rate the whole card; until then just the status line
// changes.
void TReview::writeStroke(const std::vector<strokes::Point>& points)
{
    strokes::Writing* writing = m_session.writing();
    if (stage() != Stage::Writing || !writing) {
        m_writingGrid->acceptInk(); // written after the verdict: wiped, judged never
        return;
    }
    // Judged as 書いてみよう judges without its model: as strictly as the
    // learner chose there, the letter placed anywhere in the grid.
    strokes::JudgeOptions options;
    // Read at each stroke, so a strictness changed meanwhile applies from the next stroke on.
    options.tolerances = strokes::tolerancesFor(strokes::Strictness(savedStrictness()));
    options.anchor = 0.05;
    const WritingGrid::Verdict stroke = m_writingGrid->judge(points, *writing, options);
    if (!stroke.done) {
        // A refused stroke shows in red like a wrong answer, but nothing is rated yet and the card
        // stays at Writing.
        setStatus(stroke.text,
            stroke.tone == WritingGrid::Verdict::Tone::Right         ? Verdict::Right
                : stroke.tone == WritingGrid::Verdict::Tone::Refused ? Verdict::Wrong
                                                                     : Verdict::None);
        return;
    }
    const std::optional<ReviewSession::Verdict> verdict = m_session.rateWritten();
    if (!verdict)
        return;
    // Goes by the rating and not by verdict->correct, which is false after a single miss.
    if (lesson::LessonSound* sound = m_sound ? m_sound() : nullptr)
        sound->playFeedback(verdict->rating == practice::Rating::Again
                ? lesson::content::WrongAnswerSound
                : lesson::content::RightAnswerSound);
    // The four texts go in by one call to arg(), which replaces all places at once, so a percent
    // sign within one of them is not taken for a place to fill.
    setStatus(QStringLiteral("%1。「%2」：%3。次は %4。")
                  .arg(stroke.text, fromUtf8(verdict->rated.item.text),
                      QString::fromUtf8(ratingWords(verdict->rating)),
                      nextReviewText(m_session.record()->now(), verdict->rated.memory.due)),
        verdict->rating == practice::Rating::Again ? Verdict::Wrong : Verdict::Right);
    showStage();
    setLabel(m_promptLabel, QStringLiteral("Enter で次へ進みます。"));
    updateDue();
    m_nextButton->setFocus();
}

void TReview::playAgain()
{
    // The session is asked first because it both allows the sound and marks the replay that lowers
    // a right answer to 難しい.
    if (m_session.playAgain())
        playCard();
}

void TReview::playChosen()
{
    // Does not pass through the session, so comparing the two sounds has no effect on the rating.
    play(recordingOf(m_session.chosen()));
}

void TReview::playRight()
{
    play(m_session.recording());
}

// Turns a reading card over: the session gives the schedule for each rating, then the meaning and
// the four buttons are filled in, shown, and the sound is played. Outside Reading the session
// returns nothing and the window stays as it is.
void TReview::showAnswer()
{
    const std::optional<std::array<practice::Card, 4>> next = m_session.showAnswer();
    if (!next)
        return;
    const practice::Item& item = m_session.card()->item;
    QString meaning = fromUtf8(meaningOf(item.text));
    if (item.kind == practice::ItemKind::Letter) {
        // Compatibility jamo from ㅏ (U+314F) on are vowels.
        const std::u32string letter = hangul::codePoints(item.text);
        const bool vowel = !letter.empty() && letter.front() >= U'\u314F';
        // Replaces the looked-up meaning: a letter is described by its kind and by the syllable
        // its sound is heard in.
        meaning = QStringLiteral("%1。「%2」の音で聞けます（スペース）")
                      .arg(vowel ? QStringLiteral("母音字") : QStringLiteral("子音字"),
                          fromUtf8(syllableOfLetter(item.text)));
    }
    // What the card asked to recall: the word, how it is said where that
    // differs from its spelling, what it means, and where it was met.
    QString shown = QStringLiteral("「%1」").arg(fromUtf8(item.text));
    if (item.kind == practice::ItemKind::Word) {
        // An empty said form adds no brackets.
        if (const std::string said = saidFormOf(item.text); !said.empty())
            shown += QStringLiteral("［%1］").arg(fromUtf8(said));
    }
    if (!meaning.isEmpty())
        shown += QStringLiteral("：") + meaning;
    if (item.kind == practice::ItemKind::Word) {
        if (const std::string page = pageOf(item.text); !page.empty())
            shown += QStringLiteral("\n出てきたページ：%1").arg(fromUtf8(page));
    }
    setLabel(m_meaningLabel, shown);
    // Read once, so that all four intervals are counted from the same moment.
    const std::int64_t now = m_session.record()->now();
    for (std::size_t r = 0; r < RatingRows.size(); ++r) {
        const QString words = QString::fromUtf8(RatingRows[r].words);
        const QString interval = intervalText(now, (*next)[r].due);
        // The first arg() fills %1 with the digit key, and the second call then fills the two
        // places left, giving for instance "3 正解" with the interval on the line below.
        m_ratingButtons[r]->setText(QStringLiteral("%1 %2\n%3").arg(r + 1).arg(words, interval));
        m_ratingButtons[r]->setAccessibleName(
            QStringLiteral("%1（次は %2 後）").arg(words, interval));
    }
    showStage();
    // The third button, 正解, so that Enter straight after the answer gives that rating.
    m_ratingButtons[2]->setFocus();
    // The first time a reading card is heard. It comes last, so that a message about a missing
    // voice is set on a finished screen.
    playCard();
}

void TReview::rateCard(practice::Rating rating)
{
    // By the time this returns, the session's card is already the next one; the message is
    // therefore made from the returned copy.
    const std::optional<practice::DeckCard> rated = m_session.rate(rating);
    if (!rated)
        return;
    setStatus(QStringLiteral("「%1」：%2。次は %3。")
                  .arg(fromUtf8(rated->item.text), QString::fromUtf8(ratingWords(rating)),
                      nextReviewText(m_session.record()->now(), rated->memory.due)),
        Verdict::None);
    // Not loadNextCard(): rate() has loaded the next card, and only showing it is left.
    showLoaded();
}

void TReview::goOn()
{
    // As with a rating, the session has loaded the next card itself; at a stage other than
    // Answered it returns false and the screen stays.
    if (m_session.goOn())
        showLoaded();
}

void TReview::undo()
{
    const ReviewSession::Undone undone = m_session.undo();
    // Three outcomes: no record, where nothing is said; a record with no rating to take back,
    // which is reported; and a card, which is shown again from its first stage.
    if (!undone.record)
        return;
    if (!undone.card) {
        setStatus(QStringLiteral("取り消せる評価はありません。"), Verdict::None);
        return;
    }
    setStatus(
        QStringLiteral("「%1」の評価を取り消しました。").arg(fromUtf8(undone.card->item.text)),
        Verdict::None);
    // The rating taken back had changed what is due, so the counts are read again.
    updateDue();
    showCard();
}

void TReview::numberKey(int n)
{
    // Digit 1 is choice 0. A digit past the last choice is refused by the session, while for
    // ratings the limit is tested here, as RatingRows is indexed directly.
    if (stage() == Stage::Listening)
        choose(n - 1);
    else if (stage() == Stage::AnswerShown && n <= RatingCount)
        rateCard(RatingRows[std::size_t(n) - 1].rating);
}

// Moves along the choices or the ratings, whichever the stage shows, and wraps at both ends. At
// other stages the row is empty and the arrow keys do nothing.
void TReview::moveFocus(int step)
{
    std::vector<QPushButton*> row;
    // Only as many buttons as there are choices, so the focus cannot land on a hidden one.
    if (stage() == Stage::Listening)
        row.assign(m_choiceButtons.begin(),
            m_choiceButtons.begin() + std::ptrdiff_t(m_session.choices().size()));
    else if (stage() == Stage::AnswerShown)
        row.assign(m_ratingButtons.begin(), m_ratingButtons.end());
    if (row.empty())
        return;
    const auto at = std::find(row.begin(), row.end(), focusWidget());
    // The row's size is added before the remainder, which would be negative otherwise: one step
    // back from 0 in a row of four gives (0 - 1 + 4) % 4 = 3. With the focus outside the row,
    // either direction goes to the first button.
    const int index = at == row.end()
        ? 0
        : int((at - row.begin() + step + std::ptrdiff_t(row.size())) % std::ptrdiff_t(row.size()));
    row[std::size_t(index)]->setFocus();
}

void TReview::pressFocused()
{
    switch (stage()) {
    case Stage::Listening:
        // Enter picks only a choice that has the focus; with the focus elsewhere nothing is
        // answered by accident. Once choose() succeeds the focus is on the next button, so the
        // rest of the loop finds no second choice.
        for (std::size_t k = 0; k < m_session.choices().size(); ++k)
            if (m_choiceButtons[k]->hasFocus())
                choose(int(k));
        break;
    case Stage::Answered:
        // Goes on whichever control has the focus, even one of the buttons that play a sound.
        goOn();
        break;
    case Stage::Reading:
        showAnswer();
        break;
    // The braces give r a scope of its own, as a switch may not jump past its initialisation to
    // the cases below.
    case Stage::AnswerShown: {
        std::size_t r = 2; // 正解 unless another has the focus
        for (std::size_t i = 0; i < m_ratingButtons.size(); ++i)
            if (m_ratingButtons[i]->hasFocus())
                r = i;
        rateCard(RatingRows[r].rating);
        break;
    }
    case Stage::Writing: // written with a pointer only
    case Stage::Empty:
    case Stage::NoRecord:
        break;
    }
}

} // namespace study
