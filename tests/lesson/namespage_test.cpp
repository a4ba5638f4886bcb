// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/namesexercise.h"

#include <QPushButton>

namespace {

using lesson::content::NamesExercise;
using namespace pagestest;

// Clicks name buttons on one sheet and compares what the three paint boxes draw with the
// NamesExercise table, first for a single name, then for full columns, then after a page change.
constexpr const char* NamesSheet = "TabSheet15";

TEST_F(PagesTest, NameButtonsDrawTheirNamesOnTheirOwnLinesSilently)
{
    showPage(NamesSheet);
    for (const char* name : { "PaintBox17", "PaintBox18", "PaintBox19" })
        EXPECT_TRUE(drawsExactly(*control<toolkit::PaintBox>(name), {})) << "blank at first";

    control<QPushButton>("Button162")->click();
    // The name stands at y 122 although it is the first one drawn in this box, so its line comes
    // from its own entry and not from the order of clicks.
    EXPECT_TRUE(drawsExactly(*control<toolkit::PaintBox>("PaintBox19"),
        { { { 2, 122, NamesExercise.names[15].name.coded, hangul::clBlack } } }));

    // Every button, the first one twice: six names per column, one per line.
    for (const auto& entry : NamesExercise.names)
        control<QPushButton>(entry.button.name)->click();
    control<QPushButton>("Button147")->click();
    for (const char* name : { "PaintBox17", "PaintBox18", "PaintBox19" }) {
        Expected column;
        for (const auto& entry : NamesExercise.names) {
            if (QLatin1String(entry.paintBox) == QLatin1String(name))
                column.texts.push_back({ 2, entry.drawY, entry.name.coded, hangul::clBlack });
        }
        // Stops a paint box name that matches too few entries from passing with a short or empty
        // expected column.
        ASSERT_EQ(column.texts.size(), 6u);
        EXPECT_TRUE(drawsExactly(*control<toolkit::PaintBox>(name), column));
    }
    EXPECT_EQ(control<toolkit::PaintBox>("PaintBox17")->accessibleName(),
        QStringLiteral("아오모리\n나라\n도사\n하스누마\n시라이시\n기소"));
    // Checked after all the clicks, so a sound started by any of them would show here.
    EXPECT_EQ(*playerLog, Log {});

    // A name stays when the learner goes to another page and comes back.
    showPage("TabSheet1");
    showPage(NamesSheet);
    control<toolkit::PaintBox>("PaintBox19")->repaint();
    // Only asks that the box is not blank, not which names it holds.
    EXPECT_FALSE(drawsExactly(*control<toolkit::PaintBox>("PaintBox19"), {}));
}

} // namespace
