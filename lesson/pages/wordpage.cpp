// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/wordpage.h"

#include "hangul/codedtext.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/wordpages.h"
#include "lesson/pages/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"

#include <QToolButton>

#include <optional>
#include <stdexcept>
#include <string>

namespace lesson::pages {

namespace {

using content::WordColumn;
using content::WordEntry;
using content::WordPage;

QToolButton* makeWordButton(QWidget& page, const WordEntry& entry)
{
    auto* button = new FlatButton(&page);
    button->setObjectName(QString::fromLatin1(entry.button));
    button->setGeometry(geometryOf(entry.box));
    button->setText(QString::fromStdString(content::wordCaption(entry)));
    button->setFont(toolkit::formFont(entry.look.pixels, entry.look.bold));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, toolkit::toQColor(entry.look.colour));
    button->setPalette(palette);
    // The caption's blanks only push the gloss clear of the word: a screen
    // reader gets the gloss, then the word in Hangul.
    button->setAccessibleName(QString::fromUtf8(entry.word.meaning));
    button->setAccessibleDescription(QString::fromUtf8(entry.word.hangul));
    return button;
}

} // namespace

WordPages::WordPages(PageHost& host)
    : QObject(&host.sheet(content::WordPages.front().page))
    , m_host(host)
{
    setObjectName(QStringLiteral("WordPages"));
    for (const WordPage& page : content::WordPages)
        addPage(host.sheet(page.page), page, nullptr);
}

WordPages::WordPages(PageHost& host, const std::vector<const char*>& sheets)
    : QObject(&host.sheet(sheets.at(0)))
    , m_host(host)
{
    setObjectName(QStringLiteral("WordPages"));
    const auto tables = content::lesson2::tablesOf<WordPage>();
    if (tables.size() != sheets.size())
        throw std::logic_error("第２課 has another number of word pages");
    for (std::size_t p = 0; p < tables.size(); ++p)
        addPage(host.sheet(sheets[p]), tables[p].table, &tables[p].page);
}

WordPages::~WordPages() = default;

void WordPages::addPage(QWidget& sheet, const WordPage& page, const content::lesson2::Page* about)
{
    const std::string prefix = page.controls ? page.controls : "";
    // A 第２課 page of texts and two columns of ten words is taller than the sheet.
    std::optional<ScrolledPage> scrolled;
    if (page.scrolled)
        scrolled.emplace(sheet, (prefix + "Scroll").c_str(), *page.scrolled);
    QWidget& surface = scrolled ? scrolled->content() : sheet;

    for (const WordColumn& column : page.columns) {
        toolkit::PaintBox* box = makePaintBox(surface, column.paintBox);
        box->setPaintHandler(
            toolkit::guarded([box, &page, &column] { paintColumn(*box, page, column); }));
        ShownText shown(*box);
        int line = page.firstLine;
        for (const WordEntry& entry : column.entries) {
            QToolButton* button = makeWordButton(surface, entry);
            onClick(button, [this, &entry] { playWord(entry); });
            shown.show({ page.left, line },
                QString::fromUtf8(entry.word.hangul) + QLatin1Char(' ')
                    + QString::fromUtf8(entry.word.meaning));
            line += page.step;
        }
    }

    if (page.boards.columns > 0) {
        int top = 0;
        // The steps also say what the maroon words are.
        if (about) {
            const content::Box& texts = page.boards.texts;
            top = addPageTexts(surface, prefix, { texts.left, texts.top }, texts.width, *about)
                + page.boards.belowTexts;
        }
        setTabChain(addBoards(surface, page, top));
    }

    for (const content::Control& label : page.labels)
        makeLabel(surface, label);
    if (scrolled)
        scrolled->fitContent();
}

std::vector<QWidget*> WordPages::addBoards(QWidget& surface, const WordPage& page, int top)
{
    const content::WordBoards& boards = page.boards;
    const std::string prefix = page.controls ? page.controls : "";
    const std::size_t columns = std::size_t(boards.columns);
    const int perColumn = int((page.words.size() + columns - 1) / columns);
    std::vector<QWidget*> order;
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string name = prefix + "Column" + std::to_string(c + 1);
        const QRect geometry(boards.boardLeft + int(c) * boards.pitch, top,
            boards.pitch - boards.gap, perColumn * page.step);
        auto& board = *m_boards.emplace_back(std::make_unique<ItemBoard>(
            m_host, surface, name.c_str(), geometry, boards.boardLayout));
        for (int line = 0; line < perColumn; ++line) {
            const std::size_t w = c * std::size_t(perColumn) + std::size_t(line);
            if (w >= page.words.size())
                break;
            const content::Item& word = page.words[w];
            const bool maroon = page.sinoKoreanInMaroon && word.sinoKorean;
            board.add(word, { page.left, page.firstLine + line * page.step }, boards.buttonWidth,
                SaidForm::Bracketed, maroon ? hangul::clMaroon : hangul::clBlack);
        }
        order.insert(order.end(), board.buttons().begin(), board.buttons().end());
    }
    return order;
}

void WordPages::paintColumn(toolkit::PaintBox& box, const WordPage& page, const WordColumn& column)
{
    hangul::Point at { page.left, page.firstLine };
    for (const WordEntry& entry : column.entries) {
        hangul::DrawCodedAt(box, at, entry.word.coded, hangul::clBlack);
        at.y += page.step;
    }
}

void WordPages::playWord(const WordEntry& entry)
{
    m_host.questions().expose(ExposureKind::Word, entry.word.hangul);
    m_host.sound().playRecording(entry.word.recording);
}

} // namespace lesson::pages
