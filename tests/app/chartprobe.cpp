// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// chartprobe: presses the first row button of 反切表（前半） on a running
// program's X display and watches the row being built, for the end-to-end
// test. A chart cell is green only while its recording opens and starts, a
// few milliseconds, too short for screen grabs; so the probe reads the
// framebuffer that Xvfb keeps in a file (-fbdir), many times a millisecond.
//
//   chartprobe --fb DIR/Xvfb_screen0 --out-dir DIR [--timeout MS]
//
// The keys and the click go through XTest (probekit.h): Right x 11 on the tab row (which has
// the focus when the lesson window opens) selects the chart page, and a
// mouse click presses its first row button. It reports each cell's
// first green and first blue time and saves screenshots as the row grows.
#include "probekit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QString>
#include <QThread>

#include <cstdio>
#include <map>

namespace {

// The parts of an XWD framebuffer file the probe needs.
class Framebuffer
{
public:
    bool open(const QString& path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_data = m_file.map(0, m_file.size());
        if (!m_data || m_file.size() < 100)
            return false;
        const auto field = [this](int k) {
            const uchar* p = m_data + 4 * k;
            return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
        };
        m_width = int(field(4));
        m_height = int(field(5));
        const quint32 bitsPerPixel = field(11);
        m_stride = int(field(12));
        const quint32 colours = field(19);
        m_pixels = m_data + field(0) + 12 * colours;
        return bitsPerPixel == 32
            && m_pixels + qint64(m_stride) * m_height <= m_data + m_file.size();
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QRgb pixel(int x, int y) const
    {
        const uchar* p = m_pixels + y * m_stride + 4 * x;
        return qRgb(p[2], p[1], p[0]);
    }
    QImage image() const
    {
        return QImage(m_pixels, m_width, m_height, m_stride, QImage::Format_RGB32).copy();
    }

private:
    QFile m_file;
    uchar* m_data = nullptr;
    const uchar* m_pixels = nullptr;
    int m_width = 0, m_height = 0, m_stride = 0;
};

// Without a window manager the windows stand where the program puts them:
// the lesson window's pages start at (201, 70) of the screen, and the first
// row button covers (8, 8) to (53, 46) of its page.
constexpr int RowButtonX = 201 + 30;
constexpr int RowButtonY = 70 + 27;

bool isGreen(QRgb c)
{
    return (c & 0xFFFFFF) == 0x008000;
}
bool isBlue(QRgb c)
{
    return (c & 0xFFFFFF) == 0x0000FF;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = probekit::options(argc, argv);
    const QString fbPath = probekit::option(options, "--fb");
    const QString outDir = probekit::option(options, "--out-dir", QStringLiteral("."));
    const int timeoutMs = probekit::option(options, "--timeout", QStringLiteral("20000")).toInt();
    Framebuffer fb;
    if (!fb.open(fbPath)) {
        std::fprintf(stderr, "chartprobe: cannot read the framebuffer %s\n", qPrintable(fbPath));
        return 2;
    }
    probekit::XTest keys;
    if (!keys.load()) {
        std::fprintf(stderr, "chartprobe: no X display with the XTest extension\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    while (probekit::isBlack(fb.pixel(probekit::MenuBar.x(), probekit::MenuBar.y()))) {
        if (clock.elapsed() > timeoutMs) {
            std::fprintf(stderr, "chartprobe: the main window did not show\n");
            return 1;
        }
        QThread::msleep(20);
    }
    QThread::msleep(1500);
    for (int k = 0; k < 11; ++k)
        keys.tap(probekit::XTest::Right);
    QThread::msleep(300);
    fb.image().save(outDir + QStringLiteral("/chart-start.png"));
    keys.click({ RowButtonX, RowButtonY });
    const qint64 pressed = clock.elapsed();

    // Cells are 16 pixels wide, 40 apart: a cell is the 40-pixel slot, counted
    // from the first cell seen, that its coloured pixels fall in.
    int firstLeft = -1;
    std::map<int, qint64> greenAt, blueAt;
    int shots = 0;
    // The pages above the bottom panel, whose player has coloured buttons;
    // once a cell is seen, only its band is read, to read it more often.
    QRect area(200, 26, 559, 300);
    while (clock.elapsed() - pressed < 9000 && blueAt.size() < 8) {
        bool changed = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = fb.pixel(x, y);
                const bool green = isGreen(c);
                if (!green && !isBlue(c))
                    continue;
                if (firstLeft < 0) {
                    firstLeft = x;
                    area = QRect(area.left(), y - 2, area.width(), 20);
                }
                const int cell = (x - firstLeft + 12) / 40;
                auto& seen = green ? greenAt : blueAt;
                if (cell >= 0 && cell < 8 && !seen.count(cell)) {
                    seen[cell] = clock.elapsed() - pressed;
                    changed = true;
                }
            }
        }
        if (changed && shots < 12) {
            fb.image().save(QStringLiteral("%1/chart-%2.png").arg(outDir).arg(++shots));
        }
    }
    fb.image().save(outDir + QStringLiteral("/chart-end.png"));

    bool ok = blueAt.size() == 8;
    qint64 previousBlue = -1;
    for (int cell = 0; cell < 8; ++cell) {
        const qint64 green = greenAt.count(cell) ? greenAt[cell] : -1;
        const qint64 blue = blueAt.count(cell) ? blueAt[cell] : -1;
        std::printf("cell %d: green first seen at %lld ms, blue at %lld ms\n", cell, green, blue);
        // Green before blue, and each cell after its left neighbour, about 700 ms on.
        if (green >= 0 && blue >= 0 && green > blue)
            ok = false;
        if (cell > 0 && (blue < 0 || previousBlue < 0 || blue - previousBlue < 600))
            ok = false;
        previousBlue = blue;
    }
    std::printf("cells seen green: %zu of 8, blue: %zu of 8\n", greenAt.size(), blueAt.size());
    ok = ok && !greenAt.empty();
    return ok ? 0 : 1;
}
