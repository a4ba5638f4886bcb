// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace testsupport {
namespace {

// Appends the lowest bytes of value, least significant first, the order RIFF fields use: 8000
// (0x1F40) in 4 bytes becomes 40 1F 00 00.
void little(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

void makeFolder(const QString& path)
{
    // A relative path is resolved against the current directory, so under a TemporaryCurrentDir
    // "Sounds/a.wav" makes Sounds inside the temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

void writeFile(const QString& path, const std::string& bytes)
{
    makeFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void writeWav(const QString& path, int milliseconds, int sampleRate)
{
    // Multiplying before dividing keeps lengths under a second; the product must fit an int. 100
    // ms at 8000 Hz gives 800 frames.
    const int frames = sampleRate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const double value = 12000 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate);
        // Going through int16_t and then uint16_t keeps the two's complement bits, so a sample of
        // -1 is stored as FF FF.
        little(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the samples, so
    // 1636 for 800 frames.
    little(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    little(wav, 16, 4);
    little(wav, 1, 2); // PCM
    little(wav, 1, 2); // mono
    little(wav, static_cast<std::uint32_t>(sampleRate), 4);
    little(wav, static_cast<std::uint32_t>(sampleRate * 2), 4);
    little(wav, 2, 2);
    little(wav, 16, 2);
    wav += "data";
    little(wav, static_cast<std::uint32_t>(data.size()), 4);
    writeFile(path, wav + data);
}

void writeBmp(const QString& path, int width, int height, QColor colour)
{
    makeFolder(path);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, height - 1, Qt::white);
    if (!image.save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

TemporaryCurrentDir::TemporaryCurrentDir()
    : m_previous(QDir::currentPath())
{
    // The serial keeps apart the folders of one process, the process id those of tests running at
    // the same time.
    static int serial = 0;
    m_path = QDir::temp().filePath(
        QStringLiteral("hanmire-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial));
    // Process ids come round again, so a folder left by a killed run is emptied first.
    QDir(m_path).removeRecursively();
    QDir().mkpath(m_path);
    QDir::setCurrent(m_path);
}

TemporaryCurrentDir::~TemporaryCurrentDir()
{
    // Leaves the folder before removing it, since some systems refuse to delete a current
    // directory.
    QDir::setCurrent(m_previous);
    QDir(m_path).removeRecursively();
}

} // namespace testsupport
