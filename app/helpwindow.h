// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace app {

// The help window: a short manual in a read-only memo, shown beside the other
// windows (not modal). A dialog, so that the window manager keeps it over the
// main window and gives it no task-bar entry, and Esc closes it. Created
// hidden; closing only hides it, so the memo keeps its scroll position and
// selection. No handlers of its own.
class THelp : public QDialog
{
    Q_OBJECT
public:
    explicit THelp(QWidget* parent = nullptr);

    // The memo's 41 lines, exactly as stored.
    static QStringList memoLines();

    QPlainTextEdit* Memo1;
};

} // namespace app
