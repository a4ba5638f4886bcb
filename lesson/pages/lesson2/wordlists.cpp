// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/wordlists.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"

#include <stdexcept>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

constexpr int Columns = 2;
constexpr int TextLeft = 8;
// Columns closer to the edges than the texts: a word with its said form and
// its meaning (맛있어요[마시써요] おいしいです) needs the whole width.
constexpr int ColumnLeft = 4;
constexpr int ColumnWidth = (ScrolledPage::ContentWidth - 2 * ColumnLeft) / Columns;
constexpr int LineStep = 24;

} // namespace

WordListPages::WordListPages(PageHost& host, const std::vector<const char*>& sheets)
    : QObject(&host.sheet(sheets.at(0)))
{
    setObjectName(QStringLiteral("WordListPages"));
    const auto tables = content::lesson2::tablesOf<content::lesson2::WordList>();
    if (tables.size() != sheets.size())
        throw std::logic_error("第２課 has another number of word lists");
    for (std::size_t p = 0; p < tables.size(); ++p) {
        const std::string prefix = tables[p].table.controls;
        // The texts and two columns of ten words are taller than the sheet.
        ScrolledPage scrolled(host.sheet(sheets[p]), (prefix + "Scroll").c_str());
        QWidget& page = scrolled.content();
        // The steps also say what the maroon words are.
        const int top = addPageTexts(page, prefix, { TextLeft, 6 },
                            ScrolledPage::ContentWidth - 2 * TextLeft, tables[p].page)
            + 6;
        const auto& words = tables[p].table.words;
        const int perColumn = int((words.size() + Columns - 1) / Columns);
        std::vector<QWidget*> order;
        for (int c = 0; c < Columns; ++c) {
            const std::string name = prefix + "Column" + std::to_string(c + 1);
            auto& board = *m_boards.emplace_back(std::make_unique<ItemBoard>(host, page,
                name.c_str(),
                QRect(ColumnLeft + c * ColumnWidth, top, ColumnWidth - 4, perColumn * LineStep)));
            for (int line = 0; line < perColumn; ++line) {
                const std::size_t w = std::size_t(c * perColumn + line);
                if (w >= words.size())
                    break;
                const Item& word = words[w];
                board.add(word, { 4, 4 + line * LineStep }, ColumnWidth - 8, SaidForm::Bracketed,
                    word.sinoKorean ? hangul::clMaroon : hangul::clBlack);
            }
            order.insert(order.end(), board.buttons().begin(), board.buttons().end());
        }
        setTabChain(order);
        scrolled.fitContent();
    }
}

} // namespace lesson::pages::lesson2
