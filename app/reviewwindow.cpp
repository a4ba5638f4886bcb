// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/reviewwindow.h"

#include "app/lessonrecorder.h"
#include "app/reviewcards.h"
#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "hangul/pixelgrid.h"
#include "lesson/questionstate.h"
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

namespace app {
namespace {

// Side of one syllable's square in font pixels; the scales below multiply it for the card and for
// the choice buttons.
constexpr int CellPixels = 16;
constexpr int CardScale = 4; // the card's text: 64 pixels a syllable
constexpr int ChoiceScale = 2;

// One rating with the object name and the words of its button.
struct RatingRow
{
    practice::Rating rating;
    const char* name;
    const char* words;
};
// The order is relied on in several places: ratingWords() takes the rating's value less one as the
// index, number keys 1 to 4 pick rows in turn, showAnswer() pairs the rows with the previewed
// cards, and index 2 is the default for Enter.
constexpr std::array<RatingRow, TReview::RatingCount> RatingRows { {
    { practice::Rating::Again, "againButton", "もう一度" },
    { practice::Rating::Hard, "hardButton", "難しい" },
    { practice::Rating::Good, "goodButton", "正解" },
    { practice::Rating::Easy, "easyButton", "簡単" },
} };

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
    // The font is drawn from the coded form, so the text has to be converted first. On failure the
    // 0 x 0 grid makes the drawing loops of the callers run zero times.
    std::string coded;
    try {
        coded = hangul::encodeJamo(text);
    } catch (const hangul::ConversionError&) {
        return hangul::PixelGrid(0, 0);
    }
    // One cell for each UTF-16 unit, which for precomposed syllables means one per syllable: 가방
    // gives a grid of 32 x 16.
    hangul::PixelGrid grid(int(fromUtf8(text).size()) * CellPixels, CellPixels);
    hangul::DrawCodedAt(grid, { 0, 0 }, coded, hangul::clBlack);
    return grid;
}

// A choice's picture: the syllable in the program's font, each font pixel a
// whole block, so it stays crisp.
QIcon choiceIcon(const std::string& syllable)
{
    const hangul::PixelGrid grid = renderHangul(syllable);
    QImage image(grid.width() * ChoiceScale, grid.height() * ChoiceScale,
        QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the loop sets only the black pixels, so the rest
    // must be cleared first.
    image.fill(Qt::transparent);
    // Integer division maps each block of image pixels back to one font pixel: with a scale of 2,
    // columns 6 and 7 both read font column 3.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (grid.isSet(x / ChoiceScale, y / ChoiceScale))
                image.setPixel(x, y, qRgb(0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

// The text doubles as the accessible name. Code that changes the text later has to set the
// accessible name again, as choose() and showAnswer() do.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    return button;
}

QLabel* makeText(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Used for every label whose text changes, so that the text and the accessible name stay equal.
void setLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    // The label's name is what a screen reader announces when it changes.
    label->setAccessibleName(text);
}

} // namespace

// Picks the largest unit that fits, after rounding to whole minutes with a floor of 1, so an
// interval of zero or one already past reads 1分. 90 minutes give 2時間, 45 days 1.5か月 and 400 days
// 1.1年.
QString intervalText(std::int64_t fromMs, std::int64_t dueMs)
{
    const double minutes = std::max<double>(1, std::round((dueMs - fromMs) / 60000.0));
    // One decimal below ten, whole numbers from there on: 364 days are 12.13 months and read 12か月.
    const auto tenths = [](double value) {
        return value < 10 ? QString::number(std::round(value * 10) / 10)
                          : QString::number(std::lround(value));
    };
    if (minutes < 60)
        return QStringLiteral("%1分").arg(minutes);
    if (minutes < 24 * 60)
        return QStringLiteral("%1時間").arg(std::lround(minutes / 60));
    const double days = minutes / (24 * 60);
    if (days < 30)
        return QStringLiteral("%1日").arg(std::lround(days));
    if (days < 365)
        return QStringLiteral("%1か月").arg(tenths(days / 30));
    return QStringLiteral("%1年").arg(tenths(days / 365));
}

// Adds the hint that the card can be reviewed right away when it falls due within LearnAhead, the
// limit itself included.
QString nextReviewText(std::int64_t nowMs, std::int64_t dueMs)
{
    const QString after = QStringLiteral("%1 後").arg(intervalText(nowMs, dueMs));
    if (dueMs - nowMs <= practice::Record::LearnAhead)
        return after + QStringLiteral("（いま続けて復習できます）");
    return after;
}

// Builds all controls once for every stage; afterwards setStage() only shows, hides and enables
// them. No card is loaded here: that happens on refresh().
TReview::TReview(RecordSource record, SoundSource sound, QWidget* parent)
    : QWidget(parent)
    , m_record(std::move(record))
    , m_sound(std::move(sound))
{
    setObjectName(QStringLiteral("Review"));
    setWindowTitle(QStringLiteral("復習"));
    setFont(toolkit::formFont());
    setAutoFillBackground(true);
    toolkit::setBackground(this, hangul::clSilver);

    dueLabel = makeText(this, "dueLabel");
    promptLabel = makeText(this, "promptLabel");
    cardBox = new toolkit::PaintBox(this);
    cardBox->setObjectName(QStringLiteral("cardBox"));
    cardBox->setBackgroundColour(hangul::clWhite);
    // 64 pixels of text and 16 to spare, which drawCard() splits into 8 above and 8 below.
    cardBox->setFixedHeight(CellPixels * CardScale + 16);
    cardBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // While listening, the handler draws nothing, since the written syllable would be the answer.
    cardBox->setPaintHandler([this] {
        if (m_card && m_stage != Stage::Listening)
            drawCard(m_card->item.text);
    });

    auto* choiceRow = new QHBoxLayout;
    // Makes as many buttons as a question can ever need; showCard() hides those a card does not
    // use.
    for (std::size_t k = 0; k < MaxChoices; ++k) {
        const std::string name = "choiceButton" + std::to_string(k + 1);
        QPushButton* button = makeButton(this, name.c_str(), QString::number(k + 1));
        button->setIconSize(QSize(CellPixels * ChoiceScale, CellPixels * ChoiceScale));
        button->setMinimumHeight(CellPixels * ChoiceScale + 12);
        // k is captured by value: the loop variable is gone by the time the button is clicked.
        connect(
            button, &QPushButton::clicked, this, toolkit::guarded([this, k] { choose(int(k)); }));
        choiceButtons.push_back(button);
        choiceRow->addWidget(button);
    }

    playButton = makeButton(this, "playButton", QStringLiteral("もう一度聞く（スペース）"));
    playChosenButton = makeButton(this, "playChosenButton", QString());
    playRightButton = makeButton(this, "playRightButton", QString());
    showAnswerButton = makeButton(this, "showAnswerButton", QStringLiteral("答えを見る（Enter）"));
    meaningLabel = makeText(this, "meaningLabel");
    auto* ratingRow = new QHBoxLayout;
    for (std::size_t r = 0; r < RatingRows.size(); ++r) {
        QPushButton* button
            = makeButton(this, RatingRows[r].name, QString::fromUtf8(RatingRows[r].words));
        const practice::Rating rating = RatingRows[r].rating;
        connect(button, &QPushButton::clicked, this,
            toolkit::guarded([this, rating] { rateCard(rating); }));
        ratingButtons[r] = button;
        ratingRow->addWidget(button);
    }
    nextButton = makeButton(this, "nextButton", QStringLiteral("次へ（Enter）"));
    undoButton = makeButton(this, "undoButton", QStringLiteral("元に戻す（Ctrl+Z）"));
    statusLabel = makeText(this, "statusLabel");
    // Named before the first verdict too; each verdict then becomes its name.
    statusLabel->setAccessibleName(QStringLiteral("答えの判定"));
    statusLabel->setAccessibleDescription(QStringLiteral("答えの判定"));

    connect(playButton, &QPushButton::clicked, this, toolkit::guarded([this] { playAgain(); }));
    connect(
        playChosenButton, &QPushButton::clicked, this, toolkit::guarded([this] { playChosen(); }));
    connect(
        playRightButton, &QPushButton::clicked, this, toolkit::guarded([this] { playRight(); }));
    connect(
        showAnswerButton, &QPushButton::clicked, this, toolkit::guarded([this] { showAnswer(); }));
    connect(nextButton, &QPushButton::clicked, this, toolkit::guarded([this] { goOn(); }));
    connect(undoButton, &QPushButton::clicked, this, toolkit::guarded([this] { undo(); }));

    auto* sounds = new QHBoxLayout;
    sounds->addWidget(playButton);
    sounds->addWidget(playChosenButton);
    sounds->addWidget(playRightButton);
    sounds->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(showAnswerButton);
    bottom->addWidget(nextButton);
    bottom->addStretch(1);
    bottom->addWidget(undoButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(dueLabel);
    page->addWidget(promptLabel);
    page->addWidget(cardBox);
    page->addLayout(choiceRow);
    page->addWidget(meaningLabel);
    page->addLayout(ratingRow);
    page->addLayout(sounds);
    page->addWidget(statusLabel);
    page->addStretch(1);
    page->addLayout(bottom);

    makeShortcuts();
    // Must come after all controls exist, because setStage() touches nearly every one of them.
    setStage(Stage::Empty);
}

TReview::~TReview() = default;

// Shortcuts take their keys before the focused button sees them. Space therefore replays the sound
// instead of clicking a button, and Enter goes to pressFocused(), which decides by stage.
void TReview::makeShortcuts()
{
    // On the window and its controls only: the lesson window keeps its keys.
    const auto add = [this](QKeySequence keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, toolkit::guarded(std::move(handler)));
    };
    // Nine keys are registered whatever the number of choices; numberKey() and choose() ignore
    // those out of range.
    for (int n = 1; n <= 9; ++n)
        add(QKeySequence(Qt::Key_0 + n), [this, n] { numberKey(n); });
    add(QKeySequence(Qt::Key_Left), [this] { moveFocus(-1); });
    add(QKeySequence(Qt::Key_Up), [this] { moveFocus(-1); });
    add(QKeySequence(Qt::Key_Right), [this] { moveFocus(1); });
    add(QKeySequence(Qt::Key_Down), [this] { moveFocus(1); });
    add(QKeySequence(Qt::Key_Space), [this] { playAgain(); });
    add(QKeySequence(Qt::Key_Return), [this] { pressFocused(); });
    add(QKeySequence(Qt::Key_Enter), [this] { pressFocused(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
}

// Asks the source afresh each time and stores nothing, so the record may be missing on one call
// and there on the next. Callers check for null before every use.
practice::Record* TReview::record() const
{
    return m_record ? m_record() : nullptr;
}

// Leaves a card in progress alone and only recounts, so a refresh does not throw away a
// half-answered question. With no card shown it tries again, which also picks up a record that has
// become available.
void TReview::refresh()
{
    if (m_card && m_stage != Stage::Empty && m_stage != Stage::NoRecord) {
        updateDue();
        return;
    }
    loadNextCard();
}

void TReview::loadNextCard()
{
    // Dropped first, so that when there is no record or nothing due, no handler can still act on
    // the old card.
    m_card.reset();
    practice::Record* record = this->record();
    if (!record) {
        setStage(Stage::NoRecord);
        // updateDue() returns early without a record and would leave the old counts standing, so
        // the label is emptied here.
        setLabel(dueLabel, QString());
        setLabel(promptLabel, QStringLiteral("学習の記録を開けないため、復習はできません。"));
        return;
    }
    const std::vector<practice::DeckCard> queue = record->reviewQueue(1);
    updateDue();
    if (queue.empty()) {
        showEmpty(*record);
        return;
    }
    showCard(queue.front());
}

// An empty progress means nothing has been met yet, so the text explains how to get items;
// otherwise it tells how many cards come tomorrow.
void TReview::showEmpty(practice::Record& record)
{
    setStage(Stage::Empty);
    if (record.progress().empty()) {
        setLabel(promptLabel,
            QStringLiteral("まだ復習するものがありません。まず第１課のページを開き、"
                           "聞き分けの問題に答えたり単語を聞いたりしてください。"
                           "出会った音節や単語が、ここに復習として出てきます。"));
    } else {
        setLabel(promptLabel,
            QStringLiteral("今は復習するものがありません。明日の分は %1 枚です。")
                .arg(record.dueTomorrow().total()));
    }
}

// Sets up a card from scratch: first the answer state of the previous card is cleared, then the
// recording and choices are found, and only then is the stage set, because setStage() reads
// m_recording and m_choices to decide what to show.
void TReview::showCard(const practice::DeckCard& card)
{
    m_card = card;
    m_chosen.clear();
    m_replayed = false;
    // The verdict on the card before would read as this card's.
    setStatus(QString(), Verdict::None);
    const practice::Item& item = card.item;
    m_recording = recordingOf(item.text);
    // All three must hold. A listening card whose syllable has no recording cannot be asked by ear
    // and is shown as a reading card instead.
    const bool listening = card.side == practice::CardSide::Listening
        && item.kind == practice::ItemKind::Syllable && !m_recording.empty();
    if (listening) {
        const practice::Record* record = this->record();
        // The last syllable mistaken for this one, if there is one, is handed on so that it and
        // its neighbours can be among the choices.
        const std::optional<practice::Item> missed
            = record ? record->lastWrongChoice(item) : std::nullopt;
        m_choices = listeningChoices(item.text, missed ? missed->text : std::string());
        for (std::size_t k = 0; k < choiceButtons.size(); ++k) {
            QPushButton* button = choiceButtons[k];
            const bool used = k < m_choices.size();
            button->setVisible(used);
            button->setEnabled(used);
            if (!used)
                continue;
            button->setIcon(choiceIcon(m_choices[k]));
            button->setText(QString::number(k + 1));
            button->setAccessibleName(
                QStringLiteral("%1 %2").arg(k + 1).arg(fromUtf8(m_choices[k])));
        }
        setStage(Stage::Listening);
        setLabel(promptLabel,
            QStringLiteral("聞こえた音節を選んでください（数字キー、または矢印キーと Enter）。"));
        choiceButtons.front()->setFocus();
        // The clock starts before the sound does, so the time stored with the answer includes the
        // playing.
        m_shownAt.start();
        // Calls play() and not playAgain(), which would count this first hearing as a replay and
        // lower a right answer to Hard.
        play(m_recording);
        return;
    }
    // A reading card has no choices; leftovers from a listening card must not remain in the list.
    m_choices.clear();
    // A letter without its own recording borrows that of its syllable: ㄱ is heard as 가. If that is
    // missing too, m_recording stays empty and the play button stays hidden.
    if (m_recording.empty() && item.kind == practice::ItemKind::Letter)
        m_recording = recordingOf(syllableOfLetter(item.text));
    setStage(Stage::Reading);
    setLabel(
        promptLabel, QStringLiteral("読み方と意味を思い出してから、答えを見てください（Enter）。"));
    showAnswerButton->setFocus();
}

// The one place that decides which controls belong to which stage. It reads m_choices,
// m_recording, m_chosen and m_card, so these must be up to date before the call.
void TReview::setStage(Stage stage)
{
    m_stage = stage;
    const bool listening = stage == Stage::Listening || stage == Stage::Answered;
    for (std::size_t k = 0; k < choiceButtons.size(); ++k) {
        choiceButtons[k]->setVisible(listening && k < m_choices.size());
        // After the answer the choices stay in view but can no longer be pressed.
        choiceButtons[k]->setEnabled(stage == Stage::Listening);
    }
    playButton->setVisible((listening || stage == Stage::AnswerShown) && !m_recording.empty());
    // The two comparison buttons appear only after a wrong answer, when there are two different
    // syllables to hear.
    const bool compare
        = stage == Stage::Answered && !m_chosen.empty() && m_card && m_chosen != m_card->item.text;
    playChosenButton->setVisible(compare);
    playRightButton->setVisible(compare);
    showAnswerButton->setVisible(stage == Stage::Reading);
    meaningLabel->setVisible(stage == Stage::AnswerShown);
    for (QPushButton* button : ratingButtons)
        button->setVisible(stage == Stage::AnswerShown);
    nextButton->setVisible(stage == Stage::Answered);
    cardBox->setVisible(stage != Stage::Empty && stage != Stage::NoRecord);
    // isVisibleTo() asks whether the box would show if this window did, so the card is also
    // prepared while the window itself is still hidden.
    if (cardBox->isVisibleTo(this)) {
        if (stage == Stage::Listening) {
            cardBox->clear(hangul::clWhite);
            // A neutral name, because a screen reader would otherwise speak the answer. Once
            // answered, the card's text becomes the name.
            cardBox->setAccessibleName(QStringLiteral("聞き取りのカード"));
        } else if (m_card) {
            drawCard(m_card->item.text);
            cardBox->setAccessibleName(fromUtf8(m_card->item.text));
        }
    }
}

void TReview::drawCard(const std::string& text)
{
    cardBox->clear(hangul::clWhite);
    const hangul::PixelGrid grid = renderHangul(text);
    // Text wider than the box starts at the left edge and loses its end. In a box 400 wide, the
    // 128 pixels of 가방 start at 136.
    const int left = std::max(0, (cardBox->width() - grid.width() * CardScale) / 2);
    const int top = (cardBox->height() - grid.height() * CardScale) / 2;
    for (int y = 0; y < grid.height() * CardScale; ++y)
        for (int x = 0; x < grid.width() * CardScale; ++x)
            if (grid.isSet(x / CardScale, y / CardScale))
                cardBox->SetPixel(left + x, top + y, hangul::clBlack);
}

void TReview::updateDue()
{
    practice::Record* record = this->record();
    if (!record)
        return;
    const practice::DueCounts today = record->dueToday();
    const practice::DueCounts tomorrow = record->dueTomorrow();
    setLabel(dueLabel,
        QStringLiteral("今日の復習：あと %1 枚（新しいもの %2 枚）　明日：%3 枚")
            .arg(today.total())
            .arg(today.fresh)
            .arg(tomorrow.total()));
}

void TReview::setStatus(const QString& text, Verdict verdict)
{
    // Green and red as the lesson's verdicts; anything else in the window's black.
    QPalette palette = statusLabel->palette();
    palette.setColor(QPalette::WindowText,
        verdict == Verdict::Right       ? QColor(0x00, 0x80, 0x00)
            : verdict == Verdict::Wrong ? QColor(0xFF, 0x00, 0x00)
                                        : QColor(Qt::black));
    statusLabel->setPalette(palette);
    setLabel(statusLabel, text);
}

// Does nothing without a sound source, without a player from it or with an empty recording, so
// callers need not check.
void TReview::play(const std::string& recording)
{
    lesson::LessonSound* sound = m_sound ? m_sound() : nullptr;
    if (sound && !recording.empty())
        sound->playRecording(recording);
}

// Rates a listening answer. Mouse, number keys and Enter all end here, so stage and range are
// checked here; leaving the Listening stage at the end is what stops a second answer to the same
// card.
void TReview::choose(int k)
{
    if (m_stage != Stage::Listening || !m_card || k < 0 || k >= int(m_choices.size()))
        return;
    practice::Record* record = this->record();
    // Without a record the answer cannot be stored; the question then stays open as it was.
    if (!record)
        return;
    m_chosen = m_choices[std::size_t(k)];
    const std::string& right = m_card->item.text;
    const bool correct = m_chosen == right;
    // The time is kept with the answer; it never changes the rating.
    const practice::Rating rating = !correct ? practice::Rating::Again
        : m_replayed                         ? practice::Rating::Hard
                                             : practice::Rating::Good;
    const practice::DeckCard rated = record->rate(m_card->id, rating,
        practice::ReviewAnswer { practiceItem(m_chosen), correct, m_shownAt.elapsed() });
    // The answered card stays current: setStage() still draws its text and compares it with the
    // choice.
    m_card = rated;
    if (lesson::LessonSound* sound = m_sound ? m_sound() : nullptr)
        sound->playFeedback(correct ? "Sounds\\Tada.wav" : "Sounds\\Chord.wav");
    const QString next = nextReviewText(record->now(), rated.memory.due);
    if (!correct) {
        setStatus(QStringLiteral("間違い（もう一度）：正しくは「%1」、選んだのは「%2」。次は %3。")
                      .arg(fromUtf8(right), fromUtf8(m_chosen), next),
            Verdict::Wrong);
        playChosenButton->setText(QStringLiteral("選んだ「%1」を聞く").arg(fromUtf8(m_chosen)));
        playChosenButton->setAccessibleName(playChosenButton->text());
        // A wrong choice may be a syllable that has no recording; its button then shows but cannot
        // be pressed.
        playChosenButton->setEnabled(!recordingOf(m_chosen).empty());
        playRightButton->setText(QStringLiteral("正しい「%1」を聞く").arg(fromUtf8(right)));
        playRightButton->setAccessibleName(playRightButton->text());
    } else if (rating == practice::Rating::Hard) {
        setStatus(QStringLiteral("正解（聞き直したので「難しい」）：「%1」。次は %2。")
                      .arg(fromUtf8(right), next),
            Verdict::Right);
    } else {
        setStatus(
            QStringLiteral("正解：「%1」。次は %2。").arg(fromUtf8(right), next), Verdict::Right);
    }
    // Follows the setting of m_chosen, from which setStage() works out whether to offer the
    // comparison.
    setStage(Stage::Answered);
    setLabel(promptLabel, QStringLiteral("Enter で次へ進みます。"));
    updateDue();
    // The choice buttons have just been disabled, so the focus is moved to the button that leads
    // on.
    nextButton->setFocus();
}

void TReview::playAgain()
{
    if (m_recording.empty())
        return;
    // Only a replay before answering counts against the rating; afterwards the sound can be
    // repeated freely.
    if (m_stage == Stage::Listening)
        m_replayed = true;
    // On a reading card the sound would give away what is to be recalled, so it stays silent until
    // the answer is shown.
    if (m_stage == Stage::Listening || m_stage == Stage::Answered || m_stage == Stage::AnswerShown)
        play(m_recording);
}

void TReview::playChosen()
{
    play(recordingOf(m_chosen));
}

void TReview::playRight()
{
    play(m_recording);
}

// Turns a reading card over: puts together the answer text, writes the coming interval on each
// rating button and plays the recording. Nothing is stored until rateCard().
void TReview::showAnswer()
{
    if (m_stage != Stage::Reading || !m_card)
        return;
    practice::Record* record = this->record();
    if (!record)
        return;
    const practice::Item& item = m_card->item;
    QString meaning = fromUtf8(meaningOf(item.text));
    // For a letter the meaning looked up above is replaced by its kind and the syllable it can be
    // heard in. ㅓ, U+3153, counts as a vowel and ㅎ, U+314E, as a consonant. The test reads the
    // first character, so a letter's text must not be empty.
    if (item.kind == practice::ItemKind::Letter) {
        // Compatibility jamo from ㅏ (U+314F) on are vowels.
        const bool vowel = QString::fromStdString(item.text).front().unicode() >= 0x314F;
        meaning = QStringLiteral("%1。「%2」の音で聞けます（スペース）")
                      .arg(vowel ? QStringLiteral("母音字") : QStringLiteral("子音字"),
                          fromUtf8(syllableOfLetter(item.text)));
    }
    // What the card asked to recall: the word, how it is said where that
    // differs from its spelling, what it means, and where it was met.
    QString shown = QStringLiteral("「%1」").arg(fromUtf8(item.text));
    if (item.kind == practice::ItemKind::Word) {
        if (const std::string said = saidFormOf(item.text); !said.empty())
            shown += QStringLiteral("［%1］").arg(fromUtf8(said));
    }
    if (!meaning.isEmpty())
        shown += QStringLiteral("：") + meaning;
    if (item.kind == practice::ItemKind::Word) {
        if (const std::string page = pageOf(item.text); !page.empty())
            shown += QStringLiteral("\n出てきたページ：%1").arg(fromUtf8(page));
    }
    setLabel(meaningLabel, shown);
    // What each rating would lead to, in the order of RatingRows: entry r belongs to button r.
    const std::array<practice::Card, 4> next = record->preview(m_card->id);
    for (std::size_t r = 0; r < RatingRows.size(); ++r) {
        const QString words = QString::fromUtf8(RatingRows[r].words);
        const QString interval = intervalText(record->now(), next[r].due);
        // The first arg() fills %1 with the key number; the second fills the two places left,
        // giving for instance "3 正解" above its interval.
        ratingButtons[r]->setText(QStringLiteral("%1 %2\n%3").arg(r + 1).arg(words, interval));
        ratingButtons[r]->setAccessibleName(
            QStringLiteral("%1（次は %2 後）").arg(words, interval));
    }
    setStage(Stage::AnswerShown);
    // Index 2 is 正解, the same default that pressFocused() falls back on.
    ratingButtons[2]->setFocus();
    play(m_recording);
}

// Rates a reading card. The check of the stage means that a card cannot be rated before its answer
// has been shown.
void TReview::rateCard(practice::Rating rating)
{
    if (m_stage != Stage::AnswerShown || !m_card)
        return;
    practice::Record* record = this->record();
    if (!record)
        return;
    const practice::DeckCard rated = record->rate(m_card->id, rating);
    setStatus(QStringLiteral("「%1」：%2。次は %3。")
                  .arg(fromUtf8(rated.item.text), QString::fromUtf8(ratingWords(rating)),
                      nextReviewText(record->now(), rated.memory.due)),
        Verdict::None);
    loadNextCard();
}

void TReview::goOn()
{
    if (m_stage == Stage::Answered)
        loadNextCard();
}

// Works at any stage. The card whose rating was taken back is shown at once, without asking the
// queue, and takes the place of the current one.
void TReview::undo()
{
    practice::Record* record = this->record();
    if (!record)
        return;
    const std::optional<practice::DeckCard> before = record->undoLastRating();
    if (!before) {
        setStatus(QStringLiteral("取り消せる評価はありません。"), Verdict::None);
        return;
    }
    setStatus(QStringLiteral("「%1」の評価を取り消しました。").arg(fromUtf8(before->item.text)),
        Verdict::None);
    // The counts are read again because the withdrawn rating may have changed what is due.
    updateDue();
    showCard(*before);
}

// The same keys choose a syllable or give a rating, depending on the stage. With four choices, key
// 7 becomes index 6 and choose() turns it down.
void TReview::numberKey(int n)
{
    if (m_stage == Stage::Listening)
        choose(n - 1);
    else if (m_stage == Stage::AnswerShown && n <= RatingCount)
        rateCard(RatingRows[std::size_t(n) - 1].rating);
}

// Moves around the current row of buttons and wraps at both ends. Adding the row's size before the
// remainder keeps it from going negative: from index 0 of four, a step of -1 gives (0 - 1 + 4) % 4
// = 3.
void TReview::moveFocus(int step)
{
    std::vector<QPushButton*> row;
    // Takes only the buttons in use; m_choices must not be longer than choiceButtons, or the range
    // would run past its end.
    if (m_stage == Stage::Listening)
        row.assign(choiceButtons.begin(), choiceButtons.begin() + std::ptrdiff_t(m_choices.size()));
    else if (m_stage == Stage::AnswerShown)
        row.assign(ratingButtons.begin(), ratingButtons.end());
    if (row.empty())
        return;
    // When the focus is outside the row, either direction starts at the first button.
    const auto at = std::find(row.begin(), row.end(), focusWidget());
    const int index = at == row.end()
        ? 0
        : int((at - row.begin() + step + std::ptrdiff_t(row.size())) % std::ptrdiff_t(row.size()));
    row[std::size_t(index)]->setFocus();
}

void TReview::pressFocused()
{
    switch (m_stage) {
    case Stage::Listening:
        // Enter does nothing if no choice has the focus. Once one is taken the stage has changed,
        // so choose() would refuse any further call from this loop.
        for (std::size_t k = 0; k < m_choices.size(); ++k)
            if (choiceButtons[k]->hasFocus())
                choose(int(k));
        break;
    case Stage::Answered:
        goOn();
        break;
    case Stage::Reading:
        showAnswer();
        break;
    case Stage::AnswerShown: {
        std::size_t r = 2; // 正解 unless another has the focus
        for (std::size_t i = 0; i < ratingButtons.size(); ++i)
            if (ratingButtons[i]->hasFocus())
                r = i;
        rateCard(RatingRows[r].rating);
        break;
    }
    case Stage::Empty:
    case Stage::NoRecord:
        break;
    }
}

} // namespace app
