// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/mediaplayer.h"

#include "toolkit/audiovoice.h"
#include "toolkit/eventpump.h"
#include "toolkit/handler.h"
#include "toolkit/recordingturn.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace toolkit {
namespace {

// Draws the media player's buttons and passes their clicks to one sound device. The constructor
// builds each button from a table row and a painted glyph, then wires Play, Pause and Stop through
// guarded handlers to the methods of the same name. Whatever opens, closes or replaces the device
// calls updateButtons() afterwards, since button states are read from the device and not stored.
// Moves, resizes and parent changes, the parent's own resize included, end in
// hideClippedButtons().
struct ButtonLook
{
    const char* name;
    QColor colour;
    const char* spoken; // what a screen reader says for the button
};

constexpr int ButtonWidth = 28;
constexpr int GlyphSize = 16;

// Indexed by the Button value, so the rows must keep the order of that enum.
const std::array<ButtonLook, MediaPlayer::ButtonCount> Looks = { {
    { "Play", QColor(0, 128, 0), "再生" },
    { "Pause", QColor(160, 128, 0), "一時停止" },
    { "Stop", QColor(128, 0, 0), "停止" },
    { "Next", QColor(0, 0, 128), "次へ" },
    { "Prev", QColor(0, 0, 128), "前へ" },
    { "Step", QColor(0, 0, 128), "コマ送り" },
    { "Back", QColor(0, 0, 128), "コマ戻し" },
    { "Record", QColor(192, 0, 0), "録音" },
    { "Eject", QColor(0, 0, 128), "取り出し" },
} };

// The tip lies halfway down the right side: triangle(4, 12, 3, 13) has it at (12, 8).
QPainterPath triangle(qreal left, qreal right, qreal top, qreal bottom)
{
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right, (top + bottom) / 2);
    path.lineTo(left, bottom);
    path.closeSubpath();
    return path;
}

// The button's symbol on a 16 x 16 grid, pointing right; Prev and Back are
// drawn mirrored.
QPainterPath symbol(MediaPlayer::Button button)
{
    QPainterPath path;
    switch (button) {
    case MediaPlayer::Play:
        return triangle(4, 12, 3, 13);
    case MediaPlayer::Pause:
        path.addRect(4, 3, 3, 10);
        path.addRect(9, 3, 3, 10);
        return path;
    case MediaPlayer::Stop:
        path.addRect(4, 4, 8, 8);
        return path;
    case MediaPlayer::Next:
    case MediaPlayer::Prev:
        path.addPath(triangle(2, 8, 3, 13));
        path.addPath(triangle(8, 14, 3, 13));
        path.addRect(13, 3, 2, 10);
        return path;
    case MediaPlayer::Step:
    case MediaPlayer::Back:
        path.addPath(triangle(4, 10, 3, 13));
        path.addRect(11, 3, 2, 10);
        return path;
    case MediaPlayer::Record:
        path.addEllipse(3, 3, 10, 10);
        return path;
    case MediaPlayer::Eject:
        path.moveTo(3, 10);
        path.lineTo(8, 3);
        path.lineTo(13, 10);
        path.closeSubpath();
        path.addRect(3, 11, 10, 2);
        return path;
    }
    // Reached only by a value outside the enum; the empty path then paints nothing.
    return path;
}

QPixmap glyph(MediaPlayer::Button button, const QColor& colour)
{
    QPixmap pixmap(GlyphSize, GlyphSize);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transform maps x to 16 - x, so a tip at 14 lands at 2. It must be set before the path is
    // filled.
    if (button == MediaPlayer::Prev || button == MediaPlayer::Back)
        painter.setTransform(QTransform(-1, 0, 0, 1, GlyphSize, 0));
    painter.fillPath(symbol(button), colour);
    return pixmap;
}

} // namespace

MediaPlayer::MediaPlayer(QWidget* parent)
    : QWidget(parent)
    , m_device(std::make_unique<AudioVoice>())
{
    for (int i = 0; i < ButtonCount; ++i) {
        const auto which = static_cast<Button>(i);
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(Looks[i].name));
        // Buttons stand edge to edge: Stop, index 2, starts at x = 56, and all nine take 252
        // pixels.
        button->setGeometry(i * ButtonWidth, 0, ButtonWidth, 31);
        button->setAccessibleName(QString::fromUtf8(Looks[i].spoken));
        // Tab reaches the working buttons (disabled ones are passed over), but a
        // click leaves the focus where the learner had it.
        button->setFocusPolicy(Qt::TabFocus);
        QIcon icon;
        icon.addPixmap(glyph(which, Looks[i].colour), QIcon::Normal);
        icon.addPixmap(glyph(which, QColor(128, 128, 128)), QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(QSize(GlyphSize, GlyphSize));
        m_buttons[i] = button;
    }
    connect(m_buttons[Play], &QToolButton::clicked, this, guarded([this] { play(); }));
    connect(m_buttons[Pause], &QToolButton::clicked, this, guarded([this] { pause(); }));
    connect(m_buttons[Stop], &QToolButton::clicked, this, guarded([this] { stop(); }));
    // Needs every button in place. The parent is watched by hand here because event() does not
    // report the parent given to the base constructor.
    updateButtons();
    watchParent();
}

// The turn is given up while the device still exists; m_device is destroyed only after this body.
MediaPlayer::~MediaPlayer()
{
    if (m_device)
        releaseRecordingTurn(*m_device);
}

// The old device is closed and gives up its turn before the assignment destroys it. The new one
// must not be null, as updateButtons() reads its state at once.
void MediaPlayer::setDevice(std::unique_ptr<SoundDevice> device)
{
    if (m_device) {
        m_device->close();
        releaseRecordingTurn(*m_device);
    }
    m_device = std::move(device);
    updateButtons();
}

void MediaPlayer::open()
{
    if (quitRequested())
        return;
    m_device->close();
    // Updating before the open as well leaves Pause and Stop disabled if the open throws.
    updateButtons();
    m_device->open(m_fileName);
    updateButtons();
}

void MediaPlayer::close()
{
    m_device->close();
    updateButtons();
}

void MediaPlayer::play()
{
    if (quitRequested())
        return;
    takeRecordingTurn(*m_device);
    m_device->play();
}

void MediaPlayer::pause()
{
    // Resuming goes straight to the device, not through play(), so it neither tests for quitting
    // nor takes the recording turn.
    if (m_device->state() == SoundDevice::State::Paused)
        m_device->play();
    else
        m_device->pause();
}

void MediaPlayer::stop()
{
    m_device->stop();
}

bool MediaPlayer::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchParent();
        hideClippedButtons();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        hideClippedButtons();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MediaPlayer::watchParent()
{
    // The QPointer is null once the old parent is destroyed, so a dead parent is not touched.
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        hideClippedButtons();
    // False lets the parent still handle its own event.
    return false;
}

void MediaPlayer::hideClippedButtons()
{
    // The parent's area in this widget's coordinates. With a parent 200 wide and the player at x =
    // 20 it spans -20 to 179: the button at 140 to 167 shows, the next, at 168 to 195, is hidden.
    const QRect inParent = parentWidget() ? parentWidget()->rect().translated(-pos()) : rect();
    for (QToolButton* button : m_buttons)
        button->setHidden(!inParent.contains(button->geometry()));
}

// Only closed or not closed matters, so play(), pause() and stop() need not call this.
void MediaPlayer::updateButtons()
{
    // Play keeps its colour while closed, as the control shows it at first;
    // clicking it then reaches a closed device, which ignores it.
    const bool open = m_device->state() != SoundDevice::State::Closed;
    m_buttons[Play]->setEnabled(true);
    m_buttons[Pause]->setEnabled(open);
    m_buttons[Stop]->setEnabled(open);
    for (Button other : { Next, Prev, Step, Back, Record, Eject })
        m_buttons[other]->setEnabled(false);
}

} // namespace toolkit
