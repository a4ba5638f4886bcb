// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/names.h"

#include "hangul/codedtext.h"
#include "lesson/content/namesexercise.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <string>
#include <vector>

namespace lesson::pages {

namespace {

struct NameColumn
{
    toolkit::PaintBox* NamesPage::*member;
    const char* name;
    QRect geometry;
};

// One paint box to the right of each column of six buttons.
const std::array<NameColumn, 3> NameColumns = { {
    { &NamesPage::PaintBox17, "PaintBox17", QRect(72, 40, 81, 225) },
    { &NamesPage::PaintBox18, "PaintBox18", QRect(232, 40, 81, 225) },
    { &NamesPage::PaintBox19, "PaintBox19", QRect(392, 40, 73, 225) },
} };

constexpr int NamesPerColumn = 6;

// Entry k stands in column k / 6 at left 8, 168 or 328, one button every
// 40 pixels from the top 40.
QRect nameButtonGeometry(std::size_t entry)
{
    const int column = static_cast<int>(entry) / NamesPerColumn;
    const int line = static_cast<int>(entry) % NamesPerColumn;
    return { 8 + 160 * column, 40 + 40 * line, 57, 25 };
}

} // namespace

NamesPage::NamesPage(TLesson1& window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("NamesPage"));
    QWidget* page = sheet(window, "TabSheet15");
    Label27 = toolkit::makeLabel(page,
        { "Label27", QRect(112, 16, 0, 13),
            QStringLiteral("＜日本の地名や人名をハングルで書いてみよう＞"), 12, true,
            hangul::clNavy });
    Label28 = toolkit::makeLabel(page,
        { "Label28", QRect(96, 272, 0, 13),
            QStringLiteral("ボタンをクリックするとハングルが示されます（発音は聞けません）"), 12,
            true, hangul::clNavy });
    for (const NameColumn& column : NameColumns)
        this->*column.member = makePaintBox(page, column.name, column.geometry);

    std::vector<QWidget*> order;
    const auto makeNameButton = [&](std::size_t entry, auto handler) {
        const content::NameEntry& name = content::Names.at(entry);
        QPushButton* button = toolkit::makeButton(
            page, { name.button, nameButtonGeometry(entry), QString::fromUtf8(name.caption) });
        onClick(button, handler);
        order.push_back(button);
        return button;
    };
#define HANMIRE_NAME_CONNECT(button, entry)                                                        \
    button = makeNameButton(entry, [this] { button##Click(); });
    HANMIRE_NAME_BUTTONS(HANMIRE_NAME_CONNECT)
#undef HANMIRE_NAME_CONNECT
    // Column by column, top to bottom.
    setTabChain(order);
}

#define HANMIRE_NAME_HANDLER(button, entry)                                                        \
    void NamesPage::button##Click()                                                                \
    {                                                                                              \
        showName(content::Names[entry]);                                                           \
    }
HANMIRE_NAME_BUTTONS(HANMIRE_NAME_HANDLER)
#undef HANMIRE_NAME_HANDLER

void NamesPage::showName(const content::NameEntry& entry)
{
    toolkit::PaintBox& box = control<toolkit::PaintBox>(*parent(), entry.paintBox);
    hangul::DrawX = 2;
    hangul::DrawY = entry.drawY;
    drawCodedNow(box, entry.coded, hangul::clBlack);

    std::map<int, QString>& lines = m_shown[&box];
    lines[entry.drawY] = hangulText(entry.coded);
    QStringList text;
    for (const auto& [drawY, name] : lines)
        text << name;
    setShownText(box, text.join(QLatin1Char('\n')));
}

} // namespace lesson::pages
