// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// chartrow_bench: what a full syllable-chart row costs while it waits. The
// real program's windows are created and shown, the replay player gets a
// sound device that only notes the time of each open, and the first chart
// row button is clicked on its page. Reported: the CPU time of the whole
// process against the row's wall-clock time, how far each 700 ms pause
// overran (the time from one cell's recording to the next, less 700 ms: the
// wait plus the drawing between waits), and, in the rows with clicks, how
// long a mouse click posted in the middle of each wait waited to be handled.
// Needs a display: run it under xvfb-run (or QT_QPA_PLATFORM=offscreen).
//
//   chartrow_bench [--rows N]
#include "app/mainwindow.h"
#include "app/startup.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double PauseMs = 700;

double nowMs(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A sound device that plays nothing and notes when each recording is opened.
class SilentDevice : public toolkit::SoundDevice
{
public:
    explicit SilentDevice(std::vector<double>& opens)
        : m_opens(opens)
    { }
    void open(const std::string&) override
    {
        m_opens.push_back(nowMs(CLOCK_MONOTONIC));
        m_state = State::Stopped;
    }
    void close() override { m_state = State::Closed; }
    void play() override
    {
        if (m_state != State::Closed)
            m_state = State::Playing;
    }
    void pause() override { }
    void stop() override { }
    State state() const override { return m_state; }

private:
    std::vector<double>& m_opens;
    State m_state = State::Closed;
};

struct Row
{
    double wallMs = 0;
    double cpuMs = 0;
    std::vector<double> overrunMs;
    std::vector<double> clickLatencyMs;
};

// A left click on widget, as the window system would post it.
void postClick(QWidget* widget)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier));
    QCoreApplication::postEvent(widget,
        new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier));
}

Row runRow(bool withClicks)
{
    std::vector<double> opens;
    lesson::Lesson1->MediaPlayer1->setDevice(std::make_unique<SilentDevice>(opens));
    QToolButton* target = lesson::Lesson1->MediaPlayer1->button(toolkit::MediaPlayer::Play);
    std::vector<double> posted;
    std::vector<double> handled;
    const auto connection = QObject::connect(
        target, &QToolButton::clicked, [&] { handled.push_back(nowMs(CLOCK_MONOTONIC)); });
    // Each cell's recording starts a pause; a click lands a little later into
    // each pause, at a different point each time.
    std::size_t seenOpens = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!withClicks || opens.size() == seenOpens)
            return;
        seenOpens = opens.size();
        const int offset = 90 + 75 * static_cast<int>(seenOpens);
        QTimer::singleShot(offset, [&] {
            posted.push_back(nowMs(CLOCK_MONOTONIC));
            postClick(target);
        });
    });
    poll.start(5);

    Row row;
    const double wall0 = nowMs(CLOCK_MONOTONIC);
    const double cpu0 = nowMs(CLOCK_PROCESS_CPUTIME_ID);
    lesson::pages::control<toolkit::PictureButton>(*lesson::Lesson1, "BitBtn105").click();
    row.cpuMs = nowMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    row.wallMs = nowMs(CLOCK_MONOTONIC) - wall0;
    poll.stop();
    QObject::disconnect(connection);
    for (std::size_t i = 1; i < opens.size(); ++i)
        row.overrunMs.push_back(opens[i] - opens[i - 1] - PauseMs);
    for (std::size_t i = 0; i < std::min(posted.size(), handled.size()); ++i)
        row.clickLatencyMs.push_back(handled[i] - posted[i]);
    return row;
}

double maxOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double minOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    int rows = 2;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--rows")
            rows = std::max(1, std::atoi(argv[i + 1]));
    }
    QDir::setCurrent(QStringLiteral(HANMIRE_RUN_DIR));
    QApplication application(argc, argv);
    app::InitApplication();
    app::CreateWindows();
    app::Main->show();
    lesson::Lesson1->PageControl1->setCurrentWidget(&lesson::Lesson1->sheet("TabSheet13"));
    // Let the windows come up and the title window go before measuring. Not
    // through exec() and quit(): quitting closes the main window, which asks
    // the program to end, and every row would then stop at its first cell.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    std::printf("Chart row 1 (BitBtn105, 8 cells, 7 pauses of %.0f ms), %s platform\n\n", PauseMs,
        qPrintable(QGuiApplication::platformName()));
    std::printf("%-12s %9s %9s %7s %22s %22s\n", "row", "wall ms", "CPU ms", "CPU %",
        "pause overrun ms", "click handled after ms");
    bool met = true;
    for (int r = 0; r < 2 * rows; ++r) {
        const bool clicks = r >= rows;
        const Row row = runRow(clicks);
        const double cpuShare = 100 * row.cpuMs / row.wallMs;
        char latency[64] = "-";
        if (clicks)
            std::snprintf(latency, sizeof latency, "%.1f..%.1f (%zu)", minOf(row.clickLatencyMs),
                maxOf(row.clickLatencyMs), row.clickLatencyMs.size());
        char overrun[64];
        std::snprintf(
            overrun, sizeof overrun, "%.1f..%.1f", minOf(row.overrunMs), maxOf(row.overrunMs));
        std::printf("%-12s %9.0f %9.1f %6.2f%% %22s %22s\n", clicks ? "with clicks" : "quiet",
            row.wallMs, row.cpuMs, cpuShare, overrun, latency);
        met = met && cpuShare < 5 && maxOf(row.overrunMs) <= PauseMs * 0.05
            && row.overrunMs.size() == 7
            && (!clicks || (row.clickLatencyMs.size() == 7 && maxOf(row.clickLatencyMs) <= 50));
    }
    std::printf("\nGoals (CPU under 5%%, each pause at most %.0f ms over, clicks handled within 50 "
                "ms): %s\n",
        PauseMs * 0.05, met ? "met" : "NOT met");
    app::DestroyWindows();
    return 0;
}
