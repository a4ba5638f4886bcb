// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "startupfixture.h"

#include "app/mainwindow.h"
#include "findcontrol.h"
#include "hangul/glyphfont.h"
#include "practice/record.h"
#include "study/progresswindow.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using practice::Item;
using practice::ItemKind;
using study::HeatCell;
using study::Recall;
using study::TProgress;
using testsupport::control;

// Both are in milliseconds, the unit of the record's clock, so a moment is plain arithmetic: Today
// - 3 * Day is 10:00 UTC on 27 February 2026.
constexpr std::int64_t Minute = practice::MsPerMinute;
constexpr std::int64_t Day = practice::MsPerDay;

// A record with a little history, on a clock the test sets, in the system's
// time zone as the window shows it: 가 answered right three days ago and rated
// Easy since, 나 missed a minute ago, 다 only heard, the letter ㄱ answered
// right today and the word 아이 played.
class ProgressWindow : public ::testing::Test
{
protected:
    // The glyph table is loaded once for the whole suite and cleared after its last test; the
    // pixel checks on the cells need it.
    static void SetUpTestSuite()
    {
        hangul::InitHangulFont(HANMIRE_SOURCE_DATA_DIR "/HnglFont.txt");
    }
    static void TearDownTestSuite() { hangul::ClearHangulFont(); }

    // Fills the record before the window exists, because the first show has to find the history
    // there. Each step sets `now` first and then records, so the order of the lines is the order
    // of the history, and what is recorded takes the time last set.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Error boxes are collected in `errors` instead of being shown, since a modal box nobody
        // answers would hold up the run. The presenter that was there before is kept for TearDown.
        previousPresenter
            = toolkit::setErrorBoxPresenter([this](const QString& text) { errors << text; });
        practice::Record::Options options;
        // The clock reads the member at every call, so a test moves time by assigning `now`, even
        // after the record has been opened.
        options.clock = [this] { return now; };
        options.fuzz = {};
        practice::Record::Opened opened = practice::Record::open(file(), options);
        ASSERT_TRUE(opened.record) << opened.message();
        record = std::move(opened.record);

        now = Today - 3 * Day;
        ask(1, { ItemKind::Syllable, "가" }, "가", true);
        // The rating goes by card id, and the card is looked up in the review queue, so the answer
        // for 가 must be recorded before this line.
        record->rate(cardOf("가"), practice::Rating::Easy);
        now = Today - Minute;
        // 나 is asked and 가 chosen by mistake. This gives 나 its miss and also counts as a later
        // sighting of 가, which the table test relies on.
        ask(2, { ItemKind::Syllable, "나" }, "가", false);
        record->record(practice::Exposed {
            practice::ExposureKind::ChartCellPlayed, { ItemKind::Syllable, "다" }, {} });
        ask(3, { ItemKind::Letter, "ㄱ" }, "ㄱ", true);
        record->record(practice::Exposed {
            practice::ExposureKind::WordPlayed, { ItemKind::Word, "아이" }, {} });
        now = Today;

        // The window gets a function that hands out the record, not the record itself. The fixture
        // stays the owner, so the record has to outlive the window.
        window = std::make_unique<TProgress>([this] { return record.get(); });
        window->resize(TProgress::DesignSize);
        window->show();
    }
    // The presenter set in SetUp captures this fixture, so it must be replaced before the fixture
    // goes. The window goes first, while its errors can still be collected.
    void TearDown() override
    {
        window.reset();
        toolkit::setErrorBoxPresenter(previousPresenter);
    }

    std::filesystem::path file() const
    {
        return QFile::encodeName(folder.filePath(QStringLiteral("record.sqlite"))).toStdString();
    }

    // Records a question and its answer, tied together by `serial`; SetUp uses 1 to 3, so a test
    // takes other numbers. `correct` is stored as given and not worked out from `chosen`, so the
    // caller must keep the two in agreement.
    void ask(std::int64_t serial, Item asked, const char* chosen, bool correct)
    {
        record->record(practice::QuestionAsked { "quiz", serial, asked, {} });
        record->record(practice::AnswerJudged {
            serial, { asked.kind, chosen }, correct, true, practice::AnswerContext::SameQuiz, {} });
    }

    // Finds a card by its text alone, whatever its kind. As the method returns a value it cannot
    // use ASSERT, so a missing card is reported as a failure and the id 0 comes back.
    std::int64_t cardOf(const char* text) const
    {
        for (const practice::DeckCard& card : record->reviewQueue())
            if (card.item.text == text)
                return card.id;
        ADD_FAILURE() << text << " is not in the review";
        return 0;
    }

    // What the learner sees of a cell: its pixels on the screen.
    static QImage seen(HeatCell* cell) { return cell->grab().toImage(); }

    // Answers the next modal box or dialog with `act` once it is up.
    template <typename Dialog, typename Act> void whenShown(Act act)
    {
        // Must be called before the click that opens the dialog: the click does not return until
        // the dialog is closed. The timer waits in the queue and fires inside the dialog's own
        // event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
    }
    void saveAs(const QString& path)
    {
        whenShown<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object, which has it as a slot.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    void answerReset(const QString& button)
    {
        // The button is found by its full text, access key included, as in 消さない(&C). If no text
        // matches, nothing is clicked and the box stays open.
        whenShown<QMessageBox>([button](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
    }

    // Gives null when the chart has no bar series or the series has no set, because value(0) of an
    // empty list of pointers is null. Tests ask for the set again after the window has reread the
    // record instead of keeping an old pointer.
    QBarSet* reviewCounts() const
    {
        auto* series = qobject_cast<QBarSeries*>(
            control<QChartView>(window, "reviewsChart")->chart()->series().value(0));
        return series ? series->barSets().value(0) : nullptr;
    }
    // The row must exist and have an item in every column, as each item is used without a check.
    QStringList tableRow(int row) const
    {
        QStringList texts;
        for (int column = 0; column < control<QTableWidget>(window, "itemTable")->columnCount();
             ++column)
            texts << control<QTableWidget>(window, "itemTable")->item(row, column)->text();
        return texts;
    }
    QStringList backups() const
    {
        // The pattern wants at least one character between "record" and ".sqlite", so the live
        // record.sqlite is left out and only copies with a longer name are counted. Ending on
        // ".sqlite" also drops side files such as record.sqlite-wal.
        return QDir(folder.path())
            .entryList({ QStringLiteral("record*") }, QDir::Files)
            .filter(QRegularExpression(QStringLiteral("^record.+\\.sqlite$")));
    }

    // 2026-03-02 10:00 UTC.
    static constexpr std::int64_t Today = 1772445600000;
    // Members are destroyed from the last to the first, so the window goes before the record, and
    // the record is closed before its folder is deleted. `now` also outlives the record whose
    // clock reads it.
    QTemporaryDir folder;
    std::int64_t now = Today;
    std::unique_ptr<practice::Record> record;
    std::unique_ptr<TProgress> window;
    toolkit::ErrorBoxPresenter previousPresenter;
    QStringList errors;
};

TEST_F(ProgressWindow, TheHeatMapColoursEachSyllableByHowWellItIsKnown)
{
    struct Case
    {
        int row, column;
        QString name; // the start of its accessible name
        Recall recall;
        bool dark; // glyph in black; grey while never rated
    };
    // One cell for each state the history produces, and 히 in the last row and column to show that
    // the chart is filled to its end.
    const Case cases[] {
        { 0, 0, QStringLiteral("가 覚えている "), Recall::Known, true },
        { 1, 0, QStringLiteral("나 練習中"), Recall::Learning, true },
        { 2, 0, QStringLiteral("다 未学習"), Recall::Unrated, false },
        { 13, 7, QStringLiteral("히 未学習"), Recall::Unrated, false },
    };
    for (const Case& c : cases) {
        HeatCell* cell = window->cell(c.row, c.column);
        SCOPED_TRACE(cell->syllable().toStdString());
        EXPECT_TRUE(cell->accessibleName().startsWith(c.name))
            << cell->accessibleName().toStdString();
        const QImage image = seen(cell);
        // The picture is in device pixels while the cell's positions are logical, so positions are
        // multiplied by the ratio. At a ratio of 2 the background point (3, 9) is read at (6, 18).
        const qreal ratio = image.devicePixelRatio();
        const QColor background = study::recallColour(c.recall);
        EXPECT_EQ(image.pixelColor(QPoint(3, 9) * ratio), background);
        // The syllable itself, in the program's font, crisp at any display
        // scale: nothing but the glyph's pixels and the cell's colour.
        const QRgb ink = c.dark ? qRgb(0, 0, 0) : qRgb(0x80, 0x80, 0x80);
        // The 16 x 16 glyph box becomes 32 x 32 at a ratio of 2. right() and bottom() of a QRect
        // are its last pixels, hence the <= in the loops.
        const QRect glyph
            = QRectF(QPointF(HeatCell::GlyphOrigin) * ratio, QSizeF(16, 16) * ratio).toRect();
        int inked = 0;
        int other = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                inked += pixel == ink;
                // Smoothing or a blurred enlargement would leave shades between the ink and the
                // background; those land in `other`, which must stay 0.
                other += pixel != ink && pixel != background.rgb();
            }
        // The least amount of ink grows with the area: more than 10 pixels at a ratio of 1, more
        // than 40 at 2. Without this an empty cell would pass, since it has no other colours
        // either.
        EXPECT_GT(inked, 10 * ratio * ratio);
        EXPECT_EQ(other, 0);
    }
    EXPECT_TRUE(window->cell(0, 0)->accessibleName().endsWith(u'%'));
    // If the two colours were equal, the background checks above could not tell a known syllable
    // from one never rated.
    EXPECT_NE(study::recallColour(Recall::Unrated), study::recallColour(Recall::Known));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST(RecallBand, PercentAndBandAgreeAtTheEdges)
{
    struct Case
    {
        std::optional<double> retrievability;
        bool learning;
        Recall recall;
        const char* words;
    };
    // A band includes its lower edge: 0.9 is Known and 0.7 is Shaky. The percentage is cut, not
    // rounded, so 0.8999 reads 89% and never shows 90% beside the lower band. 0.57 is there
    // because 0.57 * 100 comes out just below 57 in floating point, and cutting that product would
    // give 56%. While an item is being learnt its state wins over the retrievability, even at 1.0.
    const Case cases[] {
        { 0.923, false, Recall::Known, "覚えている 92%" },
        { 0.9, false, Recall::Known, "覚えている 90%" },
        { 0.8999, false, Recall::Shaky, "うろ覚え 89%" },
        { 0.7, false, Recall::Shaky, "うろ覚え 70%" },
        { 0.6999, false, Recall::Fading, "忘れかけ 69%" },
        { 0.57, false, Recall::Fading, "忘れかけ 57%" },
        { 1.0, true, Recall::Learning, "練習中" },
        { std::nullopt, false, Recall::Unrated, "未学習" },
    };
    for (const Case& c : cases) {
        practice::ItemProgress progress;
        progress.retrievability = c.retrievability;
        progress.learning = c.learning;
        const study::RecallBand band = study::recallBand(&progress);
        EXPECT_EQ(band.recall, c.recall) << c.words;
        EXPECT_EQ(band.words, QString::fromUtf8(c.words));
    }
    // An item the record knows nothing of has no progress at all; it must read the same as one
    // never rated.
    EXPECT_EQ(study::recallBand(nullptr).words, QStringLiteral("未学習"));
}

TEST_F(ProgressWindow, ArrowKeysWalkTheChartAndTabStopsAtTheCellLastVisited)
{
    window->activateWindow();
    // Until the window is active, focusWidget() does not give its cells, and the key clicks below
    // would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->cell(0, 0)->setFocus();
    // Each key goes to whichever cell has the focus by then: Right leads from (0, 0) to (0, 1),
    // Down to (1, 1), and End to (1, 7), the last of the row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window->cell(1, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // stays at the edge
    EXPECT_EQ(QApplication::focusWidget(), window->cell(1, 7));
    int tabStops = 0;
    const QList<HeatCell*> cells = control<QWidget>(window, "heatMap")->findChildren<HeatCell*>();
    ASSERT_FALSE(cells.isEmpty());
    // Arrow keys move the tab stop along with the focus. Of the cells visited only (1, 7) may
    // still accept Tab; a cell that kept the policy after being left would raise the count.
    for (const HeatCell* cell : cells)
        tabStops += (cell->focusPolicy() & Qt::TabFocus) != 0;
    EXPECT_EQ(tabStops, 1) << "the chart is one stop of the Tab key";
    EXPECT_TRUE(window->cell(1, 7)->focusPolicy() & Qt::TabFocus);
}

// Syllables of 第２課 answered there show on its maps: the tense consonants,
// the y-vowels and the finals, each its own page of the same window.
TEST_F(ProgressWindow, Lesson2sSyllablesShowOnTheirOwnMaps)
{
    struct Case
    {
        int map;
        const char* syllable;
        const char* tab;
    };
    const Case cases[] {
        { 1, "따", "濃音(&T)" },
        { 1, "빠", "濃音(&T)" },
        { 2, "요", "ヤ行の母音(&J)" },
        { 3, "간", "パッチム(&F)" },
        { 3, "감", "パッチム(&F)" },
        { 3, "방", "パッチム(&F)" },
    };
    // Starts clear of the serials 1 to 3 that SetUp has used, so no answer is tied to an older
    // question.
    std::int64_t serial = 10;
    for (const Case& c : cases)
        ask(serial++, { ItemKind::Syllable, c.syllable }, c.syllable, true);
    // The answers were recorded after the window was shown, so it has to be told to read the
    // record again.
    window->refresh();
    ASSERT_EQ(window->mapCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.syllable);
        HeatCell* found = nullptr;
        // Searches by syllable, so the test does not depend on the cell's place. cell() gives null
        // where a map has no cell, which covers both short rows and rows past the end.
        for (int row = 0; !found && row < 20; ++row)
            for (int column = 0; column < 8; ++column)
                if (HeatCell* cell = window->cell(c.map, row, column);
                    cell && cell->syllable() == QString::fromUtf8(c.syllable))
                    found = cell;
        ASSERT_NE(found, nullptr);
        // One right answer is enough to leave 未学習, but the syllable is still in its first steps
        // and not yet Known.
        EXPECT_EQ(found->recall(), Recall::Learning);
        EXPECT_TRUE(found->accessibleName().startsWith(
            QString::fromUtf8(c.syllable) + QStringLiteral(" 練習中")))
            << found->accessibleName().toStdString();
        // Its page, by the tab the learner clicks.
        QWidget* page = found->parentWidget()->parentWidget();
        // The cell's parent is its map and the map's parent is the page. If a widget were put
        // between them, indexOf would give -1 and the check below would stop the test.
        const int tab = control<QTabWidget>(window, "progressPages")->indexOf(page);
        ASSERT_GE(tab, 0);
        EXPECT_EQ(
            control<QTabWidget>(window, "progressPages")->tabText(tab), QString::fromUtf8(c.tab));
        control<QTabWidget>(window, "progressPages")->setCurrentIndex(tab);
        EXPECT_EQ(seen(found).pixelColor(QPoint(3, 9) * seen(found).devicePixelRatio()),
            study::recallColour(Recall::Learning));
    }
    // 第１課's chart keeps its 112 cells and has none of them.
    EXPECT_EQ(window->cell(0, 13, 7)->syllable(), QStringLiteral("히"));
    // The 14 rows of 8 cells are numbered 0 to 13, so row 14 is the first one outside.
    EXPECT_EQ(window->cell(0, 14, 0), nullptr);
    // The arrows walk a map with gaps: Right at 문, the end of its short row, stays there.
    HeatCell* mul = window->cell(3, 3, 1);
    ASSERT_NE(mul, nullptr);
    EXPECT_EQ(mul->syllable(), QStringLiteral("문"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    mul->setFocus();
    QTest::keyClick(mul, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), mul);
    QTest::keyClick(mul, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window->cell(3, 2, 1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ProgressWindow, TheTableListsEachItemWithAccuracyAndLastSeen)
{
    // Formats in local time, as the window does, so the expected text holds in whatever time zone
    // the test runs.
    const auto at = [](std::int64_t ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    };
    // The rows are grouped by kind: three syllables, then the letter, then the word. Items only
    // heard are listed too, with a dash for accuracy because there is no answer to divide by.
    ASSERT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 5);
    // Being chosen wrongly for 나 moves the last sighting of 가 from three days ago to a minute ago,
    // but its score stays 1／1, as the miss belongs to 나.
    EXPECT_EQ(tableRow(0), QStringList({ "音節", "가", "100%", "1／1", at(Today - Minute) }))
        << "chosen for 나";
    EXPECT_EQ(tableRow(1), QStringList({ "音節", "나", "0%", "0／1", at(Today - Minute) }));
    EXPECT_EQ(tableRow(2), QStringList({ "音節", "다", "—", "0／0", at(Today - Minute) }));
    EXPECT_EQ(tableRow(3), QStringList({ "文字", "ㄱ", "100%", "1／1", at(Today - Minute) }));
    EXPECT_EQ(tableRow(4), QStringList({ "単語", "아이", "—", "0／0", at(Today - Minute) }));
    QStringList headers;
    for (int column = 0; column < control<QTableWidget>(window, "itemTable")->columnCount();
         ++column)
        headers << control<QTableWidget>(window, "itemTable")->horizontalHeaderItem(column)->text();
    EXPECT_EQ(
        headers, QStringList({ "種類", "文字・単語", "正答率", "正解／回答", "最後に見た日時" }));
    // The history covers two separate days, three days ago and today; the days between do not
    // count.
    EXPECT_TRUE(control<QLabel>(window, "summaryLabel")
                    ->text()
                    .contains(QStringLiteral("学習した日数：2日")))
        << control<QLabel>(window, "summaryLabel")->text().toStdString();
}

TEST_F(ProgressWindow, ThePlotCountsTheReviewsOfEachOfTheLast30Days)
{
    QBarSet* counts = reviewCounts();
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->count(), 30);
    // The last bar, 29, is today, so three days ago is bar 26. 다 and 아이 were only played and add
    // nothing, which makes the total of 2 + 2 the 4回 checked in the label below.
    std::vector<int> expected(30, 0);
    expected[29 - 3] = 2; // 가: its answer and the Easy rating
    expected[29] = 2; // 나 missed, ㄱ right
    for (int day = 0; day < 30; ++day)
        EXPECT_EQ(counts->at(day), expected[static_cast<std::size_t>(day)]) << "day " << day;
    // Today and every seventh day before it, each under its own bar.
    auto* days = qobject_cast<QCategoryAxis*>(
        control<QChartView>(window, "reviewsChart")->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(days, nullptr);
    const QString weekAgo = QDateTime::fromMSecsSinceEpoch(Today - 7 * Day).toString("M/d");
    // Counting back by sevens from bar 29 gives 22, 15, 8 and 1, so five labels fit in the 30
    // days.
    EXPECT_EQ(days->categoriesLabels().size(), 5);
    EXPECT_EQ(days->endValue(QStringLiteral("今日")), 29);
    EXPECT_EQ(days->endValue(weekAgo), 22) << weekAgo.toStdString();
    EXPECT_TRUE(control<QLabel>(window, "reviewsLabel")->text().contains(QStringLiteral("4回")));

    // Shown again, the window reads the record again.
    window->hide();
    // A third answer today raises bar 29 from 2 to 3 and takes 다 from unrated to learning. No
    // refresh() is called here: showing the window must be enough.
    now += Minute;
    ask(4, { ItemKind::Syllable, "다" }, "다", true);
    window->show();
    EXPECT_EQ(reviewCounts()->at(29), 3);
    EXPECT_EQ(window->cell(2, 0)->recall(), Recall::Learning);
}

TEST_F(ProgressWindow, ExportsEveryAnswerAsCsv)
{
    const QString target = folder.filePath(QStringLiteral("答え.csv"));
    saveAs(target);
    control<QPushButton>(window, "exportButton")->click();
    QFile csv(target);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << "no file written";
    const QStringList lines
        = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Three answers make three rows. The Easy rating of 가 and the two items only played are not
    // answers and get none. Rows run from the oldest answer to the newest, 가 first and ㄱ last.
    ASSERT_EQ(lines.size(), 4) << "a header and one row per answer";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("time,"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",가,"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral(",ㄱ,"))) << lines[3].toStdString();
    EXPECT_TRUE(control<QLabel>(window, "messageLabel")->text().contains(target));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // A file that cannot be written: the error box names it.
    const QString blocked = folder.filePath(QStringLiteral("blocked.csv"));
    // A folder already holding the name blocked.csv.part makes the export fail. Afterwards there
    // must be one error, and no blocked.csv that could be taken for a finished export.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("blocked.csv.part")));
    saveAs(blocked);
    control<QPushButton>(window, "exportButton")->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(blocked)) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(blocked));
}

// A letter written is scored by its strokes, summed over every time it was
// written; one written before strokes were kept shows none.
TEST_F(ProgressWindow, AWrittenLetterShowsItsStrokesRightAtTheFirstTry)
{
    const practice::Item giyeok { ItemKind::Writing, "ㄱ" };
    // Seventeen times the letter's one stroke is right at the first try, three times it is not: 17
    // of 20 strokes, or 85%. The figure comes from the strokes, not from the ratings.
    for (int time = 0; time < 20; ++time)
        record->rateItem(giyeok, time < 17 ? practice::Rating::Good : practice::Rating::Hard,
            practice::WrittenStrokes { 1, time < 17 ? 1 : 0 });
    // Rated without strokes, so the row has nothing to divide by and shows a dash and 0／0画, not
    // 0%.
    record->rateItem({ ItemKind::Writing, "ㅏ" }, practice::Rating::Good);
    window->refresh();
    ASSERT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 7);
    const QString at
        = QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    EXPECT_EQ(tableRow(5), QStringList({ "書く練習", "ㄱ", "85%", "17／20画", at }));
    EXPECT_EQ(tableRow(6), QStringList({ "書く練習", "ㅏ", "—", "0／0画", at }));
}

TEST_F(ProgressWindow, ResetKeepsADatedCopyAndStartsEmpty)
{
    // The answer is queued before each click, since the click waits for the box. Refusing comes
    // first, to show that it neither makes a copy nor removes a row.
    answerReset(QStringLiteral("消さない(&C)"));
    control<QPushButton>(window, "resetButton")->click();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 5);

    answerReset(QStringLiteral("記録を消す(&D)"));
    control<QPushButton>(window, "resetButton")->click();
    const QStringList kept = backups();
    ASSERT_EQ(kept.size(), 1) << kept.join(u' ').toStdString();
    EXPECT_TRUE(kept[0].contains(QStringLiteral("2026"))) << "dated: " << kept[0].toStdString();
    QFile copy(folder.filePath(kept[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // An SQLite file begins with 16 bytes, this text and a closing zero byte. The explicit length
    // takes in the literal's own terminator, so all 16 are compared.
    EXPECT_EQ(copy.read(16), QByteArray("SQLite format 3", 16));
    EXPECT_TRUE(control<QLabel>(window, "messageLabel")->text().contains(kept[0]));

    // The same window must now show the emptied record in all its views, the table, the map and
    // the plot, without being reopened.
    EXPECT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 0);
    EXPECT_EQ(window->cell(0, 0)->recall(), Recall::Unrated);
    EXPECT_EQ(seen(window->cell(0, 0)).pixelColor(3, 9), study::recallColour(Recall::Unrated));
    const QBarSet* counts = reviewCounts();
    for (int day = 0; day < counts->count(); ++day)
        EXPECT_EQ(counts->at(day), 0) << "day " << day;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ProgressWindow, WithoutARecordItSaysNothingIsRecorded)
{
    // A null record is a valid state for the window: the chart still has its cells, all unrated,
    // and the two buttons that need a record are disabled.
    TProgress empty([] { return nullptr; });
    empty.show();
    EXPECT_TRUE(control<QLabel>(&empty, "summaryLabel")
                    ->text()
                    .contains(QStringLiteral("記録されていません")));
    EXPECT_FALSE(control<QPushButton>(&empty, "exportButton")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(&empty, "resetButton")->isEnabled());
    EXPECT_EQ(empty.cell(0, 0)->recall(), Recall::Unrated);
    EXPECT_TRUE(errors.isEmpty());
}

// The menu command, in the running program: nothing of the record or its
// plot exists until the window is first asked for.
class ProgressCommand : public StartupFixture
{
protected:
    void SetUp() override
    {
        // The data folder is checked before the program's windows are made. app::Main is used only
        // after CreateWindows().
        ASSERT_TRUE(data.isValid());
        StartupFixture::SetUp();
        app::CreateWindows();
        app::Main->show();
    }
    OwnDataHome data;
};

TEST_F(ProgressCommand, OpensTheRecordOnlyWhenTheWindowIsFirstAskedFor)
{
    const QString recordFile = data.filePath(QStringLiteral("hanmire/record.sqlite"));
    EXPECT_FALSE(QFile::exists(recordFile)) << "start-up opens no record";
    EXPECT_TRUE(app::Main->findChildren<QChartView*>().isEmpty()) << "nor makes a chart";
    EXPECT_EQ(app::Main->progressItem->text(), QStringLiteral("学習の記録(&P)"));

    app::Main->progressItem->trigger();
    auto* window = app::Main->findChild<TProgress*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QFile::exists(recordFile));
    // The window sits in the main window's MDI area, so its parent is the frame that is closed and
    // brought back further down.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app::Main->MdiArea->activeSubWindow(), frame);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(control<QPushButton>(window, "exportButton")->isEnabled());

    EXPECT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 0);

    // Put away, then asked for again: it shows what was recorded meanwhile
    // (here by a second running copy of the program).
    const auto playElsewhere = [&](const char* word) {
        practice::Record::Opened other
            = practice::Record::open(QFile::encodeName(recordFile).toStdString());
        ASSERT_TRUE(other.record) << other.message();
        other.record->record(
            practice::Exposed { practice::ExposureKind::WordPlayed, { ItemKind::Word, word }, {} });
    };
    // Closing must not destroy the window: the command brings the same one back, so there is still
    // a single TProgress and `window` and `frame` stay usable.
    frame->close();
    playElsewhere("아이");
    app::Main->progressItem->trigger();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(app::Main->findChildren<TProgress*>().size(), 1);
    EXPECT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 1);
    // And when it is already in front.
    playElsewhere("오이");
    // The window is already visible, so no new show can cause the rereading; the command itself
    // must do it for the second word to appear.
    app::Main->progressItem->trigger();
    EXPECT_EQ(control<QTableWidget>(window, "itemTable")->rowCount(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Access keys reach across the main window's children: one key in two
// children is ambiguous and chooses neither.
TEST_F(ProgressCommand, NoAccessKeyRepeatsAnotherChildWindows)
{
    app::Main->N3->trigger();
    app::Main->progressItem->trigger();
    app::Main->writingItem->trigger();
    QMap<QString, QString> owners;
    // Text without an access key gives an empty sequence and is passed over. A clash is reported
    // without ending the test, so one run lists them all, each with the text that held the key
    // before.
    const auto note = [&](const QString& text) {
        const QString key = QKeySequence::mnemonic(text).toString();
        if (key.isEmpty())
            return;
        EXPECT_FALSE(owners.contains(key))
            << text.toStdString() << " and " << owners.value(key).toStdString();
        owners.insert(key, text);
    };
    // Labels count only with a buddy, as without one their access key leads nowhere. Tabs are not
    // widgets of their own, so their texts are read from the tab bar.
    for (QWidget* widget : app::Main->MdiArea->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(label->text());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i));
    }
    // Guards against an empty search: if no widgets were found, there would be no clashes and the
    // test would pass without checking anything.
    EXPECT_TRUE(owners.contains(QStringLiteral("Alt+V")));
}

} // namespace
