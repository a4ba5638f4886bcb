// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/wordlists.h"

#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"

#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::WordLists;

constexpr int Columns = 2;
constexpr int TextLeft = 8;
// Columns closer to the edges than the texts: a word with its said form and
// its meaning (맛있어요[마시써요] おいしいです) needs the whole width.
constexpr int ColumnLeft = 4;
constexpr int ColumnWidth = (ScrolledPage::ContentWidth - 2 * ColumnLeft) / Columns;
constexpr int LineStep = 24;

} // namespace

WordListPages::WordListPages(PageHost& host, const std::array<const char*, 3>& sheets)
    : QObject(&host.sheet(sheets.front()))
{
    setObjectName(QStringLiteral("WordListPages"));
    for (std::size_t p = 0; p < WordLists.size(); ++p) {
        const std::string prefix = "WordList" + std::to_string(p + 1);
        // The texts and two columns of ten words are taller than the sheet.
        ScrolledPage scrolled(host.sheet(sheets[p]), (prefix + "Scroll").c_str());
        QWidget& page = scrolled.content();
        // The steps also say what the maroon words are.
        const int top
            = addPageTexts(page, prefix, { TextLeft, 6 }, ScrolledPage::ContentWidth - 2 * TextLeft,
                  content::lesson2::pageOf(content::lesson2::Family::Words, int(p)))
            + 6;
        const auto& words = WordLists[p].words;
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
