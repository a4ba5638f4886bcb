// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "startupfixture.h"

#include "app/koreanspeech.h"
#include "app/mainwindow.h"
#include "app/namewindow.h"
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/pixelgrid.h"
#include "platform/wavfile.h"
#include "recordingdevice.h"
#include "scopedhook.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/paintbox.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using app::TNameHangul;

// Stands in for the voice: notes each request and finishes it when the test
// says so, writing a short WAV as the command would.
class FakeSpeech : public app::SpeechMaker
{
public:
    // An empty hint, the default, plays a voice that is available; any other text plays one that
    // is not, which disables the speaker button.
    explicit FakeSpeech(QString hint = {})
        : m_hint(std::move(hint))
    { }

    QString unavailableHint() const override { return m_hint; }
    // Only records the request. No file is written and `done` is not called until finish(), so a
    // test can look at the window while speech is still being made.
    void start(const QString& text, const QString& wavPath, Done done) override
    {
        texts << text;
        paths << wavPath;
        m_done = std::move(done);
    }

    // Completes the latest request, so a start() must come first. Without an error the WAV is
    // written before the callback runs, because the window opens that file as soon as it hears of
    // success. With an error no file is made.
    void finish(const QString& error = {})
    {
        if (error.isEmpty())
            testsupport::writeWav(paths.back());
        // m_done is emptied before the callback runs, so a callback that starts another request
        // keeps its newly stored one.
        std::exchange(m_done, nullptr)(error);
    }

    QStringList texts;
    QStringList paths;

private:
    QString m_hint;
    Done m_done;
};

// Shows a real window whose voice, sound device and error box are replaced by recording ones. The
// tests drive it through its widgets and then read `speech`, `sounds` and `errors`.
class NameWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The glyphs are loaded once for each test suite, the parameterised ones included, since
        // both the window and the reference drawings below render with this font.
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
    }
    static void TearDownTestSuite() { hangul::ClearHangulFont(); }

    void SetUp() override
    {
        useSpeech(std::make_unique<FakeSpeech>());
        window.setSoundDevice(std::make_unique<testsupport::RecordingDevice>(sounds));
        window.resize(TNameHangul::DesignSize);
        // The window has to be shown: isVisible() is true for a child widget only when its parents
        // are visible too, and the tests of the variants rely on it.
        window.show();
    }

    void useSpeech(std::unique_ptr<FakeSpeech> fake)
    {
        // The window takes the fake over, so the plain pointer is noted before the move. Calling
        // this again points `speech` at the new fake.
        speech = fake.get();
        window.setSpeech(std::move(fake));
    }

    // Reads the item of each column without a null check, so the row must exist and be filled;
    // callers assert the row count first.
    QStringList gridRow(int row) const
    {
        QStringList cells;
        for (int column = 0; column < window.breakdownTable->columnCount(); ++column)
            cells << window.breakdownTable->item(row, column)->text();
        return cells;
    }

    TNameHangul window;
    FakeSpeech* speech = nullptr;
    // Log of device calls such as "open <path>" and "play". It is shared so that several devices
    // can write to one log and the test can still read it.
    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
    QStringList errors;
    testsupport::ScopedHook<toolkit::ErrorBoxPresenter> errorBoxes { toolkit::setErrorBoxPresenter,
        [this](const QString& text) { errors << text; } };
};

// Expects the box to show what the renderer draws of jamo, each font pixel
// as a scale x scale block from origin, black on white.
void expectEnlarged(const toolkit::PaintBox& box, const std::string& jamo, int scale, QPoint origin)
{
    // The reference is drawn at scale 1 from the top-left corner. DrawX and DrawY are globals
    // holding the drawing position, so they are reset first; otherwise an earlier drawing would
    // shift this one.
    hangul::PixelGrid grid(box.width(), box.height());
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    hangul::DrawHangulText(grid, jamo, hangul::clBlack);
    int black = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            // Each box pixel is mapped back to its font pixel. With scale 3 and an origin at x =
            // 6, columns 6 to 8 give font column 0 and column 9 gives 1. The comparisons with the
            // origin are needed because integer division rounds toward zero: column 5 would give
            // -1 / 3 = 0 and wrongly count as font column 0.
            const bool set = x >= origin.x() && y >= origin.y()
                && grid.isSet((x - origin.x()) / scale, (y - origin.y()) / scale);
            const hangul::Colour want = set ? hangul::clBlack : hangul::clWhite;
            if (box.pixelColour(x, y) != want) {
                // Stops at the first wrong pixel, since a drawing shifted by one would otherwise
                // report a failure for a great many. The return leaves only this helper; the
                // calling test goes on.
                ADD_FAILURE() << box.objectName().toStdString() << " pixel " << x << "," << y;
                return;
            }
            black += set;
        }
    }
    // Two blank pictures would match pixel for pixel, so some black is required as well.
    EXPECT_GT(black, 0) << "nothing drawn";
}

// Test names show a case's name, not the bytes of the case.
template <typename Case>
requires requires(const Case& c)
{
    // Matches any case struct with a `name` member. GoogleTest finds PrintTo through the namespace
    // of the printed type, so it must stay in the same namespace as the case structs.
    c.name;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct DrawCase
{
    const char* name;
    const char* kana;
    // Expected whole-number enlargement. Scales below 1 are drawn in greys, cannot be compared
    // block by block, and have a test of their own.
    int scale;
};

class NameDrawing : public NameWindow, public ::testing::WithParamInterface<DrawCase>
{
};

TEST_P(NameDrawing, ShowsTheRenderersPixelsEnlarged)
{
    const DrawCase& c = GetParam();
    window.nameEdit->setText(QString::fromUtf8(c.kana));
    EXPECT_EQ(window.drawingScale(), c.scale);
    // The reference uses the jamo the window itself reports, so this checks the drawing and its
    // enlargement, not the conversion from kana.
    expectEnlarged(
        *window.officialDrawing, window.result().officialJamo, c.scale, window.drawingOrigin());
}

// The scale falls from 3 to 2 to 1 as the names grow longer. The last argument turns `name` into
// part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, NameDrawing,
    ::testing::Values(DrawCase { "OneWord", "きむら", 3 },
        DrawCase { "LongVowelDropped", "かのう", 3 },
        DrawCase { "TwoWords", "ほっかいどう しょうたろう", 3 },
        DrawCase { "TooLongForTheLargeScale", "ほっかいどう だいがく たろう", 2 },
        DrawCase {
            "TooLongForScaleTwo", "じゅげむ じゅげむ ごこうのすりきれ かいじゃりすいぎょの", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores. A blank image therefore returns QRect(),
    // the value that the tests for "nothing drawn" compare with.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Longer than the box at scale 1: drawn smaller, in greys, never cut off at
// the box's edge. Looked at as shown on screen, at the display's pixel ratio
// (the test runs at a display scale of 1 and of 2).
TEST_F(NameWindow, ALongNameIsDrawnSmallerNeverCutOff)
{
    window.nameEdit->setText(
        QStringLiteral("じゅげむ じゅげむ ごこうのすりきれ かいじゃりすいぎょの "
                       "すいぎょうまつ うんらいまつ ふうらいまつ"));
    const double scale = window.drawingScale();
    EXPECT_LT(scale, 1.0);
    EXPECT_GT(scale, 0.5);

    // Where the whole drawing belongs at that scale, last glyph included.
    hangul::PixelGrid drawing(
        static_cast<int>(QString::fromStdString(window.result().official).size()) * 16, 16);
    // The grid allows 16 pixels for each character of the official form, spaces included: 가노 would
    // get 32 x 16. Drawing starts at its left edge, so the columns found below are offsets from
    // the window's drawing origin.
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    hangul::DrawHangulText(drawing, window.result().officialJamo, hangul::clBlack);
    // Both start outside the grid on the opposite side, so the first set pixel replaces them both.
    int first = drawing.width();
    int last = -1;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            if (drawing.isSet(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    const QPoint origin = window.drawingOrigin();

    // The grabbed image is in device pixels, while widths and the origin are in widget units,
    // hence the divisions by the ratio. At a ratio of 2, ink whose last column is 799 ends at 800
    // / 2 = 400.
    const QImage shown = window.officialDrawing->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    const QRect ink = inked(shown);
    ASSERT_FALSE(ink.isEmpty());
    // QRect::right() is the last column inside the rectangle, so one is added to get the edge
    // where the ink ends.
    EXPECT_LE(
        (ink.right() + 1) / ratio, window.officialDrawing->width() - TNameHangul::DrawingMargin)
        << "the right margin stays white: nothing runs past the edge";
    // At a fractional scale an edge can fall between two pixels, so a difference of up to one unit
    // is allowed.
    EXPECT_NEAR(ink.left() / ratio, origin.x() + first * scale, 1.0);
    EXPECT_NEAR((ink.right() + 1) / ratio, origin.x() + (last + 1) * scale, 1.0)
        << "the drawing ends where its last glyph ends";
    EXPECT_GE(ink.top(), 0);
    EXPECT_LE((ink.bottom() + 1) / ratio, window.officialDrawing->height());

    // Still strokes, not a haze: most of the ink is darker than mid-grey.
    int dark = 0;
    // Only greys from 128 to 254 count as light. Pure white is background and is left out, or it
    // would outweigh the strokes.
    int light = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            dark += grey < 128;
            light += grey >= 128 && grey < 255;
        }
    }
    EXPECT_GT(dark, light);
}

TEST_F(NameWindow, ShowsTheFormsAsTextAndTheBreakdown)
{
    window.nameEdit->setText(QStringLiteral("かのう"));
    EXPECT_EQ(window.officialEdit->text(), QStringLiteral("가노"));
    EXPECT_TRUE(window.officialEdit->isReadOnly());
    // The breakdown has a row for each kana, even one that adds no syllable: かのう gives three rows
    // but two syllables, 가노. It is an ASSERT because gridRow() would read rows that are not there.
    ASSERT_EQ(window.breakdownTable->rowCount(), 3);
    EXPECT_EQ(gridRow(0), (QStringList { "か", "가", "語頭なので平音" }));
    EXPECT_EQ(
        gridRow(2), (QStringList { "う", "（なし）", "長音は書かない（かな通りに書くと우）" }));
    EXPECT_TRUE(window.messageLabel->text().isEmpty());
    EXPECT_TRUE(window.speakButton->isEnabled());
}

// The everyday spellings under the official form: each that differs, named
// by its habit; none where the name is written the same every way.
struct VariantCase
{
    const char* name;
    const char* kana;
    // Each spelling applies a single habit to the official form. For 가노 that gives 가노우 and 카노, not
    // the combination 카노우.
    QStringList shown; // "habit: spelling", in order
};

class NameVariants : public NameWindow, public ::testing::WithParamInterface<VariantCase>
{
};

TEST_P(NameVariants, AreShownOnlyWhereTheyDiffer)
{
    const VariantCase& c = GetParam();
    // A name with two variants goes in first, so fields left visible or filled from the previous
    // name would show up in the cases that expect fewer.
    window.nameEdit->setText(QStringLiteral("かのう"));
    window.nameEdit->setText(QString::fromUtf8(c.kana));
    QStringList shown;
    // habitLabels and variantEdits run in parallel: the same index is one habit's label and its
    // spelling, shown or hidden together.
    for (std::size_t i = 0; i < window.variantEdits.size(); ++i) {
        const QLineEdit* edit = window.variantEdits[i];
        EXPECT_EQ(window.habitLabels[i]->isVisible(), edit->isVisible());
        EXPECT_TRUE(edit->isReadOnly());
        if (edit->isVisible()) {
            EXPECT_EQ(window.habitLabels[i]->buddy(), edit);
            shown << window.habitLabels[i]->text() + ": " + edit->text();
        }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(window.variantsLabel->isVisible(), !c.shown.isEmpty());
    if (!c.shown.isEmpty()) {
        // The shortcut's target has to suit the name: かのう and まつもと have no shown habit in common,
        // so a target tied to one habit would be hidden for one of them.
        ASSERT_NE(window.variantsLabel->buddy(), nullptr);
        EXPECT_TRUE(window.variantsLabel->buddy()->isVisible()) << "Alt+E goes to a shown spelling";
    }
}

INSTANTIATE_TEST_SUITE_P(Habits, NameVariants,
    ::testing::Values(VariantCase { "KanaLengthAndAspiratedStart", "かのう",
                          { "長音をかな通りに書く: 가노우", "語頭を激音で書く: 카노" } },
        VariantCase { "TsuOnly", "まつもと", { "つを츠と書く: 마츠모토" } },
        VariantCase {
            "LongVowelAfterALongVowel", "おおうち", { "長音をかな通りに書く: 오오우치" } },
        VariantCase { "NoneDiffers", "やまだ", {} }, VariantCase { "NothingTyped", "", {} }),
    [](const auto& info) { return std::string(info.param.name); });

// Refused input: the message beside the input line, nothing drawn, nothing
// to speak, no error box while the learner types.
struct RefusalCase
{
    const char* name;
    QString text;
    QString message;
};

class NameRefusal : public NameWindow, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(NameRefusal, IsShownBesideTheInputAndDrawsNothing)
{
    const RefusalCase& c = GetParam();
    // Starts from an accepted name, so the checks below prove that a refusal clears the old
    // spelling, rows, drawing and variants, and does not merely add a message.
    window.nameEdit->setText(QStringLiteral("かのう"));
    window.nameEdit->setText(c.text);
    EXPECT_EQ(window.messageLabel->text(), c.message);
    // The same message is set as the input line's description, so a screen reader gets it as well.
    EXPECT_EQ(window.nameEdit->accessibleDescription(), window.messageLabel->text());
    EXPECT_TRUE(window.officialEdit->text().isEmpty());
    EXPECT_EQ(window.breakdownTable->rowCount(), 0);
    EXPECT_FALSE(window.speakButton->isEnabled());
    EXPECT_EQ(inked(window.officialDrawing->image()), QRect()) << "nothing drawn";
    EXPECT_FALSE(window.variantsLabel->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << "no error box while typing";
}

// Positions count from 1, so the zero-width space after か is character 2; being invisible, it is
// named by its code. In the last case no single character is refused, but together they give no
// Hangul, so the message names no position.
INSTANTIATE_TEST_SUITE_P(Refused, NameRefusal,
    ::testing::Values(RefusalCase { "Kanji", QStringLiteral("加納"),
                          QStringLiteral("1文字目の「加」は仮名ではありません。"
                                         "名前はひらがなかカタカナで入力してください。") },
        RefusalCase { "ZeroWidthSpaceNamedByCode", QStringLiteral("か\u200Bのう"),
            QStringLiteral("2文字目の「U+200B」は仮名ではありません。"
                           "名前はひらがなかカタカナで入力してください。") },
        RefusalCase { "NothingToWrite", QStringLiteral("ー・　"),
            QStringLiteral("ハングルで書ける仮名がありません。"
                           "名前はひらがなかカタカナで入力してください。") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameWindow, AnEmptyLineIsNoRefusal)
{
    window.nameEdit->setText(QStringLiteral("かのう"));
    window.nameEdit->clear();
    EXPECT_TRUE(window.messageLabel->text().isEmpty());
    // With no refusal to report, the description goes back to the general help of the tooltip.
    EXPECT_EQ(window.nameEdit->accessibleDescription(), window.nameEdit->toolTip());
    EXPECT_EQ(inked(window.officialDrawing->image()), QRect());
    EXPECT_FALSE(window.speakButton->isEnabled());
}

// Everyday spellings stand under the official one; the speaker says, to the
// eye and to a screen reader, that it reads the official one.
TEST_F(NameWindow, TheSpeakerSaysWhichSpellingItReads)
{
    window.nameEdit->setText(QStringLiteral("かのう"));
    EXPECT_TRUE(window.speakButton->text().contains(QStringLiteral("公式の書き方")));
    QAccessibleInterface* speaker = QAccessible::queryAccessibleInterface(window.speakButton);
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->text(QAccessible::Name).contains(QStringLiteral("公式の書き方")));
    // The description quotes the current spelling, so it has to be updated with each name, while
    // the button's own text names only the kind of spelling.
    EXPECT_TRUE(speaker->text(QAccessible::Description).contains(QStringLiteral("「가노」")))
        << speaker->text(QAccessible::Description).toStdString();
}

TEST_F(NameWindow, SpeaksTheOfficialFormThroughTheSoundDevice)
{
    window.nameEdit->setText(QStringLiteral("かのう"));
    QTest::mouseClick(window.speakButton, Qt::LeftButton);
    // The voice is given the official Hangul, not the kana that was typed.
    ASSERT_EQ(speech->texts, QStringList { QStringLiteral("가노") });
    EXPECT_TRUE(speech->paths[0].endsWith(QStringLiteral(".wav")));
    EXPECT_TRUE(sounds->empty()) << "nothing plays before the speech is made";

    speech->finish();
    EXPECT_EQ(
        *sounds, (std::vector<std::string> { "open " + speech->paths[0].toStdString(), "play" }));
    EXPECT_TRUE(errors.isEmpty());

    // The next request gets a file of its own; the one played before goes.
    QTest::mouseClick(window.speakButton, Qt::LeftButton);
    ASSERT_EQ(speech->paths.size(), 2);
    EXPECT_NE(speech->paths[1], speech->paths[0]);
    speech->finish();
    // Checked only after the second speech is done, so the test leaves open whether the old file
    // goes at the click or when the new one is played.
    EXPECT_FALSE(QFile::exists(speech->paths[0]));
}

// One recording at a time: the name's speech stops a replay player's
// recording, and the player's next one stops the speech.
TEST_F(NameWindow, SpeechAndAReplayPlayerTakeTurns)
{
    toolkit::MediaPlayer player;
    player.setDevice(std::make_unique<testsupport::RecordingDevice>(sounds));
    player.setFileName("Sounds\\a.wav");
    player.open();
    player.play();

    window.nameEdit->setText(QStringLiteral("かのう"));
    QTest::mouseClick(window.speakButton, Qt::LeftButton);
    // The click alone must not silence the player: making speech takes time and can fail, so the
    // turn changes only when there is something to play.
    EXPECT_EQ(player.device().state(), toolkit::SoundDevice::State::Playing)
        << "the recording plays on until the speech is made";
    speech->finish();
    EXPECT_EQ(player.device().state(), toolkit::SoundDevice::State::Stopped);

    player.play();
    EXPECT_EQ(player.device().state(), toolkit::SoundDevice::State::Playing);
    // A second round, after the player has taken its turn back, shows that the speech can stop it
    // again and not just the first time.
    QTest::mouseClick(window.speakButton, Qt::LeftButton);
    speech->finish();
    EXPECT_EQ(player.device().state(), toolkit::SoundDevice::State::Stopped);
}

TEST_F(NameWindow, FailedSpeechIsReportedAndNothingPlays)
{
    window.nameEdit->setText(QStringLiteral("かのう"));
    window.speakButton->click();
    speech->finish(QStringLiteral("音声合成がこの発音を作れませんでした"));
    // The error box shows the voice's message with a full stop added, which is why the expected
    // text is one character longer than the one given.
    EXPECT_EQ(errors, QStringList { QStringLiteral("音声合成がこの発音を作れませんでした.") });
    EXPECT_TRUE(sounds->empty());
}

TEST_F(NameWindow, WithoutTheVoiceTheSpeakerIsDisabledAndSaysWhatToInstall)
{
    const QString hint = QStringLiteral("発音には espeak-ng のデータが必要です。パッケージ "
                                        "libespeak-ng1 をインストールしてください。");
    useSpeech(std::make_unique<FakeSpeech>(hint));
    // This name is accepted and would normally leave the message empty and the speaker enabled;
    // the hint must win over both.
    window.nameEdit->setText(QStringLiteral("かのう"));
    EXPECT_FALSE(window.speakButton->isEnabled());
    EXPECT_EQ(window.speakButton->toolTip(), hint);
    EXPECT_EQ(window.messageLabel->text(), hint);
}

// The real speech maker: the program's voice on a worker thread, its outcome
// delivered through the event loop.
class VoiceSpeechMaker : public ::testing::Test
{
protected:
    // Starts a request and notes its outcome when it arrives.
    void start(const QString& text, const QString& wav)
    {
        // Each outcome is noted as "path:error", so an entry ending in the colon is a success and
        // the path tells which request it belongs to.
        speech.start(
            text, wav, [this, wav](const QString& error) { outcomes << wav + ":" + error; });
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Declared first and so destroyed last: the folder is still there while `speech` is being
    // destroyed.
    QTemporaryDir dir;
    app::VoiceSpeech speech;
    QStringList outcomes;
};

TEST_F(VoiceSpeechMaker, WritesTheNameSpokenWithoutBlocking)
{
    EXPECT_TRUE(speech.unavailableHint().isEmpty());
    start(QStringLiteral("가노"), path("name.wav"));
    // No event has been processed since the start, so even a request that is already finished
    // cannot have reported yet.
    EXPECT_TRUE(outcomes.isEmpty()) << "the outcome comes later, through the event loop";
    // qWaitFor runs the event loop, which delivers the outcome, and returns as soon as there is
    // one; the ten seconds are only an upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 10000));
    EXPECT_EQ(outcomes, QStringList { path("name.wav") + ":" });
    const platform::WavSound sound = platform::readWavFile(path("name.wav").toStdString());
    EXPECT_EQ(sound.channels, 1);
    // Two syllables said: more than a quarter of a second of sound.
    EXPECT_GT(sound.frameCount(), std::size_t(sound.sampleRate / 4));
}

TEST_F(VoiceSpeechMaker, ALaterStartCancelsAnEarlierOne)
{
    start(QStringLiteral("가노"), path("first.wav"));
    start(QStringLiteral("나카무라"), path("second.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 10000));
    // Waits on after the second outcome, so that one from the cancelled request, had it merely
    // been slower, would still arrive and fail the comparison.
    QTest::qWait(300);
    EXPECT_EQ(outcomes, QStringList { path("second.wav") + ":" });
}

TEST_F(VoiceSpeechMaker, AFileThatCannotBeWrittenIsReported)
{
    start(QStringLiteral("가노"), path("no-such-folder/name.wav"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 10000));
    // Only the start of the message is compared, so whatever follows "cannot write" may vary.
    EXPECT_TRUE(outcomes[0].startsWith(path("no-such-folder/name.wav") + ":cannot write"))
        << outcomes[0].toStdString();
}

// Ending the window while a name is being said neither waits long nor calls
// back into what is gone.
TEST(VoiceSpeechEnd, ARequestInFlightIsDroppedWithTheMaker)
{
    // The folder and the flag are declared outside the inner block, so they outlive the speech
    // maker and a late callback would still have a valid flag to set.
    QTemporaryDir dir;
    bool called = false;
    {
        app::VoiceSpeech speech;
        speech.start(QStringLiteral("가노"), dir.filePath(QStringLiteral("name.wav")),
            [&](const QString&) { called = true; });
    }
    // Runs the event loop for a while after the maker is gone; an outcome still queued would be
    // delivered here and set the flag.
    QTest::qWait(200);
    EXPECT_FALSE(called);
}

// The menu command, in the running program.
class NameCommand : public StartupFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first; app::Main is used only after CreateWindows() has made the
        // windows.
        StartupFixture::SetUp();
        app::CreateWindows();
        app::Main->show();
    }

    static int windows() { return app::Main->findChildren<TNameHangul*>().size(); }
};

TEST_F(NameCommand, MakesTheWindowOnFirstUseAndKeepsIt)
{
    EXPECT_EQ(windows(), 0) << "start-up makes no name window";
    app::Main->N3->trigger();
    ASSERT_EQ(windows(), 1);
    // QMdiArea wraps a window added to it in a QMdiSubWindow, which becomes its parent, so the
    // cast also proves that the name window is inside the area.
    auto* frame
        = qobject_cast<QMdiSubWindow*>(app::Main->findChild<TNameHangul*>()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), frame);

    frame->close();
    // Closing the frame only minimises it and keeps the window, so the next trigger restores this
    // same frame instead of making a second one.
    EXPECT_TRUE(frame->isMinimized());
    app::Main->N3->trigger();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), frame);
    EXPECT_EQ(windows(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
