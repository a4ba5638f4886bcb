// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson2window.h"

#include "lesson/content/lesson2/pages.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using namespace pagestest;

// The named controls standing directly on the sheet and shown with it.
std::vector<QWidget*> controlsOf(QWidget& sheet)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisibleTo(&sheet))
            controls.push_back(w);
    return controls;
}

// The one overlap placed on purpose: a word page's button starts on the paint
// box of its column, over the word drawn there, and reaches to its right,
// where its caption gives the meaning.
bool intendedOverlap(const QWidget* a, const QWidget* b)
{
    for (auto [box, button] : { std::pair { a, b }, std::pair { b, a } })
        if (qobject_cast<const toolkit::PaintBox*>(box) && qobject_cast<const QToolButton*>(button)
            && box->geometry().contains(button->geometry().topLeft()))
            return true;
    return false;
}

// Where a control puts what the learner sees: a label its text, from its top
// left (its box may be wider, to leave room for a longer text), anything else
// its whole box.
QRect shownPart(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap()) {
        const QFontMetrics metrics(label->font());
        return { label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()) };
    }
    return w->geometry();
}

// The layout rules of a page and of the content it scrolls, checked on the window as it stands
// rather than on the tables: a control lost off its page, two controls that cover each other, a
// caption cut off all show to the learner whatever table they come from.
void expectLaidOut(QWidget& sheet)
{
    const std::vector<QWidget*> controls = controlsOf(sheet);
    ASSERT_FALSE(controls.empty());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* a = controls[i];
        const std::string name = a->objectName().toStdString();
        const QRect shown = shownPart(a);
        EXPECT_TRUE(sheet.rect().contains(shown))
            << name << " leaves its page " << sheet.width() << "x" << sheet.height() << " at "
            << shown.right() << "," << shown.bottom();

        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* b = controls[j];
            if (!a->geometry().intersects(b->geometry()))
                continue;
            const std::string other = b->objectName().toStdString();
            EXPECT_TRUE(intendedOverlap(a, b)) << name << " and " << other << " overlap";
        }

        // A word button's caption starts with full-width spaces that put the
        // meaning beside the word drawn under the button: the meaning must fit.
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(a))
            caption = button->text().trimmed();
        else if (auto* label = qobject_cast<QLabel*>(a); label && !label->wordWrap())
            caption = label->text();
        // A caption wrapped onto lines needs its widest line.
        int needed = 0;
        for (const QString& line : caption.split(QLatin1Char('\n')))
            needed = std::max(needed, QFontMetrics(a->font()).horizontalAdvance(line));
        EXPECT_LE(needed, a->width())
            << name << " cuts its caption \"" << caption.toStdString() << "\"";

        // A page taller than its sheet keeps the same rules on what scrolls.
        if (auto* area = qobject_cast<QScrollArea*>(a); area && area->widget())
            expectLaidOut(*area->widget());
    }
}

class PageLayout : public PagesTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(PageLayout, ControlsStayOnThePageApartAndShowTheirWholeCaption)
{
    showPage(GetParam());
    expectLaidOut(*control<QWidget>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sheets, PageLayout,
    ::testing::Values("TabSheet1", "TabSheet2", "TabSheet4", "TabSheet3", "TabSheet5", "TabSheet6",
        "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10", "TabSheet11", "TabSheet13",
        "TabSheet14", "TabSheet15", "TabSheet16", "TabSheet17"),
    [](const auto& info) { return std::string(info.param); });

class Lesson2PageLayout : public Lesson2WindowTest,
                          public ::testing::WithParamInterface<const char*>
{
};

TEST_P(Lesson2PageLayout, ControlsStayOnThePageApartAndShowTheirWholeCaption)
{
    showLesson2Page(GetParam());
    expectLaidOut(*lesson2Control<QWidget>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sheets, Lesson2PageLayout,
    ::testing::Values("Lesson2Sheet1", "Lesson2Sheet2", "Lesson2Sheet3", "Lesson2Sheet4",
        "Lesson2Sheet5", "Lesson2Sheet6", "Lesson2Sheet7", "Lesson2Sheet8", "Lesson2Sheet9",
        "Lesson2Sheet10", "Lesson2Sheet11", "Lesson2Sheet12", "Lesson2Sheet13", "Lesson2Sheet14"),
    [](const auto& info) { return std::string(info.param); });

// Every sheet of 第２課 tells, without scrolling, what its page teaches in
// regular navy and what to click in bold navy: a page built without its
// texts, texts hidden under a scrolled part or off the sheet, or one family
// giving them another look all show here.
class Lesson2PageTexts : public Lesson2WindowTest, public ::testing::WithParamInterface<int>
{
protected:
    // The label on the sheet showing text, or null.
    static QLabel* labelShowing(QWidget& sheet, const char* text)
    {
        for (QLabel* label : sheet.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text))
                return label;
        return nullptr;
    }
};

TEST_P(Lesson2PageTexts, ShowWhatThePageTeachesAndWhatToClick)
{
    const std::string sheetName = "Lesson2Sheet" + std::to_string(GetParam() + 1);
    showLesson2Page(sheetName.c_str());
    QWidget& sheet = *lesson2Control<QWidget>(sheetName.c_str());
    const auto& page = lesson::content::lesson2::Pages[std::size_t(GetParam())];
    for (auto [text, bold] :
        { std::pair { page.explanation, false }, std::pair { page.steps, true } }) {
        QLabel* label = labelShowing(sheet, text);
        ASSERT_TRUE(label) << text;
        EXPECT_TRUE(label->isVisible()) << text;
        const QRect shown(label->mapTo(&sheet, QPoint(0, 0)), label->size());
        EXPECT_TRUE(sheet.rect().contains(shown))
            << text << " stands at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << " on a sheet of " << sheet.width() << "x" << sheet.height();
        EXPECT_TRUE(label->wordWrap()) << text;
        EXPECT_EQ(label->font().bold(), bold) << text;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x80)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, Lesson2PageTexts,
    ::testing::Range(0, int(lesson::content::lesson2::Pages.size())),
    [](const auto& info) { return "Lesson2Sheet" + std::to_string(info.param + 1); });

} // namespace
