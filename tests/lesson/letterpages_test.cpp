// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixtures.h"
#include "lesson2pagestest.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/letters.h"
#include "toolkit/errorbox.h"
#include "toolkit/picture.h"

#include <QDir>
#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>

#include <map>
#include <ostream>

// ヤ行の母音, 二重母音 and 濃音 on the host of lesson2pagestest.h: the stroke
// order shown in the stage as the learner sees it, the letter's recording
// after it, the rows' speakers, and what a screen reader reads.
namespace {

using namespace lesson2test;
using lesson::content::ChoiceGroup;
using lesson::content::DemonstrationPage;
using lesson::content::Item;
using lesson::content::lesson2::DiphthongPage;
using lesson::content::lesson2::TensePage;
using lesson::content::lesson2::YVowelPage;
using lesson::pages::ItemBoard;
using lesson::pages::SaidForm;

// Every picture a demonstration can show, in a colour of its own on a white
// corner (the colour the stage makes transparent), so the colour on screen
// tells which file is shown.
class LetterPagesTest : public Lesson2Pages
{
protected:
    void SetUp() override
    {
        Lesson2Pages::SetUp();
        std::vector<std::string> paths { lesson::content::BlankPicture };
        for (const auto& letter : lesson::content::lesson2::NewLetters) {
            for (int n = 1; n <= lesson::content::StrokeFrameCount; ++n)
                paths.push_back(lesson::content::strokeFramePath(letter.stem, n));
            paths.push_back(lesson::content::picturePath(letter.stem));
        }
        QDir().mkpath(QStringLiteral("Images"));
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const QRgb colour = qRgb(0x20, int(i / 256), int(i % 256));
            QImage image(12, 10, QImage::Format_RGB32);
            image.fill(colour);
            image.setPixel(0, 9, qRgb(255, 255, 255));
            ASSERT_TRUE(image.save(QString::fromStdString(paths[i]).replace(u'\\', u'/')));
            m_pathOfColour[colour] = paths[i];
        }
    }

    // The file whose colour the stage shows on screen, or "(none)".
    std::string shownOn(toolkit::Picture& stage)
    {
        // The grab paints the stage once more: not a paint of the page's own.
        m_watcher.paused = true;
        const QImage shown = stage.grab().toImage();
        m_watcher.paused = false;
        const auto found = m_pathOfColour.find(shown.pixel(5, 5) | 0xFF000000u);
        return found == m_pathOfColour.end() ? std::string("(none)") : found->second;
    }

    // Records the file on screen at every paint of the stage.
    void watch(toolkit::Picture& stage)
    {
        stage.installEventFilter(&m_watcher);
        m_watcher.seen = [this, &stage] {
            painted.push_back(
                stage.hasPicture() ? m_pathOfColour[stage.image().pixel(5, 5)] : "(empty)");
            if (onPainted)
                onPainted(painted.back());
        };
    }

    Log painted;
    std::function<void(const std::string&)> onPainted;
    QStringList errors;

private:
    struct Watcher : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && seen && !paused)
                seen();
            return false;
        }
        std::function<void()> seen;
        bool paused = false;
    };

    testsupport::TemporaryCurrentDir m_runFolder;
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> m_errorBoxes {
        toolkit::setErrorBoxPresenter, [this](const QString& text) { errors << text; }
    };
    std::map<QRgb, std::string> m_pathOfColour;
    Watcher m_watcher;
};

struct LetterCase
{
    const char* name;
    const char* sheet;
    const char* prefix;
    const DemonstrationPage& page;
    std::size_t row;
    const char* jamo;
};

void PrintTo(const LetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class LetterDemonstration : public LetterPagesTest, public ::testing::WithParamInterface<LetterCase>
{
};

// A description button shows the blank picture, the seven stroke frames and
// the letter in the stage, one paint each; the letter is on screen when its
// recording starts, the click is reported as the letter demonstrated, and a
// screen reader reads the letter with its whole caption.
TEST_P(LetterDemonstration, ShowsTheStrokesThenTheLetterThenPlaysIt)
{
    const LetterCase& c = GetParam();
    const auto& row = c.page.buttons[c.row];
    show(c.sheet);
    const std::string prefix = c.prefix;
    auto& stage = control<toolkit::Picture>((prefix + "Stage").c_str());
    auto& button = control<QPushButton>((prefix + "Button" + std::to_string(c.row)).c_str());
    watch(stage);
    std::string shownWhenPlayed;
    host.fake.onPlay = [&](const std::string&) { shownWhenPlayed = shownOn(stage); };

    button.click();

    Log expected { lesson::content::BlankPicture };
    for (int n = 1; n <= lesson::content::StrokeFrameCount; ++n)
        expected.push_back(lesson::content::strokeFramePath(row.stem, n));
    expected.push_back(lesson::content::picturePath(row.stem));
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(shownWhenPlayed, lesson::content::picturePath(row.stem));
    EXPECT_EQ(host.fake.played, Log { row.sound.recording });
    EXPECT_EQ(host.exposures.lines, Log { std::string("demonstration ") + c.jamo });
    EXPECT_EQ(stage.accessibleName(), QString::fromUtf8(c.jamo));
    const QString caption = QString::fromUtf8(row.button.caption);
    EXPECT_EQ(button.accessibleName(), QString::fromUtf8(c.jamo) + QLatin1Char(' ') + caption);
    EXPECT_EQ(button.text().remove(QLatin1Char('\n')), caption) << "nothing of it lost";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, LetterDemonstration,
    ::testing::Values(LetterCase { "YVowelYeo", "YVowels", "YVowels", YVowelPage, 1, "ㅕ" },
        LetterCase { "DiphthongUi", "Diphthongs", "Diphthongs", DiphthongPage, 6, "ㅢ" },
        LetterCase { "TenseGg", "Tense", "TenseLetters", TensePage, 0, "ㄲ" }),
    pagestest::RowName {});

// A click during a wait runs the whole of the other letter there; the first
// then finishes in the same stage and is heard last.
TEST_F(LetterPagesTest, ClickDuringTheStrokesRunsInsideTheWait)
{
    show("YVowels");
    auto& stage = control<toolkit::Picture>("YVowelsStage");
    watch(stage);
    auto& second = control<QPushButton>("YVowelsButton3");
    const std::string third = lesson::content::strokeFramePath("ya", 3);
    onPainted = [&](const std::string& path) {
        if (path == third)
            // Posted, as a screen reader's press arrives: the wait after
            // this frame delivers it.
            QMetaObject::invokeMethod(&second, &QPushButton::click, Qt::QueuedConnection);
    };

    click("YVowelsButton0");

    Log yu;
    for (int n = 1; n <= lesson::content::StrokeFrameCount; ++n)
        yu.push_back(lesson::content::strokeFramePath("yu", n));
    const Log expected { lesson::content::BlankPicture, lesson::content::strokeFramePath("ya", 1),
        lesson::content::strokeFramePath("ya", 2), third, lesson::content::BlankPicture };
    ASSERT_GE(painted.size(), expected.size());
    EXPECT_EQ(Log(painted.begin(), painted.begin() + 5), expected);
    EXPECT_EQ(Log(painted.begin() + 5, painted.begin() + 12), yu);
    EXPECT_EQ(painted.back(), lesson::content::picturePath("ya"));
    EXPECT_EQ(host.fake.played,
        (Log { YVowelPage.buttons[3].sound.recording, YVowelPage.buttons[0].sound.recording }));
    EXPECT_EQ(stage.accessibleName(), QStringLiteral("ㅑ"));
}

// A speaker plays its row in order, a group with a pause between syllables
// that the learner hears as a pause, and the rows' paint box shows every row
// drawn with the lesson's font.
struct RowCase
{
    const char* name;
    const char* sheet;
    const char* speaker;
    Log recordings;
    std::string reported;
    QString spoken; // the speaker's accessible name
    const char* box;
    Expected drawing;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class LetterRows : public LetterPagesTest, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(LetterRows, SpeakerPlaysItsRowInOrder)
{
    const RowCase& c = GetParam();
    QWidget& sheet = show(c.sheet);
    if (auto* area = sheet.findChild<QScrollArea*>()) {
        area->ensureWidgetVisible(&box(c.box));
        QCoreApplication::processEvents();
    }
    std::vector<std::uint32_t> at;
    host.fake.onPlay = [&](const std::string&) { at.push_back(platform::GetTickCount()); };

    click(c.speaker);

    EXPECT_EQ(host.fake.played, c.recordings);
    for (std::size_t k = 1; k < at.size(); ++k)
        EXPECT_GE(at[k] - at[k - 1], 400u) << "no pause before " << c.recordings[k];
    EXPECT_EQ(host.exposures.lines, Log { c.reported });
    EXPECT_EQ(control<QWidget>(c.speaker).accessibleName(), c.spoken);
    EXPECT_TRUE(drawnAsRendered(box(c.box), c.drawing));
}

// The rows of a page as drawn: a word with its said form in brackets, or the
// syllables of a group 32 pixels apart; a line each.
Expected exampleRows(const DemonstrationPage& page)
{
    Expected expected;
    for (std::size_t r = 0; r < page.rows->examples.size(); ++r)
        expected.texts.push_back({ 4, 4 + int(r) * 24,
            ItemBoard::drawnCode(page.rows->examples[r], SaidForm::Bracketed), hangul::clBlack });
    return expected;
}

Expected groupRows(const DemonstrationPage& page)
{
    Expected expected;
    for (std::size_t r = 0; r < page.rows->comparisons.size(); ++r)
        for (int c = 0; c < page.rows->comparisons[r].size(); ++c)
            expected.texts.push_back({ 4 + c * 32, 4 + int(r) * 24,
                page.rows->comparisons[r].choices[std::size_t(c)].item.coded, hangul::clBlack });
    return expected;
}

Log recordingsOf(const ChoiceGroup& group)
{
    Log paths;
    for (int c = 0; c < group.size(); ++c)
        paths.push_back(group.choices[std::size_t(c)].item.recording);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Pages, LetterRows,
    ::testing::Values(
        RowCase { "UiAfterAConsonant", "Diphthongs", "DiphthongsSpeaker1",
            { DiphthongPage.rows->examples[1].recording }, "word 희망",
            QStringLiteral("発音 희망 [히망] 希望"), "DiphthongsRows", exampleRows(DiphthongPage) },
        RowCase { "PlainAspiratedTense", "Tense", "TenseLettersSpeaker0",
            recordingsOf(TensePage.rows->comparisons[0]), "similar 가 카 까",
            QStringLiteral("発音 가 카 까"), "TenseLettersRows", groupRows(TensePage) },
        RowCase { "PairWithoutAspirated", "Tense", "TenseLettersSpeaker4",
            recordingsOf(TensePage.rows->comparisons[4]), "similar 사 싸",
            QStringLiteral("発音 사 싸"), "TenseLettersRows", groupRows(TensePage) }),
    pagestest::RowName {});

} // namespace
