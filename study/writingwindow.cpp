// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/writingwindow.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "lesson/questionstate.h"
#include "practice/record.h"
#include "strokepaint/strokepainter.h"
#include "strokes/syllable.h"
#include "study/practicerecord.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string_view>

namespace study {
namespace {

const QColor GuideColour(0xE8, 0xA0, 0xA0);
const QColor ModelColour(0xDD, 0xDD, 0xDD);
const QColor AcceptedColour(0x1E, 0x50, 0xC8);
const QColor InkColour(0x20, 0x20, 0x20);
const QColor RefusedColour(0xFF, 0x00, 0x00);
const QColor HintColour(0xF0, 0x8C, 0x00);
const QColor RightText(0x00, 0x80, 0x00);

// The writing cell lies this far inside the guide square, on each side, so
// that a stroke reaching the cell's edge is drawn whole inside the square.
constexpr double Inset = 0.05;
constexpr int FadeMs = 1200;
constexpr int HintMs = 1200;

struct Speed
{
    const char* words;
    int strokeMs;
};
constexpr Speed Speeds[] { { "遅い", 1800 }, { "普通", 1000 }, { "速い", 500 } };
constexpr int NormalSpeed = 1;

// The runs of the polyline that pass through `area`: a move repaints only its
// new segment, and stroking the whole ink each time would cost more the
// longer the stroke grows. The ink is opaque, so runs drawn apart look as one.
void drawInkWithin(QPainter& painter, const QPolygonF& ink, const QRectF& area)
{
    qsizetype runStart = -1;
    const auto flush = [&](qsizetype end) {
        if (runStart >= 0)
            painter.drawPolyline(ink.constData() + runStart, int(end - runStart + 1));
        runStart = -1;
    };
    for (qsizetype i = 1; i < ink.size(); ++i) {
        if (area.intersects(QRectF(ink[i - 1], ink[i]).normalized().adjusted(-1, -1, 1, 1))) {
            if (runStart < 0)
                runStart = i - 1;
        } else {
            flush(i - 1);
        }
    }
    flush(ink.size() - 1);
}

// What is wrong, and what to do about it.
QString reason(const strokes::Judgement& judgement)
{
    switch (judgement.verdict) {
    case strokes::Verdict::WrongStart:
        return QStringLiteral("書き始めの位置が違います。書き始めを見本に合わせてください");
    case strokes::Verdict::WrongEnd:
        return QStringLiteral("終わりの位置が違います。最後まで見本の線に沿って書いてください");
    case strokes::Verdict::WrongDirection:
        return QStringLiteral("向きが逆です。反対の端から書き始めてください");
    case strokes::Verdict::TooShort:
        return QStringLiteral("短すぎます。線の終わりまで書いてください");
    case strokes::Verdict::TooLong:
        return QStringLiteral("長すぎます。線の終わりで止めてください");
    case strokes::Verdict::TooSmall:
        return QStringLiteral("小さすぎます。ほかの画に合わせて大きく書いてください");
    case strokes::Verdict::OutOfOrder:
        return QStringLiteral("%1画目を先に書きました。書き順を見てください")
            .arg(judgement.stroke + 1);
    case strokes::Verdict::WrongShape:
    case strokes::Verdict::Accepted:
        break;
    }
    return QStringLiteral("形が違います。書き順を見て、もう一度書いてください");
}

constexpr const char* StrictnessKey = "writing/strictness";

// Named explicitly, as the display scale's: the same file.
int savedStrictness()
{
    const int index = QSettings(QStringLiteral("hanmire"), QStringLiteral("hanmire"))
                          .value(QLatin1String(StrictnessKey), 1)
                          .toInt();
    return index >= 0 && index <= 2 ? index : 1;
}

void saveStrictness(int index)
{
    QSettings file(QStringLiteral("hanmire"), QStringLiteral("hanmire"));
    file.setValue(QLatin1String(StrictnessKey), index);
    file.sync();
}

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

// ---------------------------------------------------------------- the grid

WritingGrid::WritingGrid(QWidget* parent)
    : QWidget(parent)
    , m_fade(new QVariantAnimation(this))
    , m_stroke(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("writingGrid"));
    setAccessibleName(QStringLiteral("書く枠"));
    setAccessibleDescription(QStringLiteral("マウス、ペン、またはタッチで書きます"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(240, 240);
    setCursor(Qt::CrossCursor);

    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setDuration(FadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_refusedOpacity = value.toDouble();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_refused.clear();
        update();
    });
    m_stroke->setStartValue(0.0);
    m_stroke->setEndValue(1.0);
    connect(m_stroke, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_stroke, &QVariantAnimation::finished, this, toolkit::guarded([this] {
        std::function<void()> finished = std::move(m_finished);
        m_finished = {};
        m_animated.reset();
        update();
        if (finished)
            finished();
    }));
}

WritingGrid::~WritingGrid() = default;

void WritingGrid::setStrokes(std::vector<strokes::Stroke> unitStrokes)
{
    stopAnimation();
    m_fade->stop();
    m_unit = std::move(unitStrokes);
    m_accepted = 0;
    m_startMark.reset();
    m_ink.clear();
    m_refused.clear();
    m_drawing = false;
    invalidate();
}

QRectF WritingGrid::frame() const
{
    const double outer = std::max(1, std::min(width(), height()) - 1);
    return { (width() - outer) / 2, (height() - outer) / 2, outer, outer };
}

double WritingGrid::side() const
{
    return frame().width() * (1 - 2 * Inset);
}

QPointF WritingGrid::squareOrigin() const
{
    const QRectF outer = frame();
    return outer.topLeft() + QPointF(outer.width() * Inset, outer.height() * Inset);
}

double WritingGrid::penWidth() const
{
    return std::max(3.0, side() / 28);
}

std::vector<strokes::Stroke> WritingGrid::pixelStrokes() const
{
    const QPointF o = squareOrigin();
    return strokes::placed(m_unit, { o.x(), o.y(), o.x() + side(), o.y() + side() });
}

void WritingGrid::setModelShown(bool shown)
{
    m_modelShown = shown;
    invalidate();
}

void WritingGrid::showAccepted(std::size_t count)
{
    m_accepted = std::min(count, m_unit.size());
    invalidate();
}

void WritingGrid::acceptInk()
{
    m_ink.clear();
    update();
}

void WritingGrid::refuseInk()
{
    m_refused = m_ink;
    m_ink.clear();
    m_refusedOpacity = 1;
    m_fade->stop();
    m_fade->start();
    update();
}

void WritingGrid::markStart(std::optional<std::size_t> stroke)
{
    m_startMark = stroke;
    invalidate();
}

void WritingGrid::animate(std::size_t k, int durationMs, bool arrow, std::function<void()> finished)
{
    m_stroke->stop();
    if (k >= m_unit.size())
        return;
    m_animated = k;
    m_arrow = arrow;
    m_progress = 0;
    m_finished = std::move(finished);
    m_stroke->setDuration(durationMs);
    m_stroke->start();
    update();
}

void WritingGrid::stopAnimation()
{
    m_finished = {};
    m_stroke->stop();
    m_animated.reset();
    update();
}

bool WritingGrid::animating() const
{
    return m_stroke->state() == QAbstractAnimation::Running;
}

bool WritingGrid::fading() const
{
    return !m_refused.isEmpty();
}

void WritingGrid::invalidate()
{
    m_background = QPixmap();
    update();
}

const QPixmap& WritingGrid::background()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_background.isNull() && m_background.size() == size() * ratio)
        return m_background;
    m_background = QPixmap(size() * ratio);
    m_background.setDevicePixelRatio(ratio);
    m_background.fill(palette().color(QPalette::Window));
    QPainter painter(&m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = frame();
    const QPointF o = square.topLeft();
    const double s = square.width();
    painter.fillRect(square, Qt::white);
    // The guides of a writing square: the border, the halves and the diagonals.
    painter.setPen(QPen(GuideColour, 1.5));
    painter.drawRect(square);
    QPen dashed(GuideColour, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPointF(o.x() + s / 2, o.y()), QPointF(o.x() + s / 2, o.y() + s));
    painter.drawLine(QPointF(o.x(), o.y() + s / 2), QPointF(o.x() + s, o.y() + s / 2));
    dashed.setDashPattern({ 2, 6 });
    painter.setPen(dashed);
    painter.drawLine(square.topLeft(), square.bottomRight());
    painter.drawLine(square.topRight(), square.bottomLeft());

    const std::vector<strokes::Stroke> all = pixelStrokes();
    const double width = penWidth();
    if (m_modelShown) {
        painter.setPen(strokepaint::strokePen(ModelColour, width * 1.6));
        for (const strokes::Stroke& stroke : all)
            painter.drawPolyline(strokepaint::polygon(stroke));
    }
    painter.setPen(strokepaint::strokePen(AcceptedColour, width));
    for (std::size_t k = 0; k < m_accepted && k < all.size(); ++k)
        painter.drawPolyline(strokepaint::polygon(all[k]));
    if (m_startMark && *m_startMark < all.size()) {
        const strokes::Point start = all[*m_startMark].front();
        painter.setPen(QPen(HintColour, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(start.x, start.y), width * 1.8, width * 1.8);
    }
    return m_background;
}

void WritingGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawPixmap(0, 0, background());
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = penWidth();
    if (m_animated && *m_animated < m_unit.size()) {
        const std::vector<strokes::Stroke> all = pixelStrokes();
        painter.setPen(strokepaint::strokePen(m_arrow ? AcceptedColour : HintColour, width));
        painter.setBrush(RefusedColour);
        strokepaint::drawStroke(painter, all[*m_animated], m_progress, m_arrow ? width * 2.2 : 0);
    }
    if (m_refused.size() > 1) {
        painter.setOpacity(m_refusedOpacity);
        painter.setPen(strokepaint::strokePen(RefusedColour, width));
        painter.drawPolyline(m_refused);
        painter.setOpacity(1);
    }
    if (!m_ink.isEmpty()) {
        painter.setPen(strokepaint::strokePen(InkColour, width));
        if (m_ink.size() == 1)
            painter.drawPoint(m_ink.front());
        else
            drawInkWithin(
                painter, m_ink, QRectF(event->rect()).adjusted(-width, -width, width, width));
    }
}

void WritingGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A stroke half drawn at the old size would be judged against the new one.
    m_ink.clear();
    m_drawing = false;
    invalidate();
}

void WritingGrid::penDown(QPointF at)
{
    emit penPressed();
    m_drawing = true;
    m_ink.clear();
    m_ink << at;
    const double w = penWidth();
    update(QRectF(at - QPointF(w, w), QSizeF(2 * w, 2 * w)).toAlignedRect());
}

void WritingGrid::penMove(QPointF at)
{
    if (!m_drawing)
        return;
    const QPointF last = m_ink.back();
    m_ink << at;
    // Only the new segment is painted again: a long stroke stays smooth.
    const double w = penWidth();
    update(QRectF(last, at).normalized().adjusted(-w, -w, w, w).toAlignedRect());
}

void WritingGrid::penUp(QPointF at)
{
    if (!m_drawing)
        return;
    m_drawing = false;
    if (m_ink.back() != at)
        m_ink << at;
    std::vector<strokes::Point> points;
    points.reserve(std::size_t(m_ink.size()));
    for (const QPointF& p : m_ink)
        points.push_back({ p.x(), p.y() });
    emit strokeDrawn(points);
}

void WritingGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolkit::runHandler([&] { penDown(event->position()); });
}

void WritingGrid::mouseMoveEvent(QMouseEvent* event)
{
    penMove(event->position());
}

void WritingGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toolkit::runHandler([&] { penUp(event->position()); });
}

void WritingGrid::tabletEvent(QTabletEvent* event)
{
    // Accepted, so that no mouse event is made from it as well.
    event->accept();
    toolkit::runHandler([&] {
        switch (event->type()) {
        case QEvent::TabletPress:
            penDown(event->position());
            break;
        case QEvent::TabletMove:
            penMove(event->position());
            break;
        case QEvent::TabletRelease:
            penUp(event->position());
            break;
        default:
            break;
        }
    });
}

bool WritingGrid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        const QPointF at = touch->points().front().position();
        toolkit::runHandler([&] {
            if (event->type() == QEvent::TouchBegin)
                penDown(at);
            else if (event->type() == QEvent::TouchUpdate)
                penMove(at);
            else
                penUp(at);
        });
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        m_drawing = false;
        m_ink.clear();
        update();
        return true;
    default:
        return QWidget::event(event);
    }
}

// -------------------------------------------------------------- the window

const std::vector<TWriting::Choice>& TWriting::choices()
{
    static const std::vector<Choice> table = [] {
        std::vector<Choice> all;
        for (const WritingChoice& choice : writingChoices())
            all.push_back({ QString::fromStdString(choice.text), choice.recording, choice.letter,
                QString::fromStdString(choice.group) });
        return all;
    }();
    return table;
}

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
    // Each group of syllables under a heading that cannot be chosen.
    QString group;
    for (const Choice& choice : choices()) {
        if (choice.letter) {
            letterCombo->addItem(choice.text);
            continue;
        }
        if (choice.group != group) {
            group = choice.group;
            syllableCombo->addItem(QStringLiteral("― %1 ―").arg(group));
            if (auto* model = qobject_cast<QStandardItemModel*>(syllableCombo->model()))
                model->item(syllableCombo->count() - 1)->setFlags(Qt::NoItemFlags);
        }
        syllableCombo->addItem(choice.text);
    }
    textEdit = new QLineEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAccessibleName(QStringLiteral("書きたいハングル"));
    textEdit->setPlaceholderText(QStringLiteral("例：한국어"));
    writeButton = makeButton(this, "writeButton", QStringLiteral("書く"));
    levelCombo = makeCombo(this, "levelCombo", QStringLiteral("レベル"));
    levelCombo->addItem(QStringLiteral("1：見本を薄く表示"));
    levelCombo->addItem(QStringLiteral("2：見本なし"));
    strictnessCombo = makeCombo(this, "strictnessCombo", QStringLiteral("判定の厳しさ"));
    for (const char* words : { "やさしい", "ふつう", "きびしい" })
        strictnessCombo->addItem(QString::fromUtf8(words));
    strictnessCombo->setCurrentIndex(savedStrictness());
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

    connect(letterCombo, &QComboBox::activated, this, toolkit::guarded([this](int index) {
        m_queue.clear();
        choose(letterCombo->itemText(index));
    }));
    connect(syllableCombo, &QComboBox::activated, this, toolkit::guarded([this](int index) {
        m_queue.clear();
        choose(syllableCombo->itemText(index));
    }));
    const auto writeTyped = toolkit::guarded([this] { writeText(textEdit->text()); });
    connect(textEdit, &QLineEdit::returnPressed, this, writeTyped);
    connect(writeButton, &QPushButton::clicked, this, writeTyped);
    connect(levelCombo, &QComboBox::activated, this,
        toolkit::guarded([this](int index) { setLevel(index + 1); }));
    connect(strictnessCombo, &QComboBox::activated, this, [](int index) { saveStrictness(index); });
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
        label->setBuddy(field);
        const int row = form->rowCount();
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
    };
    addRow(QStringLiteral("文字(&L)："), letterCombo);
    addRow(QStringLiteral("音節(&Y)："), syllableCombo);
    auto* typed = new QHBoxLayout;
    typed->addWidget(textEdit, 1);
    typed->addWidget(writeButton);
    {
        auto* label = new QLabel(QStringLiteral("入力(&I)："), this);
        label->setBuddy(textEdit);
        const int row = form->rowCount();
        form->addWidget(label, row, 0);
        form->addLayout(typed, row, 1);
    }
    addRow(QStringLiteral("レベル(&G)："), levelCombo);
    addRow(QStringLiteral("判定(&H)："), strictnessCombo);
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
    setTabOrder(syllableCombo, textEdit);
    setTabOrder(textEdit, writeButton);
    setTabOrder(writeButton, levelCombo);
    setTabOrder(levelCombo, strictnessCombo);
    setTabOrder(strictnessCombo, restartButton);
    setTabOrder(restartButton, demoButton);
    setTabOrder(demoButton, speedCombo);
    setTabOrder(speedCombo, backButton);
    setTabOrder(backButton, forwardButton);
    setTabOrder(forwardButton, replayButton);

    choose(choices().front().text);
}

TWriting::~TWriting() = default;

void TWriting::setStatus(const QString& text, QColor colour)
{
    QPalette palette = statusLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    statusLabel->setPalette(palette);
    statusLabel->setText(text);
    // The label's name is what a screen reader announces when it changes.
    statusLabel->setAccessibleName(text);
}

bool TWriting::choose(const QString& text)
{
    const std::u32string c = text.toStdU32String();
    if (c.size() != 1 || !writable(c[0]))
        return false;
    const auto found = std::find_if(choices().begin(), choices().end(),
        [&](const Choice& choice) { return choice.text == text; });
    m_text = text;
    m_recording = found != choices().end() ? found->recording : recordingOf(text.toStdString());
    // The lists show what is written when they have it, else nothing.
    for (QComboBox* combo : { letterCombo, syllableCombo })
        combo->setCurrentIndex(combo->findText(text));
    grid->setAccessibleName(QStringLiteral("「%1」を書く枠").arg(text));
    restart();
    return true;
}

bool TWriting::writeText(const QString& text)
{
    std::u32string queue;
    for (const char32_t c : text.toStdU32String())
        if (writable(c))
            queue += c;
    if (queue.empty()) {
        setStatus(QStringLiteral("ハングルの音節か字母を入力してください"), RefusedColour);
        return false;
    }
    m_queue = queue.substr(1);
    choose(fromCodepoint(queue[0]));
    return true;
}

void TWriting::setLevel(int level)
{
    levelCombo->setCurrentIndex(level == 2 ? 1 : 0);
    grid->setModelShown(level != 2 || m_demo.active());
}

void TWriting::restart()
{
    m_demo.stop();
    const std::u32string c = m_text.toStdU32String();
    grid->setStrokes(strokes::cellStrokes(c.at(0)));
    grid->setModelShown(levelCombo->currentIndex() == 0);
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
        const char32_t next = m_queue.front();
        m_queue.erase(0, 1);
        choose(fromCodepoint(next));
    } else if (m_demo.active() || (m_writing && m_writing->done())) {
        restart();
    }
}

void TWriting::strokeDrawn(const std::vector<strokes::Point>& points)
{
    if (!m_writing || m_writing->done() || m_demo.active())
        return;
    const QPointF origin = grid->squareOrigin();
    const std::vector<strokes::Point> inCell
        = toCell(points, { origin.x(), origin.y() }, grid->side());
    if (!isStroke(inCell)) {
        grid->acceptInk();
        setStatus(QStringLiteral("押したままなぞって、線を書いてください"));
        return;
    }
    strokes::JudgeOptions options;
    options.tolerances = strokes::tolerancesFor(
        strokes::Strictness(std::clamp(strictnessCombo->currentIndex(), 0, 2)));
    // With the model shown the learner writes over it; without, anywhere.
    options.anchor = levelCombo->currentIndex() == 0 ? 1.0 : 0.05;
    const strokes::Writing::Outcome outcome = m_writing->submit(inCell, options);
    const std::size_t stroke = outcome.judgement.stroke;
    if (outcome.judgement.verdict == strokes::Verdict::Accepted) {
        grid->stopAnimation();
        grid->markStart(std::nullopt);
        grid->showAccepted(m_writing->next());
        grid->acceptInk();
        if (outcome.done)
            finish();
        else
            setStatus(QStringLiteral("%1画目 正解").arg(stroke + 1), RightText);
        return;
    }
    grid->refuseInk();
    QString text = reason(outcome.judgement);
    if (outcome.hint) {
        grid->markStart(m_writing->next());
        grid->animate(m_writing->next(), HintMs, false);
        text += QStringLiteral("。%1画目の書き始めに印を付けました。書き方を見てください")
                    .arg(m_writing->next() + 1);
    }
    setStatus(text, RefusedColour);
}

void TWriting::finish()
{
    const int strokes = int(m_writing->expected().size());
    QString done = QStringLiteral("完成！ %1画中%2画が一度で正解")
                       .arg(strokes)
                       .arg(m_writing->rightFirstTime());
    if (!m_queue.empty())
        done += QStringLiteral("。次は「%1」です。書き始めると進みます")
                    .arg(fromCodepoint(m_queue.front()));
    setStatus(done, RightText);
    if (practice::Record* record = m_record ? m_record() : nullptr) {
        try {
            record->rateItem({ practice::ItemKind::Writing, m_text.toStdString() },
                writingRating(m_writing->grade()));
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
    return Speeds[std::clamp(speedCombo->currentIndex(), 0, int(std::size(Speeds)) - 1)].strokeMs;
}

// The stroke being drawn, or that all were.
void TWriting::showDemonstrationStep()
{
    const std::size_t count = m_demo.strokes();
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
    grid->animate(*next, strokeMs(), true, [this, goOn] {
        m_demo.drawn();
        grid->showAccepted(m_demo.shown());
        if (goOn || !m_demo.next())
            demonstrateNext(goOn);
    });
}

void TWriting::enterDemonstration()
{
    if (!m_demo.active())
        grid->setStrokes(strokes::cellStrokes(m_text.toStdU32String().at(0)));
    m_demo.start(grid->pixelStrokes().size());
    grid->stopAnimation();
    grid->setModelShown(true);
    grid->showAccepted(0);
}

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
    if (grid->animating()) {
        grid->stopAnimation();
        m_demo.drawn();
        grid->showAccepted(m_demo.shown());
    }
    demonstrateNext(false);
}

// Takes the last stroke shown away (a stroke being drawn is the last), and
// draws nothing: drawing the stroke again would bring back what was taken.
void TWriting::stepBack()
{
    if (!m_demo.active())
        enterDemonstration();
    const bool drawing = grid->animating();
    if (drawing)
        grid->stopAnimation();
    m_demo.back(drawing);
    grid->showAccepted(m_demo.shown());
    const std::size_t count = m_demo.strokes();
    setStatus(m_demo.shown() == 0
            ? QStringLiteral("書き順：最初に戻りました（全%1画）").arg(count)
            : QStringLiteral("書き順：%1画目まで（全%2画）").arg(m_demo.shown()).arg(count));
}

} // namespace study
