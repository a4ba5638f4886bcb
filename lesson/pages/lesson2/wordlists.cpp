// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/wordlists.h"

#include "lesson/content/lesson2/words.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/formstyle.h"

#include <QLabel>
#include <QPalette>

#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::WordLists;

constexpr int Columns = 2;
constexpr int ColumnLeft = 8;
constexpr int ColumnWidth = 252;
constexpr int Top = 8;
constexpr int LineStep = 24;

} // namespace

WordListPages::WordListPages(PageHost& host, const std::array<const char*, 3>& sheets)
    : QObject(&host.sheet(sheets.front()))
{
    setObjectName(QStringLiteral("WordListPages"));
    for (std::size_t p = 0; p < WordLists.size(); ++p) {
        QWidget& sheet = host.sheet(sheets[p]);
        const auto& words = WordLists[p].words;
        const int perColumn = int((words.size() + Columns - 1) / Columns);
        std::vector<QWidget*> order;
        for (int c = 0; c < Columns; ++c) {
            const std::string name
                = "WordList" + std::to_string(p + 1) + "Column" + std::to_string(c + 1);
            auto& board = *m_boards.emplace_back(std::make_unique<ItemBoard>(host, sheet,
                name.c_str(),
                QRect(ColumnLeft + c * ColumnWidth, Top, ColumnWidth - 4, perColumn * LineStep)));
            for (int line = 0; line < perColumn; ++line) {
                const std::size_t w = std::size_t(c * perColumn + line);
                if (w >= words.size())
                    break;
                const Item& word = words[w];
                board.add(word, { 4, 4 + line * LineStep }, ColumnWidth - 8, SaidForm::Hidden,
                    word.sinoKorean ? hangul::clMaroon : hangul::clBlack);
            }
            order.insert(order.end(), board.buttons().begin(), board.buttons().end());
        }
        setTabChain(order);
        const std::string legend = "WordList" + std::to_string(p + 1) + "Legend";
        QLabel* label = addText(sheet, legend.c_str(),
            { ColumnLeft, Top + perColumn * LineStep + 6 }, 2 * ColumnWidth - 8,
            QStringLiteral("茶色の単語は漢字語（漢字で書ける語）です。"), 12, false, false);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, toolkit::toQColor(hangul::clMaroon));
        label->setPalette(palette);
    }
}

} // namespace lesson::pages::lesson2
