// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "app/startup.h"
#include "fixtures.h"
#include "hangul/glyphfont.h"
#include "lesson/content/framepictures.h"
#include "scopedhook.h"
#include "toolkit/errorbox.h"
#include "vocabulary/vocabulary.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A practice record folder of the test's own: XDG_DATA_HOME points into a
// temporary folder while the object lives, so that no test writes into the
// user's record.
class OwnDataHome
{
public:
    OwnDataHome() { qputenv("XDG_DATA_HOME", m_dir.path().toUtf8()); }
    ~OwnDataHome() { qputenv("XDG_DATA_HOME", m_previous); }
    OwnDataHome(const OwnDataHome&) = delete;
    OwnDataHome& operator=(const OwnDataHome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QByteArray m_previous = qgetenv("XDG_DATA_HOME");
    QTemporaryDir m_dir;
};

// Runs the program's start-up in a test-controlled current directory (a copy
// of the shipped Data/ files, which a case may remove or spoil) with the
// standard error box intercepted.
class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.isValid());
        previous = QDir::currentPath();
        QDir(run.path()).mkdir(QStringLiteral("Data"));
        for (const char* name : { "HnglFont.txt", "Verbs.txt", "N4Noun.txt" }) {
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(HANMIRE_SOURCE_DATA_DIR "/") + QString::fromLatin1(name),
                    dataFile(name)))
                << name;
        }
        // The lesson window loads its pictures while it is created.
        for (const auto& picture : lesson::content::lessonPictures())
            testsupport::writeBmp(
                run.filePath(QString::fromLatin1(picture.button.picture).replace(u'\\', u'/')));
        QDir::setCurrent(run.path());
        app::InitApplication();
        vocabulary::FreeVocabulary();
        hangul::ClearHangulFont();
    }

    void TearDown() override
    {
        app::DestroyWindows();
        QDir::setCurrent(previous);
    }

    QString dataFile(const char* name) const
    {
        return run.filePath(QStringLiteral("Data/") + QString::fromLatin1(name));
    }

    void writeData(const char* name, const QByteArray& bytes)
    {
        QFile file(dataFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir run;
    QString previous;
    QStringList errors;
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> errorBoxes { toolkit::setErrorBoxPresenter,
        [this](const QString& text) { errors << text; } };
};
