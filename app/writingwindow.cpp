// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/writingwindow.h"

#include "app/practicerecord.h"
#include "app/reviewcards.h"
#include "hangul/jamounicode.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/syllablechart.h"
#include "lesson/questionstate.h"
#include "practice/record.h"
#include "strokes/syllable.h"
#include "study/reviewsession.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Builds the writing page and switches one grid between two modes, writing and demonstration.
// Choosing a text, by user or code, ends in restart(), which gives the grid and a new
// strokes::Writing the same strokes. Each drawn stroke is then judged against that Writing, and
// the one that completes it leads to the rating and the recording. A demonstration takes over the
// grid and counts its strokes in m_demoShown; while m_demonstrating is set, drawn strokes are not
// judged. The next pen press goes back to writing through restart().
const QColor RightText(0x00, 0x80, 0x00);
const QColor RefusedText(0xFF, 0x00, 0x00);

// One entry of the speed list: words is UTF-8 text for the combo box, strokeMs the time given to
// grid->animate() for one stroke.
struct Speed
{
    const char* words;
    int strokeMs;
};
// The order is that of speedCombo's items: strokeMs() uses the combo's index directly as an index
// here, and NormalSpeed has to follow if entries move.
constexpr Speed Speeds[] { { "遅い", 1800 }, { "普通", 1000 }, { "速い", 500 } };
constexpr int NormalSpeed = 1;

// The length 1 is needed because fromUcs4 otherwise reads up to a terminating zero, and a single
// character has none.
QString fromCodepoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The parent owns the button. The name is read as Latin-1, so it must stay plain ASCII, unlike the
// text.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    return button;
}

// Takes a separate accessible name, since a combo box has no caption of its own to read out.
QComboBox* makeCombo(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setAccessibleName(accessibleName);
    return combo;
}

} // namespace

// -------------------------------------------------------------- the window

const std::vector<TWriting::Choice>& TWriting::choices()
{
    // Built on the first call and kept for good, so the reference handed out stays valid and the
    // iterators of separate calls belong to the same vector.
    static const std::vector<Choice> table = [] {
        std::vector<Choice> all;
        for (const strokes::Letter& letter : strokes::letters()) {
            // A letter has its recording looked up by its UTF-8 text, whereas a chart cell brings
            // its own.
            const QString text = fromCodepoint(letter.jamo);
            all.push_back({ text, writingRecordingOf(text.toStdString()), true });
        }
        for (const auto& row : lesson::content::ChartRows)
            for (const auto& column : lesson::content::ChartColumns)
                all.push_back({ QString::fromStdString(
                                    hangul::decodeJamo(lesson::content::chartCell(row, column))),
                    lesson::content::chartRecording(row, column), false });
        namespace l2 = lesson::content::lesson2;
        for (const l2::Chart* chart : { &l2::TenseChart, &l2::YVowelChart })
            for (const l2::ChartRow& row : chart->rows)
                for (const l2::Item& cell : row.cells)
                    all.push_back({ QString::fromUtf8(cell.hangul), cell.recording, false });
        return all;
    }();
    return table;
}

// The two sources are only stored here and are called when a letter is finished, so what they
// return may change, or be null, between letters.
TWriting::TWriting(RecordSource record, SoundSource sound, QWidget* parent)
    : QWidget(parent)
    , m_record(std::move(record))
    , m_sound(std::move(sound))
{
    setObjectName(QStringLiteral("Writing"));
    setWindowTitle(QStringLiteral("書いてみよう"));
    setFont(toolkit::formFont());
    // Silver as the lesson windows and 復習; the grid keeps its white paper.
    setAutoFillBackground(true);
    toolkit::setBackground(this, hangul::clSilver);

    pointerNote = new QLabel(
        QStringLiteral("線はマウス、ペン、またはタッチで書きます（キーボードでは書けません）。"),
        this);
    pointerNote->setObjectName(QStringLiteral("pointerNote"));
    pointerNote->setWordWrap(true);

    letterCombo = makeCombo(this, "letterCombo", QStringLiteral("文字"));
    syllableCombo = makeCombo(this, "syllableCombo", QStringLiteral("音節"));
    // The flag picks the list, so each one keeps the order of choices(). The handlers pass on an
    // item's text rather than its index, as an index counts within one list only.
    for (const Choice& choice : choices())
        (choice.letter ? letterCombo : syllableCombo)->addItem(choice.text);
    levelCombo = makeCombo(this, "levelCombo", QStringLiteral("レベル"));
    levelCombo->addItem(QStringLiteral("1：見本を薄く表示"));
    levelCombo->addItem(QStringLiteral("2：見本なし"));
    restartButton = makeButton(this, "restartButton", QStringLiteral("書き直す"));
    grid = new WritingGrid(this);
    demoButton = makeButton(this, "demoButton", QStringLiteral("書き順を見る"));
    speedCombo = makeCombo(this, "speedCombo", QStringLiteral("書き順の速さ"));
    for (const Speed& speed : Speeds)
        speedCombo->addItem(QString::fromUtf8(speed.words));
    speedCombo->setCurrentIndex(NormalSpeed);
    backButton = makeButton(this, "backButton", QStringLiteral("前の画"));
    forwardButton = makeButton(this, "forwardButton", QStringLiteral("次の画"));
    replayButton = makeButton(this, "replayButton", QStringLiteral("もう一度見る"));
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    statusLabel->setAccessibleDescription(QStringLiteral("書いた画の判定"));

    // activated fires only when the user picks an item. The setCurrentIndex() calls in choose()
    // and setLevel() therefore do not come back here.
    connect(letterCombo, &QComboBox::activated, this,
        toolkit::guarded([this](int index) { choose(letterCombo->itemText(index)); }));
    connect(syllableCombo, &QComboBox::activated, this,
        toolkit::guarded([this](int index) { choose(syllableCombo->itemText(index)); }));
    // The list counts from 0 and the levels from 1: index 1 is level 2.
    connect(levelCombo, &QComboBox::activated, this,
        toolkit::guarded([this](int index) { setLevel(index + 1); }));
    connect(restartButton, &QPushButton::clicked, this, toolkit::guarded([this] { restart(); }));
    connect(demoButton, &QPushButton::clicked, this, toolkit::guarded([this] { replay(); }));
    connect(replayButton, &QPushButton::clicked, this, toolkit::guarded([this] { replay(); }));
    connect(
        forwardButton, &QPushButton::clicked, this, toolkit::guarded([this] { stepForward(); }));
    connect(backButton, &QPushButton::clicked, this, toolkit::guarded([this] { stepBack(); }));
    connect(grid, &WritingGrid::penPressed, this, [this] { penPressed(); });
    connect(grid, &WritingGrid::strokeDrawn, this,
        [this](const std::vector<strokes::Point>& points) { strokeDrawn(points); });

    auto* form = new QGridLayout;
    const auto addRow = [this, form](const QString& words, QWidget* field) {
        auto* label = new QLabel(words, this);
        // The buddy makes the letter after & in the label, such as Alt+L, move the focus to the
        // field.
        label->setBuddy(field);
        // Read once before anything is added, so that label and field share a row. An empty
        // QGridLayout already reports one row, so the fields land in rows 1 to 3.
        const int row = form->rowCount();
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
    };
    addRow(QStringLiteral("文字(&L)："), letterCombo);
    addRow(QStringLiteral("音節(&Y)："), syllableCombo);
    addRow(QStringLiteral("レベル(&G)："), levelCombo);
    auto* steps = new QHBoxLayout;
    steps->addWidget(backButton);
    steps->addWidget(forwardButton);
    auto* side = new QVBoxLayout;
    side->addWidget(pointerNote);
    side->addLayout(form);
    side->addWidget(restartButton);
    side->addSpacing(8);
    side->addWidget(demoButton);
    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(QStringLiteral("速さ(&P)："), this);
    speedLabel->setBuddy(speedCombo);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(speedCombo, 1);
    side->addLayout(speedRow);
    side->addLayout(steps);
    side->addWidget(replayButton);
    side->addWidget(statusLabel);
    side->addStretch(1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(side, 2);
    page->addWidget(grid, 3);

    // The keyboard goes through the choices, then the demonstration; the
    // grid takes no focus, as only a pointer draws.
    grid->setFocusPolicy(Qt::NoFocus);
    setTabOrder(letterCombo, syllableCombo);
    setTabOrder(syllableCombo, levelCombo);
    setTabOrder(levelCombo, restartButton);
    setTabOrder(restartButton, demoButton);
    setTabOrder(demoButton, speedCombo);
    setTabOrder(speedCombo, backButton);
    setTabOrder(backButton, forwardButton);
    setTabOrder(forwardButton, replayButton);

    // Has to come last: choose() and the restart() it calls use both lists, the level list, the
    // grid and the status label. From here on m_text is not empty and m_writing holds a value.
    choose(choices().front().text);
}

TWriting::~TWriting() = default;

// Sets the colour with every text, so the red of a refused stroke does not carry over to the next
// message.
void TWriting::setStatus(const QString& text, QColor colour)
{
    QPalette palette = statusLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    statusLabel->setPalette(palette);
    statusLabel->setText(text);
    // The label's name is what a screen reader announces when it changes.
    statusLabel->setAccessibleName(text);
}

// Takes the first choice with exactly this text. An unknown text changes nothing, and the writing
// in progress goes on.
void TWriting::choose(const QString& text)
{
    const auto found = std::find_if(choices().begin(), choices().end(),
        [&](const Choice& choice) { return choice.text == text; });
    if (found == choices().end())
        return;
    m_text = text;
    m_recording = found->recording;
    // The other list shows nothing: what is written is the one just chosen.
    QComboBox* own = found->letter ? letterCombo : syllableCombo;
    QComboBox* other = found->letter ? syllableCombo : letterCombo;
    own->setCurrentIndex(own->findText(text));
    other->setCurrentIndex(-1);
    grid->setAccessibleName(QStringLiteral("「%1」を書く枠").arg(text));
    restart();
}

// Any level other than 2 counts as 1. The strokes written so far are kept, as there is no restart.
// A demonstration shows its model at level 2 as well; restart() reads the list again when writing
// resumes.
void TWriting::setLevel(int level)
{
    levelCombo->setCurrentIndex(level == 2 ? 1 : 0);
    grid->setModelShown(level != 2 || m_demonstrating);
}

void TWriting::restart()
{
    m_demonstrating = false;
    const std::u32string c = m_text.toStdU32String();
    // Grid and Writing must get the strokes of the same character, as the strokes drawn on one are
    // judged by the other. at(0) relies on m_text not being empty.
    grid->setStrokes(strokes::cellStrokes(c.at(0)));
    grid->setModelShown(levelCombo->currentIndex() == 0);
    m_writing.emplace(strokes::cellStrokes(c.at(0)));
    setStatus(QStringLiteral("「%1」を1画目から書いてください（全%2画）。")
                  .arg(m_text)
                  .arg(m_writing->expected().size()));
}

// Handles the press, before the stroke it begins is judged: restart() clears m_demonstrating and
// replaces a finished Writing, either of which would make strokeDrawn() drop the stroke.
void TWriting::penPressed()
{
    // Writing starts anew after a demonstration or a finished letter.
    if (m_demonstrating || (m_writing && m_writing->done()))
        restart();
}

void TWriting::strokeDrawn(const std::vector<strokes::Point>& points)
{
    if (!m_writing || m_writing->done() || m_demonstrating)
        return;
    const WritingGrid::Verdict verdict = grid->judge(points, *m_writing);
    if (verdict.done) {
        setStatus(verdict.text, RightText);
        finish();
        return;
    }
    // Any tone besides Right and Refused is shown in black.
    setStatus(verdict.text,
        verdict.tone == WritingGrid::Verdict::Tone::Right         ? RightText
            : verdict.tone == WritingGrid::Verdict::Tone::Refused ? RefusedText
                                                                  : QColor(Qt::black));
}

// Called by strokeDrawn() when a verdict is done. strokeDrawn() then ignores further strokes until
// a restart, so one writing is rated once.
void TWriting::finish()
{
    // Both an unset source and one that returns null mean that nothing is recorded.
    if (practice::Record* record = m_record ? m_record() : nullptr) {
        try {
            record->rateItem({ practice::ItemKind::Writing, m_text.toStdString() },
                study::writingRating(m_writing->grade()), study::writtenStrokes(*m_writing));
        } catch (const practice::RecordError& error) {
            // The error ends here, so the recording below plays even when the rating could not be
            // stored.
            reportPracticeRecordError(error);
        }
    }
    lesson::LessonSound* sound = m_sound ? m_sound() : nullptr;
    if (sound && !m_recording.empty())
        sound->playRecording(m_recording);
}

int TWriting::strokeMs() const
{
    // The clamp covers an index of -1, a combo box without a selection, which gives the first
    // entry, 1800 ms.
    return Speeds[std::clamp(speedCombo->currentIndex(), 0, int(std::size(Speeds)) - 1)].strokeMs;
}

// The stroke being drawn, or that all were.
void TWriting::showDemonstrationStep()
{
    // m_demoShown counts finished strokes, so the one being drawn is one higher: with 3 strokes
    // and m_demoShown 1 the label says 2画目（全3画）, and with 3 it says that all were seen.
    const std::size_t count = grid->pixelStrokes().size();
    setStatus(m_demoShown >= count
            ? QStringLiteral("書き順：全%1画を見ました").arg(count)
            : QStringLiteral("書き順：%1画目（全%2画）").arg(m_demoShown + 1).arg(count));
}

// Draws stroke m_demoShown along its way; when goOn, the next one follows
// until the last.
void TWriting::demonstrateNext(bool goOn)
{
    showDemonstrationStep();
    if (m_demoShown >= grid->pixelStrokes().size())
        return;
    // The speed is read for each stroke, so a change during a replay takes effect with the next
    // one.
    grid->animate(m_demoShown, strokeMs(), true, [this, goOn] {
        ++m_demoShown;
        grid->showAccepted(m_demoShown);
        // After the last stroke the call is made even without goOn, only to put up the closing
        // message; it returns before animating. With 2 strokes and single steps, the first ends at
        // m_demoShown 1 and waits, the second ends at 2 and reports the end.
        if (goOn || m_demoShown == grid->pixelStrokes().size())
            demonstrateNext(goOn);
    });
}

void TWriting::enterDemonstration()
{
    // Only the change from writing needs new strokes on the grid; a replay within a demonstration
    // just goes back to stroke 0. m_writing stays as it was until restart() replaces it.
    if (!m_demonstrating)
        grid->setStrokes(strokes::cellStrokes(m_text.toStdU32String().at(0)));
    m_demonstrating = true;
    grid->stopAnimation();
    grid->setModelShown(true);
    m_demoShown = 0;
    grid->showAccepted(0);
}

void TWriting::replay()
{
    enterDemonstration();
    demonstrateNext(true);
}

void TWriting::stepForward()
{
    if (!m_demonstrating)
        enterDemonstration();
    // A stroke being drawn is finished at once; the next is drawn.
    if (grid->animating()) {
        // The stroke cut short is counted here in place of the animation's callback. If it was the
        // last, demonstrateNext() only reports the end.
        grid->stopAnimation();
        ++m_demoShown;
        grid->showAccepted(m_demoShown);
    }
    demonstrateNext(false);
}

void TWriting::stepBack()
{
    if (!m_demonstrating)
        enterDemonstration();
    grid->stopAnimation();
    // The count is unsigned, so 0 must not be lowered. During the third stroke (m_demoShown 2)
    // this goes to 1 and draws the second again; at 0 the first is drawn again. After a stroke has
    // ended, it is that same stroke that is repeated.
    m_demoShown = m_demoShown > 0 ? m_demoShown - 1 : 0;
    grid->showAccepted(m_demoShown);
    demonstrateNext(false);
}

} // namespace app
