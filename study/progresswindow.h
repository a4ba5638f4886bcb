// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "study/studyitems.h"
#include "toolkit/paintbox.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace practice {
class Record;
struct ItemProgress;
} // namespace practice

namespace study {

// How well a syllable is known, as the heat map colours it.
enum class Recall {
    Unrated, // 未学習: never rated
    Learning, // 練習中: in its (re)learning steps, missed or new today
    Fading, // 忘れかけ: under 70 % likely recalled
    Shaky, // うろ覚え: 70 % to 90 %
    Known, // 覚えている: 90 % and more, as the scheduler aims for
};

// The band of an item's progress and the words a screen reader says for it:
// {Known, "覚えている 92%"}, {Unrated, "未学習"}.
struct RecallBand
{
    Recall recall = Recall::Unrated;
    QString words;
};
RecallBand recallBand(const practice::ItemProgress* progress);

// The cell colour of each band, and the glyph colour on it.
QColor recallColour(Recall recall);

// One syllable of the heat map: drawn with the program's font on the colour
// of its band, named for screen readers by its syllable and band
// (「가 覚えている 92%」). The arrow keys, Home and End move between the cells
// of the chart; the chart is one stop of the Tab key, at the cell last visited.
class HeatCell : public toolkit::PaintBox
{
    Q_OBJECT
public:
    // The canvas size: a 16 x 16 glyph with room around it.
    static constexpr QSize CellSize { 26, 18 };
    static constexpr QPoint GlyphOrigin { 5, 1 };

    // syllable: its Unicode text; coded: the same in the jamo code.
    HeatCell(QString syllable, std::string coded, QWidget* parent = nullptr);

    void setBand(const RecallBand& band);
    Recall recall() const { return m_band.recall; }
    const QString& syllable() const { return m_syllable; }

    // Called with each key that moves between cells, and when the cell
    // gets the focus.
    std::function<void(int key)> onMoveKey;
    std::function<void()> onFocused;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void draw();

    QString m_syllable;
    std::string m_coded;
    RecallBand m_band;
};

// "学習の記録": what the practice record knows of the learner. The 14 x 8
// syllable chart, and 第２課's charts of the tense consonants and the
// y-vowels and its finals, as heat maps of how likely each syllable is recalled now,
// every letter, syllable and word practised with its accuracy and when it was
// last seen, the days studied and the reviews of each of the last 30 days;
// the record written out as CSV, or started afresh. A child window of the main
// window, made the first time it is asked for; it reads the record again each
// time it is shown.
class TProgress : public QWidget
{
    Q_OBJECT
public:
    // Gives the record when asked, opening it on first need; null when there
    // is none (it could not be opened): the window then says nothing is
    // recorded.
    using RecordSource = std::function<practice::Record*()>;

    explicit TProgress(RecordSource record, QWidget* parent = nullptr);
    ~TProgress() override;

    // The design size of the whole child window, frame included.
    static constexpr QSize DesignSize { 540, 390 };

    // Reads the record again and shows what it holds.
    void refresh();

    // "CSV に書き出す…": asks where, then writes every answer there.
    void exportClick();
    // "記録を消す…": after a confirmation, keeps the record as a dated copy
    // and empties it.
    void resetClick();

    // A cell of 第１課's chart, or of map `map` (0 第１課's chart, 1 濃音,
    // 2 ヤ行の母音, 3 パッチム); null where a map's row is shorter.
    HeatCell* cell(int row, int column) const;
    HeatCell* cell(int map, int row, int column) const;
    int mapCount() const { return static_cast<int>(m_maps.size()); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The syllables of one heat map, row by row; an empty text leaves a gap.
    struct MapRows
    {
        const char* objectName;
        QString accessibleName;
        MapCells map;
    };
    struct Map
    {
        QWidget* widget = nullptr;
        int rows = 0;
        int columns = 0;
        std::vector<HeatCell*> cells; // row by row, null in a gap
    };
    QWidget* makeMapPage(const MapRows& rows);
    QWidget* makeItemPage();
    QWidget* makeReviewsPage();
    void fillChart(const std::vector<practice::ItemProgress>& items);
    void fillItems(const std::vector<practice::ItemProgress>& items);
    void fillReviews(practice::Record* record);
    void showMessage(const QString& text);
    void moveFocus(Map& map, int from, int key);
    void makeTabStop(Map& map, int index);

    RecordSource m_record;
    std::vector<Map> m_maps;
    QLabel* m_summaryLabel;
    QTabWidget* m_pages;
    QTableWidget* m_itemTable;
    QLabel* m_reviewsLabel;
    QChartView* m_reviewsChart;
    QPushButton* m_exportButton;
    QPushButton* m_resetButton;
    QLabel* m_messageLabel;
};

} // namespace study
