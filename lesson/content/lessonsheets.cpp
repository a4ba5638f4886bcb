// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lessonsheets.h"

#include "lesson/content/chart.h"
#include "lesson/content/letters.h"
#include "lesson/content/namesexercise.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <tuple>

namespace lesson::content {

// The names skip 12 and put TabSheet4 before TabSheet3; "練習１－10" has a
// half-width 10.
const std::array<Sheet, 16> Lesson1Sheets = { {
    { "TabSheet1", "単母音字" },
    { "TabSheet2", "母音の聞き分け" },
    { "TabSheet4", "母音だけでできた単語" },
    { "TabSheet3", "唇音" },
    { "TabSheet5", "練習１－４" },
    { "TabSheet6", "歯茎音" },
    { "TabSheet7", "練習１－５" },
    { "TabSheet8", "硬口蓋音" },
    { "TabSheet9", "練習１－６" },
    { "TabSheet10", "軟口蓋音・喉音" },
    { "TabSheet11", "練習１－７ / ８" },
    { "TabSheet13", "反切表（前半）" },
    { "TabSheet14", "反切表（後半）" },
    { "TabSheet15", "練習１－10" },
    { "TabSheet16", "練習１－１１" },
    { "TabSheet17", "練習１－１３" },
} };

// Entry i pairs the i-th fixed name with the caption of lesson2::Pages[i]. lesson2Pages relies on
// this shared index when it takes sheets[i].name for page i.
std::vector<Sheet> lesson2Sheets()
{
    // The length follows lesson2::Pages. A page added there needs a name added here: surplus names
    // do not compile, but a missing one is filled with a null pointer. The names are string
    // literals, so they outlive the vector that lesson2Pages drops on return.
    static constexpr std::array<const char*, std::tuple_size_v<decltype(lesson2::Pages)>> Names {
        "Lesson2Sheet1", "Lesson2Sheet2", "Lesson2Sheet3", "Lesson2Sheet4", "Lesson2Sheet5",
        "Lesson2Sheet6", "Lesson2Sheet7", "Lesson2Sheet8", "Lesson2Sheet9", "Lesson2Sheet10",
        "Lesson2Sheet11", "Lesson2Sheet12", "Lesson2Sheet13", "Lesson2Sheet14"
    };
    std::vector<Sheet> sheets;
    for (std::size_t i = 0; i < Names.size(); ++i)
        sheets.push_back({ Names[i], lesson2::Pages[i].caption });
    return sheets;
}

// The result refers to the row instead of copying it, so the row must outlive it. The about
// pointer keeps its default, null.
SheetPage<DemonstrationPage> lesson1Page(const DemonstrationPage& row)
{
    return { row.page, row };
}

SheetPage<ListeningQuiz> lesson1Page(const ListeningQuiz& row)
{
    return { row.page, row };
}

SheetPage<WordPage> lesson1Page(const WordPage& row)
{
    return { row.page, row };
}

// The family is handed the Chart inside the row, not the ChartPage, so lesson1Pages over chart
// pages yields SheetPage<Chart>.
SheetPage<Chart> lesson1Page(const ChartPage& row)
{
    return { row.sheet, row.chart };
}

// A deck keeps its sheet's name in its controls.
SheetPage<CardDeck> lesson1Page(const CardDeck& row)
{
    return { row.controls.page, row };
}

SheetPage<NamesTable> lesson1Page(const NamesTable& row)
{
    return { row.page, row };
}

SheetPage<SimilarRowsTable> lesson1Page(const SimilarRowsTable& row)
{
    return { row.page, row };
}

} // namespace lesson::content
