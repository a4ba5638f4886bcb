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

#include <string>

namespace lesson::pages {

namespace {

using content::WordColumn;
using content::WordEntry;
using content::WordPage;

// Builds the word pages and plays a word when its button is clicked. addPage handles two layouts a
// table may ask for: columns, where a paint box draws the words and flat buttons carry the
// glosses, and boards, where addBoards deals the page's words out to ItemBoard objects. Paint and
// click handlers refer back to the table entries, so the tables must outlive the controls.
// playWord reports the word to QuestionState, then plays it.
QToolButton* makeWordButton(QWidget& page, const WordEntry& entry)
{
    auto* button = new FlatButton(&page);
    button->setObjectName(QString::fromLatin1(entry.button));
    button->setGeometry(geometryOf(entry.box));
    button->setText(QString::fromStdString(content::wordCaption(entry)));
    button->setFont(toolkit::formFont(entry.look.pixels, entry.look.bold));
    // The palette is changed as a copy and set back, so only the caption colour differs from the
    // button's own.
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

// The first page's sheet is the QObject parent, so pages must not be empty.
WordPages::WordPages(PageHost& host, const content::SheetPages<WordPage>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("WordPages"));
    for (const auto& page : pages)
        addPage(host.sheet(page.sheet), page.table, page.about);
}

// Defined where itemboard.h is included: destroying the boards held in m_boards needs the complete
// ItemBoard type.
WordPages::~WordPages() = default;

void WordPages::addPage(QWidget& sheet, const WordPage& page, const content::lesson2::Page* about)
{
    // A table may leave controls null; std::string must not be built from a null pointer, so the
    // prefix is then empty.
    const std::string prefix = page.controls ? page.controls : "";
    // A 第２課 page of texts and two columns of ten words is taller than the
    // sheet; its steps also say what the maroon words are.
    StartedPage started(sheet, prefix, page.texts, about);
    QWidget& surface = started.surface();

    for (const WordColumn& column : page.columns) {
        toolkit::PaintBox* box = makePaintBox(surface, column.paintBox);
        // Guarded like a click handler, so an error while drawing does not escape into Qt's event
        // handling.
        box->setPaintHandler(
            toolkit::guarded([box, &page, &column] { paintColumn(*box, page, column); }));
        ShownText shown(*box);
        // Starts at firstLine and moves by step exactly as paintColumn does, so the text for
        // screen readers is filed under the positions where the words are drawn. Change both
        // together.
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

    // Zero columns means a page without boards. The test also keeps addBoards from dividing by
    // zero.
    if (page.boards.columns > 0)
        setTabChain(addBoards(surface, page, started.top()));

    for (const content::Control& label : page.labels)
        makeLabel(surface, label);
    // Comes last, once every control of the page has been made.
    started.fit();
}

// Returns the buttons of all boards in reading order, down one column and then the next, for the
// caller to chain.
std::vector<QWidget*> WordPages::addBoards(QWidget& surface, const WordPage& page, int top)
{
    const content::WordBoards& boards = page.boards;
    const std::string prefix = page.controls ? page.controls : "";
    const std::size_t columns = std::size_t(boards.columns);
    // Rounds up so that no word is left over: 20 words in 3 columns give (20 + 2) / 3 = 7 lines,
    // filled as 7, 7 and 6.
    const int perColumn = int((page.words.size() + columns - 1) / columns);
    std::vector<QWidget*> order;
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string name = prefix + "Column" + std::to_string(c + 1);
        // Boards start one pitch apart and are narrower by the gap: with a pitch of 300 and a gap
        // of 10, each is 290 wide and 10 pixels stay free before the next.
        const QRect geometry(boards.boardLeft + int(c) * boards.pitch, top,
            boards.pitch - boards.gap, perColumn * page.step);
        // m_boards owns the board through a pointer, so this reference stays valid when the vector
        // grows.
        auto& board = *m_boards.emplace_back(std::make_unique<ItemBoard>(
            m_host, surface, name.c_str(), geometry, boards.boardLayout));
        for (int line = 0; line < perColumn; ++line) {
            // Words run down a column before the next begins: with 7 lines per column, the third
            // column starts at word 14.
            const std::size_t w = c * std::size_t(perColumn) + std::size_t(line);
            // The last column may be short: of 20 words in columns of 7, its seventh line would be
            // word 20, one past the end.
            if (w >= page.words.size())
                break;
            const content::Item& word = page.words[w];
            // Maroon needs both the page's setting and the word's own mark; otherwise the word is
            // black.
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
    // Redraws the whole column from the table at each paint, so the box keeps no drawing state of
    // its own.
    hangul::Point at { page.left, page.firstLine };
    for (const WordEntry& entry : column.entries) {
        hangul::DrawCodedAt(box, at, entry.word.coded, hangul::clBlack);
        at.y += page.step;
    }
}

void WordPages::playWord(const WordEntry& entry)
{
    // Reported before the sound starts, so the word counts as exposed even if playing its
    // recording throws.
    m_host.questions().expose(ExposureKind::Word, entry.word.hangul);
    m_host.sound().playRecording(entry.word.recording);
}

} // namespace lesson::pages
