// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/helpers.h"
#include "lesson/pages/demonstration.h"
#include "lesson/questionstate.h"
#include "toolkit/picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

#include <functional>
#include <map>

namespace {

using namespace pagestest;

// Every picture a demonstration can load, each in a colour of its own, so a
// painted picture tells which file it came from.
class DemonstrationTest : public PagesTest
{
protected:
    void writeFrames()
    {
        std::vector<std::string> paths { lesson::content::BlankPicture };
        auto addLetter = [&](const lesson::content::Letter& letter) {
            for (int n = 1; n <= lesson::content::StrokeFrameCount; ++n)
                paths.push_back(lesson::content::strokeFramePath(letter.stem, n));
            paths.push_back(lesson::content::picturePath(letter.stem));
        };
        std::for_each(
            lesson::content::VowelLetters.begin(), lesson::content::VowelLetters.end(), addLetter);
        std::for_each(lesson::content::ConsonantLetters.begin(),
            lesson::content::ConsonantLetters.end(), addLetter);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const QColor colour = QColor::fromRgb(0x10, int(i / 256), int(i % 256));
            testsupport::writeBmp(slashed(paths[i].c_str()), 12, 10, colour);
            m_pathOfColour[colour.rgb()] = paths[i];
            m_colourOfPath[paths[i]] = colour;
        }
    }

    void removePicture(const char* path) { QFile::remove(slashed(path)); }
    void restorePicture(const char* path)
    {
        testsupport::writeBmp(slashed(path), 12, 10, m_colourOfPath.at(path));
    }

    // Records the file behind every paint of picture; runs onPaint after each.
    void watchPaints(toolkit::Picture* picture)
    {
        auto* watcher = new PaintWatcher(picture, [this, picture] {
            const std::string path = picture->hasPicture()
                ? m_pathOfColour[picture->image().pixel(0, 0)]
                : std::string("(empty)");
            painted.push_back(path);
            if (onPaint)
                onPaint(path);
        });
        picture->installEventFilter(watcher);
    }

    void click(const char* button)
    {
        control<QPushButton>(button)->click();
        // A repaint still pending would show up in the record as a paint.
        QCoreApplication::processEvents();
    }

    std::vector<std::string> painted;
    std::function<void(const std::string&)> onPaint;

private:
    class PaintWatcher : public QObject
    {
    public:
        PaintWatcher(QObject* parent, std::function<void()> seen)
            : QObject(parent)
            , m_seen(std::move(seen))
        { }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                m_seen();
            return false;
        }

    private:
        std::function<void()> m_seen;
    };

    std::map<QRgb, std::string> m_pathOfColour;
    std::map<std::string, QColor> m_colourOfPath;
};

std::vector<std::string> frames(const char* stem, int first = 1, int last = 7)
{
    std::vector<std::string> paths;
    for (int n = first; n <= last; ++n)
        paths.push_back(lesson::content::strokeFramePath(stem, n));
    return paths;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> Blank { lesson::content::BlankPicture };

// What a whole demonstration puts on screen, one paint each.
std::vector<std::string> sequence(const char* stem)
{
    return Blank + frames(stem) + std::vector { lesson::content::picturePath(stem) };
}

struct DescriptionRow
{
    std::string name; // the button
    const char* page;
    const char* picture;
    const char* stem;
    const char* letter; // the accessible name of the picture afterwards
    bool pronounces;
    QSize pictureSize; // afterwards; the fixture bitmaps are 12 x 10
    friend void PrintTo(const DescriptionRow& row, std::ostream* os) { *os << row.name; }
};

class Description : public DemonstrationTest, public ::testing::WithParamInterface<DescriptionRow>
{
};

// Every description button animates its own letter into its page's picture:
// each of the seven frames is painted in turn, the letter is left there, and
// only the vowels are pronounced. The player keeps what it held before a
// consonant.
TEST_P(Description, PaintsEachFrameThenTheLetter)
{
    const DescriptionRow& row = GetParam();
    writeFrames();
    lesson->sound().playRecording("Sounds\\i.wav"); // as a page plays one
    showPage(row.page);
    auto* picture = control<toolkit::Picture>(row.picture);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->parentWidget()->objectName(), QLatin1String(row.page));
    watchPaints(picture);

    click(row.name.c_str());

    EXPECT_EQ(painted, sequence(row.stem));
    EXPECT_EQ(picture->size(), row.pictureSize);
    EXPECT_EQ(picture->accessibleName(), QString::fromUtf8(row.letter));
    const std::vector<std::string> recordings { "Sounds\\i.wav" };
    const std::string recording = lesson::content::recordingPath(row.stem);
    EXPECT_EQ(opened(), row.pronounces ? recordings + std::vector { recording } : recordings);
    EXPECT_EQ(lesson->MediaPlayer1->fileName(), row.pronounces ? recording : recordings[0]);
    EXPECT_TRUE(allInManifest(painted, lesson::content::isPicture));
    if (row.pronounces) {
        EXPECT_TRUE(allSpeechInManifest({ recording }));
    }
    EXPECT_TRUE(errorBoxes.isEmpty());
}

const QSize Sized(12, 10);
const QSize Fixed(105, 105);

INSTANTIATE_TEST_SUITE_P(Buttons, Description,
    ::testing::Values(DescriptionRow { "Button6", "TabSheet1", "ImageBox", "i", "ㅣ", true, Sized },
        DescriptionRow { "Button1", "TabSheet1", "ImageBox", "a", "ㅏ", true, Sized },
        DescriptionRow { "Button7", "TabSheet1", "ImageBox", "ae", "ㅐ", true, Sized },
        DescriptionRow { "Button2", "TabSheet1", "ImageBox", "eo", "ㅓ", true, Sized },
        DescriptionRow { "Button8", "TabSheet1", "ImageBox", "e", "ㅔ", true, Sized },
        DescriptionRow { "Button5", "TabSheet1", "ImageBox", "eu", "ㅡ", true, Sized },
        DescriptionRow { "Button3", "TabSheet1", "ImageBox", "o", "ㅗ", true, Sized },
        DescriptionRow { "Button4", "TabSheet1", "ImageBox", "u", "ㅜ", true, Sized },
        DescriptionRow { "Button29", "TabSheet3", "Image44", "m", "ㅁ", false, Sized },
        DescriptionRow { "Button30", "TabSheet3", "Image44", "b", "ㅂ", false, Sized },
        DescriptionRow { "Button31", "TabSheet3", "Image44", "p", "ㅍ", false, Sized },
        DescriptionRow { "Button50", "TabSheet6", "Image91", "n", "ㄴ", false, Fixed },
        DescriptionRow { "Button51", "TabSheet6", "Image91", "d", "ㄷ", false, Fixed },
        DescriptionRow { "Button52", "TabSheet6", "Image91", "t", "ㅌ", false, Fixed },
        DescriptionRow { "Button53", "TabSheet6", "Image91", "r", "ㄹ", false, Fixed },
        DescriptionRow { "Button83", "TabSheet8", "Image167", "s", "ㅅ", false, Sized },
        DescriptionRow { "Button84", "TabSheet8", "Image167", "j", "ㅈ", false, Sized },
        DescriptionRow { "Button85", "TabSheet8", "Image167", "c", "ㅊ", false, Sized },
        DescriptionRow { "Button114", "TabSheet10", "Image229", "g", "ㄱ", false, Fixed },
        DescriptionRow { "Button115", "TabSheet10", "Image229", "k", "ㅋ", false, Fixed },
        DescriptionRow { "Button127", "TabSheet10", "Image229", "h", "ㅎ", false, Fixed }),
    RowName());

// A click during a wait runs the whole of its own sequence there; the
// interrupted one then goes on in its own picture and has the last word in
// the player.
TEST_F(DemonstrationTest, ClickDuringAnAnimationRunsInsideItsWait)
{
    writeFrames();
    showPage("TabSheet1");
    watchPaints(control<toolkit::Picture>("ImageBox"));
    bool clicked = false;
    onPaint = [&](const std::string& path) {
        if (path == "Images\\a_3.bmp" && !clicked) {
            clicked = true;
            // Posted, as a screen reader's press arrives: the wait after this
            // frame delivers it.
            QMetaObject::invokeMethod(
                control<QPushButton>("Button2"), &QPushButton::click, Qt::QueuedConnection);
        }
    };

    click("Button1");

    EXPECT_EQ(painted,
        Blank + frames("a", 1, 3) + sequence("eo") + frames("a", 4, 7)
            + std::vector<std::string> { "Images\\a.bmp" });
    EXPECT_EQ(*playerLog,
        (std::vector<std::string> {
            "open Sounds\\eo.wav", "play", "close", "open Sounds\\a.wav", "play" }));
    EXPECT_EQ(lesson->MediaPlayer1->fileName(), "Sounds\\a.wav");
}

struct FailureRow
{
    std::string name;
    const char* missingPicture; // or null
    const char* failingRecording; // or null
    std::vector<std::string> painted; // by Button3 (the letter o)
    QString error;
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }
};

class DemonstrationFailure : public DemonstrationTest,
                             public ::testing::WithParamInterface<FailureRow>
{
};

// A file that cannot be opened stops the sequence at that step with the error
// box; the picture keeps the last bitmap loaded, and the page goes on working.
TEST_P(DemonstrationFailure, StopsAtTheFileAndThePageGoesOn)
{
    const FailureRow& row = GetParam();
    std::vector<std::string> failing;
    if (row.failingRecording)
        failing.push_back(row.failingRecording);
    writeFrames();
    usePlayer(failing);
    if (row.missingPicture)
        removePicture(row.missingPicture);
    showPage("TabSheet1");
    toolkit::Picture* picture = control<toolkit::Picture>("ImageBox");
    watchPaints(picture);

    click("Button3");

    EXPECT_EQ(painted, row.painted);
    EXPECT_EQ(errorBoxes, QStringList { row.error });
    const std::vector<std::string> tried = row.failingRecording
        ? std::vector<std::string> { row.failingRecording }
        : std::vector<std::string> {};
    EXPECT_EQ(opened(), tried);

    if (row.missingPicture)
        restorePicture(row.missingPicture);
    painted.clear();
    click("Button1");
    EXPECT_EQ(painted, sequence("a"));
    EXPECT_EQ(opened(), tried + std::vector<std::string> { "Sounds\\a.wav" });
    EXPECT_EQ(errorBoxes.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DemonstrationFailure,
    ::testing::Values(FailureRow { "MissingBlank", "Images\\clear.bmp", nullptr, {},
                          QStringLiteral("ファイル Images/clear.bmp は開けません.") },
        FailureRow { "MissingFourthFrame", "Images\\o_4.bmp", nullptr, Blank + frames("o", 1, 3),
            QStringLiteral("ファイル Images/o_4.bmp は開けません.") },
        FailureRow { "MissingLetter", "Images\\o.bmp", nullptr, Blank + frames("o"),
            QStringLiteral("ファイル Images/o.bmp は開けません.") },
        FailureRow { "UnopenableRecording", nullptr, "Sounds\\o.wav", sequence("o"),
            QStringLiteral("原因不明のエラー.") }),
    RowName());

// ㅍ is written top bar, left post, right post, bottom bar: its caption
// teaches the order its frames show.
TEST_F(DemonstrationTest, DescriptionButtonsStandWithTheirCaptionsAndHints)
{
    EXPECT_EQ(control<QPushButton>("Button31")->text(),
        QStringLiteral("唇が激しく弾けた形。激音のＰ。筆順は横→縦→縦→横"));
    EXPECT_EQ(control<QPushButton>("Button31")->geometry(), QRect(64, 92, 302, 25));
    EXPECT_EQ(control<QPushButton>("Button5")->geometry(), QRect(56, 176, 249, 25));
    EXPECT_EQ(control<QPushButton>("Button85")->geometry(), QRect(64, 90, 297, 29));
    EXPECT_EQ(
        control<QPushButton>("Button1")->toolTip(), QStringLiteral("単母音の筆順と発音を示す"));
    EXPECT_EQ(
        control<QPushButton>("Button127")->toolTip(), QStringLiteral("子音の筆順が示されます"));
    EXPECT_EQ(control<toolkit::Picture>("ImageBox")->geometry(), QRect(376, 104, 105, 105));
    EXPECT_EQ(control<QLabel>("Label7")->text(), QStringLiteral("筆順が示された後発音が聞けます"));
    EXPECT_FALSE(control<toolkit::Picture>("ImageBox")->hasPicture());

    // Keyboard order on 単母音字: top to bottom, except that ㅡ comes last.
    EXPECT_EQ(testsupport::tabOrder(control<QPushButton>("Button6"), control<QWidget>("TabSheet1")),
        (std::vector<QString> { "Button6", "Button1", "Button7", "Button2", "Button8", "Button3",
            "Button4", "Button5" }));
}

} // namespace
