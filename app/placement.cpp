// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace app {
namespace {

class ScreenFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A top-level widget gets its show event before it is mapped, so the
        // window manager is given the fitted place, not the designed one.
        if (event->type() == QEvent::Show && watched->isWidgetType())
            fit(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void fit(QWidget* window)
    {
        switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::SplashScreen:
            break;
        default: // popups and tool tips are placed by Qt; children by their parents
            return;
        }
        QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
        if (!screen)
            screen = window->screen();
        if (!screen)
            return;
        // The frame is known once the window manager has framed the window
        // (on a later showing); until then the window manager keeps its own
        // frame on the screen.
        const QMargins frame
            = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
        const bool resizable = window->minimumSize() != window->maximumSize();
        const QRect fitted
            = fitIntoArea(window->geometry() + frame, screen->availableGeometry(), resizable)
            - frame;
        if (fitted.size() != window->size())
            window->resize(fitted.size().expandedTo(window->minimumSize()));
        if (fitted.topLeft() != window->geometry().topLeft())
            window->setGeometry(QRect(fitted.topLeft(), window->size()));
    }
};

} // namespace

QRect fitIntoArea(const QRect& window, const QRect& area, bool resizable)
{
    QRect fitted = window;
    if (resizable)
        fitted.setSize(window.size().boundedTo(area.size()));
    fitted.moveLeft(
        std::max(area.left(), std::min(fitted.left(), area.right() - fitted.width() + 1)));
    fitted.moveTop(
        std::max(area.top(), std::min(fitted.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

void keepWindowsOnScreen()
{
    static QPointer<ScreenFit> installed;
    if (installed || !qApp)
        return;
    installed = new ScreenFit(qApp);
    qApp->installEventFilter(installed);
}

} // namespace app
