// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "fakespeaker.h"
#include "findcontrol.h"
#include "fixtures.h"
#include "hangul/glyphfont.h"
#include "recordcolumn.h"
#include "study/jamokeyboard.h"
#include "study/readingview.h"
#include "study/readingwindow.h"
#include "study/speaker.h"
#include "toolkit/paintbox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testsupport::control;
using testsupport::FakeSpeaker;
using testsupport::Said;

// The window over a record in a temporary folder, shown at its design size.
class ReadingWindow : public testing::Test
{
protected:
    // Builds the parts in the order they depend on each other: the font, the record file, then the
    // window whose recorder callbacks forward to that record. The callbacks go through the
    // fixture's record pointer when they are called, so the record has to stay open for as long as
    // the window can report a reading. The fake speaker is handed said, which is where the tests
    // look for what was played.
    ReadingWindow()
    {
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
        auto opened
            = practice::Record::open(dir.filePath(QStringLiteral("record.sqlite")).toStdString());
        record = std::move(opened.record);
        window = std::make_unique<study::TReading>(
            study::TReading::Recorder {
                [this](const practice::Exposed& e) { record->record(e); },
                [this](const practice::Item& item) { record->addToDeck(item); },
            },
            std::make_unique<FakeSpeaker>(said));
        window->resize(study::TReading::DesignSize);
        window->show();
        // Events are processed until the window is really on screen. The tests below ask for
        // visibility, click at laid out positions and count drawn pixels, all of which need a
        // shown window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    study::ReadingView& view() { return *control<study::ReadingView>(window, "readingView"); }

    // Reads the database by its path and not through the record object, so a test sees what has
    // reached the file.
    std::vector<std::string> query(const char* sql) const
    {
        return recordColumn(dir.filePath(QStringLiteral("record.sqlite")), sql);
    }
    // Gives one string per exposure in the order they were entered: the exposure's kind, the
    // item's kind and the text, such as "word-read word 국물이".
    std::vector<std::string> exposuresOnDisk() const
    {
        return query("SELECT e.kind || ' ' || i.kind || ' ' || i.text FROM exposures e"
                     " JOIN items i ON i.id = e.item_id ORDER BY e.id");
    }
    // Gives one string per card in the order of creation, led by the side it asks, such as
    // "reading word 맛있어요" or "listening syllable 물".
    std::vector<std::string> cardsOnDisk() const
    {
        return query("SELECT c.side || ' ' || i.kind || ' ' || i.text FROM cards c"
                     " JOIN items i ON i.id = c.item_id ORDER BY c.id");
    }

    // Goes the learner's way, by clipboard and Ctrl+V with the view focused, so the view's own key
    // handling is under test too. Whatever the clipboard held before is replaced.
    void pasteIntoView(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        view().setFocus();
        QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    }

    // The index counts words from 0 through the whole text, across line breaks, and is the same as
    // in the session's words. Null when the view offers no accessible interface. Qt keeps
    // ownership of the interfaces, so a caller must not delete them.
    QAccessibleInterface* word(int i)
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view());
        return list ? list->child(i) : nullptr;
    }

    // Dark pixels of the view as drawn on screen inside rect.
    int inkIn(QRect rect)
    {
        // The rectangle is in viewport coordinates and so moves with the scroll position: scroll
        // first, then ask the view for the rectangle.
        const QImage shot = view().viewport()->grab().toImage();
        int ink = 0;
        // QRect's right and bottom are the last pixels inside it, hence the <=. Pixels beyond the
        // grabbed image are skipped, so a syllable scrolled out of sight counts as no ink and
        // fails the check that expects some.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 80)
                    ++ink;
        return ink;
    }

    // Members are destroyed from the last to the first: the window goes while said and the record
    // it reports to still exist, then the record closes its database, and the folder is removed
    // last. Keep this order when adding members.
    QTemporaryDir dir;
    std::unique_ptr<practice::Record> record;
    std::vector<Said> said;
    std::unique_ptr<study::TReading> window;
};

// One text to paste and what one of its words must show. The word's index runs over all lines: in
// the Menu row 메뉴 is 0, the second line holds 1 and 2, the third 3 and 4, and so 떡볶이 is 5.
struct PastedCase
{
    const char* name;
    const char* text;
    int word; // a word to check
    const char* written;
    const char* description; // its said form and guide, as a screen reader hears them
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const PastedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PastedText : public ReadingWindow, public testing::WithParamInterface<PastedCase>
{
};

// Checks the same word twice, as a screen reader gets it and as pixels, because either can be
// right while the other is not.
TEST_P(PastedText, IsDrawnInTheProgramsFontAndDescribedToScreenReaders)
{
    pasteIntoView(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(control<QLabel>(window, "readingMessage")->isVisible());
    QAccessibleInterface* item = word(GetParam().word);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), GetParam().written);
    EXPECT_EQ(item->text(QAccessible::Description).toStdString(), GetParam().description);
    // One accessible child per word of the session: this is what lets a single index serve for
    // both.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view())->childCount(),
        static_cast<int>(window->session().words().size()));
    // The word's first syllable in black glyph pixels, at 200 %.
    const auto& first = window->session().words()[static_cast<std::size_t>(GetParam().word)];
    // A word without Hangul, like Hello, has no syllable to measure, so its row ends with the
    // accessible texts.
    if (first.hasHangul()) {
        const std::size_t w = static_cast<std::size_t>(GetParam().word);
        // The word's top is relative to the viewport, so adding it to the present scroll value
        // brings the word to the top edge. Near the end of the text the scroll bar stops at its
        // maximum, and the word is then in view lower down.
        view().verticalScrollBar()->setValue(
            view().verticalScrollBar()->value() + view().wordRect(w).top());
        EXPECT_GT(inkIn(view().syllableRect({ static_cast<std::size_t>(GetParam().word), 0 })), 40);
    }
}

// The rows cover a sound change inside a word (빛나요 is said 빈나요), a word that mixes scripts, where
// KTX stays as it is in both the said form and the kana, and a word with no Hangul, whose
// description is empty.
const PastedCase PastedCases[] = {
    { "Menu", "메뉴\n비빔밥 9,000원\n냉면 8,000원\n떡볶이 5,000원", 5, "떡볶이",
        "発音 [떡뽀끼]、カナ トクポッキ" },
    // A song-like text written for this test.
    { "SongLike", "작은 별이 빛나요\n작은 별이 빛나요\n밤하늘에 노래해요", 2, "빛나요",
        "発音 [빈나요]、カナ ピンナヨ" },
    { "MixedScripts", "ソウルで KTX를 타고 부산에 가요!", 1, "KTX를",
        "発音 [KTX를]、カナ KTXルル" },
    { "NoHangulWord", "Hello 안녕", 0, "Hello", "" },
};
// The row's name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Cases, PastedText, testing::ValuesIn(PastedCases),
    [](const auto& info) { return std::string(info.param.name); });

// The text has five syllables and a line break in every six characters: 8,335 syllables and 1,666
// breaks make 10,001, one more than is kept. Breaks count as characters, and the message gives the
// length before the cut.
TEST_F(ReadingWindow, ALongTextIsCutWithAMessageAndOnlyItsVisibleLinesAreLaidOutOnScreen)
{
    QString text;
    for (int i = 0; i < 10001; ++i)
        text += i % 6 == 5 ? QStringLiteral("\n") : QStringLiteral("가");
    // Index 2 is the largest size, 300 %, which makes the layout as tall as the test needs.
    control<QComboBox>(window, "sizeCombo")->setCurrentIndex(2);
    pasteIntoView(text);
    ASSERT_TRUE(control<QLabel>(window, "readingMessage")->isVisible());
    EXPECT_TRUE(
        control<QLabel>(window, "readingMessage")->text().contains(QStringLiteral("10,001")));
    EXPECT_EQ(window->session().characters(), 10000u);
    // Some 60,000 pixels at 300 %, scrolled through one viewport at a time.
    EXPECT_GT(view().layout().height(), 60000);
    // The scroll range is the layout's height and 16 pixels more, less the one viewport that is in
    // view anyway, so the maximum shows the very end.
    EXPECT_EQ(view().verticalScrollBar()->maximum(),
        view().layout().height() + 16 - view().viewport()->height());
    view().verticalScrollBar()->setValue(view().verticalScrollBar()->maximum());
    // The last word lies at the far end of the layout. Ink there shows that lines are still drawn
    // once they are scrolled into view.
    const std::size_t last = window->session().words().size() - 1;
    EXPECT_GT(inkIn(view().syllableRect({ last, 0 })), 100);
}

// The bytes begin with a UTF-8 byte order mark, which must not show up in the text. FF can occur
// nowhere in UTF-8, and C3 opens a two-byte sequence that the line break cuts short; each of the
// two turns into one U+FFFD.
TEST_F(ReadingWindow, AFileWithInvalidUtf8IsReadWithTheBytesReplacedAndSaidOnce)
{
    const QString path = dir.filePath(QStringLiteral("menu.txt"));
    testsupport::writeFile(path, "\xEF\xBB\xBF김치\xFF 라면\xC3\n");
    window->openFile(path);
    ASSERT_TRUE(control<QLabel>(window, "readingMessage")->isVisible());
    EXPECT_EQ(control<QLabel>(window, "readingMessage")->text(),
        QStringLiteral("UTF-8 として読めない部分があったため「\uFFFD」に置き換えました。"));
    EXPECT_EQ(control<QPlainTextEdit>(window, "readingInput")->toPlainText(),
        QStringLiteral("김치\uFFFD 라면\uFFFD\n"));
    // The replacement character stays part of the word it stood in and does not split it.
    EXPECT_EQ(word(1)->text(QAccessible::Name), QStringLiteral("라면\uFFFD"));
    // Read again as typed: valid now, and nothing more is said.
    control<QPlainTextEdit>(window, "readingInput")->appendPlainText(QStringLiteral("주세요"));
    // The box now holds U+FFFD as an ordinary character, so this reading replaces nothing and the
    // earlier message goes away.
    window->readInput();
    EXPECT_FALSE(control<QLabel>(window, "readingMessage")->isVisible());
}

// The key press does not return until the dialog is closed, so the answer to the dialog has to be
// arranged beforehand.
TEST_F(ReadingWindow, CtrlOAsksForAFileInQtsOwnDialog)
{
    const QString path = dir.filePath(QStringLiteral("song.txt"));
    testsupport::writeFile(path, "작은 별이 빛나요\n");
    bool asked = false;
    // The timer is set before the key is pressed and fires inside the dialog's event loop. A
    // failed ASSERT in the lambda leaves only the lambda, and asked then stays false for the check
    // after the key press.
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = window->findChild<QFileDialog*>(QStringLiteral("readingFileDialog"));
        ASSERT_TRUE(dialog);
        asked = true;
        // Qt's own dialog is made of widgets, so the test can find it by name, choose a file in it
        // and accept it on any platform.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, protected there
    });
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    ASSERT_EQ(window->session().words().size(), 3u);
    EXPECT_EQ(window->session().words()[2].said, "빈나요");
    // The view takes the keys once the window is active again.
    EXPECT_EQ(window->focusWidget(), &view());
}

TEST_F(ReadingWindow, AClickedWordIsHeardAndEntersTheRecordWithItsLettersAndPages)
{
    pasteIntoView(QStringLiteral("국물이 맛있어요"));
    // The click goes to the viewport, since that is the widget that receives the mouse in a scroll
    // area and the one the syllable's rectangle is measured in.
    QTest::mouseClick(
        view().viewport(), Qt::LeftButton, {}, view().syllableRect({ 0, 0 }).center());
    EXPECT_EQ(said, (std::vector<Said> { { "국물이", voice::Speed::Normal } }));
    // Its letters opened and the word played: read twice, and no card.
    EXPECT_EQ(exposuresOnDisk(),
        (std::vector<std::string> { "word-read word 국물이", "word-read word 국물이" }));
    EXPECT_EQ(cardsOnDisk(), std::vector<std::string>());

    const QString letters = control<QLabel>(window, "lettersText")->text();
    for (const char* shown :
        { "국", "[궁]", "クン", "기역", "第１課「軟口蓋音・喉音」", "第２課「パッチム」" })
        EXPECT_TRUE(letters.contains(QString::fromUtf8(shown))) << shown << letters.toStdString();
    // 국물이 is said with ㅇ for the ㄱ before ㅁ, as the [궁] among the letters shows, so the rule named
    // here must be nasalisation.
    EXPECT_TRUE(control<QLabel>(window, "rulesText")->text().contains(QStringLiteral("鼻音化")));
    // The syllable drawn large in the program's font beside its letters.
    const QImage big = control<toolkit::PaintBox>(window, "syllableBox")->image();
    int ink = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            ink += qGray(big.pixel(x, y)) < 80;
    // A square of 16 by 16 pixels holds at most 256 dark ones, even if filled. More than that can
    // only come from an enlarged syllable.
    EXPECT_GT(ink, 16 * 16);

    // The spy must be connected before the click, as it records only the signals sent after it was
    // made.
    QSignalSpy opened(window.get(), &study::TReading::lessonPageRequested);
    ASSERT_TRUE(control<QPushButton>(window, "pageButton1")->isVisible());
    QTest::mouseClick(control<QPushButton>(window, "pageButton1"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 1);
    EXPECT_EQ(opened[0][1].toString(), QStringLiteral("TabSheet10"));
}

// The cursor starts on 안. Right moves it one syllable to 녕, whose letters Space opens without a
// sound; Down goes to the second line, where Return plays the word. So one word is heard, yet both
// are recorded as read.
TEST_F(ReadingWindow, KeysMoveByLettersAndLinesPlayAndOpenLetters)
{
    pasteIntoView(QStringLiteral("안녕하세요\n감사합니다"));
    control<QComboBox>(window, "speedCombo")->setCurrentIndex(1);
    // The speed outlives the window as a setting, so it is put back even when an assertion ends
    // the test early. Otherwise later tests would start at the slow speed.
    const auto normalAgain
        = qScopeGuard([this] { control<QComboBox>(window, "speedCombo")->setCurrentIndex(0); });
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Right);
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_TRUE(
        control<QLabel>(window, "lettersText")->text().startsWith(QStringLiteral("<b>녕</b>")));
    QTest::keyClick(&view(), Qt::Key_Down);
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(said, (std::vector<Said> { { "감사합니다", voice::Speed::Slow } }));
    EXPECT_TRUE(word(1)->state().focused);
    EXPECT_FALSE(word(0)->state().focused);
    EXPECT_EQ(exposuresOnDisk(),
        (std::vector<std::string> { "word-read word 안녕하세요", "word-read word 감사합니다" }));
}

// Reading a text fills no review: only the words the learner adds become
// cards, each once, and the words read still count as a day studied.
TEST_F(ReadingWindow, OnlyAddingToReviewMakesACard)
{
    pasteIntoView(QStringLiteral("물 국물 맛있어요"));
    // Return and Space on 물 record it twice. Right enters 국물, where both keys record that word
    // twice. It takes two more Rights to pass its second syllable and reach 맛있어요, which Return
    // records once: five exposures. A word of one syllable is recorded as a syllable.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_Return,
             Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return })
        QTest::keyClick(&view(), key);
    EXPECT_EQ(exposuresOnDisk(),
        (std::vector<std::string> { "word-read syllable 물", "word-read syllable 물",
            "word-read word 국물", "word-read word 국물", "word-read word 맛있어요" }));
    EXPECT_EQ(cardsOnDisk(), std::vector<std::string>());
    EXPECT_TRUE(record->progress().empty()) << "学習の記録 lists what is in 復習";
    EXPECT_EQ(record->dueToday().total(), 0);
    EXPECT_EQ(record->daysStudied(), 1);

    QTest::mouseClick(control<QPushButton>(window, "reviewButton"), Qt::LeftButton);
    view().setFocus();
    // Three syllables back from 맛: the 물 of 국물, then 국, then the single 물.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view(), Qt::Key_Left);
    QTest::mouseClick(control<QPushButton>(window, "reviewButton"), Qt::LeftButton);
    // The second click on the same word must leave one card, which the list below proves: two
    // cards for three clicks.
    QTest::mouseClick(control<QPushButton>(window, "reviewButton"), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(window, "readingMessage")->text(),
        QStringLiteral("「물」を復習に追加しました。"));
    EXPECT_EQ(cardsOnDisk(),
        (std::vector<std::string> { "reading word 맛있어요", "listening syllable 물" }));
    EXPECT_EQ(exposuresOnDisk().size(), 5u) << "adding is no reading";
    EXPECT_EQ(record->progress().size(), 2u);
    EXPECT_EQ(record->dueToday().fresh, 2);
}

// The first window stays open throughout, so the setting has to be stored as soon as the box
// changes and read when a window is built. Going back to index 0 also leaves the setting as other
// tests expect it.
TEST_F(ReadingWindow, TheSpeedIsASettingKeptForTheNextWindow)
{
    control<QComboBox>(window, "speedCombo")->setCurrentIndex(1);
    study::TReading next({}, std::make_unique<FakeSpeaker>(said));
    EXPECT_EQ(control<QComboBox>(&next, "speedCombo")->currentIndex(), 1);
    control<QComboBox>(window, "speedCombo")->setCurrentIndex(0);
    study::TReading third({}, std::make_unique<FakeSpeaker>(said));
    EXPECT_EQ(control<QComboBox>(&third, "speedCombo")->currentIndex(), 0);
}

TEST_F(ReadingWindow, TogglesHideTheSaidFormAndGuideAndSizesScaleTheText)
{
    pasteIntoView(QStringLiteral("국물"));
    // The said form [궁물] is drawn in navy under the word.
    const auto navy = [this] {
        // Pixels are compared with the exact navy, so a blended shade would not count. Nothing
        // else in the view may use this colour, or the zero expected below could not be reached.
        const QImage shot = view().viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixel(x, y) == qRgb(0, 0, 0x80);
        return count;
    };
    EXPECT_GT(navy(), 2 * 4 * 40);
    // The height with both the said form and the guide shown; with both off the layout must be
    // over 32 pixels lower, so their space is given back and not left blank.
    const int full = view().layout().height();
    control<QCheckBox>(window, "saidCheck")->setChecked(false);
    EXPECT_EQ(navy(), 0);
    EXPECT_EQ(word(0)->text(QAccessible::Description), QStringLiteral("カナ クンムル"));
    control<QCheckBox>(window, "guideCheck")->setChecked(false);
    EXPECT_LT(view().layout().height(), full - 32);
    EXPECT_EQ(word(0)->text(QAccessible::Description), QString());
    control<QComboBox>(window, "sizeCombo")->setCurrentIndex(0);
    // The second syllable, 물, is 16 pixels wide at the first size and three times that at index 2.
    EXPECT_EQ(view().syllableRect({ 0, 1 }).width(), 16);
    control<QComboBox>(window, "sizeCombo")->setCurrentIndex(2);
    EXPECT_EQ(view().syllableRect({ 0, 1 }).width(), 48);
}

// The keys are clicked in turn and must give composed; that many backspaces later the text must be
// after.
struct KeyboardCase
{
    const char* name;
    std::vector<const char*> keys;
    const char* composed;
    int backspaces;
    const char* after;
};

// Test listings name a case, not the bytes of its row.
inline void PrintTo(const KeyboardCase& c, std::ostream* os)
{
    *os << c.name;
}

class OnScreenKeyboard : public ReadingWindow, public testing::WithParamInterface<KeyboardCase>
{
};

TEST_P(OnScreenKeyboard, ComposesAsClickedAndBackspacesByJamo)
{
    QTest::mouseClick(control<QPushButton>(window, "keyboardButton"), Qt::LeftButton);
    ASSERT_TRUE(control<study::JamoKeyboard>(window, "jamoKeyboard")->isVisible());
    for (const char* key : GetParam().keys) {
        // The keys are found by object name, the prefix jamoKey_ followed by the jamo itself.
        // Renaming the buttons breaks this lookup.
        auto* button
            = window->findChild<QPushButton*>(QStringLiteral("jamoKey_") + QString::fromUtf8(key));
        ASSERT_TRUE(button) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(control<QPlainTextEdit>(window, "readingInput")->toPlainText().toStdString(),
        GetParam().composed);
    auto* back = window->findChild<QPushButton*>(QStringLiteral("jamoBackspace"));
    for (int i = 0; i < GetParam().backspaces; ++i)
        QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(control<QPlainTextEdit>(window, "readingInput")->toPlainText().toStdString(),
        GetParam().after);
    window->readInput();
    EXPECT_FALSE(window->session().words().empty());
}

// A backspace takes back one key and not a whole syllable. For 읽다, three of them remove ㅏ, ㄷ and
// the ㄱ of the double final, leaving 일. For 괜찮아요, twelve keys less six leave ㄱ, ㅗ, ㅐ, ㄴ, ㅊ, ㅏ,
// which is 괜차; there ㅗ and ㅐ have joined into one vowel.
const KeyboardCase KeyboardCases[] = {
    { "Gap", { "ㄱ", "ㅏ", "ㅂ", "ㅅ" }, "값", 1, "갑" },
    { "Ikda", { "ㅇ", "ㅣ", "ㄹ", "ㄱ", "ㄷ", "ㅏ" }, "읽다", 3, "일" },
    { "Gwaenchanayo", { "ㄱ", "ㅗ", "ㅐ", "ㄴ", "ㅊ", "ㅏ", "ㄴ", "ㅎ", "ㅇ", "ㅏ", "ㅇ", "ㅛ" },
        "괜찮아요", 6, "괜차" },
};
INSTANTIATE_TEST_SUITE_P(Cases, OnScreenKeyboard, testing::ValuesIn(KeyboardCases),
    [](const auto& info) { return std::string(info.param.name); });

// After 가 the typed x ends the composition, so ㄴ starts anew behind it instead of turning 가 into
// 간. The first backspace removes ㄴ and the second the x. Had the keyboard still held on to 가, the
// text would end differently.
TEST_F(ReadingWindow, TheKeyboardFinishesTheSyllableWhenTheLearnerTypes)
{
    control<study::JamoKeyboard>(window, "jamoKeyboard")->press(QStringLiteral("ㄱ"));
    control<study::JamoKeyboard>(window, "jamoKeyboard")->press(QStringLiteral("ㅏ"));
    QTest::keyClicks(control<QPlainTextEdit>(window, "readingInput"), QStringLiteral("x"));
    control<study::JamoKeyboard>(window, "jamoKeyboard")->press(QStringLiteral("ㄴ"));
    control<study::JamoKeyboard>(window, "jamoKeyboard")->backspace();
    control<study::JamoKeyboard>(window, "jamoKeyboard")->backspace();
    EXPECT_EQ(control<QPlainTextEdit>(window, "readingInput")->toPlainText(), QStringLiteral("가"));
}

} // namespace
