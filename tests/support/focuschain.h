// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace testsupport {

// The control that Tab moves to from w: the next in the focus chain that
// takes the focus by Tab (labels and paint boxes stand in the chain too).
inline QWidget* nextTabStop(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

// Every control that Tab stops at, once round the focus chain from first
// (first included when it takes the focus by Tab), in the order Tab visits
// them; with within, only those inside it.
inline std::vector<QWidget*> tabStops(QWidget* first, const QWidget* within = nullptr)
{
    std::vector<QWidget*> stops;
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && (!within || within->isAncestorOf(w)))
            stops.push_back(w);
        w = w->nextInFocusChain();
    } while (w != first);
    return stops;
}

// The object names of tabStops(first, within).
inline std::vector<QString> tabOrder(QWidget* first, const QWidget* within = nullptr)
{
    std::vector<QString> names;
    for (const QWidget* w : tabStops(first, within))
        names.push_back(w->objectName());
    return names;
}

} // namespace testsupport
