// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pagepictures.h"

#include "platform/errors.h"
#include "toolkit/bitmap.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

namespace lesson {

namespace {

// Queues pictures by tab sheet and decodes them later through load, which picks the loader by the
// control's type. Controls are added first; check then drops entries with bad headers and decodes
// the shown sheet, and decode serves a sheet turned to afterwards. Failures are gathered and
// thrown only after the whole batch was tried.
void load(QWidget& control, const std::string& path)
{
    if (auto* button = dynamic_cast<toolkit::PictureButton*>(&control))
        button->loadGlyph(path);
    else if (auto* picture = dynamic_cast<toolkit::Picture*>(&control))
        picture->loadFromFile(path);
    else
        throw std::logic_error("no picture control: " + control.objectName().toStdString());
}

} // namespace

PagePictures::PagePictures(QTabWidget& pages)
    : m_pages(pages)
{ }

void PagePictures::add(QWidget& control, std::string path)
{
    // The control must already stand on a sheet, since the search goes by ancestry.
    for (int i = 0; i < m_pages.count(); ++i) {
        QWidget* sheet = m_pages.widget(i);
        if (sheet->isAncestorOf(&control)) {
            m_pending.push_back({ i, sheet, &control, std::move(path) });
            return;
        }
    }
    throw std::logic_error("picture outside the sheets: " + control.objectName().toStdString());
}

void PagePictures::check()
{
    // Named page by page, as the learner meets them.
    std::stable_sort(m_pending.begin(), m_pending.end(),
        [](const Entry& a, const Entry& b) { return a.page < b.page; });
    platform::ErrorList failures;
    // bad is cleared only when the header check returns, so an entry that throws leaves the list
    // before decodeInto could try it.
    std::erase_if(m_pending, [&](const Entry& entry) {
        bool bad = true;
        failures.attempt([&] {
            toolkit::checkBitmapHeader(entry.path);
            bad = false;
        });
        return bad;
    });
    // No tab change announces the sheet already shown, so it is decoded here.
    decodeInto(m_pages.currentWidget(), failures);
    failures.throwIfAny();
}

void PagePictures::decode(QWidget* sheet)
{
    platform::ErrorList failures;
    decodeInto(sheet, failures);
    failures.throwIfAny();
}

void PagePictures::decodeInto(QWidget* sheet, platform::ErrorList& failures)
{
    std::erase_if(m_pending, [&](const Entry& entry) {
        if (entry.sheet != sheet)
            return false;
        failures.attempt([&] { load(*entry.control, entry.path); });
        // Removed even when load failed, so a picture is tried once: of entries on sheets 0, 0 and
        // 2, decoding sheet 0 leaves one.
        return true;
    });
}

} // namespace lesson
