// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "fixtures.h"
#include "scopedhook.h"

#include "lesson/content/framepictures.h"
#include "lesson/lesson1.h"
#include "toolkit/errorbox.h"

#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A run folder of fixture pictures and recordings as the current directory,
// and the lesson window inside a main window's MDI area of its own.
class LessonWindowTest : public ::testing::Test
{
protected:
    // Writes every picture the pages show from their start except the one at missing
    // (as written), plus recordings Sounds/a.wav, Sounds/i.wav and the two
    // feedback sounds.
    void writeAssets(const std::string& missing = {})
    {
        for (const auto& picture : lesson::content::lessonPictures()) {
            if (picture.button.picture != missing)
                testsupport::writeBmp(slashed(picture.button.picture));
        }
        for (const char* name : { "a.wav", "i.wav", "Tada.wav", "Chord.wav" })
            testsupport::writeWav(QStringLiteral("Sounds/") + QLatin1String(name));
    }

    void openWindow()
    {
        m_main = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea;
        m_main->setCentralWidget(area);
        m_main->resize(800, 600);
        m_main->show();
        lesson = new lesson::TLesson1(area);
    }

    void TearDown() override { m_main.reset(); }

    static QString slashed(const char* path)
    {
        return QString::fromLatin1(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }

    testsupport::TemporaryCurrentDir runFolder;
    QStringList errorBoxes;
    lesson::TLesson1* lesson = nullptr;

private:
    std::unique_ptr<QMainWindow> m_main;
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> m_errorBoxes {
        toolkit::setErrorBoxPresenter, [this](const QString& text) { errorBoxes << text; }
    };
};
