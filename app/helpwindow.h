// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace app {

// The help window: a short manual in a read-only memo. Created hidden; closing
// only hides it, so the memo keeps its scroll position and selection. No
// handlers of its own.
class THelp : public QWidget
{
    Q_OBJECT
public:
    explicit THelp(QWidget* parent = nullptr);

    // The memo's 41 lines, exactly as stored.
    static QStringList memoLines();

    QPlainTextEdit* Memo1;
};

} // namespace app
