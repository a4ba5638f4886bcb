// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/wordpage.h"

#include "hangul/codedtext.h"
#include "lesson/content/wordpages.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

#include <stdexcept>

namespace lesson::pages {

namespace {

using content::GlossFont;
using content::WordColumn;
using content::WordEntry;
using content::WordPage;

QFont glossFont(GlossFont font)
{
    switch (font) {
    case GlossFont::FullWidth15:
        return toolkit::formFont(15);
    case GlossFont::Ascii16:
        return toolkit::formFont(16);
    default:
        return toolkit::formFont(12);
    }
}

hangul::Colour glossColour(GlossFont font)
{
    switch (font) {
    case GlossFont::Maroon:
        return hangul::clMaroon;
    case GlossFont::Green:
        return hangul::clGreen;
    default:
        return hangul::clBlack;
    }
}

// A flat button that shows only its caption and, under the pointer, an edge
// (raised, sunken while pressed), so the word drawn on the paint box beneath
// stays in view in every state: the style's auto-raised face would paint over
// it. The caption is centred on the whole button; one wider than the button
// keeps its gloss in view and loses leading blanks instead, where a centred
// caption would cut the gloss off at the right edge ("唐辛子" after eight blanks).
class WordButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        if (isDown() || (underMouse() && isEnabled()))
            qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);

        const bool fits = fontMetrics().horizontalAdvance(text()) <= width();
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(),
            (fits ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine,
            text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

QToolButton* makeWordButton(
    QWidget* page, const WordColumn& column, const WordEntry& entry, int height)
{
    auto* button = new WordButton(page);
    button->setObjectName(QString::fromLatin1(entry.button));
    button->setGeometry(column.left, entry.top, entry.width, entry.height ? entry.height : height);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(QString::fromStdString(content::wordCaption(entry)));
    button->setFont(glossFont(entry.font));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, toolkit::toQColor(glossColour(entry.font)));
    button->setPalette(palette);
    // The caption's blanks only push the gloss clear of the word: a screen
    // reader gets the gloss, then the word in Hangul.
    button->setAccessibleName(QString::fromUtf8(entry.gloss));
    button->setAccessibleDescription(hangulText(entry.coded));
    return button;
}

const QString ClickToHear
    = QStringLiteral("単語をクリックすると発音が聞けます。プレイボタンで再確認可能です↓");
const QString ColourLegend = QStringLiteral("（茶色は漢字語を，緑色は日本語であることを示す）");

struct PageLabel
{
    std::size_t page; // in content::WordPages
    const char* name;
    QPoint at;
    const QString& text;
};

const PageLabel PageLabels[] = {
    { 0, "Label1", { 40, 264 }, ClickToHear },
    { 0, "Label13", { 208, 216 }, ColourLegend },
    { 1, "Label12", { 38, 272 }, ClickToHear },
    { 1, "Label14", { 176, 248 }, ColourLegend },
    { 2, "Label16", { 40, 272 }, ClickToHear },
};

const WordColumn& columnOf(int page, int column)
{
    return content::WordPages[std::size_t(page)].columns[std::size_t(column)];
}

} // namespace

WordPages::WordPages(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
{
    setObjectName(QStringLiteral("WordPages"));

    for (const WordPage& page : content::WordPages) {
        QWidget* tab = sheet(window, page.page);
        for (const WordColumn& column : page.columns) {
            toolkit::PaintBox* box = makePaintBox(
                tab, column.paintBox, QRect(column.left, column.top, column.width, column.height));
            QStringList shown;
            for (const WordEntry& entry : column.entries) {
                makeWordButton(tab, column, entry, page.buttonHeight);
                shown << hangulText(entry.coded) + QLatin1Char(' ')
                        + QString::fromUtf8(entry.gloss);
            }
            setShownText(*box, shown.join(QLatin1Char('\n')));
        }
    }
    for (const PageLabel& label : PageLabels) {
        QWidget* tab = sheet(window, content::WordPages[label.page].page);
        toolkit::makeLabel(tab,
            { label.name, QRect(label.at, QSize(300, 16)), label.text, 12, true, hangul::clNavy });
    }
    Label1 = window.findChild<QLabel*>(QStringLiteral("Label1"));
    Label13 = window.findChild<QLabel*>(QStringLiteral("Label13"));
    Label12 = window.findChild<QLabel*>(QStringLiteral("Label12"));
    Label14 = window.findChild<QLabel*>(QStringLiteral("Label14"));
    Label16 = window.findChild<QLabel*>(QStringLiteral("Label16"));

#define HANMIRE_BIND_COLUMN(name, page, column)                                                    \
    name = window.findChild<toolkit::PaintBox*>(QStringLiteral(#name));                            \
    if (!name || columnOf(page, column).paintBox != std::string_view(#name))                       \
        throw std::logic_error("word column " #name);                                              \
    name->setPaintHandler(toolkit::guarded([this] { name##Paint(); }));
#define HANMIRE_BIND_WORD(name, page, column, row)                                                 \
    name = window.findChild<QToolButton*>(QStringLiteral(#name));                                  \
    if (!name || columnOf(page, column).entries[row].button != std::string_view(#name))            \
        throw std::logic_error("word button " #name);                                              \
    onClick(name, [this] { name##Click(); });
    HANMIRE_WORD_COLUMNS(HANMIRE_BIND_COLUMN)
    HANMIRE_WORD_BUTTONS(HANMIRE_BIND_WORD)
#undef HANMIRE_BIND_COLUMN
#undef HANMIRE_BIND_WORD
}

#define HANMIRE_DEFINE_COLUMN(name, page, column)                                                  \
    void WordPages::name##Paint()                                                                  \
    {                                                                                              \
        paintColumn(*name, page, column);                                                          \
    }
#define HANMIRE_DEFINE_WORD(name, page, column, row)                                               \
    void WordPages::name##Click()                                                                  \
    {                                                                                              \
        playWord(page, column, row);                                                               \
    }
HANMIRE_WORD_COLUMNS(HANMIRE_DEFINE_COLUMN)
HANMIRE_WORD_BUTTONS(HANMIRE_DEFINE_WORD)
#undef HANMIRE_DEFINE_COLUMN
#undef HANMIRE_DEFINE_WORD

void WordPages::paintColumn(toolkit::PaintBox& box, int page, int column)
{
    const WordPage& p = content::WordPages[std::size_t(page)];
    const WordColumn& c = p.columns[std::size_t(column)];
    hangul::DrawX = 2;
    hangul::DrawY = p.firstLine;
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
        if (k > 0)
            hangul::NextLine(2, p.step);
        hangul::DrawHangulText(box, c.entries[k].coded, hangul::clBlack);
    }
}

void WordPages::playWord(int page, int column, int row)
{
    const WordEntry& entry = columnOf(page, column).entries[std::size_t(row)];
    m_questions.expose(ExposureKind::Word, hangulText(entry.coded).toStdString());
    PlaySoundFile(entry.recording);
}

} // namespace lesson::pages
