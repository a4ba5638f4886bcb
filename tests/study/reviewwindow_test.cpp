// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// The 復習 window alone, offscreen, over a record in a temporary folder: how
// a card is heard, through the lesson's player or the voice.
#include "fakespeaker.h"
#include "hangul/glyphfont.h"
#include "lessonfakes.h"
#include "practice/record.h"
#include "study/reviewwindow.h"
#include "study/studyitems.h"

#include <QApplication>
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

struct HeardCase
{
    const char* name;
    practice::Item item;
    bool recorded; // heard through the lesson's player, else through the voice
};

void PrintTo(const HeardCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReviewHeard : public testing::TestWithParam<HeardCase>
{
protected:
    ReviewHeard()
    {
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
        record = practice::Record::open(dir.filePath(QStringLiteral("record.sqlite")).toStdString())
                     .record;
    }

    QTemporaryDir dir;
    std::unique_ptr<practice::Record> record;
    testsupport::FakeSound sound;
    std::vector<Said> said;
};

TEST_P(ReviewHeard, WhenItsAnswerIsShownAndAgainOnSpace)
{
    ASSERT_NE(record, nullptr);
    const practice::Item& item = GetParam().item;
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

    QTest::keyClick(
        window.findChild<QPushButton*>(QStringLiteral("showAnswerButton")), Qt::Key_Return);
    ASSERT_EQ(window.stage(), study::TReview::Stage::AnswerShown);
    EXPECT_TRUE(play->isVisible()) << "a button to hear it again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<Said> twice(2, Said { item.text, voice::Speed::Normal });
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

} // namespace
