// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QImage>
#include <QPushButton>

#include <string>

namespace toolkit {

// Push button showing a glyph bitmap (its background colour transparent),
// centred and never larger than the button's face. Starts without a glyph.
class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Replaces the glyph by the bitmap at an asset path ("Images\mi.bmp").
    // Throws platform::FileOpenError and keeps the old glyph on failure.
    void loadGlyph(const std::string& tablePath);

    bool hasGlyph() const { return !m_glyph.isNull(); }
    // The glyph as shown: its background colour made transparent. The
    // button's icon shares these pixels rather than holding a copy.
    const QImage& glyph() const { return m_glyph; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_glyph;

    void fitIcon();
};

} // namespace toolkit
