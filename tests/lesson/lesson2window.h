// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "pagestest.h"

#include "lesson/content/lesson2/assets.h"
#include "lesson/lesson2.h"

#include <QMdiArea>

namespace pagestest {

// 第２課's window beside 第１課's in the same MDI area, on the same clock,
// random picks and feedback hooks, with a recording player of its own that
// logs into lesson2Log.
class Lesson2WindowTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        for (const auto& picture : lesson::content::lesson2::allPictures())
            testsupport::writeBmp(slashed(picture.path.c_str()));
        lesson2 = new lesson::TLesson2(lesson->mdiArea());
        useLesson2Player();
    }

    // Puts a fresh recording fake into 第２課's player, with an empty log.
    void useLesson2Player()
    {
        lesson2->MediaPlayer1->setDevice(
            std::make_unique<testsupport::RecordingDevice>(lesson2Log));
        lesson2Log->clear();
    }

    // Shows the tab sheet of 第２課 of that name ("Lesson2Sheet14") and lets it paint.
    void showLesson2Page(const char* name)
    {
        lesson2->PageControl1->setCurrentWidget(lesson2Control<QWidget>(name));
        QCoreApplication::processEvents();
    }

    template <typename T> T* lesson2Control(const char* name) const
    {
        T* found = lesson2->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    lesson::TLesson2* lesson2 = nullptr;
    std::shared_ptr<Log> lesson2Log = std::make_shared<Log>();
};

} // namespace pagestest
