// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "pagestest.h"

#include "lesson/content/wordpages.h"

#include <QAbstractButton>
#include <QLabel>

#include <set>
#include <utility>

namespace {

using namespace pagestest;

// Controls placed over one another on purpose, by object name: a word's flat
// button lies over the word drawn in its column's paint box.
std::set<std::pair<QString, QString>> intendedOverlaps()
{
    std::set<std::pair<QString, QString>> pairs;
    for (const auto& page : lesson::content::WordPages)
        for (const auto& column : page.columns)
            for (const auto& entry : column.entries) {
                const QString button = QString::fromLatin1(entry.button);
                const QString box = QString::fromLatin1(column.paintBox.name);
                pairs.insert({ button, box });
                pairs.insert({ box, button });
            }
    return pairs;
}

// What a control must show whole: its caption without leading blanks, which
// only push a word button's gloss clear of the word beneath and give way
// when the caption is wider than the button.
QString shownCaption(const QWidget& control)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    return text.trimmed();
}

class PageLayout : public PagesTest, public ::testing::WithParamInterface<const char*>
{
};

// The rules every page's controls keep, shown on the page: each stands inside
// the page, none covers another unless placed so on purpose, and each caption
// fits its control. Any sheet can be listed.
TEST_P(PageLayout, ControlsStandInsideThePageApartAndFitTheirCaptions)
{
    showPage(GetParam());
    QWidget* sheet = control<QWidget>(GetParam());
    ASSERT_NE(sheet, nullptr);
    QList<QWidget*> controls;
    for (QWidget* w : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisible())
            controls << w;
    ASSERT_FALSE(controls.isEmpty());

    const auto overlapsOnPurpose = intendedOverlaps();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget& a = *controls[i];
        const std::string name = a.objectName().toStdString();
        EXPECT_TRUE(sheet->rect().contains(a.geometry())) << name << " leaves the page";
        EXPECT_LE(a.fontMetrics().horizontalAdvance(shownCaption(a)), a.width())
            << name << " cuts its caption";
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget& b = *controls[j];
            const bool onPurpose = overlapsOnPurpose.contains({ a.objectName(), b.objectName() });
            EXPECT_TRUE(!a.geometry().intersects(b.geometry()) || onPurpose)
                << name << " covers " << b.objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, PageLayout,
    ::testing::Values("TabSheet4", "TabSheet5", "TabSheet7", "TabSheet9", "TabSheet11",
        "TabSheet13", "TabSheet14", "TabSheet15", "TabSheet16"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
