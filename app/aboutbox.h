// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace app {

// The about box: shown modally by the main menu's "バージョン情報". OK, Enter and the
// close box close it; Esc does nothing (the box has no cancel button). Closing
// only hides it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* OKButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The cover picture is drawn when the box is first shown, not at start-up.
    void showEvent(QShowEvent* event) override;
};

} // namespace app
