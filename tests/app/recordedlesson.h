// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "app/mainwindow.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "recordcolumn.h"
#include "recordingdevice.h"
#include "startupfixture.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The program started with every recording the lesson can play, heard by a
// recording fake (not by whatever sound server the machine runs: the real
// output has tests of its own), and a practice record in a folder of the
// test's own.
class RecordedLesson : public StartupFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        StartupFixture::SetUp();
        for (const auto& asset : lesson::content::assetManifest())
            if (!lesson::content::isPicture(asset.kind))
                testsupport::writeWav(
                    run.filePath(QString::fromStdString(asset.path).replace(u'\\', u'/')));
    }

    void start()
    {
        app::CreateWindows();
        lesson::Lesson1->MediaPlayer1->setDevice(
            std::make_unique<testsupport::RecordingDevice>(played));
        app::Main->show();
        QApplication::setActiveWindow(app::Main);
        QTest::qWait(10);
    }

    QString recordFile() const { return data.filePath(QStringLiteral("hanmire/record.sqlite")); }
    std::vector<std::string> query(const std::string& sql) const
    {
        return recordColumn(recordFile(), sql);
    }

    OwnDataHome data;
    std::shared_ptr<std::vector<std::string>> played = std::make_shared<std::vector<std::string>>();
    testsupport::ScopedHook<toolkit::FeedbackSoundPlayer> feedback {
        toolkit::setFeedbackSoundPlayer, [](const std::string&) {}
    };
};
