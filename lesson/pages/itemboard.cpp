// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/itemboard.h"

#include "hangul/codedtext.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace lesson::pages {

using lesson::content::Item;

// Provides the building blocks of lesson pages: boards of drawn items with buttons over them,
// scrolled pages, text labels and the start of a page with its texts. A board keeps a list of
// drawings that its paint handler goes through on each repaint, while add() extends the list and
// lays a matching button over it. A StartedPage sets up scrolling and texts first, then gives out
// the surface and the top for further controls; its fit() belongs after the last of them.
ItemBoard::ItemBoard(PageHost& host, QWidget& parent, const char* name, QRect geometry,
    const content::BoardLayout& layout)
    : m_host(host)
    , m_layout(layout)
    , m_box(makePaintBox(
          parent, { name, { geometry.x(), geometry.y(), geometry.width(), geometry.height() } }))
{
    // The brackets are text cells, filled with the brush: silver, as the page.
    m_box->SetBrushColour(hangul::clSilver);
    // The handler reads m_drawings through this, so the board must stay alive as long as its box
    // can be repainted.
    m_box->setPaintHandler(toolkit::guarded([this] {
        for (const Drawing& drawing : m_drawings)
            hangul::DrawCodedAt(*m_box, drawing.at, drawing.coded, drawing.colour);
    }));
}

FlatButton* ItemBoard::add(
    const Item& item, hangul::Point at, int width, SaidForm said, hangul::Colour colour)
{
    const std::string coded = drawnCode(item, said);
    m_drawings.push_back({ at, coded, colour });
    m_box->update();

    auto* button = new FlatButton(m_box->parentWidget());
    button->setObjectName(
        m_box->objectName() + QStringLiteral("Item") + QString::number(m_buttons.size()));
    // The button is a sibling of the box, so the box's position is added to the item's: with the
    // box at x 10, the item at 40 and drawnLeft 4, it starts at 46.
    button->setGeometry(m_box->x() + at.x - m_layout.drawnLeft,
        m_box->y() + at.y - m_layout.drawnTop, width, m_layout.height);
    button->setFont(toolkit::formFont(12));
    button->setText(QString::fromUtf8(item.meaning));
    // Starts the meaning just past the drawing, measured from the button's left edge and including
    // a bracketed said form.
    button->setCaptionIndent(m_layout.drawnLeft + hangul::codedWidth(coded) + m_layout.captionGap);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, toolkit::toQColor(colour));
    button->setPalette(palette);
    button->setAccessibleName(spokenText(item));
    // Keeps a reference to item, so callers must pass one that outlives the button, not a
    // temporary.
    onClick(button, [this, &item] { play(item); });
    m_buttons.push_back(button);
    return button;
}

std::string ItemBoard::drawnCode(const Item& item, SaidForm said)
{
    std::string coded = item.coded;
    if (said == SaidForm::Bracketed && content::saidDiffers(item))
        coded += "[" + content::saidCoded(item) + "]";
    return coded;
}

QString ItemBoard::spokenText(const Item& item)
{
    QString text = QString::fromUtf8(item.hangul);
    if (content::saidDiffers(item))
        text += QStringLiteral(" [") + QString::fromStdString(content::saidForm(item))
            + QLatin1Char(']');
    // Without a meaning, no trailing blank is added.
    if (*item.meaning)
        text += QLatin1Char(' ') + QString::fromUtf8(item.meaning);
    return text;
}

void ItemBoard::play(const Item& item)
{
    m_host.questions().expose(ExposureKind::Word, item.hangul);
    m_host.sound().playRecording(item.recording);
}

ScrolledPage::ScrolledPage(QWidget& sheet, const char* name, const content::ScrollLayout& layout)
    : m_area(new QScrollArea(&sheet))
    , m_content(new QWidget)
    , m_bottomMargin(layout.bottomMargin)
{
    m_area->setObjectName(QString::fromLatin1(name));
    // The sheet takes its size from the tab widget only when shown.
    auto* fill = new QVBoxLayout(&sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_area);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps the scroll area from resizing the content, whose height is 0 until fitContent() sets
    // it.
    m_area->setWidgetResizable(false);
    m_area->setBackgroundRole(QPalette::Window);
    m_content->setObjectName(QString::fromLatin1(name) + QStringLiteral("Content"));
    m_content->resize(layout.width, 0);
    // From here the scroll area owns the content widget, which was made without a parent.
    m_area->setWidget(m_content);
}

// Looks at direct children only, as their geometry is in the content's own coordinates. A lowest
// control at top 300 and 20 high has its bottom at 319, so a margin of 12 gives a height of 331.
void ScrolledPage::fitContent()
{
    int bottom = 0;
    for (const QWidget* child : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->geometry().bottom());
    m_content->resize(m_content->width(), bottom + m_bottomMargin);
}

QLabel* addText(QWidget& parent, const char* name, QPoint at, int width, const QString& text,
    int pixels, bool bold, bool wrap, hangul::Colour colour)
{
    QLabel* label = toolkit::makeLabel(
        &parent, { name, QRect(at, QSize(width, pixels + 4)), text, pixels, bold, colour });
    if (wrap) {
        // Wrapping must be on before heightForWidth() is asked, or the broken lines would not
        // count. Unwrapped labels keep the height of pixels + 4.
        label->setWordWrap(true);
        label->resize(width, label->heightForWidth(width));
    }
    return label;
}

StartedPage::StartedPage(QWidget& sheet, const std::string& name, const content::PageTexts& texts,
    const content::lesson2::Page* about)
    : m_sheet(&sheet)
{
    // Unnamed, two pages' texts or scroll areas would share a name.
    if ((texts.width > 0 || texts.scroll) && name.empty())
        throw std::logic_error("texts or a scrolled page without a name to name them by");
    // Made before the texts, because surface() returns the scrolled content only once it exists.
    if (texts.scroll)
        m_scrolled.emplace(sheet, (name + "Scroll").c_str(), *texts.scroll);
    // Without texts m_top stays 0, so placed() leaves rows where they are.
    if (texts.width == 0)
        return;
    if (!about)
        throw std::logic_error("texts without the lesson's row of the page: " + name);
    // The explanation in regular type above the steps in bold, both in the
    // lessons' navy instruction look.
    const QLabel* explanation
        = addText(surface(), (name + "Explanation").c_str(), { texts.at.x, texts.at.y },
            texts.width, QString::fromUtf8(about->explanation), 12, false, true, hangul::clNavy);
    const QLabel* steps = addText(surface(), (name + "Steps").c_str(),
        { texts.at.x, explanation->geometry().bottom() + 5 }, texts.width,
        QString::fromUtf8(about->steps), 12, true, true, hangul::clNavy);
    // The first free pixel row under the steps plus the gap; placed() counts from here.
    m_top = steps->geometry().bottom() + 1 + texts.gap;
}

void StartedPage::fit()
{
    if (m_scrolled)
        m_scrolled->fitContent();
}

} // namespace lesson::pages
