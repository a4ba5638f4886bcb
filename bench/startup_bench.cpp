// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// startup_bench: process start to the first frame of the main window, and the
// resident memory after start-up, of the program's own start-up path against
// a bare Qt program (a main window with an MDI area holding one maximised
// child of 16 tabs, captioned like the lesson window's). Needs an X display
// (run it under xvfb-run). Each repetition starts both as fresh processes,
// one after the other, and the table gives medians.
//
//   startup_bench [--reps N]
//
// The children print their figures and quit after the first frame and a
// settling second: `startup_bench --child program` runs the program's own
// start-up; the bare program is startup_bare beside it, built from this file
// with HANMIRE_BARE_ONLY and linked to Qt Widgets alone, so that it loads no
// more libraries than a bare program would. startup_bare_libs is the same
// bare program loading Qt Charts (and with it Qt OpenGL and Qt OpenGL
// Widgets) and SQLite as the program does: the difference is what loading
// those libraries at start costs, before the record or a chart is ever used.
#ifndef HANMIRE_BARE_ONLY
#include "app/mainwindow.h"
#include "app/startup.h"
#include "lesson/lesson1.h"
#include "toolkit/paintbox.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"
#endif

#ifdef HANMIRE_BARE_LIBS
#include <QChart>
#include <sqlite3.h>
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Works in two roles picked in main: the driver starts child processes, and each child builds one
// window, samples time and memory and writes text lines to stdout. The start moment goes to the
// child in the HANMIRE_BENCH_T0 environment variable, and the results return through a pipe as one
// line of key-value pairs, then "stage" lines, then a "fonts" line. runDriver collects these per
// kind of child and reduces them with median. The formats printed in runChild and the parsing in
// figures and runDriver therefore have to change together.
extern char** environ;

namespace {

// Time the event loop keeps running after the first frame before the settled memory is read; it
// lengthens each run but is not part of frame_ms.
constexpr int SettleMs = 1000;

// CLOCK_MONOTONIC is shared by all processes of the machine, so a value taken in the driver can be
// subtracted from one taken in the child.
long long monotonicNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// VmRSS, RssAnon and RssFile of /proc/self/status, in kB.
struct Resident
{
    // anon and file need not add up to total, because VmRSS also counts resident shared memory.
    long total = 0;
    long anon = 0;
    long file = 0;
};

// Returns all zeros if the status file cannot be opened.
Resident resident()
{
    Resident r;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Takes the number between the colon and the unit: "VmRSS:   51234 kB" is cut to "51234
        // kB" and gives 51234.
        const auto value
            = [&] { return line.mid(line.indexOf(':') + 1).trimmed().split(' ')[0].toLong(); };
        if (line.startsWith("VmRSS:"))
            r.total = value();
        else if (line.startsWith("RssAnon:"))
            r.anon = value();
        else if (line.startsWith("RssFile:"))
            r.file = value();
    }
    return r;
}

// Font files the process has mapped: which fonts the captions pulled in.
QStringList mappedFonts()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    // A set, because one file is usually mapped in several segments, each with its own line in
    // maps.
    QSet<QString> fonts;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // For a line without a slash indexOf gives -1 and the whole line is taken; the
        // contains('/') test below then drops it.
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/')
            && (path.endsWith(QLatin1String(".ttf")) || path.endsWith(QLatin1String(".ttc"))
                || path.endsWith(QLatin1String(".otf"))))
            fonts.insert(path.section(QLatin1Char('/'), -1));
    }
    QStringList sorted(fonts.begin(), fonts.end());
    sorted.sort();
    return sorted;
}

// The 16 tab captions of the lesson window, for the bare program.
const char* const TabCaptions[]
    = { "単母音字", "母音の聞き分け", "母音だけでできた単語", "唇音", "練習１－４", "歯茎音",
          "練習１－５", "硬口蓋音", "練習１－６", "軟口蓋音・喉音", "練習１－７ / ８",
          "反切表（前半）", "反切表（後半）", "練習１－10", "練習１－１１", "練習１－１３" };

// Calls done() once, after the first expose of window has been painted.
class FirstFrame : public QObject
{
public:
    // The filter sits on the application because the window's handle may not exist before show().
    // The window is held by plain pointer and has to outlive this object.
    FirstFrame(QWidget* window, std::function<void()> done)
        : m_window(window)
        , m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget's window paints its backing store while handling the
        // expose event; the zero timer runs once that handling is over.
        if (!m_seen && event->type() == QEvent::Expose && watched == m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            // Set before the timer is started, so that a further expose event cannot call m_done a
            // second time.
            m_seen = true;
            QTimer::singleShot(0, this, m_done);
        }
        // The event is only observed; returning true would swallow the expose and the window would
        // not paint.
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_done;
    bool m_seen = false;
};

#ifndef HANMIRE_BARE_ONLY
// Pixel bytes of the lesson window's pictures and button glyphs.
struct PictureBytes
{
    qint64 loaded = 0;
    int count = 0;
    qint64 canvases = 0; // the paint boxes' retained images, all windows
    int boxes = 0;
};

// Needs app::Main alive, so it has to run before DestroyWindows. Without a lesson window
// everything stays zero, the canvases included.
PictureBytes pictureBytes()
{
    PictureBytes bytes;
    if (!lesson::Lesson1)
        return bytes;
    for (const auto* picture : lesson::Lesson1->findChildren<toolkit::Picture*>()) {
        bytes.loaded += picture->image().sizeInBytes();
        // The bool adds 1 or 0, so only pictures that are really loaded are counted.
        bytes.count += picture->hasPicture();
    }
    for (const auto* button : lesson::Lesson1->findChildren<toolkit::PictureButton*>()) {
        bytes.loaded += button->glyph().sizeInBytes();
        bytes.count += button->hasGlyph();
    }
    for (const auto* box : app::Main->findChildren<toolkit::PaintBox*>()) {
        bytes.canvases += box->image().sizeInBytes();
        ++bytes.boxes;
    }
    return bytes;
}

#endif

int runChild(int argc, char** argv, const std::string& kind)
{
    const long long t0
        = std::atoll(std::getenv("HANMIRE_BENCH_T0") ? std::getenv("HANMIRE_BENCH_T0") : "0");
    struct Stage
    {
        std::string name;
        Resident rss;
        double ms;
    };
    std::vector<Stage> stages;
    const auto stage = [&](std::string name) {
        stages.push_back({ std::move(name), resident(), (monotonicNs() - t0) / 1e6 });
    };

    stage("at main()");
    QApplication application(argc, argv);
    stage("after QApplication");
    QWidget* mainWindow = nullptr;
    std::unique_ptr<QMainWindow> bare;
    if (kind == "program") {
#ifndef HANMIRE_BARE_ONLY
        app::InitApplication();
        stage("after InitApplication");
        app::setStartupObserver([&](const char* step) { stage(std::string("before ") + step); });
        app::CreateWindows();
        stage("after CreateWindows");
        mainWindow = app::Main;
#endif
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->setGeometry(200, 26, 559, 414);
        auto* area = new QMdiArea;
        bare->setCentralWidget(area);
        auto* tabs = new QTabWidget;
        for (const char* caption : TabCaptions)
            tabs->addTab(new QWidget, QString::fromUtf8(caption));
        area->addSubWindow(tabs)->showMaximized();
        mainWindow = bare.get();
    }
    long long firstFrameNs = 0;
    Resident atFrame;
    FirstFrame watch(mainWindow, [&] {
        firstFrameNs = monotonicNs() - t0;
        atFrame = resident();
        QTimer::singleShot(SettleMs, &application, &QCoreApplication::quit);
    });
    mainWindow->show();
    QApplication::exec();
    const Resident settled = resident();
    const struct mallinfo2 heap = mallinfo2();
#ifndef HANMIRE_BARE_ONLY
    const PictureBytes pictures = pictureBytes();
#else
    const struct
    {
        int count = 0;
        qint64 loaded = 0;
        int boxes = 0;
        qint64 canvases = 0;
    } pictures;
#endif

    std::printf("frame_ms %.1f rss_frame %ld rss %ld anon %ld file %ld heap_used %zu heap_free %zu "
                "pictures %d picture_kb %lld boxes %d canvas_kb %lld\n",
        firstFrameNs / 1e6, atFrame.total, settled.total, settled.anon, settled.file,
        heap.uordblks / 1024, heap.fordblks / 1024, pictures.count, pictures.loaded / 1024,
        pictures.boxes, pictures.canvases / 1024);
    for (const Stage& s : stages)
        std::printf("stage %s|%ld|%ld|%.1f\n", s.name.c_str(), s.rss.total, s.rss.anon, s.ms);
    std::printf("fonts %s\n", qPrintable(mappedFonts().join(QLatin1Char(' '))));
    std::fflush(stdout);
#ifndef HANMIRE_BARE_ONLY
    if (kind == "program")
        app::DestroyWindows();
#endif
    return 0;
}

#ifndef HANMIRE_BARE_ONLY
// One child run: its output lines.
QStringList spawnChild(const std::string& self, const char* kind)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string t0 = "HANMIRE_BENCH_T0=" + std::to_string(monotonicNs());
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(const_cast<char*>(t0.c_str()));
    env.push_back(nullptr);
    // The bare program is its own executable beside this one.
    const std::string path = std::string(kind) == "program"
        ? self
        : self.substr(0, self.rfind('/') + 1) + "startup_" + kind;
    char* args[] = { const_cast<char*>(path.c_str()), const_cast<char*>("--child"),
        const_cast<char*>(kind), nullptr };
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    QByteArray out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    close(pipeFds[0]);
    if (rc == 0)
        waitpid(pid, nullptr, 0);
    return QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Takes a copy because it sorts. Seven values give the fourth; four values give the mean of the
// second and third; none give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// "key value key value ..." of a child's first line.
std::map<QString, double> figures(const QString& line)
{
    // "frame_ms 212.4 rss 61440" gives two entries; a last word without a partner is ignored.
    std::map<QString, double> result;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < words.size(); i += 2)
        result[words[i]] = words[i + 1].toDouble();
    return result;
}

int runDriver(const std::string& self, int reps)
{
    const char* kinds[] = { "bare", "bare_libs", "program" };
    std::map<std::string, std::map<QString, std::vector<double>>> runs;
    std::map<QString, std::vector<double>> stageRss, stageAnon, stageMs;
    std::map<std::string, std::map<QString, std::vector<double>>> bareStageMs;
    std::vector<QString> stageOrder;
    std::map<std::string, QString> fonts;
    // A first unmeasured pair warms the file cache for both.
    for (int rep = -1; rep < reps; ++rep) {
        for (const char* kind : kinds) {
            const QStringList lines = spawnChild(self, kind);
            if (lines.isEmpty()) {
                std::fprintf(stderr, "startup_bench: the %s child printed nothing\n", kind);
                return 1;
            }
            if (rep < 0)
                continue;
            for (const auto& [key, value] : figures(lines[0]))
                runs[kind][key].push_back(value);
            for (const QString& line : lines) {
                if (line.startsWith(QLatin1String("fonts ")))
                    fonts[kind] = line.mid(6);
                if (!line.startsWith(QLatin1String("stage ")))
                    continue;
                const QStringList w = line.mid(6).split(QLatin1Char('|'));
                if (std::string(kind) != "program") {
                    bareStageMs[kind][w[0]].push_back(w[3].toDouble());
                    continue;
                }
                if (!stageRss.count(w[0]))
                    stageOrder.push_back(w[0]);
                stageRss[w[0]].push_back(w[1].toDouble());
                stageAnon[w[0]].push_back(w[2].toDouble());
                stageMs[w[0]].push_back(w[3].toDouble());
            }
        }
    }
    const auto m = [&](const char* kind, const char* key) {
        return median(runs[kind][QString::fromLatin1(key)]);
    };
    std::printf("Start-up and memory, %d runs each, medians (min..max)\n\n", reps);
    std::printf("%-32s %12s %12s %7s\n", "", "bare Qt", "program", "ratio");
    const auto row = [&](const char* label, const char* key, double scale, const char* unit) {
        const auto& b = runs["bare"][QString::fromLatin1(key)];
        const auto& p = runs["program"][QString::fromLatin1(key)];
        std::printf("%-32s %9.1f %-2s %9.1f %-2s %6.2fx   (bare %.1f..%.1f, program %.1f..%.1f)\n",
            label, median(b) / scale, unit, median(p) / scale, unit, median(p) / median(b),
            *std::min_element(b.begin(), b.end()) / scale,
            *std::max_element(b.begin(), b.end()) / scale,
            *std::min_element(p.begin(), p.end()) / scale,
            *std::max_element(p.begin(), p.end()) / scale);
    };
    row("first frame of the main window", "frame_ms", 1, "ms");
    row("resident at the first frame", "rss_frame", 1024, "MB");
    row("resident after settling", "rss", 1024, "MB");
    row("  of it anonymous", "anon", 1024, "MB");
    row("  of it file-backed", "file", 1024, "MB");
    row("malloc heap in use", "heap_used", 1024, "MB");
    row("malloc heap free, kept", "heap_free", 1024, "MB");
    std::printf("\nLesson window pictures and button glyphs: %.0f loaded, %.0f kB of pixels\n",
        m("program", "pictures"), m("program", "picture_kb"));
    std::printf("Paint boxes: %.0f, %.0f kB of retained canvas\n", m("program", "boxes"),
        m("program", "canvas_kb"));
    std::printf(
        "\nProgram start-up step by step (medians): time since the process started, resident "
        "memory (anonymous in brackets) and its growth\n");
    double previous = 0;
    for (const QString& name : stageOrder) {
        const double total = median(stageRss[name]) / 1024;
        std::printf("  %-24s %7.1f ms %7.1f MB (%5.1f) %+6.1f\n", qPrintable(name),
            median(stageMs[name]), total, median(stageAnon[name]) / 1024,
            previous ? total - previous : 0.0);
        previous = total;
    }
    std::printf("  %-24s %7.1f ms %7.1f MB\n", "first frame", m("program", "frame_ms"),
        m("program", "rss_frame") / 1024);
    std::printf("  the bare program, for comparison: main() at %.1f ms, QApplication made at %.1f "
                "ms, first frame "
                "at %.1f ms\n",
        median(bareStageMs["bare"][QStringLiteral("at main()")]),
        median(bareStageMs["bare"][QStringLiteral("after QApplication")]), m("bare", "frame_ms"));
    const double mainAt = median(bareStageMs["bare"][QStringLiteral("at main()")]);
    const double libsMainAt = median(bareStageMs["bare_libs"][QStringLiteral("at main()")]);
    std::printf("\nLoading Qt Charts (with Qt OpenGL, Qt OpenGL Widgets) and SQLite into the bare "
                "program:\n  main() at %.1f ms (bare %.1f, %+.1f ms), first frame at %.1f ms "
                "(%+.1f ms), resident %+.1f MB\n",
        libsMainAt, mainAt, libsMainAt - mainAt, m("bare_libs", "frame_ms"),
        m("bare_libs", "frame_ms") - m("bare", "frame_ms"),
        (m("bare_libs", "rss") - m("bare", "rss")) / 1024);
    std::printf("\nFont files mapped:\n  bare:    %s\n  program: %s\n", qPrintable(fonts["bare"]),
        qPrintable(fonts["program"]));
    const double ratio = m("program", "frame_ms") / m("bare", "frame_ms");
    const double memory = m("program", "rss") / m("bare", "rss");
    std::printf("\nGoals: start-up at most 1.50x: %.2fx %s; memory at most 1.40x: %.2fx %s\n",
        ratio, ratio <= 1.5 ? "met" : "NOT met", memory, memory <= 1.4 ? "met" : "NOT met");
    return 0;
}

#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef HANMIRE_BARE_LIBS
    // Referenced, so that the linker keeps both libraries and the loader
    // maps and relocates them at start, as it does for the program.
    static const QMetaObject* volatile chart = &QChart::staticMetaObject;
    static const char* volatile version = sqlite3_libversion();
    (void)chart;
    (void)version;
#endif
#ifdef HANMIRE_BARE_ONLY
    return runChild(argc, argv, "bare");
#else
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        // The program's files are read relative to the current directory.
        QDir::setCurrent(QStringLiteral(HANMIRE_RUN_DIR));
        return runChild(argc, argv, argv[2]);
    }
    int reps = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--reps")
            reps = std::max(1, std::atoi(argv[i + 1]));
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 1;
    self[n] = '\0';
    return runDriver(self, reps);
#endif
}
