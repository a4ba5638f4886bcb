// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QWindow>

namespace toolkit {

// Provides the building blocks of windows: fonts, colour conversion, labels and buttons made from
// specs, and child windows of a QMdiArea. makeLabel and makeButton take their fonts from formFont.
// addMdiChild installs a filter that turns a close into a call of minimiseMdiChild, which stores
// the maximised state as a property on the frame; showMdiChild reads that property when it
// restores the window. Fonts rely on installFontSubstitutions having run before they are used.
void installFontSubstitutions()
{
    QFont::insertSubstitutions(QString::fromUtf8(FormFontFamily),
        { QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP") });
}

QFont formFont(int pixelHeight, bool bold)
{
    QFont font(QString::fromUtf8(FormFontFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// Takes red from the low byte and blue from the third: 0x800000 gives QColor(0, 0, 128). Bits
// above the third byte are ignored.
QColor toQColor(hangul::Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Reverses toQColor() for 24-bit values; the alpha of the QColor is lost.
hangul::Colour fromQColor(const QColor& colour)
{
    return static_cast<hangul::Colour>(colour.red())
        | (static_cast<hangul::Colour>(colour.green()) << 8)
        | (static_cast<hangul::Colour>(colour.blue()) << 16);
}

void setBackground(QWidget* widget, hangul::Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const LabelSpec& spec)
{
    auto* label = new QLabel(spec.caption, parent);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(spec.geometry);
    label->setFont(formFont(spec.fontPixels, spec.bold));
    label->setWordWrap(spec.wordWrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The platform's labels size themselves to their text (AutoSize); the
    // table's width is the design font's. A substituted font may be wider:
    // grow rather than clip.
    if (!spec.wordWrap) {
        // Measured with the label's own font, so setFont() has to come first. In a 90-pixel design
        // width, text 98 pixels wide makes the label 100 wide, while text 88 wide needs exactly 90
        // and leaves it alone.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(spec.caption) + 2;
        if (needed > spec.geometry.width())
            label->resize(needed, spec.geometry.height());
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(spec.colour));
    label->setPalette(palette);
    return label;
}

QPushButton* makeButton(QWidget* parent, const ButtonSpec& spec)
{
    auto* button = new QPushButton(spec.caption, parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(spec.geometry);
    button->setFont(formFont());
    // The window's colour must not leak into the button face.
    button->setAutoFillBackground(false);
    button->setPalette(QPalette());
    return button;
}

namespace {

// Turns a child window's close into a minimise, remembering whether it was
// maximised so that showMdiChild() can put it back the way it was.
class MinimiseOnClose : public QObject
{
public:
    using QObject::QObject;

    // The static_cast holds because addMdiChild() installs this filter on a QMdiSubWindow.
    // Returning true keeps the close event from the frame's own handler.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        minimiseMdiChild(static_cast<QMdiSubWindow*>(watched));
        return true;
    }
};

// Walks up from the window itself and returns the nearest frame, or null when there is none.
QMdiSubWindow* subWindowOf(QWidget* window)
{
    for (QWidget* w = window; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

} // namespace

void minimiseMdiChild(QMdiSubWindow* sub)
{
    // The state is stored before showMinimized() changes it. showMdiChild() must use the same
    // property name.
    sub->setProperty("hanmireWasMaximised", sub->isMaximized());
    sub->showMinimized();
}

QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window, QSize outer)
{
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame is the filter's parent and deletes it.
    sub->installEventFilter(new MinimiseOnClose(sub));
    sub->resize(outer);
    return sub;
}

void showMdiChild(QWidget* window)
{
    if (!window)
        return;
    QMdiSubWindow* sub = subWindowOf(window);
    if (!sub) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    if (sub->isMinimized()) {
        // A frame on which the property was never set yields an invalid QVariant, which toBool()
        // turns into false, so it comes back at normal size.
        if (sub->property("hanmireWasMaximised").toBool())
            sub->showMaximized();
        else
            sub->showNormal();
    } else {
        sub->show();
    }
    window->show();
    sub->raise();
    if (QMdiArea* area = sub->mdiArea())
        area->setActiveSubWindow(sub);
}

void updateNow(QWidget* window)
{
    if (!window)
        return;
    QWindow* handle = window->windowHandle();
    QElapsedTimer timer;
    timer.start();
    // The wait applies to a widget with a native window handle and ends on exposure or after about
    // 500 ms. User input stays queued meanwhile, so no click or key press is handled in the middle
    // of the caller's work.
    while (handle && !handle->isExposed() && timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace toolkit
