// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "lessonfakes.h"
#include "pagestest.h"
#include "scopedhook.h"

#include "hangul/scaledsurface.h"
#include "lesson/content/chart.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lessonsheets.h"
#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/wordpages.h"
#include "lesson/pages/chart.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/lesson2/finals.h"
#include "lesson/pages/lesson2/soundchanges.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/wordpage.h"
#include "lesson/questionstate.h"
#include "platform/random.h"
#include "platform/tickclock.h"
#include "toolkit/paintbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// 第２課's pages on a small host of named sheets, clicked as a learner clicks
// them, with a recording fake for the sound and the real question state.
namespace lesson2test {

using pagestest::Expected;
using Log = std::vector<std::string>;

// A tab sheet of 第１課's window at its size of 537 x 380.
constexpr int SheetWidth = 525;
constexpr int SheetHeight = 294;

// Every pixel of the paint box is what the lesson's renderer draws for
// expected on a fresh paint box of the page's silver: glyphs and the text
// cells of the brackets alike; at a scale above 1, each of the font's pixels
// as a block of scale x scale, at scaled positions.
inline ::testing::AssertionResult drawnAsRendered(
    const toolkit::PaintBox& box, const Expected& expected, int scale = 1)
{
    toolkit::PaintBox fresh;
    fresh.setBackgroundColour(hangul::clSilver);
    fresh.resize(box.size());
    fresh.SetBrushColour(hangul::clSilver);
    hangul::ScaledSurface scaled(fresh, scale);
    hangul::Surface& target = scale > 1 ? static_cast<hangul::Surface&>(scaled) : fresh;
    for (const Expected::Text& text : expected.texts)
        hangul::DrawCodedAt(target, { text.x, text.y }, text.coded, text.colour);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (box.pixelColour(x, y) != fresh.pixelColour(x, y))
                return ::testing::AssertionFailure()
                    << box.objectName().toStdString() << " differs at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

using testsupport::FakeSound;

// Each exposure as a line: "word 시계", "cell 까".
inline testsupport::FakeObserver exposureLines()
{
    testsupport::FakeObserver observer;
    observer.exposureLine = [](const lesson::Exposure& e) {
        const char* kinds[]
            = { "demonstration", "word", "row", "cell", "similar", "meaning", "card" };
        return std::string(kinds[int(e.kind)]) + " " + e.item;
    };
    return observer;
}

// Tab pages of named sheets, one shown at a time, as a lesson frame gives them
// (a quiz's question button is its page's default button, which only a tab
// sheet has).
class TestHost : public QTabWidget, public lesson::pages::PageHost
{
public:
    TestHost()
    {
        for (const char* name : { "Words1", "Words2", "Words3", "TenseChart", "YChart", "Finals",
                 "Changes", "YVowels", "Diphthongs", "Tense", "Quiz1", "Quiz2", "Quiz3" }) {
            auto* sheet = new QWidget;
            sheet->setObjectName(QString::fromLatin1(name));
            addTab(sheet, QString::fromLatin1(name));
        }
        m_questions.addObserver(&exposures);
    }
    ~TestHost() override { m_questions.removeObserver(&exposures); }

    // Sizes the tab pages so that each sheet is SheetWidth x SheetHeight.
    void fitSheets()
    {
        resize(SheetWidth, SheetHeight);
        show();
        resize(QSize(SheetWidth, SheetHeight) + size() - currentWidget()->size());
        QCoreApplication::processEvents();
    }

    QWidget& sheet(std::string_view name) override
    {
        const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
        for (int i = 0; i < count(); ++i)
            if (widget(i)->objectName() == wanted)
                return *widget(i);
        throw std::logic_error("no tab sheet " + std::string(name));
    }
    lesson::LessonSound& sound() override { return fake; }
    lesson::QuestionState& questions() override { return m_questions; }
    void addPicture(QWidget& control, std::string path) override
    {
        pictures.push_back(control.objectName().toStdString() + " " + path);
    }

    FakeSound fake;
    testsupport::FakeObserver exposures = exposureLines();
    Log pictures;

private:
    lesson::QuestionState m_questions { fake };
};

class Lesson2Pages : public ::testing::Test
{
protected:
    // 第２課's pages of a family on the fixture's sheets, given in tab order.
    template <typename T>
    static lesson::content::SheetPages<T> onSheets(const std::vector<const char*>& sheets)
    {
        lesson::content::SheetPages<T> pages;
        const auto lessons = lesson::content::lesson2Pages<T>();
        if (lessons.size() != sheets.size())
            throw std::logic_error("another number of fixture sheets than pages");
        for (std::size_t p = 0; p < lessons.size(); ++p)
            pages.push_back({ sheets[p], lessons[p].table, lessons[p].about });
        return pages;
    }

    void SetUp() override
    {
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
        m_ticker.setInterval(0);
        m_ticker.start();
        using namespace lesson::content;
        new lesson::pages::WordPages(host, onSheets<WordPage>({ "Words1", "Words2", "Words3" }));
        new lesson::pages::ChartPages(host, onSheets<Chart>({ "TenseChart", "YChart" }));
        new lesson::pages::lesson2::FinalsPage(host, onSheets<lesson2::FinalTables>({ "Finals" }));
        new lesson::pages::lesson2::SoundChangesPage(
            host, onSheets<lesson2::SoundChangeList>({ "Changes" }));
        new lesson::pages::DemonstrationPages(
            host, onSheets<DemonstrationPage>({ "YVowels", "Diphthongs", "Tense" }));
        new lesson::pages::QuizPages(host, onSheets<ListeningQuiz>({ "Quiz1", "Quiz2", "Quiz3" }));
        host.fitSheets();
    }
    void TearDown() override
    {
        m_ticker.stop();
        hangul::ClearHangulFont();
    }

    QWidget& show(const char* name)
    {
        host.setCurrentWidget(&host.sheet(name));
        QCoreApplication::processEvents();
        return host.sheet(name);
    }
    template <typename T> T& control(const char* name)
    {
        T* found = host.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no control ") + name);
        return *found;
    }
    void click(const char* name) { control<QAbstractButton>(name).click(); }
    toolkit::PaintBox& box(const char* name) { return control<toolkit::PaintBox>(name); }

    TestHost host;
    // Random picks return nextPick; the bounds asked for are kept.
    std::int32_t nextPick = 0;
    std::vector<std::int32_t> pickBounds;

private:
    std::uint64_t m_now = 1000000;
    testsupport::ScopedHook<platform::MillisecondSource> m_clock { platform::setTickSource,
        [this] { return m_now += 50; } };
    testsupport::ScopedHook<platform::RandomPick> m_pick { platform::setRandomPick,
        [this](std::int32_t bound) {
            pickBounds.push_back(bound);
            return nextPick;
        } };
    QTimer m_ticker;
};

} // namespace lesson2test
