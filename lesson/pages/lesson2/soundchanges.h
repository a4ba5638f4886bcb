// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/content/lessonsheets.h"
#include "lesson/pages/itemboard.h"

#include <QObject>

#include <memory>
#include <vector>

namespace lesson::pages::lesson2 {

// 発音の変化: each sound change named and explained beside its examples, each
// example drawn as written and, in brackets, as said, with its meaning; a
// click on an example plays its said form. The page scrolls: it is taller
// than the sheet.
class SoundChangesPage : public QObject
{
    Q_OBJECT

public:
    // The lesson's one page of this kind; another number is a fault of the tables.
    SoundChangesPage(
        PageHost& host, const content::SheetPages<content::lesson2::SoundChangeList>& pages);

private:
    std::vector<std::unique_ptr<ItemBoard>> m_boards;
};

} // namespace lesson::pages::lesson2
