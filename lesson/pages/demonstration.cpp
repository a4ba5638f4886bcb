// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/demonstration.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"

#include <QPushButton>

#include <stdexcept>
#include <string>

namespace lesson::pages {

namespace {

using content::DemonstrationPage;

struct PictureLayout
{
    const char* name;
    QRect geometry;
    bool autoSize; // the control takes the size of each bitmap it loads
};

// In the order of content::DemonstrationPages.
const std::array<PictureLayout, 5> Pictures = { {
    { "ImageBox", { 376, 104, 105, 105 }, true },
    { "Image44", { 408, 32, 105, 113 }, true },
    { "Image91", { 400, 40, 105, 105 }, false },
    { "Image167", { 400, 16, 105, 105 }, true },
    { "Image229", { 408, 32, 105, 105 }, false },
} };

// The description buttons' places, page after page, each page's buttons in
// the order of its rows.
const QRect ButtonGeometry[] = {
    { 56, 16, 225, 25 }, { 56, 48, 204, 25 }, { 56, 80, 257, 25 }, { 56, 112, 233, 25 },
    { 56, 144, 225, 25 }, { 56, 176, 249, 25 }, { 56, 208, 208, 25 }, { 56, 240, 209, 25 },
    { 64, 12, 193, 25 }, { 64, 52, 273, 25 }, { 64, 92, 302, 25 }, // 唇音
    { 40, 0, 257, 25 }, { 40, 32, 273, 25 }, { 40, 64, 325, 25 }, { 40, 96, 268, 25 }, // 歯茎音
    { 64, 10, 185, 29 }, { 64, 50, 291, 29 }, { 64, 90, 297, 29 }, // 硬口蓋音
    { 64, 12, 289, 25 }, { 64, 52, 329, 25 }, { 64, 92, 241, 25 }, // 軟口蓋音・喉音
};

// Loads a picture and puts it on screen at once. Waiting for the scheduled
// repaint is not enough: a click delivered as a posted event (a screen
// reader's press) runs its sequence where Qt holds back the posted repaints,
// and its frames would never show.
void show(toolkit::Picture& picture, bool autoSize, const std::string& path)
{
    picture.loadFromFile(path);
    if (autoSize)
        picture.resize(picture.image().size());
    picture.repaint();
}

} // namespace

DemonstrationPages::DemonstrationPages(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
{
    setObjectName(QStringLiteral("DemonstrationPages"));

    std::size_t place = 0;
    for (std::size_t p = 0; p < content::DemonstrationPages.size(); ++p) {
        const DemonstrationPage& page = content::DemonstrationPages[p];
        QWidget* tab = sheet(window, page.page);
        const PictureLayout& layout = Pictures[p];
        if (std::string_view(layout.name) != page.picture)
            throw std::logic_error(std::string("demonstration picture ") + layout.name);
        auto* picture = new toolkit::Picture(tab);
        picture->setObjectName(QString::fromLatin1(layout.name));
        picture->setGeometry(layout.geometry);
        picture->setTransparent(true);
        m_pictures[p] = picture;

        const QString hint = page.playsRecording ? QStringLiteral("単母音の筆順と発音を示す")
                                                 : QStringLiteral("子音の筆順が示されます");
        for (const content::Demonstration& d : page.buttons) {
            QPushButton* button = toolkit::makeButton(
                tab, { d.button, ButtonGeometry[place++], QString::fromUtf8(d.caption) });
            button->setToolTip(hint);
            if (auto* letter
                = tab->findChild<toolkit::Picture*>(QString::fromLatin1(d.letterPicture)))
                letter->setAccessibleName(letterText(d.stem));
        }
    }

    QWidget* vowels = sheet(window, content::DemonstrationPages[0].page);
    Label6 = toolkit::makeLabel(vowels,
        { "Label6", { 312, 8, 200, 16 }, QStringLiteral("母音の説明ボタンをクリックすると"), 12,
            true, hangul::clNavy });
    Label7 = toolkit::makeLabel(vowels,
        { "Label7", { 312, 32, 200, 16 }, QStringLiteral("筆順が示された後発音が聞けます"), 12,
            true, hangul::clNavy });
    Label22 = toolkit::makeLabel(vowels,
        { "Label22", { 312, 56, 200, 16 }, QStringLiteral("再確認はプレイボタンで可能です"), 12,
            true, hangul::clNavy });

    ImageBox = m_pictures[0];
    Image44 = m_pictures[1];
    Image91 = m_pictures[2];
    Image167 = m_pictures[3];
    Image229 = m_pictures[4];

#define HANMIRE_BIND_DEMONSTRATION(name, page, row)                                                \
    name = window.findChild<QPushButton*>(QStringLiteral(#name));                                  \
    if (!name || content::DemonstrationPages[page].buttons[row].button != std::string_view(#name)) \
        throw std::logic_error("description button " #name);                                       \
    onClick(name, [this] { name##Click(); });
    HANMIRE_DEMONSTRATION_BUTTONS(HANMIRE_BIND_DEMONSTRATION)
#undef HANMIRE_BIND_DEMONSTRATION

    // 単母音字 is reached top to bottom except that the eu button comes last.
    setTabChain({ Button6, Button1, Button7, Button2, Button8, Button3, Button4, Button5 });
}

#define HANMIRE_DEFINE_DEMONSTRATION(name, page, row)                                              \
    void DemonstrationPages::name##Click()                                                         \
    {                                                                                              \
        demonstrate(page, row);                                                                    \
    }
HANMIRE_DEMONSTRATION_BUTTONS(HANMIRE_DEFINE_DEMONSTRATION)
#undef HANMIRE_DEFINE_DEMONSTRATION

void DemonstrationPages::demonstrate(int page, int row)
{
    const DemonstrationPage& p = content::DemonstrationPages[page];
    const content::Demonstration& d = p.buttons[row];
    toolkit::Picture& picture = *m_pictures[page];
    const bool autoSize = Pictures[page].autoSize;

    // Each frame is on screen for the 150 ms that the wait after it lasts.
    show(picture, autoSize, content::BlankPicture);
    for (int n = 1; n <= content::StrokeFrameCount; ++n) {
        show(picture, autoSize, content::strokeFramePath(d.stem, n));
        WaitMs(150);
    }
    show(picture, autoSize, content::picturePath(d.stem));
    picture.setAccessibleName(letterText(d.stem));
    m_questions.expose(ExposureKind::Demonstration, letterText(d.stem).toStdString());
    if (p.playsRecording)
        PlaySoundFile(content::recordingPath(d.stem));
}

} // namespace lesson::pages
