// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/demonstration.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/helpers.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"

#include <QPushButton>

#include <string>
#include <vector>

namespace lesson::pages {

namespace {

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

DemonstrationPages::DemonstrationPages(PageHost& host)
    : m_questions(host.questions())
    , m_sound(host.sound())
{
    setObjectName(QStringLiteral("DemonstrationPages"));

    for (const content::DemonstrationPage& page : content::DemonstrationPages) {
        QWidget& sheet = host.sheet(page.page);
        auto& stage = make<toolkit::Picture>(host, sheet, page.stage);
        std::vector<QWidget*> chain;
        for (const content::Demonstration& row : page.buttons) {
            auto& button = make<QPushButton>(host, sheet, row.button);
            make(host, sheet, row.letter).setAccessibleName(letterText(row.stem));
            onClick(&button, [this, &page, &stage, &row] { demonstrate(page, stage, row); });
            chain.push_back(&button);
        }
        for (const content::Control& label : page.labels)
            make(host, sheet, label);
        setTabChain(chain);
    }
}

void DemonstrationPages::demonstrate(const content::DemonstrationPage& page,
    toolkit::Picture& stage, const content::Demonstration& row)
{
    // Each frame is on screen for the 150 ms that the wait after it lasts.
    show(stage, page.autoSize, content::BlankPicture);
    for (int n = 1; n <= content::StrokeFrameCount; ++n) {
        show(stage, page.autoSize, content::strokeFramePath(row.stem, n));
        WaitMs(150);
    }
    show(stage, page.autoSize, content::picturePath(row.stem));
    stage.setAccessibleName(letterText(row.stem));
    m_questions.expose(ExposureKind::Demonstration, letterText(row.stem).toStdString());
    if (page.playsRecording)
        m_sound.playRecording(content::recordingPath(row.stem));
}

} // namespace lesson::pages
