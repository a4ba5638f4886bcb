// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "toolkit/readonlytable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace toolkit {

// Builds a table with no rows yet, taking its column count from the header texts; a non-null
// parent owns it, otherwise the caller must delete it.
QTableWidget* makeReadOnlyTable(
    QWidget* parent, const char* name, const QString& accessibleName, const QStringList& headers)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // The vertical header still sets the row height while hidden. The font is measured once, here:
    // a height of 15 pixels gives rows of 21.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace toolkit
