// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "app/mainwindow.h"
#include "lesson/content/manifest.h"
#include "lesson/lesson1.h"
#include "recordingdevice.h"
#include "startupfixture.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/mediaplayer.h"

#include <QApplication>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

// Rows of one column of a query on the record file, read as the file holds
// them (a connection of its own, not the program's).
inline std::vector<std::string> recordColumn(const QString& file, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return { "cannot open" };
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        rows.push_back(sqlite3_errmsg(db));
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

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
