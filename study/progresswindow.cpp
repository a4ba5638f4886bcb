// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/progresswindow.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "practice/record.h"
#include "study/studyitems.h"
#include "toolkit/childwindow.h"
#include "toolkit/controls.h"
#include "toolkit/errorbox.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/readonlytable.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace study {
namespace {

// Shows the practice record as syllable maps coloured by likely recall, a table of results per
// item, and a bar chart of daily reviews. The constructor builds the pages without touching the
// record; showEvent() then calls refresh(), which asks for the record and passes one snapshot of
// its progress to fillChart() and fillItems(), and the record itself to fillReviews(). Export and
// reset ask for the record again when clicked. Within a map, the cells report keys and focus
// through callbacks that carry the map's number and the cell's index, and these keep one cell as
// the map's tab stop.
constexpr int ReviewDays = 30;
// The bands' lower bounds, in whole percent likely recalled.
constexpr int KnownFrom = 90;
// Both bounds are inclusive: 90 is Known, 89 and 70 are Shaky, 69 is Fading. The legend texts in
// Bands repeat these numbers, so change them together.
constexpr int ShakyFrom = 70;

// One recall state as the cells and the legend present it. The texts are UTF-8 literals, hence
// fromUtf8() where they are used.
struct BandText
{
    Recall recall;
    const char* words; // for screen readers, before the percentage
    const char* legend;
    QRgb colour;
};
// Strongest first, as the legend lists them.
constexpr std::array<BandText, 5> Bands { {
    { Recall::Known, "覚えている", "覚えている（90%以上）", qRgb(0x6c, 0xc0, 0x70) },
    { Recall::Shaky, "うろ覚え", "うろ覚え（70〜89%）", qRgb(0xf2, 0xd4, 0x50) },
    { Recall::Fading, "忘れかけ", "忘れかけ（70%未満）", qRgb(0xf0, 0x8c, 0x6c) },
    { Recall::Learning, "練習中", "練習中（間違えたばかり・覚え始め）", qRgb(0x9c, 0xc8, 0xf0) },
    { Recall::Unrated, "未学習", "未学習", qRgb(0xd8, 0xd8, 0xd8) },
} };

// The result of the search is dereferenced unchecked, so a value added to Recall needs its own row
// in Bands.
const BandText& bandText(Recall recall)
{
    return *std::find_if(
        Bands.begin(), Bands.end(), [recall](const BandText& b) { return b.recall == recall; });
}

// The switch has no default, so that a compiler can warn of a kind left out; a value outside it
// gives an empty string.
QString kindWords(practice::ItemKind kind)
{
    switch (kind) {
    case practice::ItemKind::Letter:
        return QStringLiteral("文字");
    case practice::ItemKind::Syllable:
        return QStringLiteral("音節");
    case practice::ItemKind::Word:
        return QStringLiteral("単語");
    case practice::ItemKind::Writing:
        return QStringLiteral("書く練習");
    }
    return {};
}

// Takes milliseconds since the epoch and writes them in the computer's local time.
QString timeWords(std::int64_t ms, const QString& format)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(format);
}

} // namespace

// Chooses the colour and words for one item; null stands for an item the record has no progress
// for. Learning is tested before the percentage, so an item being learned shows no figure even if
// it has one.
RecallBand recallBand(const practice::ItemProgress* progress)
{
    // Past this test and the next, retrievability is sure to hold a value, which the dereference
    // below relies on.
    if (!progress || (!progress->learning && !progress->retrievability))
        return { Recall::Unrated, QString::fromUtf8(bandText(Recall::Unrated).words) };
    if (progress->learning)
        return { Recall::Learning, QString::fromUtf8(bandText(Recall::Learning).words) };
    // The band follows the whole percent said with it, so that 89.99 % is
    // うろ覚え 89 %, never うろ覚え 90 %. The small addend keeps 0.57, which is
    // 56.999… when multiplied, at 57.
    const int percent = static_cast<int>(std::floor(100 * *progress->retrievability + 1e-9));
    // 0.7 gives 70 and Shaky, 0.69 gives 69 and Fading.
    const Recall recall = percent >= KnownFrom ? Recall::Known
        : percent >= ShakyFrom                 ? Recall::Shaky
                                               : Recall::Fading;
    // The last % has no digit after it, so arg() leaves it as a percent sign: "うろ覚え 75%".
    return { recall,
        QStringLiteral("%1 %2%").arg(QString::fromUtf8(bandText(recall).words)).arg(percent) };
}

QColor recallColour(Recall recall)
{
    return QColor::fromRgb(bandText(recall).colour);
}

HeatCell::HeatCell(QString syllable, std::string coded, QWidget* parent)
    : toolkit::PaintBox(parent)
    , m_syllable(std::move(syllable))
    , m_coded(std::move(coded))
{
    // Reads the member, since the parameter has already been moved from.
    setObjectName(QStringLiteral("heatCell_") + m_syllable);
    setFixedSize(CellSize);
    // Keeps the cell out of the Tab order until makeTabStop() picks it; otherwise Tab would have
    // to pass through the whole map.
    setFocusPolicy(Qt::ClickFocus);
    // Gives the cell a picture and a name before any progress has been read.
    setBand({});
}

// The name joins syllable and band, as in "가 うろ覚え 75%", so a screen reader says what the colour
// shows.
void HeatCell::setBand(const RecallBand& band)
{
    m_band = band;
    setAccessibleName(m_syllable + u' ' + band.words);
    // Reads the name just set, so it must come after that line.
    setToolTip(accessibleName());
    draw();
}

// Clearing comes first because it would wipe out the glyph. The focus frame is left to
// paintEvent(), so a change of band need not know about focus.
void HeatCell::draw()
{
    const hangul::Colour background = toolkit::fromQColor(recallColour(m_band.recall));
    clear(background);
    // Never rated: the syllable in grey, so the chart shows at a glance how
    // much is still to learn.
    const hangul::Colour ink = m_band.recall == Recall::Unrated ? 0x808080 : hangul::clBlack;
    hangul::DrawCodedAt(*this, { GlyphOrigin.x(), GlyphOrigin.y() }, m_coded, ink);
}

// Movement keys are passed on because a cell does not know its neighbours; TProgress works out the
// target in moveFocus(). They end here even when no callback is set, while other keys go to the
// base class.
void HeatCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (onMoveKey)
            toolkit::runHandler(onMoveKey, event->key());
        return;
    default:
        toolkit::PaintBox::keyPressEvent(event);
    }
}

void HeatCell::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the frame lies on top of the cell's picture.
    toolkit::PaintBox::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    // A pen 2 wide is centred on its line; moving the line in by 1 keeps the whole stroke inside
    // the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// Tells the map that this cell is now its tab stop, then repaints to add the frame.
void HeatCell::focusInEvent(QFocusEvent* event)
{
    toolkit::PaintBox::focusInEvent(event);
    if (onFocused)
        toolkit::runHandler(onFocused);
    update();
}

void HeatCell::focusOutEvent(QFocusEvent* event)
{
    toolkit::PaintBox::focusOutEvent(event);
    // Repaints without the frame, as hasFocus() is now false.
    update();
}

// Builds the widgets and keeps the record's source without calling it, so creating the window does
// not open the record.
TProgress::TProgress(RecordSource record, QWidget* parent)
    : QWidget(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("学習の記録"));
    setFont(toolkit::formFont());
    toolkit::setBackground(this, hangul::clSilver);

    // makeMapPage() appends to m_maps, so the order of these calls numbers the maps: 0 to 3 for
    // lesson 1, tense, y-vowels and finals. Those are not tab numbers, since the item and review
    // pages stand between the first map and the others. Lesson 1's must stay first, as cell(row,
    // column) reads map 0.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("progressPages"));
    m_pages->setAccessibleName(QStringLiteral("学習の記録"));
    // Access keys work across the main window's children, so none repeats a
    // key of another child (the name window's N, S, O, E, B).
    m_pages->addTab(makeMapPage({ "heatMap", QStringLiteral("音節表：思い出せる見込み"),
                        study::lesson1Chart() }),
        QStringLiteral("音節表(&C)"));
    m_pages->addTab(makeItemPage(), QStringLiteral("文字と単語(&W)"));
    m_pages->addTab(makeReviewsPage(), QStringLiteral("毎日の復習(&D)"));
    // 第２課's maps after the pages the window had before them, so that
    // each keeps its place.
    m_pages->addTab(makeMapPage({ "tenseMap", QStringLiteral("濃音の音節表：思い出せる見込み"),
                        study::tenseChart() }),
        QStringLiteral("濃音(&T)"));
    m_pages->addTab(
        makeMapPage({ "yVowelMap", QStringLiteral("ヤ行の母音の音節表：思い出せる見込み"),
            study::yVowelChart() }),
        QStringLiteral("ヤ行の母音(&J)"));
    m_pages->addTab(makeMapPage({ "finalsMap", QStringLiteral("パッチムの音節：思い出せる見込み"),
                        study::finalsMap() }),
        QStringLiteral("パッチム(&F)"));

    m_summaryLabel = toolkit::makeCaption(this, "summaryLabel", {});
    m_exportButton = new QPushButton(QStringLiteral("CSV に書き出す…(&V)"), this);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_exportButton->setAccessibleName(QStringLiteral("CSV に書き出す"));
    m_exportButton->setToolTip(
        QStringLiteral("答えた問題をすべて、1行に1問ずつ CSV ファイルに書き出します"));
    m_resetButton = new QPushButton(QStringLiteral("記録を消す…(&R)"), this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setAccessibleName(QStringLiteral("記録を消す"));
    m_resetButton->setToolTip(
        QStringLiteral("記録を最初からやり直します。今までの記録は日付の付いたファイルに残します"));
    m_messageLabel = toolkit::makeCaption(this, "messageLabel", {});
    m_messageLabel->setWordWrap(true);
    // Lets the learner select and copy the file path that a message names.
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Takes no room in the layout until showMessage() gives it text.
    m_messageLabel->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summaryLabel, 1);
    bottom->addWidget(m_exportButton);
    bottom->addWidget(m_resetButton);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    page->addWidget(m_pages, 1);
    page->addLayout(bottom);
    page->addWidget(m_messageLabel);

    connect(
        m_exportButton, &QPushButton::clicked, this, toolkit::guarded([this] { exportClick(); }));
    connect(m_resetButton, &QPushButton::clicked, this, toolkit::guarded([this] { resetClick(); }));
}

TProgress::~TProgress() = default;

// Builds one map, its cells in row order, with the legend beside it, and registers it in m_maps.
// The cells stay unrated until fillChart() runs.
QWidget* TProgress::makeMapPage(const MapRows& rows)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(rows.objectName) + QStringLiteral("Page"));
    Map& map = m_maps.emplace_back();
    map.columns = rows.map.columns;
    // Rounds up, so that a short last row counts: 25 cells in 10 columns give (25 + 9) / 10 = 3
    // rows. The column count must not be 0.
    map.rows = static_cast<int>((rows.map.cells.size() + std::size_t(rows.map.columns) - 1)
        / std::size_t(rows.map.columns));
    map.widget = new QWidget(page);
    map.widget->setObjectName(QString::fromLatin1(rows.objectName));
    map.widget->setAccessibleName(rows.accessibleName);
    // The grid lines are the map's own colour between the cells.
    toolkit::setBackground(map.widget, 0x808080);
    auto* grid = new QGridLayout(map.widget);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    // Holds the map at the size its cells need; in a larger window they would otherwise drift
    // apart.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The callbacks keep the map's number and look it up when called. A reference to map could
    // dangle once a later page makes m_maps grow.
    const std::size_t which = m_maps.size() - 1;
    int index = 0;
    for (const MapCell& item : rows.map.cells) {
        HeatCell* cell = nullptr;
        // An empty text marks a place in the grid without a syllable; it gets a plain filler of
        // the same size.
        if (!item.text.empty()) {
            cell = new HeatCell(QString::fromStdString(item.text), item.coded, map.widget);
            grid->addWidget(cell, index / map.columns, index % map.columns);
            cell->onMoveKey
                = [this, which, index](int key) { moveFocus(m_maps[which], index, key); };
            cell->onFocused = [this, which, index] { makeTabStop(m_maps[which], index); };
        } else {
            auto* gap = new QWidget(map.widget);
            gap->setFixedSize(HeatCell::CellSize);
            toolkit::setBackground(gap, 0xC0C0C0);
            grid->addWidget(gap, index / map.columns, index % map.columns);
        }
        // A gap is stored as null, so that a cell's index remains row * columns + column.
        map.cells.push_back(cell);
        ++index;
    }
    makeTabStop(map, 0);
    QWidget* shown = map.widget;

    auto* legend = new QVBoxLayout;
    legend->addWidget(
        toolkit::makeCaption(page, "legendTitle", QStringLiteral("思い出せる見込み")));
    // Uses the same table and size as the cells, so the legend cannot differ from the map in
    // colour.
    for (const BandText& band : Bands) {
        auto* swatch = new QLabel(page);
        swatch->setFixedSize(HeatCell::CellSize);
        // Without this the label would not paint the palette's Window colour set below.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(band.colour));
        swatch->setPalette(palette);
        swatch->setFrameShape(QFrame::Box);
        auto* row = new QHBoxLayout;
        row->addWidget(swatch);
        row->addWidget(new QLabel(QString::fromUtf8(band.legend), page), 1);
        legend->addLayout(row);
    }
    auto* note = toolkit::makeCaption(page, "legendNote",
        QStringLiteral("今日この音節を聞いて正しく選べる見込みです。"
                       "復習のたびに見込みが上がり、間が空くと下がります。"));
    note->setWordWrap(true);
    legend->addWidget(note);
    legend->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(shown, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(legend, 1);
    return page;
}

// The five columns here must match, in number and order, the cells that fillItems() writes.
QWidget* TProgress::makeItemPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("itemPage"));
    m_itemTable = toolkit::makeReadOnlyTable(page, "itemTable", QStringLiteral("文字と単語の成績"),
        { QStringLiteral("種類"), QStringLiteral("文字・単語"), QStringLiteral("正答率"),
            QStringLiteral("正解／回答"), QStringLiteral("最後に見た日時") });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_itemTable);
    return page;
}

// Builds an empty chart that fillReviews() refills. That method finds its parts by position, so
// the chart must keep this series first, with this bar set first in it, and a QCategoryAxis as the
// first horizontal and a QValueAxis as the first vertical axis.
QWidget* TProgress::makeReviewsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("reviewsPage"));
    m_reviewsLabel = toolkit::makeCaption(page, "reviewsLabel", {});

    auto* counts = new QBarSet(QStringLiteral("復習の回数"));
    counts->setColor(QColor(0x3a, 0x6e, 0xc8));
    counts->setBorderColor(QColor(0x3a, 0x6e, 0xc8));
    auto* series = new QBarSeries;
    series->append(counts);
    series->setBarWidth(0.7);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    // Drawn at once: an animation would show the window's first moments with
    // bars that are not yet the counts.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Bar i stands at x = i. Thirty dates do not fit under the bars, so the
    // axis names today and every seventh day before it, each under its bar.
    auto* days = new QCategoryAxis;
    days->setObjectName(QStringLiteral("reviewDays"));
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days->setLabelsFont(toolkit::formFont(10));
    days->setGridLineVisible(false);
    // Half a unit beyond bars 0 and 29 at either end, so that the outer bars are not cut in half.
    days->setRange(-0.5, ReviewDays - 0.5);
    auto* reviews = new QValueAxis;
    reviews->setObjectName(QStringLiteral("reviewCounts"));
    reviews->setLabelFormat(QStringLiteral("%d"));
    reviews->setLabelsFont(toolkit::formFont(10));
    // The axes must belong to the chart before the series can be attached to them. The chart takes
    // ownership of the series and axes, and the view takes the chart.
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(reviews, Qt::AlignLeft);
    series->attachAxis(days);
    series->attachAxis(reviews);

    m_reviewsChart = new QChartView(chart, page);
    m_reviewsChart->setObjectName(QStringLiteral("reviewsChart"));
    // The name says 30 days in words, as do the texts in fillReviews(); change them along with
    // ReviewDays.
    m_reviewsChart->setAccessibleName(QStringLiteral("1日ごとの復習の回数（この30日）"));
    m_reviewsChart->setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_reviewsLabel);
    layout->addWidget(m_reviewsChart, 1);
    return page;
}

HeatCell* TProgress::cell(int row, int column) const
{
    return cell(0, row, column);
}

// A row or column outside the map gives null, and so does a gap. With 25 cells in 10 columns, row
// 2 column 7 is index 27, past the last cell, and also null. An unknown map number makes at()
// throw.
HeatCell* TProgress::cell(int map, int row, int column) const
{
    const Map& m = m_maps.at(static_cast<std::size_t>(map));
    if (row < 0 || row >= m.rows || column < 0 || column >= m.columns)
        return nullptr;
    const auto index = static_cast<std::size_t>(row * m.columns + column);
    return index < m.cells.size() ? m.cells[index] : nullptr;
}

// Reads the record anew at each showing, so practice done while the window was hidden is counted.
void TProgress::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    toolkit::runHandler([this] { refresh(); });
}

void TProgress::refresh()
{
    practice::Record* record = m_record ? m_record() : nullptr;
    // Stays empty without a record, and the fill methods then clear the pages: cells unrated, no
    // table rows, no bars.
    std::vector<practice::ItemProgress> items;
    if (record) {
        items = record->progress();
        m_summaryLabel->setText(QStringLiteral("学習した日数：%1日　　練習した文字と単語：%2")
                                    .arg(record->daysStudied())
                                    .arg(items.size()));
    } else {
        m_summaryLabel->setText(QStringLiteral("記録を開けないため、学習は記録されていません。"));
    }
    m_summaryLabel->setAccessibleName(m_summaryLabel->text());
    // Without a record there is nothing to export or reset.
    m_exportButton->setEnabled(record != nullptr);
    m_resetButton->setEnabled(record != nullptr);
    fillChart(items);
    fillItems(items);
    fillReviews(record);
}

// Looks up the cells of all maps in one index of syllables. The index points into items, which
// must outlive this call; the cells keep only the finished band. A syllable that is not found goes
// back to unrated, which is how the colours vanish after a reset.
void TProgress::fillChart(const std::vector<practice::ItemProgress>& items)
{
    std::map<QString, const practice::ItemProgress*> syllables;
    for (const practice::ItemProgress& item : items)
        if (item.item.kind == practice::ItemKind::Syllable)
            syllables.emplace(QString::fromStdString(item.item.text), &item);
    for (const Map& map : m_maps)
        for (HeatCell* cell : map.cells) {
            if (!cell)
                continue;
            const auto found = syllables.find(cell->syllable());
            cell->setBand(recallBand(found == syllables.end() ? nullptr : found->second));
        }
}

void TProgress::fillItems(const std::vector<practice::ItemProgress>& items)
{
    // Drops surplus rows from the last filling. In the rows that remain, setItem() deletes the old
    // cell and takes ownership of the new one.
    m_itemTable->setRowCount(static_cast<int>(items.size()));
    int row = 0;
    for (const practice::ItemProgress& item : items) {
        const QString dash = QStringLiteral("—");
        // A letter written counts its strokes right at the first try, out of
        // all it wrote; anything else its first answers.
        const bool written = item.item.kind == practice::ItemKind::Writing;
        const int right = written ? item.strokesRightFirstTry : item.correct;
        const int asked = written ? item.strokes : item.reviews;
        // In the order of the table's headings. 7 right of 9 gives lround(77.8), so 78%; with
        // nothing asked a dash stands in and the division by zero is avoided.
        const QString cells[] {
            kindWords(item.item.kind),
            QString::fromStdString(item.item.text),
            asked == 0 ? dash : QStringLiteral("%1%").arg(std::lround(100.0 * right / asked)),
            (written ? QStringLiteral("%1／%2画") : QStringLiteral("%1／%2")).arg(right).arg(asked),
            item.lastSeen ? timeWords(*item.lastSeen, QStringLiteral("yyyy/MM/dd HH:mm")) : dash,
        };
        for (int column = 0; column < 5; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // The rate and the counts are figures, so they line up on the right.
            if (column >= 2 && column <= 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_itemTable->setItem(row, column, cell);
        }
        ++row;
    }
}

// Refills the chart from the daily counts, oldest first with today last; the axis labels and the
// word 今日 depend on that order. Without a record the chart is left with no bars and totals of 0.
void TProgress::fillReviews(practice::Record* record)
{
    const std::vector<practice::DayCount> perDay
        = record ? record->reviewsPerDay(ReviewDays) : std::vector<practice::DayCount> {};
    QChart* chart = m_reviewsChart->chart();
    auto* series = static_cast<QBarSeries*>(chart->series().constFirst());
    QBarSet* counts = series->barSets().constFirst();
    auto* days = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
    auto* reviews = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());

    // The bar set and axis outlive each filling, so old counts and labels must go first, or the
    // new ones would be added behind them.
    counts->remove(0, counts->count());
    for (const QString& label : days->categoriesLabels())
        days->remove(label);
    QStringList spoken;
    int total = 0;
    int most = 0;
    // Is -1 when there are no days, and the loop is then skipped.
    const int last = static_cast<int>(perDay.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const practice::DayCount& day = perDay[static_cast<std::size_t>(i)];
        const QString date
            = i == last ? QStringLiteral("今日") : timeWords(day.dayStart, QStringLiteral("M/d"));
        // Counts back from today: with 30 days the labels stand at 29, 22, 15, 8 and 1. Going
        // through the days forwards adds them in rising order, as the category axis requires.
        if ((last - i) % 7 == 0)
            days->append(date, i);
        counts->append(day.reviews);
        total += day.reviews;
        most = std::max(most, day.reviews);
        // Days without reviews are left out of the spoken list, so a screen reader need not read
        // up to thirty zeros.
        if (day.reviews > 0)
            spoken << QStringLiteral("%1 %2回").arg(date).arg(day.reviews);
    }
    // At least 0 to 4, so that a few reviews do not fill the plot's height.
    reviews->setRange(0, std::max(most, 4));
    // May widen the range just set, so that the ticks fall on round numbers.
    reviews->applyNiceNumbers();
    reviews->setLabelFormat(QStringLiteral("%d"));

    // back() must not be called on an empty list, which is what a missing record gives.
    const int today = perDay.empty() ? 0 : perDay.back().reviews;
    m_reviewsLabel->setText(
        QStringLiteral("この30日間の復習：%1回（今日 %2回）").arg(total).arg(today));
    m_reviewsChart->setAccessibleDescription(spoken.isEmpty()
            ? QStringLiteral("この30日間に復習はありません")
            : spoken.join(QStringLiteral("、")));
}

// Asks for the record again instead of keeping the pointer from refresh(), since it may have been
// closed or replaced since then.
void TProgress::exportClick()
{
    practice::Record* record = m_record ? m_record() : nullptr;
    if (!record)
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unnamed or not exist; the dialog then starts in the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("学習の記録-%1.csv")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString target = QFileDialog::getSaveFileName(
        this, QStringLiteral("CSV に書き出す"), suggested, QStringLiteral("CSV ファイル (*.csv)"));
    // An empty name means that the learner cancelled.
    if (target.isEmpty())
        return;
    // encodeName() gives the bytes the file system expects for the name. If the export throws, the
    // message of success below is not reached.
    record->exportCsv(QFile::encodeName(target).toStdString());
    showMessage(QStringLiteral("%1 に書き出しました。").arg(QDir::toNativeSeparators(target)));
}

void TProgress::resetClick()
{
    practice::Record* record = m_record ? m_record() : nullptr;
    if (!record)
        return;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(toolkit::ApplicationTitle),
        QStringLiteral("学習の記録をすべて消して、最初からやり直しますか？\n"
                       "今までの記録は、日付の付いた別のファイルとして同じフォルダーに残します。"),
        QMessageBox::NoButton, this);
    QPushButton* erase
        = box.addButton(QStringLiteral("記録を消す(&D)"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QStringLiteral("消さない(&C)"), QMessageBox::RejectRole);
    // Enter, Escape and closing the box all choose to keep the record; erasing takes a deliberate
    // click or its access key.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() != erase)
        return;
    // The path of the kept copy is known only from this call. The refresh after it shows the
    // emptied record before the message names the file.
    const std::filesystem::path backup = record->reset();
    refresh();
    showMessage(QStringLiteral("記録を消しました。今までの記録は %1 に残してあります。")
                    .arg(QFile::decodeName(backup.c_str())));
}

// An empty text hides the label again.
void TProgress::showMessage(const QString& text)
{
    m_messageLabel->setText(text);
    m_messageLabel->setAccessibleName(text);
    m_messageLabel->setVisible(!text.isEmpty());
}

// Makes one cell of the map reachable by Tab, so that Tab enters and leaves the map in one step.
// The other cells still take focus by a click or from setFocus(), which moveFocus() relies on.
void TProgress::makeTabStop(Map& map, int index)
{
    for (std::size_t i = 0; i < map.cells.size(); ++i)
        if (map.cells[i])
            map.cells[i]->setFocusPolicy(
                static_cast<int>(i) == index ? Qt::StrongFocus : Qt::ClickFocus);
}

// Moves from the cell at index from and stops at the map's edges without wrapping; Home and End
// stay in the row. map must be an element of m_maps, as its number is worked out from its address.
void TProgress::moveFocus(Map& map, int from, int key)
{
    int row = from / map.columns;
    int column = from % map.columns;
    const int lastColumn = map.columns - 1;
    switch (key) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, lastColumn);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, map.rows - 1);
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = lastColumn;
        break;
    default:
        return;
    }
    // A gap at the end of a short row: its last cell.
    HeatCell* target = nullptr;
    // Steps left until it meets a cell. With 25 cells in 10 columns, Down from row 1 column 7
    // finds nothing at columns 7 to 5 of row 2 and lands on column 4. If nothing is found, the
    // focus stays.
    for (; column >= 0 && !(target = cell(static_cast<int>(&map - m_maps.data()), row, column));
         --column) { }
    // The target's focusInEvent() then calls makeTabStop(), so the tab stop follows the arrow
    // keys.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace study
