// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/writingwindow.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "lesson/questionstate.h"
#include "practice/record.h"
#include "strokes/syllable.h"
#include "study/practicerecord.h"
#include "study/reviewsession.h"
#include "study/studyitems.h"
#include "study/writingsession.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string_view>

namespace study {
namespace {

// Runs writing practice for one character at a time: m_text holds it, m_queue what is left of a
// typed text, m_writing the judged progress and m_demo the demonstration. choose() sets the
// character and calls restart(), which gives the grid and m_writing the same strokes. Each stroke
// drawn goes through strokeDrawn() to the grid's judge(), and the last accepted one leads to
// finish(), which rates the writing and plays the recording. The demonstration uses the same grid,
// so strokes are not judged while it is active; a pen press ends it.
const QColor RightText(0x00, 0x80, 0x00);
const QColor RefusedText(0xFF, 0x00, 0x00);

struct Speed
{
    const char* words;
    // Time for one stroke whatever its length, so a long stroke is drawn faster than a short one.
    int strokeMs;
};
constexpr Speed Speeds[] { { "遅い", 1800 }, { "普通", 1000 }, { "速い", 500 } };
// An index into Speeds, whose order is also that of the speed list; a row added before it moves
// it.
constexpr int NormalSpeed = 1;

QString fromCodepoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Whether the writing practice has the strokes of c.
bool writable(char32_t c)
{
    return hangul::isSyllable(c) || strokes::findLetter(c) != nullptr;
}

using toolkit::makeButton;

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
    // Built on the first call and kept, so begin() and end() from separate calls, as in choose(),
    // belong to the same vector.
    static const std::vector<Choice> table = [] {
        std::vector<Choice> all;
        for (const WritingChoice& choice : writingChoices())
            all.push_back({ QString::fromStdString(choice.text), choice.recording, choice.letter,
                QString::fromStdString(choice.group) });
        return all;
    }();
    return table;
}

// Both sources are kept as functions and called when a letter is finished. Either may be empty or
// give null; finish() then does without the record or the sound.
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

    m_pointerNote = new QLabel(
        QStringLiteral("線はマウス、ペン、またはタッチで書きます（キーボードでは書けません）。"),
        this);
    m_pointerNote->setObjectName(QStringLiteral("pointerNote"));
    m_pointerNote->setWordWrap(true);

    m_letterCombo = makeCombo(this, "letterCombo", QStringLiteral("文字"));
    m_syllableCombo = makeCombo(this, "syllableCombo", QStringLiteral("音節"));
    // Each group of syllables under a heading that cannot be chosen.
    QString group;
    for (const Choice& choice : choices()) {
        if (choice.letter) {
            m_letterCombo->addItem(choice.text);
            continue;
        }
        // A heading is added where the group differs from that of the syllable before, so a
        // group's syllables must stand together in writingChoices(), or its heading appears twice.
        if (choice.group != group) {
            group = choice.group;
            m_syllableCombo->addItem(QStringLiteral("― %1 ―").arg(group));
            // The heading is the item just added, hence count() - 1. Without flags it is neither
            // enabled nor selectable, so its text does not reach choose().
            if (auto* model = qobject_cast<QStandardItemModel*>(m_syllableCombo->model()))
                model->item(m_syllableCombo->count() - 1)->setFlags(Qt::NoItemFlags);
        }
        m_syllableCombo->addItem(choice.text);
    }
    m_textEdit = new QLineEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setAccessibleName(QStringLiteral("書きたいハングル"));
    m_textEdit->setPlaceholderText(QStringLiteral("例：한국어"));
    m_writeButton = makeButton(this, "writeButton", QStringLiteral("書く"));
    m_levelCombo = makeCombo(this, "levelCombo", QStringLiteral("レベル"));
    m_levelCombo->addItem(QStringLiteral("1：見本を薄く表示"));
    m_levelCombo->addItem(QStringLiteral("2：見本なし"));
    m_strictnessCombo = makeCombo(this, "strictnessCombo", QStringLiteral("判定の厳しさ"));
    for (const char* words : { "やさしい", "ふつう", "きびしい" })
        m_strictnessCombo->addItem(QString::fromUtf8(words));
    m_strictnessCombo->setCurrentIndex(savedStrictness());
    m_restartButton = makeButton(this, "restartButton", QStringLiteral("書き直す"));
    m_grid = new WritingGrid(this);
    m_demoButton = makeButton(this, "demoButton", QStringLiteral("書き順を見る"));
    m_speedCombo = makeCombo(this, "speedCombo", QStringLiteral("書き順の速さ"));
    for (const Speed& speed : Speeds)
        m_speedCombo->addItem(QString::fromUtf8(speed.words));
    m_speedCombo->setCurrentIndex(NormalSpeed);
    m_backButton = makeButton(this, "backButton", QStringLiteral("前の画"));
    m_forwardButton = makeButton(this, "forwardButton", QStringLiteral("次の画"));
    m_replayButton = makeButton(this, "replayButton", QStringLiteral("もう一度見る"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setAccessibleDescription(QStringLiteral("書いた画の判定"));

    // activated comes from the user's choice, not from setCurrentIndex(), so choose() can set both
    // lists without being called again. The queue is emptied first: otherwise the rest of an
    // earlier typed text would follow once this letter is done.
    connect(m_letterCombo, &QComboBox::activated, this, toolkit::guarded([this](int index) {
        m_queue.clear();
        choose(m_letterCombo->itemText(index));
    }));
    connect(m_syllableCombo, &QComboBox::activated, this, toolkit::guarded([this](int index) {
        m_queue.clear();
        choose(m_syllableCombo->itemText(index));
    }));
    const auto writeTyped = toolkit::guarded([this] { writeText(m_textEdit->text()); });
    connect(m_textEdit, &QLineEdit::returnPressed, this, writeTyped);
    connect(m_writeButton, &QPushButton::clicked, this, writeTyped);
    // List index 0 is level 1. The letter goes on with its progress kept; only restart() begins it
    // anew.
    connect(m_levelCombo, &QComboBox::activated, this,
        toolkit::guarded([this](int index) { setLevel(index + 1); }));
    // Only saves the choice. strokeDrawn() reads the list itself for each stroke, so a change
    // counts from the next stroke on.
    connect(
        m_strictnessCombo, &QComboBox::activated, this, [](int index) { saveStrictness(index); });
    connect(m_restartButton, &QPushButton::clicked, this, toolkit::guarded([this] { restart(); }));
    connect(m_demoButton, &QPushButton::clicked, this, toolkit::guarded([this] { replay(); }));
    connect(m_replayButton, &QPushButton::clicked, this, toolkit::guarded([this] { replay(); }));
    connect(
        m_forwardButton, &QPushButton::clicked, this, toolkit::guarded([this] { stepForward(); }));
    connect(m_backButton, &QPushButton::clicked, this, toolkit::guarded([this] { stepBack(); }));
    connect(m_grid, &WritingGrid::penPressed, this, [this] { penPressed(); });
    connect(m_grid, &WritingGrid::strokeDrawn, this,
        [this](const std::vector<strokes::Point>& points) { strokeDrawn(points); });

    auto* form = new QGridLayout;
    // Adds a label and its field below the last row. An empty QGridLayout already counts one row,
    // so the first pair lands in row 1. The buddy gets the focus when the letter after & is
    // pressed with Alt.
    const auto addRow = [this, form](const QString& words, QWidget* field) {
        auto* label = new QLabel(words, this);
        label->setBuddy(field);
        const int row = form->rowCount();
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
    };
    addRow(QStringLiteral("文字(&L)："), m_letterCombo);
    addRow(QStringLiteral("音節(&Y)："), m_syllableCombo);
    auto* typed = new QHBoxLayout;
    typed->addWidget(m_textEdit, 1);
    typed->addWidget(m_writeButton);
    {
        // Done by hand because the field here is a layout of two widgets, while addRow() takes one
        // widget; the label's buddy is the line edit.
        auto* label = new QLabel(QStringLiteral("入力(&I)："), this);
        label->setBuddy(m_textEdit);
        const int row = form->rowCount();
        form->addWidget(label, row, 0);
        form->addLayout(typed, row, 1);
    }
    addRow(QStringLiteral("レベル(&G)："), m_levelCombo);
    addRow(QStringLiteral("判定(&H)："), m_strictnessCombo);
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_backButton);
    steps->addWidget(m_forwardButton);
    auto* side = new QVBoxLayout;
    side->addWidget(m_pointerNote);
    side->addLayout(form);
    side->addWidget(m_restartButton);
    side->addSpacing(8);
    side->addWidget(m_demoButton);
    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(QStringLiteral("速さ(&P)："), this);
    speedLabel->setBuddy(m_speedCombo);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(m_speedCombo, 1);
    side->addLayout(speedRow);
    side->addLayout(steps);
    side->addWidget(m_replayButton);
    side->addWidget(m_statusLabel);
    side->addStretch(1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(side, 2);
    page->addWidget(m_grid, 3);

    // The keyboard goes through the choices, then the demonstration; the
    // grid takes no focus, as only a pointer draws.
    m_grid->setFocusPolicy(Qt::NoFocus);
    setTabOrder(m_letterCombo, m_syllableCombo);
    setTabOrder(m_syllableCombo, m_textEdit);
    setTabOrder(m_textEdit, m_writeButton);
    setTabOrder(m_writeButton, m_levelCombo);
    setTabOrder(m_levelCombo, m_strictnessCombo);
    setTabOrder(m_strictnessCombo, m_restartButton);
    setTabOrder(m_restartButton, m_demoButton);
    setTabOrder(m_demoButton, m_speedCombo);
    setTabOrder(m_speedCombo, m_backButton);
    setTabOrder(m_backButton, m_forwardButton);
    setTabOrder(m_forwardButton, m_replayButton);

    // Comes last because choose() reaches restart(), which uses the grid, the level list and the
    // status label. The first choice must be writable, or m_text and m_writing would stay empty.
    choose(choices().front().text);
}

TWriting::~TWriting() = default;

void TWriting::setStatus(const QString& text, QColor colour)
{
    QPalette palette = m_statusLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_statusLabel->setPalette(palette);
    m_statusLabel->setText(text);
    // The label's name is what a screen reader announces when it changes.
    m_statusLabel->setAccessibleName(text);
}

// Takes exactly one writable code point; for anything else it returns false and changes nothing. 한
// as one code point passes, 한국 has two and does not, nor does a syllable spelt as separate
// conjoining jamo.
bool TWriting::choose(const QString& text)
{
    const std::u32string c = text.toStdU32String();
    if (c.size() != 1 || !writable(c[0]))
        return false;
    const auto found = std::find_if(choices().begin(), choices().end(),
        [&](const Choice& choice) { return choice.text == text; });
    m_text = text;
    // A character outside the table, such as a typed syllable, gets its recording by lookup. The
    // result may be empty, and finish() then plays nothing.
    m_recording = found != choices().end() ? found->recording : recordingOf(text.toStdString());
    // The lists show what is written when they have it, else nothing.
    for (QComboBox* combo : { m_letterCombo, m_syllableCombo })
        combo->setCurrentIndex(combo->findText(text));
    m_grid->setAccessibleName(QStringLiteral("「%1」を書く枠").arg(text));
    // Must follow the assignment of m_text, from which restart() takes the strokes.
    restart();
    return true;
}

// Keeps the writable characters and drops the rest: 한, 국! starts 한 and leaves 국 in the queue. With
// none left it returns false, and the current letter and the old queue stay as they were.
bool TWriting::writeText(const QString& text)
{
    std::u32string queue;
    for (const char32_t c : text.toStdU32String())
        if (writable(c))
            queue += c;
    if (queue.empty()) {
        setStatus(QStringLiteral("ハングルの音節か字母を入力してください"), RefusedText);
        return false;
    }
    // Replaces what an earlier text left in the queue. choose() cannot refuse queue[0], which has
    // passed writable() above.
    m_queue = queue.substr(1);
    choose(fromCodepoint(queue[0]));
    return true;
}

// Level 2 hides the model; any other value counts as level 1. During a demonstration the model
// stays visible even at level 2, and restart() hides it afterwards by reading the list.
void TWriting::setLevel(int level)
{
    m_levelCombo->setCurrentIndex(level == 2 ? 1 : 0);
    m_grid->setModelShown(level != 2 || m_demo.active());
}

// Begins m_text again from its first stroke; m_text must not be empty, as at(0) would throw.
// Misses so far go with the old m_writing, and an unfinished letter leaves no rating, since only
// finish() writes to the record.
void TWriting::restart()
{
    m_demo.stop();
    const std::u32string c = m_text.toStdU32String();
    m_grid->setStrokes(strokes::cellStrokes(c.at(0)));
    m_grid->setModelShown(m_levelCombo->currentIndex() == 0);
    // The same strokes as the grid's, in the same order, so that the stroke due in m_writing is
    // the one the grid shows and marks.
    m_writing.emplace(strokes::cellStrokes(c.at(0)));
    setStatus(QStringLiteral("「%1」を1画目から書いてください（全%2画）。")
                  .arg(m_text)
                  .arg(m_writing->expected().size()));
}

void TWriting::penPressed()
{
    // Writing starts anew after a demonstration or a finished letter, with
    // the next character of a typed text when there is one.
    if (m_writing && m_writing->done() && !m_demo.active() && !m_queue.empty()) {
        // For a typed 한국, the press after 한 is done takes 국 and leaves the queue empty; the press
        // after 국 is done then restarts 국. If a demonstration is active, the press restarts the
        // letter shown and the queue waits.
        const char32_t next = m_queue.front();
        m_queue.erase(0, 1);
        choose(fromCodepoint(next));
    } else if (m_demo.active() || (m_writing && m_writing->done())) {
        restart();
    }
}

void TWriting::strokeDrawn(const std::vector<strokes::Point>& points)
{
    // A finished writing takes no more strokes, so finish() runs once for it and the letter is not
    // rated twice.
    if (!m_writing || m_writing->done() || m_demo.active())
        return;
    strokes::JudgeOptions options;
    // The list's order must match the values of Strictness. The clamp turns -1, a list without a
    // selection, into 0.
    options.tolerances = strokes::tolerancesFor(
        strokes::Strictness(std::clamp(m_strictnessCombo->currentIndex(), 0, 2)));
    // With the model shown the learner writes over it; without, anywhere.
    options.anchor = m_levelCombo->currentIndex() == 0 ? 1.0 : 0.05;
    const WritingGrid::Verdict verdict = m_grid->judge(points, *m_writing, options);
    // finish() writes its own status line, which the verdict's text below would replace.
    if (verdict.done) {
        finish();
        return;
    }
    setStatus(verdict.text,
        verdict.tone == WritingGrid::Verdict::Tone::Right         ? RightText
            : verdict.tone == WritingGrid::Verdict::Tone::Refused ? RefusedText
                                                                  : QColor(Qt::black));
}

void TWriting::finish()
{
    const int strokes = int(m_writing->expected().size());
    QString done = QStringLiteral("完成！ %1画中%2画が一度で正解")
                       .arg(strokes)
                       .arg(m_writing->rightFirstTime());
    // Only announces the next character; penPressed() takes it from the queue.
    if (!m_queue.empty())
        done += QStringLiteral("。次は「%1」です。書き始めると進みます")
                    .arg(fromCodepoint(m_queue.front()));
    setStatus(done, RightText);
    if (practice::Record* record = m_record ? m_record() : nullptr) {
        // A RecordError is reported and goes no further, so the recording below still plays and
        // the letter stays finished.
        try {
            record->rateItem({ practice::ItemKind::Writing, m_text.toStdString() },
                writingRating(m_writing->grade()), writtenStrokes(*m_writing));
        } catch (const practice::RecordError& error) {
            reportPracticeRecordError(error);
        }
    }
    lesson::LessonSound* sound = m_sound ? m_sound() : nullptr;
    if (sound && !m_recording.empty())
        sound->playRecording(m_recording);
}

int TWriting::strokeMs() const
{
    // Read anew for each stroke, so a changed speed applies from the next stroke, not to the one
    // under way. The clamp keeps an index of -1 inside the table.
    return Speeds[std::clamp(m_speedCombo->currentIndex(), 0, int(std::size(Speeds)) - 1)].strokeMs;
}

// The stroke being drawn, or that all were.
void TWriting::showDemonstrationStep()
{
    const std::size_t count = m_demo.strokes();
    // shown() counts whole strokes, which is also the zero-based index of the one being drawn,
    // hence the + 1: with 1 of 3 shown, the text says stroke 2 of 3.
    setStatus(!m_demo.next()
            ? QStringLiteral("書き順：全%1画を見ました").arg(count)
            : QStringLiteral("書き順：%1画目（全%2画）").arg(m_demo.shown() + 1).arg(count));
}

// Draws the demonstration's next stroke along its way; when goOn, the next
// one follows until the last.
void TWriting::demonstrateNext(bool goOn)
{
    showDemonstrationStep();
    const std::optional<std::size_t> next = m_demo.next();
    if (!next)
        return;
    // The callback runs when the stroke is drawn to its end, not when it is stopped. drawn() comes
    // before showAccepted(), so that the count includes the stroke just finished.
    m_grid->animate(*next, strokeMs(), true, [this, goOn] {
        m_demo.drawn();
        m_grid->showAccepted(m_demo.shown());
        // When stepping, this goes on only after the last stroke, where the call draws nothing and
        // just sets the closing message. With 3 strokes, it rests after the second, as next()
        // still gives index 2.
        if (goOn || !m_demo.next())
            demonstrateNext(goOn);
    });
}

void TWriting::enterDemonstration()
{
    // Clears the learner's strokes from the grid when coming from writing. m_writing keeps its old
    // progress, but no stroke is judged against it before penPressed() has called restart().
    if (!m_demo.active())
        m_grid->setStrokes(strokes::cellStrokes(m_text.toStdU32String().at(0)));
    // Counts the grid's strokes, so it must follow setStrokes(). Starting again also puts the
    // shown count back to 0.
    m_demo.start(m_grid->pixelStrokes().size());
    // Stopping drops the callback of a stroke under way, which would otherwise count that stroke
    // in the new run.
    m_grid->stopAnimation();
    m_grid->setModelShown(true);
    m_grid->showAccepted(0);
}

// Also works in the middle of a demonstration: the run under way is stopped and the strokes are
// drawn again from the first.
void TWriting::replay()
{
    enterDemonstration();
    demonstrateNext(true);
}

void TWriting::stepForward()
{
    if (!m_demo.active())
        enterDemonstration();
    // A stroke being drawn is finished at once; the next is drawn.
    if (m_grid->animating()) {
        // A stopped animation does not run its callback, so its work is done here. With stroke
        // index 1 of 3 under way, shown goes from 1 to 2 and index 2 is drawn next. During a
        // replay this also ends the automatic run, as the next stroke is drawn with goOn false.
        m_grid->stopAnimation();
        m_demo.drawn();
        m_grid->showAccepted(m_demo.shown());
    }
    demonstrateNext(false);
}

// Takes the last stroke shown away (a stroke being drawn is the last), and
// draws nothing: drawing the stroke again would bring back what was taken.
void TWriting::stepBack()
{
    if (!m_demo.active())
        enterDemonstration();
    // Must be read before stopAnimation(), after which it would be false and back() would take
    // away a whole stroke as well.
    const bool drawing = m_grid->animating();
    if (drawing)
        m_grid->stopAnimation();
    m_demo.back(drawing);
    m_grid->showAccepted(m_demo.shown());
    const std::size_t count = m_demo.strokes();
    // Speaks of whole strokes, so shown() is used without the + 1 of showDemonstrationStep().
    // Stepping back from writing enters the demonstration with 0 shown, stays there and gives the
    // first message.
    setStatus(m_demo.shown() == 0
            ? QStringLiteral("書き順：最初に戻りました（全%1画）").arg(count)
            : QStringLiteral("書き順：%1画目まで（全%2画）").arg(m_demo.shown()).arg(count));
}

} // namespace study
