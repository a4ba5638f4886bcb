// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Drawing Hangul side by side, per syllable, for two workloads (the 56 card
// words and the 112 cells of the syllable chart):
//   paintbox   DrawHangulText into the image behind a shown PaintBox
//   perpixel   the same through a surface that offers SetPixel alone, so
//              every pixel takes the virtual call (the renderer's fallback)
//   drawtext   QPainter::drawText of the same words as Unicode Hangul,
//              NanumGothic 16 px, no antialiasing, one painter per word, on
//              a QImage of the same size
//   floor      a loop that only writes the same pixels into such an image
// The closing table gives the ratios, all from this one run (medians of five
// repetitions).
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/jamounicode.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace hangul;

struct Word
{
    int x;
    int y;
    std::string coded;
    QString unicode;
};

struct Workload
{
    const char* name;
    QSize size;
    std::vector<Word> words;
    int syllables = 0;
    std::vector<std::size_t> pixelOffsets {}; // into a 32-bit image of `size`
};

// Records where the renderer puts pixels, to count cells and to give the
// floor loop the very same pixels.
class PixelRecorder : public PixelOnlySurface
{
public:
    explicit PixelRecorder(QSize size)
        : m_size(size)
    { }
    std::vector<std::size_t> offsets;

    void SetPixel(int x, int y, Colour) override
    {
        if (x >= 0 && y >= 0 && x < m_size.width() && y < m_size.height())
            offsets.push_back(static_cast<std::size_t>(y) * m_size.width() + x);
    }

private:
    QSize m_size;
};

// Offers only SetPixel, so the renderer plots every pixel through it.
class PerPixel : public PixelOnlySurface
{
public:
    explicit PerPixel(Surface& target)
        : m_target(target)
    { }
    void SetPixel(int x, int y, Colour colour) override { m_target.SetPixel(x, y, colour); }

private:
    Surface& m_target;
};

void drawAll(Surface& surface, const Workload& load)
{
    for (const Word& word : load.words) {
        DrawX = word.x;
        DrawY = word.y;
        DrawHangulText(surface, word.coded, clBlack);
    }
}

void finish(Workload& load)
{
    for (Word& word : load.words)
        word.unicode = QString::fromStdString(decodeJamo(word.coded));
    PixelRecorder recorder(load.size);
    for (const Word& word : load.words) {
        DrawX = word.x;
        DrawY = word.y;
        DrawHangulText(recorder, word.coded, clBlack);
        load.syllables += (DrawX - word.x) / 16;
    }
    load.pixelOffsets = std::move(recorder.offsets);
}

// The card page: each word in turn at (4, 4) of its 89 x 25 box.
Workload cardWords()
{
    Workload load { "cards", QSize(89, 25), {}, 0, {} };
    for (const auto& card : lesson::content::VocabularyCards)
        load.words.push_back({ 4, 4, card.coded, {} });
    finish(load);
    return load;
}

// The chart pages: one call per cell at its place; both halves go to one box
// of the larger page's size (401 x 283).
Workload chartCells()
{
    Workload load { "chart", QSize(401, 283), {}, 0, {} };
    for (const auto& page : lesson::content::Lesson1Charts)
        for (const auto& row : page.chart.rows)
            for (std::size_t c = 0; c < page.chart.columns.size(); ++c)
                load.words.push_back({ page.chart.columns[c].drawX, row.drawY,
                    lesson::content::chartCell(page.chart, row, c).coded, {} });
    finish(load);
    return load;
}

QFont nanumGothic()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/nanum/NanumGothic.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("NanumGothic") : families.first();
    }();
    QFont font(family);
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void perSyllable(benchmark::State& state, const Workload& load)
{
    state.counters["syllables"] = load.syllables;
    state.counters["per_syllable"] = benchmark::Counter(load.syllables,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void intoPaintBox(benchmark::State& state, const Workload& load, bool rowPath)
{
    toolkit::PaintBox box;
    box.resize(load.size);
    box.show();
    PerPixel perPixel(box);
    Surface& surface = rowPath ? static_cast<Surface&>(box) : perPixel;
    for (auto _ : state) {
        drawAll(surface, load);
        benchmark::DoNotOptimize(box.image().constBits());
    }
    perSyllable(state, load);
}

void withDrawText(benchmark::State& state, const Workload& load)
{
    QImage image(load.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = nanumGothic();
    const int ascent = QFontMetrics(font).ascent();
    for (auto _ : state) {
        for (const Word& word : load.words) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(word.x, word.y + ascent, word.unicode);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    perSyllable(state, load);
}

void floorLoop(benchmark::State& state, const Workload& load)
{
    QImage image(load.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const QRgb black = qRgb(0, 0, 0);
    for (auto _ : state) {
        for (const std::size_t offset : load.pixelOffsets)
            pixels[offset] = black;
        benchmark::ClobberMemory();
    }
    perSyllable(state, load);
}

// Keeps the per-syllable times of the run for the closing table.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nsPerSyllable;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto counter = run.counters.find("syllables");
            // The median of the repetitions: the machine may be shared.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median"
                || counter == run.counters.end())
                continue;
            const double ns = run.GetAdjustedCPUTime()
                * (1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
            nsPerSyllable[run.run_name.function_name] = ns / counter->second.value;
        }
    }
};

void printTable(const std::map<std::string, double>& ns, const std::vector<Workload>& loads)
{
    std::printf("\nns per syllable          paintbox  perpixel  drawtext     floor"
                "   drawtext/paintbox  paintbox/floor  perpixel/paintbox\n");
    for (const Workload& load : loads) {
        auto at = [&](const char* variant) {
            const auto it = ns.find(std::string(load.name) + "/" + variant);
            return it == ns.end() ? 0.0 : it->second;
        };
        const double fast = at("paintbox");
        std::printf("%-22s %10.1f %9.1f %9.1f %9.1f %18.1fx %14.2fx %17.1fx\n", load.name, fast,
            at("perpixel"), at("drawtext"), at("floor"), fast > 0 ? at("drawtext") / fast : 0.0,
            at("floor") > 0 ? fast / at("floor") : 0.0, fast > 0 ? at("perpixel") / fast : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");

    const std::vector<Workload> loads { cardWords(), chartCells() };
    using Variant = void (*)(benchmark::State&, const Workload&);
    const std::pair<const char*, Variant> variants[] = {
        { "paintbox", [](benchmark::State& s, const Workload& w) { intoPaintBox(s, w, true); } },
        { "perpixel", [](benchmark::State& s, const Workload& w) { intoPaintBox(s, w, false); } },
        { "drawtext", withDrawText },
        { "floor", floorLoop },
    };
    for (const Workload& load : loads)
        for (const auto& [name, run] : variants)
            benchmark::RegisterBenchmark((std::string(load.name) + "/" + name).c_str(),
                [&load, run = run](benchmark::State& s) { run(s, load); })
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);

    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printTable(reporter.nsPerSyllable, loads);
    benchmark::Shutdown();
    return 0;
}
