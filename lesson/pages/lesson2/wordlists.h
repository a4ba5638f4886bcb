// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lesson/pages/lesson2/itemboard.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace lesson::pages::lesson2 {

// 練習２－１ to 練習２－３: the words of each list in two columns, drawn with
// the lesson's font beside their meanings, Sino-Korean words in maroon with a
// legend under them; a click plays a word. sheets names the tab sheets in the
// order of the lists.
class WordListPages : public QObject
{
    Q_OBJECT

public:
    WordListPages(PageHost& host, const std::vector<const char*>& sheets);

private:
    std::vector<std::unique_ptr<ItemBoard>> m_boards;
};

} // namespace lesson::pages::lesson2
