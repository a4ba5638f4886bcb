// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

namespace toolkit {

// A table the learner reads but does not edit, as our windows show one: a
// column per header, rows chosen whole, no row numbers, rows as tall as the
// font needs, columns as wide as their contents and the last one filling the
// rest. Tab leaves it rather than walking its cells.
QTableWidget* makeReadOnlyTable(
    QWidget* parent, const char* name, const QString& accessibleName, const QStringList& headers);

} // namespace toolkit
