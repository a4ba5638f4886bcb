// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QColor>
#include <QDir>
#include <QString>

#include <string>

namespace testsupport {

// A 16-bit PCM mono WAV of a sine tone, written to path (folders made).
void writeWav(const QString& path, int milliseconds = 100, int sampleRate = 8000);
// A w x h bitmap filled with colour whose bottom-left pixel is white, so that
// it has a background for the transparency to take away.
void writeBmp(const QString& path, int width = 8, int height = 8, QColor colour = Qt::red);
// A file with the given bytes.
void writeFile(const QString& path, const std::string& bytes);

// Makes the current directory a fresh temporary folder for the scope's life.
class TemporaryCurrentDir
{
public:
    TemporaryCurrentDir();
    ~TemporaryCurrentDir();
    TemporaryCurrentDir(const TemporaryCurrentDir&) = delete;
    TemporaryCurrentDir& operator=(const TemporaryCurrentDir&) = delete;

    QString path() const { return m_path; }

private:
    QString m_previous;
    QString m_path;
};

} // namespace testsupport
