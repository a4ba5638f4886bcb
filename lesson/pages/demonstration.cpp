// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/demonstration.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/letters.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"

#include <QPushButton>

#include <string>
#include <vector>

namespace lesson::pages {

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
    demonstrateLetter(m_questions, m_sound, stage, row.stem, letterText(row.stem),
        page.playsRecording ? std::optional(content::recordingPath(row.stem)) : std::nullopt,
        page.autoSize);
}

} // namespace lesson::pages
