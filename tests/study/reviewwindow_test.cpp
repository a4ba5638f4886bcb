// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// The 復習 window alone, offscreen, over a record in a temporary folder: how
// a card is heard, through the lesson's player or the voice.
#include "fakespeaker.h"
#include "focuschain.h"
#include "hangul/glyphfont.h"
#include "lesson/content/assetnames.h"
#include "lessonfakes.h"
#include "pendrawing.h"
#include "practice/record.h"
#include "study/reviewwindow.h"
#include "study/studyitems.h"
#include "study/writinggrid.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::Said;

// One card to review and the way it must be heard; the parameterised test runs once for each, with
// a folder, record and sound log of its own.
struct HeardCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and keep to
    // letters and digits.
    const char* name;
    practice::Item item;
    bool recorded; // heard through the lesson's player, else through the voice
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages in
// place of the struct's bytes.
void PrintTo(const HeardCase& c, std::ostream* out)
{
    *out << c.name;
}

// Shared by the parameterised test and a plain TEST_F; the latter has no parameter, so GetParam()
// must not be called there or in the constructor.
class ReviewHeard : public testing::TestWithParam<HeardCase>
{
protected:
    ReviewHeard()
    {
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
        // A constructor cannot hold a fatal assertion, so a failed open is caught by the ASSERT_NE
        // at the head of each test.
        record = practice::Record::open(dir.filePath(QStringLiteral("record.sqlite")).toStdString())
                     .record;
    }

    // Declared before record and so destroyed after it: the folder is removed only once the record
    // in it is gone.
    QTemporaryDir dir;
    std::unique_ptr<practice::Record> record;
    testsupport::FakeSound sound;
    // FakeSpeaker keeps a reference to this list, so the test can still read it after the window
    // has taken the speaker.
    std::vector<Said> said;
};

TEST_P(ReviewHeard, WhenItsAnswerIsShownAndAgainOnSpace)
{
    ASSERT_NE(record, nullptr);
    const practice::Item& item = GetParam().item;
    // The record starts empty; this one exposure gives refresh() a card to ask about.
    record->record(practice::Exposed { practice::ExposureKind::WordPlayed, item, {} });
    study::TReview window([this] { return record.get(); }, [this] { return &sound; },
        std::make_unique<testsupport::FakeSpeaker>(said));
    window.resize(study::TReview::DesignSize);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.refresh();
    ASSERT_EQ(window.stage(), study::TReview::Stage::Reading);
    EXPECT_TRUE(sound.played.empty() && said.empty()) << "nothing heard before the answer";
    auto* play = window.findChild<QPushButton*>(QStringLiteral("playButton"));
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isVisible());

    // Showing the answer is the first hearing; the Space below, sent to whatever then has the
    // focus, is the second.
    QTest::keyClick(
        window.findChild<QPushButton*>(QStringLiteral("showAnswerButton")), Qt::Key_Return);
    ASSERT_EQ(window.stage(), study::TReview::Stage::AnswerShown);
    EXPECT_TRUE(play->isVisible()) << "a button to hear it again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<Said> twice(2, Said { item.text, voice::Speed::Normal });
    // Each branch also requires the other way to stay silent, so a card heard both ways fails.
    if (GetParam().recorded) {
        const std::string recording = study::recordingOf(item.text);
        EXPECT_EQ(sound.played, std::vector<std::string>(2, recording));
        EXPECT_TRUE(said.empty()) << "the voice is for what the lessons have no recording of";
    } else {
        EXPECT_TRUE(sound.played.empty());
        EXPECT_EQ(said, twice);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, ReviewHeard,
    ::testing::Values(
        HeardCase { "ALessonWordByItsRecording", { practice::ItemKind::Word, "아이" }, true },
        // Added from 読んでみよう: no lesson has it.
        HeardCase {
            "AWordFromOutsideTheLessonsByTheVoice", { practice::ItemKind::Word, "책상" }, false }),
    [](const ::testing::TestParamInfo<HeardCase>& info) { return info.param.name; });

// A letter written in 書いてみよう comes back to be written from its sound
// and reading, in the window's grid by mouse: a reversed stroke refused in
// red, the letter rated as there, the rating taken back by Ctrl+Z.
TEST_F(ReviewHeard, AWrittenLetterIsWrittenAgainInTheGridByItsSound)
{
    ASSERT_NE(record, nullptr);
    record->rateItem({ practice::ItemKind::Writing, "ㄱ" }, practice::Rating::Again);
    study::TReview window([this] { return record.get(); }, [this] { return &sound; });
    window.resize(study::TReview::DesignSize);
    window.show();
    window.activateWindow();
    // The keys below go to QApplication::focusWidget(), which needs an active window, so being
    // exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.refresh();
    ASSERT_EQ(window.stage(), study::TReview::Stage::Writing);
    const std::string recording = study::writingRecordingOf("ㄱ");
    EXPECT_EQ(sound.played, std::vector<std::string> { recording }) << "its sound, at once";
    const auto text = [&](const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("promptLabel"),
        QStringLiteral("「カ」と読む子音字を、下の枠に1画目から書いてください（全1画）。"));
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("cardBox"))->isVisible())
        << "the letter is not shown before it is written";
    study::WritingGrid* grid = window.writingGrid();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_GE(grid->side(), 200) << "room to write";
    // A name holding the letter would let a screen reader give the answer away.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(grid)
                     ->text(QAccessible::Name)
                     .contains(QStringLiteral("ㄱ")));
    // The keyboard reaches what the card has besides the grid, which only a pointer writes.
    std::vector<QString> stops;
    // The focus chain holds hidden widgets too, hence the visibility check. The walk starts at the
    // focused widget, so the expected order also depends on where the focus stands.
    for (QWidget* stop : testsupport::tabStops(QApplication::focusWidget(), &window))
        if (stop->isVisible())
            stops.push_back(stop->objectName());
    EXPECT_EQ(stops,
        (std::vector<QString> { QStringLiteral("playButton"), QStringLiteral("undoButton") }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(sound.played, std::vector<std::string>(2, recording)) << "Space plays it again";

    testsupport::draw(grid, 0, true);
    EXPECT_EQ(text("statusLabel"), QStringLiteral("向きが逆です。反対の端から書き始めてください"));
    EXPECT_EQ(window.stage(), study::TReview::Stage::Writing);
    const QImage shot = grid->grab().toImage();
    // Of five even points, index 2 is halfway along the stroke. They are in widget coordinates and
    // the image in device pixels: at a ratio of 2, (50, 30) is read at (100, 60).
    const std::vector<QPointF> points = testsupport::along(grid->pixelStrokes()[0], 5);
    const qreal ratio = shot.devicePixelRatio();
    const QRgb middle = shot.pixel(int(points[2].x() * ratio), int(points[2].y() * ratio));
    EXPECT_TRUE(qRed(middle) > 200 && qGreen(middle) < 90 && qBlue(middle) < 90)
        << "the refused stroke in red: " << std::hex << middle;

    testsupport::draw(grid, 0);
    ASSERT_EQ(window.stage(), study::TReview::Stage::Answered);
    // The refused attempt counts, so none of the one stroke is right first time and the rating is
    // 難しい. Only the start is compared, as the rest tells what comes next.
    EXPECT_TRUE(
        text("statusLabel")
            .startsWith(QStringLiteral("完成！ 1画中0画が一度で正解。「ㄱ」：難しい。次は ")))
        << text("statusLabel").toStdString();
    // A single entry: the refused stroke before it made no feedback sound.
    EXPECT_EQ(sound.feedback, std::vector<std::string> { lesson::content::RightAnswerSound });
    EXPECT_TRUE(grid->isVisible()) << "the letter as written";
    const auto strokesOf = [&] {
        for (const practice::ItemProgress& item : record->progress())
            if (item.item.text == "ㄱ")
                return std::pair(item.strokesRightFirstTry, item.strokes);
        // No real count is negative, so this pair can only mean that the letter is absent from the
        // record.
        return std::pair(-1, -1);
    };
    EXPECT_EQ(strokesOf(), std::pair(0, 1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window.stage(), study::TReview::Stage::Writing);
    // Undo takes both counts back to 0, yet the letter stays in the record; were it gone, the pair
    // would be (-1, -1).
    EXPECT_EQ(strokesOf(), std::pair(0, 0));
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("cardBox"))->isVisible());
    testsupport::draw(grid, 0);
    ASSERT_EQ(window.stage(), study::TReview::Stage::Answered);
    // The refusal went with the undone rating, so this attempt alone counts: 1 of 1, rated 正解.
    EXPECT_TRUE(text("statusLabel").contains(QStringLiteral("1画中1画が一度で正解。「ㄱ」：正解")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(window.stage(), study::TReview::Stage::Answered) << "Enter goes on";
}

} // namespace
