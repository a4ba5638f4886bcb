// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/similarwords.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace {

using lesson::content::SimilarWordsExercise;
using namespace pagestest;

constexpr const char* SimilarRowsSheet = "TabSheet16";

TEST_F(PagesTest, SimilarWordsAreDrawnWheneverTheirPageIsPainted)
{
    showPage(SimilarRowsSheet);
    const char* boxes[] = { "PaintBox20", "PaintBox21", "PaintBox22" };
    // Each box holds one word position of all the rows: box c shows words[c] from top to bottom.
    for (std::size_t c = 0; c < 3; ++c) {
        Expected column;
        for (std::size_t r = 0; r < SimilarWordsExercise.rows.size(); ++r) {
            // A row without a word in this column adds no text but keeps its place, since the
            // height comes from the row index: row 2 is drawn at y 48 whether or not row 1 has a
            // word here.
            if (const char* coded = SimilarWordsExercise.rows[r].words[c].word.coded;
                SimilarWordsExercise.rows[r].words[c].word.hangul)
                column.texts.push_back({ 2, 24 * static_cast<int>(r), coded, hangul::clBlack });
        }
        toolkit::PaintBox& box = *control<toolkit::PaintBox>(boxes[c]);
        box.clear(hangul::clSilver); // as if never drawn: only the paint handler may draw them
        // Paints before it returns, where update() would only schedule the painting and leave the
        // comparison looking at plain silver.
        box.repaint();
        EXPECT_TRUE(drawsExactly(box, column));
    }
    // Lists only the rows that have a third word, so it is shorter than the table.
    EXPECT_EQ(control<toolkit::PaintBox>("PaintBox22")->accessibleName(),
        QStringLiteral("조리\n카피\n거수\n허수"));
    EXPECT_EQ(control<QLabel>("Label56")->text(), QStringLiteral("虚数"));
    EXPECT_TRUE(control<QLabel>("Label56")->font().underline());
    EXPECT_FALSE(control<QLabel>("Label29")->font().underline());
}

struct SpeakerCase
{
    const char* name;
    const char* button;
    std::vector<std::string> failing;
    Log opens; // in order, the last one failing when failing is given
    friend void PrintTo(const SpeakerCase& row, std::ostream* os) { *os << row.name; }
};

class SpeakerRow : public PagesTest, public ::testing::WithParamInterface<SpeakerCase>
{
};

TEST_P(SpeakerRow, PlaysTheRowLeftToRightWithAWaitBetweenRecordings)
{
    const SpeakerCase& row = GetParam();
    // Replaces the player that SetUp installed, and must come before the click for the failing
    // paths to count.
    usePlayer(row.failing);
    showPage(SimilarRowsSheet);
    control<QPushButton>(row.button)->click();

    // Opens are noted before the device tries them, so a recording that fails is still in the
    // list.
    const Log paths = opened();
    EXPECT_EQ(paths, row.opens);
    EXPECT_TRUE(allSpeechInManifest(paths));
    // The clock moves 1 ms at each reading, so a wait of about 700 ms overshoots by a few
    // readings; the limits accept gaps of 701 to 709.
    for (std::size_t k = 1; k < opens.size(); ++k) {
        EXPECT_GT(opens[k].at - opens[k - 1].at, 700u);
        EXPECT_LT(opens[k].at - opens[k - 1].at, 710u);
    }
    // now() returns the counter without advancing it, so equality shows that nothing has read the
    // clock since the last open.
    EXPECT_EQ(now(), opens.back().at) << "no wait after the last recording";
    // A failed open shows one error box, and the row stops there.
    EXPECT_EQ(errorBoxes.size(), row.failing.empty() ? 0 : 1);
}

// In the last case kopi.wav is the second open and fails, so the list ends with it.
INSTANTIATE_TEST_SUITE_P(Rows, SpeakerRow,
    ::testing::Values(SpeakerCase { "ThreeWords", "BitBtn119", {},
                          { "Sounds\\jeori.wav", "Sounds\\ceori.wav", "Sounds\\jori.wav" } },
        SpeakerCase { "TwoWords", "BitBtn123", {}, { "Sounds\\daia.wav", "Sounds\\taieo.wav" } },
        SpeakerCase { "MissingRecordingEndsTheRow", "BitBtn120", { "Sounds\\kopi.wav" },
            { "Sounds\\keopi.wav", "Sounds\\kopi.wav" } }),
    RowName());

// Each speaker reads as "発音" and its row's words, so that a screen reader
// tells the twelve apart.
TEST_F(PagesTest, SpeakerButtonsReadAsPronunciationOfTheirRowAndOneNeverShowsItsHint)
{
    // A set drops duplicates, so its size equals the number of rows only if every name is
    // different.
    QSet<QString> names;
    for (const auto& row : SimilarWordsExercise.rows) {
        const QPushButton* button = control<QPushButton>(row.button.name);
        EXPECT_TRUE(button->accessibleName().startsWith(QStringLiteral("発音 ")))
            << row.button.name;
        names.insert(button->accessibleName());
        // BitBtn129 is the one speaker expected to have an empty tooltip. The names are compared
        // as text, not as pointers.
        EXPECT_EQ(button->toolTip(),
            QLatin1String(row.button.name) == QLatin1String("BitBtn129")
                ? QString()
                : QStringLiteral("横一列の発音が聞けます"))
            << row.button.name;
    }
    EXPECT_EQ(names.size(), qsizetype(SimilarWordsExercise.rows.size()));
    EXPECT_EQ(
        control<QPushButton>("BitBtn119")->accessibleName().toStdString(), "発音 저리 처리 조리");
    // A row of two words is read without a gap or trailing space for the third.
    EXPECT_EQ(
        control<QPushButton>("BitBtn123")->accessibleName().toStdString(), "発音 다이아 타이어");
}

} // namespace
