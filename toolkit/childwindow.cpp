// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/childwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

namespace toolkit {
namespace {

// The life of a child window that only ever minimises: it turns the close box
// into a minimise and keeps what showMdiChild() needs to bring the window back
// as it was. A child object of the frame, so it lives exactly as long.
class MinimisingChild : public QObject
{
public:
    explicit MinimisingChild(QMdiSubWindow* sub)
        : QObject(sub)
        , m_sub(sub)
    {
        sub->installEventFilter(this);
    }

    // Uses dynamic_cast because the class has no Q_OBJECT macro, which qobject_cast needs. Null
    // means that minimiseOnClose() was not applied to this frame.
    static MinimisingChild* of(const QMdiSubWindow* sub)
    {
        for (QObject* child : sub->children()) {
            if (auto* found = dynamic_cast<MinimisingChild*>(child))
                return found;
        }
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_sub || event->type() != QEvent::Close)
            return false;
        event->ignore();
        // Must be read before showMinimized() changes the window state.
        m_wasMaximised = m_sub->isMaximized();
        m_sub->showMinimized();
        return true;
    }

    bool wasMaximised() const { return m_wasMaximised; }

private:
    QMdiSubWindow* m_sub;
    bool m_wasMaximised = false;
};

// Starts at the window itself, so a window that is its own frame is found too. Null means that no
// frame encloses it.
QMdiSubWindow* subWindowOf(QWidget* window)
{
    for (QWidget* w = window; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

} // namespace

void minimiseOnClose(QMdiSubWindow* sub)
{
    // With two filters, the one installed last would take each close, while of() would find the
    // older one, whose flag would stay false.
    if (!MinimisingChild::of(sub))
        new MinimisingChild(sub);
}

QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window, QSize outer)
{
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    // addSubWindow() turns this attribute on for frames it creates. The frame has to survive so
    // that showMdiChild() can show it again.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    minimiseOnClose(sub);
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
        const MinimisingChild* child = MinimisingChild::of(sub);
        if (child && child->wasMaximised())
            sub->showMaximized();
        else
            sub->showNormal();
    } else {
        sub->show();
    }
    // Showing the frame does not reveal a content widget that was hidden explicitly, so the
    // content is shown as well.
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
    // A widget without a native window of its own has a null handle and skips the wait. Otherwise
    // the loop gives up after about 500 ms, so a window that is never exposed cannot block the
    // caller for good.
    while (handle && !handle->isExposed() && timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace toolkit
