// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace toolkit {

// Picture control: shows one bitmap, stretched to the control's size or at
// its top-left corner, optionally with its background colour transparent.
// Starts empty.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

    // Replaces the picture by the bitmap at an asset path ("Images\a.bmp").
    // Throws platform::FileOpenError and keeps the old picture on failure.
    void loadFromFile(const std::string& tablePath);
    void clear();

    bool hasPicture() const { return !m_image.isNull(); }
    // The picture as loaded, before any transparency.
    const QImage& image() const { return m_image; }

    void setStretch(bool stretch);
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_shown;
    bool m_stretch = false;
    bool m_transparent = false;

    void prepare();
};

} // namespace toolkit
