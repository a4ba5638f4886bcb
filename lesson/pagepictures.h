// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <string>
#include <vector>

class QTabWidget;
class QWidget;

namespace platform {
class ErrorList;
}

namespace lesson {

// The pictures and picture-button glyphs of a window's tab sheets, decoded
// when their sheet is first shown rather than all at start-up.
class PagePictures
{
public:
    explicit PagePictures(QTabWidget& pages);

    // Has control, a toolkit::Picture or PictureButton on one of the sheets,
    // show the bitmap at path ("Images\\a.bmp") once its sheet is shown.
    void add(QWidget& control, std::string path);

    // Reads the header of every picture added and decodes those of the shown
    // sheet. A missing or unreadable file costs only its own controls: then
    // one platform error names every such file once, sheet by sheet in tab order.
    void check();

    // Decodes the pictures of sheet not decoded yet (the learner turned to it);
    // throws one error naming every file that failed.
    void decode(QWidget* sheet);

private:
    struct Entry
    {
        int page; // tab index of sheet
        QWidget* sheet;
        QWidget* control;
        std::string path;
    };

    void decodeInto(QWidget* sheet, platform::ErrorList& failures);

    QTabWidget& m_pages;
    std::vector<Entry> m_pending;
};

} // namespace lesson
