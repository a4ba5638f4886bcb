// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QWidget>

class QLabel;

namespace app {

// The title window: borderless, centred, above all other windows, shown by the
// main window's start-up sequence while the program loads. It has no handlers
// and no code of its own.
class TCover : public QWidget
{
    Q_OBJECT
public:
    explicit TCover(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    QLabel* Label3;
    QLabel* Label4;
};

} // namespace app
