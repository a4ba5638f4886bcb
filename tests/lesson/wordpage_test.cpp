// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/wordpages.h"
#include "lesson/pages/wordpage.h"

#include <QPainter>
#include <QTest>
#include <QToolButton>

namespace {

using lesson::content::WordColumn;
using namespace pagestest;

class WordPageTest : public PagesTest
{
protected:
    QToolButton* word(const char* name) { return control<QToolButton>(name); }
};

const WordColumn& columnNamed(const std::string& paintBox)
{
    for (const auto& page : lesson::content::WordPages)
        for (const WordColumn& column : page.columns)
            if (paintBox == column.paintBox.name)
                return column;
    throw std::invalid_argument(paintBox);
}

struct ColumnRow
{
    std::string name; // the paint box
    const char* page;
    QRect geometry;
    int firstLine;
    int step;
    friend void PrintTo(const ColumnRow& row, std::ostream* os) { *os << row.name; }
};

class Column : public WordPageTest, public ::testing::WithParamInterface<ColumnRow>
{
protected:
    // The column's words in black at (2, firstLine + k * step).
    static Expected words(const ColumnRow& row)
    {
        const WordColumn& column = columnNamed(row.name);
        Expected expected;
        for (std::size_t k = 0; k < column.entries.size(); ++k) {
            expected.texts.push_back({ 2, row.firstLine + int(k) * row.step,
                column.entries[k].word.coded, hangul::clBlack });
        }
        return expected;
    }
};

// Each column shows its words as the renderer draws them, one line apart from
// the column's first line, and again so after the page was covered while other
// drawing moved the shared cursor.
TEST_P(Column, ShowsItsWordsAsTheRendererDrawsThem)
{
    const ColumnRow& row = GetParam();
    auto* box = control<toolkit::PaintBox>(row.name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget()->objectName(), QLatin1String(row.page));
    EXPECT_EQ(box->geometry(), row.geometry);

    showPage(row.page);
    EXPECT_TRUE(drawsExactly(*box, words(row)));

    lesson->PageControl1->setCurrentIndex(0);
    hangul::DrawX = 5;
    hangul::DrawY = 3;
    showPage(row.page);
    EXPECT_TRUE(drawsExactly(*box, words(row)));
}

INSTANTIATE_TEST_SUITE_P(Boxes, Column,
    ::testing::Values(ColumnRow { "PaintBox11", "TabSheet4", { 32, 8, 49, 225 }, 4, 41 },
        ColumnRow { "PaintBox12", "TabSheet4", { 272, 8, 49, 185 }, 4, 41 },
        ColumnRow { "PaintBox8", "TabSheet5", { 8, 8, 49, 225 }, 4, 41 },
        ColumnRow { "PaintBox9", "TabSheet5", { 176, 8, 41, 225 }, 4, 41 },
        ColumnRow { "PaintBox10", "TabSheet5", { 352, 8, 49, 225 }, 4, 41 },
        ColumnRow { "PaintBox5", "TabSheet7", { 8, 8, 65, 241 }, 2, 24 },
        ColumnRow { "PaintBox6", "TabSheet7", { 184, 8, 49, 241 }, 2, 24 },
        ColumnRow { "PaintBox7", "TabSheet7", { 344, 8, 65, 217 }, 2, 24 },
        ColumnRow { "PaintBox2", "TabSheet9", { 8, 8, 57, 281 }, 4, 32 },
        ColumnRow { "PaintBox3", "TabSheet9", { 184, 8, 73, 281 }, 4, 32 },
        ColumnRow { "PaintBox4", "TabSheet9", { 368, 8, 41, 281 }, 4, 32 },
        ColumnRow { "PaintBox1", "TabSheet11", { 8, 8, 49, 281 }, 4, 32 },
        ColumnRow { "PaintBox13", "TabSheet11", { 184, 8, 73, 281 }, 4, 32 },
        ColumnRow { "PaintBox14", "TabSheet11", { 360, 8, 73, 281 }, 4, 32 }),
    RowName());

struct ButtonRow
{
    std::string name;
    QRect geometry;
    QString caption;
    int pixels;
    QColor colour;
    const char* recording;
    friend void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }
};

class WordButton : public WordPageTest, public ::testing::WithParamInterface<ButtonRow>
{
};

// A word button is flat and shows only its caption, in its font and colour;
// a click anywhere on it, far from its text too, plays its word.
TEST_P(WordButton, CaptionedAndPlaysFromAnyPointOfIt)
{
    const ButtonRow& row = GetParam();
    QToolButton* button = word(row.name.c_str());
    ASSERT_NE(button, nullptr);
    showPage(button->parentWidget()->objectName().toLatin1().constData());
    EXPECT_EQ(button->geometry(), row.geometry);
    EXPECT_EQ(button->text(), row.caption);
    EXPECT_EQ(button->font().pixelSize(), row.pixels);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), row.colour);
    EXPECT_TRUE(button->autoRaise());
    EXPECT_FALSE(button->autoFillBackground());

    const QPoint corners[] = { { 1, 1 }, { button->width() - 2, button->height() - 2 } };
    for (const QPoint& at : corners)
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    EXPECT_EQ(opened(), (std::vector<std::string> { row.recording, row.recording }));
    EXPECT_FALSE(button->isDown());
}

const QString I = QStringLiteral("\u3000");
const QColor Black(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(Buttons, WordButton,
    ::testing::Values(ButtonRow { "SpeedButton1", { 32, 8, 89, 25 }, I + QString(10, ' ') + "子供",
                          12, Black, "Sounds\\qai.wav" },
        ButtonRow { "SpeedButton5", { 32, 168, 105, 25 }, I.repeated(4) + "ｅａｒ", 15, Black,
            "Sounds\\qieo.wav" },
        ButtonRow { "SpeedButton9", { 272, 88, 97, 25 }, I.repeated(6) + "友愛", 12,
            QColor(128, 0, 0), "Sounds\\quae.wav" },
        ButtonRow { "SpeedButton37", { 8, 176, 113, 20 }, QString(13, ' ') + "tour", 16, Black,
            "Sounds\\tueo.wav" },
        ButtonRow { "SpeedButton45", { 184, 128, 105, 17 }, I.repeated(7) + " あさって", 12, Black,
            "Sounds\\more.wav" },
        ButtonRow { "SpeedButton99", { 184, 136, 129, 25 }, I.repeated(8) + "日下", 12,
            QColor(0, 128, 0), "Sounds\\gusaka.wav" },
        ButtonRow { "SpeedButton104", { 360, 8, 105, 25 }, I.repeated(6) + "  " + I + I + "街", 12,
            Black, "Sounds\\geori.wav" },
        ButtonRow { "SpeedButton112", { 360, 264, 121, 25 }, I.repeated(8) + "細野", 12, Black,
            "Sounds\\hosono.wav" }),
    RowName());

// How much darker than the background the text in an image is.
double ink(const QImage& image, QColor background)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += std::max(0, qGray(background.rgb()) - qGray(image.pixel(x, y)));
    return sum;
}

// Captions wider than their button lose leading blanks, never a piece of the
// gloss: each button shows as much ink as its gloss drawn on its own.
TEST_F(WordPageTest, EveryGlossShowsWhole)
{
    for (const auto& page : lesson::content::WordPages)
        for (const WordColumn& column : page.columns)
            for (const auto& entry : column.entries) {
                QToolButton* button = word(entry.button);
                const QColor background = button->palette().color(QPalette::Window);
                const QString gloss = QString::fromUtf8(entry.word.meaning);
                QImage alone(button->fontMetrics().horizontalAdvance(gloss) + 20, button->height(),
                    QImage::Format_RGB32);
                alone.fill(background);
                QPainter painter(&alone);
                painter.setFont(button->font());
                painter.setPen(button->palette().color(QPalette::ButtonText));
                painter.drawText(alone.rect(), Qt::AlignCenter, gloss);
                painter.end();
                const QImage shown = button->grab().toImage();
                EXPECT_GT(ink(shown, background), 0.95 * ink(alone, background)) << entry.button;
            }
}

// Pixels darker than the page's silver and the word buttons' grey edges: the
// Hangul drawn in black (and any black gloss over the column).
int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 64;
    return dark;
}

// A word button draws at most its edge over the word beneath it: pointed at,
// pressed and focused, the page shows as many dark pixels of the word inside
// the button as at rest, where the style's raised face would blank it.
TEST_F(WordPageTest, TheWordStaysInViewInEveryStateOfItsButton)
{
    lesson->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lesson->window()));
    lesson->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    for (const auto& page : lesson::content::WordPages) {
        showPage(page.page);
        QWidget* sheet = control<QWidget>(page.page);
        for (const WordColumn& column : page.columns) {
            const auto& [left, top, width, height] = column.paintBox.box;
            const QRect box(left, top, width, height);
            for (const auto& entry : column.entries) {
                QToolButton* button = word(entry.button);
                // Inside the button's edge, over the paint box.
                const QRect word = button->geometry().adjusted(1, 1, -1, -1) & box;
                const auto shown = [&] { return darkPixels(sheet->grab(word).toImage()); };
                const int atRest = shown();
                EXPECT_GT(atRest, 20) << entry.button;

                QTest::mouseMove(button, button->rect().center());
                EXPECT_TRUE(button->underMouse()) << entry.button;
                EXPECT_EQ(shown(), atRest) << entry.button << " under the pointer";
                QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
                EXPECT_TRUE(button->isDown()) << entry.button;
                EXPECT_EQ(shown(), atRest) << entry.button << " pressed";
                QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
                QTest::mouseMove(sheet, QPoint(sheet->width() - 1, sheet->height() - 1));

                button->setFocus(Qt::TabFocusReason);
                EXPECT_TRUE(button->hasFocus()) << entry.button;
                EXPECT_EQ(shown(), atRest) << entry.button << " focused";
                button->clearFocus();
            }
        }
    }
}

// Every word plays the recording of its own row, and every one of them is a
// file the lesson ships.
TEST_F(WordPageTest, EveryWordPlaysItsOwnShippedRecording)
{
    std::vector<std::string> expected;
    for (const auto& page : lesson::content::WordPages)
        for (const WordColumn& column : page.columns)
            for (const auto& entry : column.entries) {
                word(entry.button)->click();
                expected.push_back(entry.word.recording);
                EXPECT_EQ(
                    word(entry.button)->accessibleName(), QString::fromUtf8(entry.word.meaning));
            }
    EXPECT_EQ(opened(), expected);
    EXPECT_TRUE(allSpeechInManifest(opened()));
    EXPECT_EQ(word("SpeedButton4")->accessibleDescription(), QStringLiteral("이어"));
    EXPECT_TRUE(control<toolkit::PaintBox>("PaintBox11")
                    ->accessibleName()
                    .startsWith(QStringLiteral("아이 子供\n어이 なにゆえ\n")));
}

} // namespace
