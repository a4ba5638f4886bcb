// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/readingview.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "hangul/surface.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "study/hangulruns.h"
#include "toolkit/formstyle.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace study {

namespace {

// Shows a text as wrapped words that can be scrolled, walked by keys, clicked and read by a screen
// reader. The session holds words and cursor, the layout turns the words into boxes, and painting,
// hit tests and accessibility use those boxes shifted by margin and scroll position. A cursor move
// goes to the session, then scrolls, repaints and notifies; playing and showing letters are left
// to the signals' receivers. Boxes are indexed like the session's words, so after the words change
// textChanged must run before the view paints or answers for a rectangle.
constexpr int Margin = 8;
constexpr hangul::Colour WrittenColour = hangul::clBlack;
constexpr hangul::Colour SaidColour = hangul::clNavy;
constexpr QRgb GuideColour = qRgb(0x80, 0x30, 0x00);
constexpr QRgb CursorWordColour = qRgb(0xEE, 0xF2, 0xFF);
constexpr QRgb CursorSyllableColour = qRgb(0xFF, 0xF0, 0x80);

// The program's 16 x 16 cells on the canvas, each pixel a scale x scale block
// from an origin that need not be a multiple of the scale.
class CanvasSurface : public hangul::PixelOnlySurface
{
public:
    CanvasSurface(QImage& image, int scale)
        : m_image(image)
        , m_scale(scale)
    { }

    void setOrigin(int x, int y)
    {
        m_x = x;
        m_y = y;
    }

    // Fills one scale x scale block, clipped to the image because words at the view's edge reach
    // past it. With scale 2, an origin at y = -5 and y = 2, top is -1 and the loop draws row 0
    // alone. The cast to QRgb needs a 32-bit image format.
    void SetPixel(int x, int y, hangul::Colour colour) override
    {
        const QRgb rgb = toolkit::toQRgb(colour);
        const int left = m_x + x * m_scale;
        const int top = m_y + y * m_scale;
        for (int row = std::max(top, 0); row < std::min(top + m_scale, m_image.height()); ++row) {
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(row));
            for (int col = std::max(left, 0); col < std::min(left + m_scale, m_image.width());
                 ++col)
                line[col] = rgb;
        }
    }

private:
    QImage& m_image;
    int m_scale;
    int m_x = 0;
    int m_y = 0;
};

// Calls hangulCell(c, x) for each Hangul syllable and otherRun(text, x) for
// each run of other characters of text, starting at x; returns the end.
template <typename Cell, typename Run>
int forEachRun(std::string_view text, int x, int cell,
    const std::function<int(std::string_view)>& width, Cell hangulCell, Run otherRun)
{
    // x is this function's own copy and moves on after each callback. From x = 10 with cells of
    // 32, two syllables and a run 9 wide start at 10, 42 and 74, and 83 is returned. Both drawing
    // passes walk a text this way, which keeps their pieces side by side.
    forEachHangulRun(
        text,
        [&](char32_t c, std::size_t, std::size_t) {
            hangulCell(c, x);
            x += cell;
        },
        [&](std::string_view run) {
            otherRun(run, x);
            x += width(run);
        });
    return x;
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// One word of the reading, for screen readers.
class ReadingWordAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ReadingWordAccessible(ReadingView* view, std::size_t word)
        : m_view(view)
        , m_word(word)
    { }

    std::size_t word() const { return m_word; }

    // A word is known by its index alone, and the interface can outlive the view or the text. The
    // QPointer turns null with the view; the index check covers a text that has become shorter.
    bool isValid() const override { return m_view && m_word < m_view->m_session.words().size(); }
    // Words are not QObjects, so Qt cannot drop these interfaces along with an object;
    // forgetAccessibleWords has to.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const Word& word = m_view->m_session.words()[m_word];
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(word.text);
        case QAccessible::Description:
            return QString::fromStdString(
                word.description(m_view->m_saidShown, m_view->m_guideShown));
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_view->wordRect(m_word);
        return { m_view->viewport()->mapToGlobal(local.topLeft()), local.size() };
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Words without Hangul are neither focusable nor selectable, in step with doAction, which
        // refuses them.
        const bool hangul = m_view->m_session.words()[m_word].hasHangul();
        state.focusable = hangul;
        state.selectable = hangul;
        const auto& cursor = m_view->m_session.cursor();
        if (cursor && cursor->word == m_word) {
            state.selected = true;
            state.focused = m_view->hasFocus();
        }
        if (!m_view->viewport()->rect().intersects(m_view->wordRect(m_word)))
            state.offscreen = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, and a void pointer made from
        // plain this would carry the address of the first.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface: press plays the word, showMenu its letters.
    QStringList actionNames() const override
    {
        if (!isValid() || !m_view->m_session.words()[m_word].hasHangul())
            return {};
        return { pressAction(), showMenuAction() };
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !m_view->m_session.words()[m_word].hasHangul())
            return;
        // The cursor moves first, so that the receiver of the signal finds it on this word. An
        // action names no syllable and takes the first, index 0.
        m_view->moveCursorTo({ m_word, 0 });
        if (name == pressAction())
            emit m_view->playRequested(m_word);
        else if (name == showMenuAction())
            emit m_view->lettersRequested({ m_word, 0 });
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return { QStringLiteral("Return") };
        if (name == showMenuAction())
            return { QStringLiteral("Space") };
        return {};
    }

private:
    QPointer<ReadingView> m_view;
    std::size_t m_word;
};

// The view: a list whose items are the words.
class ReadingViewAccessible : public QAccessibleWidget
{
public:
    explicit ReadingViewAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::List)
    { }

    ReadingView* view() const { return static_cast<ReadingView*>(widget()); }

    int childCount() const override { return static_cast<int>(view()->m_session.words().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Goes through the registered id, so asking twice for a word gives the same interface
        // object, owned by Qt's accessibility cache.
        return QAccessible::accessibleInterface(
            view()->wordAccessibleId(static_cast<std::size_t>(index)));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* word = dynamic_cast<const ReadingWordAccessible*>(child))
            return static_cast<int>(word->word());
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // From screen to viewport to layout: with the bar at 100, a point 20 pixels down the
        // viewport is at 20 + 100 - 8 = 112 in the layout. The range 112 to 113 finds the line at
        // that pixel row, and wordRect decides among its words.
        const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const auto [first, end]
            = view()->layout().linesIn(local.y() + view()->verticalScrollBar()->value() - Margin,
                local.y() + view()->verticalScrollBar()->value() - Margin + 1);
        for (std::size_t line = first; line < end; ++line)
            for (std::size_t w = view()->layout().lines()[line].first;
                 w < view()->layout().lines()[line].end; ++w)
                if (view()->wordRect(w).contains(local))
                    return child(static_cast<int>(w));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto& cursor = view()->m_session.cursor();
        if (!cursor || !view()->hasFocus())
            return nullptr;
        return child(static_cast<int>(cursor->word));
    }
};

void registerReadingAccessibility()
{
    // The initialiser of a function-local static runs once, so each new view can call this and
    // still one factory is installed.
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                // The name must match the meta-object's, namespace included. Returning null for
                // other classes lets Qt go on to its other factories.
                if (className == QLatin1String("study::ReadingView") && object
                    && object->isWidgetType())
                    return new ReadingViewAccessible(static_cast<QWidget*>(object));
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

ReadingView::ReadingView(ReadingSession& session, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_session(session)
{
    registerReadingAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    m_font = font();
    // m_layout must exist before the constructor ends: layout(), wordRect and painting dereference
    // it without a check.
    relayout();
}

ReadingView::~ReadingView()
{
    // The registered words are held by Qt and would stay registered after the view. This uses the
    // ids alone, not the session, which may already be gone.
    forgetAccessibleWords();
}

QFont ReadingView::textFont() const
{
    QFont f = m_font;
    f.setPixelSize(12 * m_scale + 1);
    return f;
}

// Adds up the advances of single characters, looking in m_advances first, so the font is asked
// once per character and scale.
int ReadingView::measure(std::string_view text) const
{
    const QFontMetrics metrics(textFont());
    int width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> c = hangul::nextUtf8(text, pos);
        if (!c) {
            // A byte that does not decode adds no width; stepping past it keeps the loop moving.
            ++pos;
            continue;
        }
        auto found = m_advances.find(*c);
        if (found == m_advances.end())
            found = m_advances.insert(*c, metrics.horizontalAdvance(QString::fromUcs4(&*c, 1)));
        width += *found;
    }
    return width;
}

void ReadingView::relayout()
{
    LayoutStyle style;
    // The floor keeps room for one 16-pixel cell in a very narrow view: 30 pixels at scale 3 leave
    // 14 after the margins, and 48 is used.
    style.width = std::max(viewport()->width() - 2 * Margin, 16 * m_scale);
    style.scale = m_scale;
    style.showSaid = m_saidShown;
    style.showGuide = m_guideShown;
    style.textWidth = [this](std::string_view text) { return measure(text); };
    style.guideWidth = style.textWidth;
    style.guideHeight = QFontMetrics(textFont()).height();
    m_layout = std::make_unique<TextLayout>(m_session.words(), std::move(style));
    // A layout 500 high in a viewport of 300 scrolls from 0 to 500 + 16 - 300 = 216. A text that
    // fits gives 0, and with it no bar. setRange also pulls a value past the new end back in.
    verticalScrollBar()->setRange(
        0, std::max(0, m_layout->height() + 2 * Margin - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_layout->style().cell());
    viewport()->update();
}

void ReadingView::textChanged()
{
    // Old interfaces name words by index and would speak for different words in the new text, so
    // they go before the reorder event makes a screen reader ask for the children again.
    forgetAccessibleWords();
    verticalScrollBar()->setValue(0);
    relayout();
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void ReadingView::setScale(int scale)
{
    m_scale = std::clamp(scale, 1, 3);
    // The cached advances belong to the old pixel size and must go before relayout measures again.
    // showCursor comes last because it needs the new boxes and scroll range.
    m_advances.clear();
    relayout();
    showCursor();
}

void ReadingView::setSaidShown(bool shown)
{
    m_saidShown = shown;
    relayout();
}

void ReadingView::setGuideShown(bool shown)
{
    m_guideShown = shown;
    relayout();
}

QRect ReadingView::wordRect(std::size_t word) const
{
    // at() throws for an index beyond the layout. A box at y = 200 with the bar at 150 comes out
    // at 8 + 200 - 150 = 58. The height leaves out the gap, so the space between lines belongs to
    // no word.
    const WordBox& box = m_layout->boxes().at(word);
    const LayoutLine& line = m_layout->lines().at(box.line);
    return { Margin + box.x, Margin + box.y - verticalScrollBar()->value(), box.width,
        line.height - m_layout->style().gap() };
}

QRect ReadingView::syllableRect(Position position) const
{
    const QRect word = wordRect(position.word);
    const std::vector<int> xs = m_layout->syllableXs(position.word);
    const int cell = m_layout->style().cell();
    // The offsets count from the word's left edge. One cell high, this covers the written row
    // alone.
    return { word.x() + xs.at(position.syllable), word.y(), cell, cell };
}

void ReadingView::showCursor()
{
    const auto& cursor = m_session.cursor();
    if (!cursor)
        return;
    const QRect rect = wordRect(cursor->word);
    QScrollBar* bar = verticalScrollBar();
    // Leaves a margin to spare. With the bar at 100 and the top at -20, the bar goes to 72 and the
    // top to 8; a bottom at 330 in a viewport of 300 adds 38 and lands at 292.
    if (rect.top() < 0)
        bar->setValue(bar->value() + rect.top() - Margin);
    else if (rect.bottom() > viewport()->height())
        bar->setValue(bar->value() + rect.bottom() - viewport()->height() + Margin);
}

void ReadingView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

int ReadingView::drawText(QPainter& painter, std::string_view text, int x, int y, QRgb colour)
{
    painter.setPen(QColor::fromRgb(colour));
    const int cell = m_layout->style().cell();
    const QFontMetrics metrics(painter.font());
    // Text that is not Hangul sits on the cells' baseline, a little above their foot.
    const int baseline = y + cell - (cell - metrics.ascent()) / 2 - metrics.descent() / 2;
    // Hangul gets an empty callback but still moves x on by a cell, leaving room for paintEvent's
    // second pass to fill.
    return forEachRun(
        text, x, cell, m_layout->style().textWidth, [](char32_t, int) {},
        [&](std::string_view run, int at) { painter.drawText(at, baseline, qText(run)); });
}

void ReadingView::paintEvent(QPaintEvent*)
{
    const QSize size = viewport()->size();
    if (m_canvas.size() != size)
        m_canvas = QImage(size, QImage::Format_RGB32);
    m_canvas.fill(Qt::white);

    const int top = verticalScrollBar()->value() - Margin;
    const auto [first, end] = m_layout->linesIn(top, top + size.height());
    const int cell = m_layout->style().cell();
    const auto& cursor = m_session.cursor();
    const auto& words = m_session.words();

    // Backgrounds and everything not in the program's font through a painter...
    {
        // The enclosing braces end this painter before CanvasSurface writes into the same image by
        // scan line.
        QPainter painter(&m_canvas);
        painter.setFont(textFont());
        for (std::size_t line = first; line < end; ++line) {
            for (std::size_t w = m_layout->lines()[line].first; w < m_layout->lines()[line].end;
                 ++w) {
                const QRect box = wordRect(w);
                const Word& word = words[w];
                if (cursor && cursor->word == w) {
                    // Fills come before text, the word first and the syllable over it, so neither
                    // hides the letters.
                    painter.fillRect(box, QColor::fromRgb(CursorWordColour));
                    painter.fillRect(syllableRect(*cursor), QColor::fromRgb(CursorSyllableColour));
                }
                drawText(painter, word.text, box.x(), box.y(), toolkit::toQRgb(WrittenColour));
                if (m_saidShown && word.saidDiffers())
                    drawText(painter, "[" + word.said + "]", box.x(), box.y() + cell,
                        toolkit::toQRgb(SaidColour));
                if (m_guideShown && word.hasHangul()) {
                    painter.setPen(QColor::fromRgb(GuideColour));
                    painter.drawText(QRect(box.x(), box.y() + m_layout->guideTop(), box.width(),
                                         m_layout->style().guideHeight),
                        Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(word.kana));
                }
            }
        }
        if (cursor && hasFocus()) {
            painter.setPen(QPen(QColor::fromRgb(toolkit::toQRgb(hangul::clBlue)), 1, Qt::DotLine));
            painter.drawRect(syllableRect(*cursor).adjusted(0, 0, -1, -1));
        }
    }
    // ...then the Hangul in the program's own font, straight into the pixels.
    CanvasSurface surface(m_canvas, m_scale);
    const auto drawCells = [&](std::string_view text, int x, int y, hangul::Colour colour) {
        forEachRun(
            text, x, cell, m_layout->style().textWidth,
            [&](char32_t c, int at) {
                std::string utf8;
                hangul::appendUtf8(utf8, c);
                // The origin carries the pixel position, scroll included, so the cell itself is
                // drawn at 0, 0.
                surface.setOrigin(at, y);
                hangul::DrawCodedAt(surface, { 0, 0 }, hangul::encodeJamo(utf8), colour);
            },
            [](std::string_view, int) {});
    };
    for (std::size_t line = first; line < end; ++line) {
        for (std::size_t w = m_layout->lines()[line].first; w < m_layout->lines()[line].end; ++w) {
            const Word& word = words[w];
            if (!word.hasHangul())
                continue;
            const QRect box = wordRect(w);
            // Same texts, places and conditions as in the first pass. The brackets stay in the
            // string although nothing is drawn for them here, because the width of the opening one
            // moves the syllables right.
            drawCells(word.text, box.x(), box.y(), WrittenColour);
            if (m_saidShown && word.saidDiffers())
                drawCells("[" + word.said + "]", box.x(), box.y() + cell, SaidColour);
        }
    }
    QPainter(viewport()).drawImage(0, 0, m_canvas);
}

void ReadingView::moveCursorTo(Position position)
{
    if (!m_session.setCursor(position))
        return;
    showCursor();
    // Scrolling repaints by itself, but a move within sight does not scroll and needs this to
    // shift the highlight.
    viewport()->update();
    notifyFocus();
    emit cursorMoved();
}

void ReadingView::notifyFocus()
{
    const auto& cursor = m_session.cursor();
    if (!cursor || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(cursor->word));
    QAccessible::updateAccessibility(&focus);
}

void ReadingView::keyPressEvent(QKeyEvent* event)
{
    const auto& cursor = m_session.cursor();
    if (!cursor) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const Position at = *cursor;
    switch (event->key()) {
    case Qt::Key_Right:
        if (m_session.next())
            moveCursorTo(*m_session.cursor());
        break;
    case Qt::Key_Left:
        if (m_session.previous())
            moveCursorTo(*m_session.cursor());
        break;
    case Qt::Key_Up:
        // Up and down land on the first syllable of the word found. With no word there the cursor
        // stays, yet the key is accepted, so the view does not scroll instead.
        if (const auto word = m_layout->wordAbove(at.word))
            moveCursorTo({ *word, 0 });
        break;
    case Qt::Key_Down:
        if (const auto word = m_layout->wordBelow(at.word))
            moveCursorTo({ *word, 0 });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit playRequested(at.word);
        break;
    case Qt::Key_Space:
        emit lettersRequested(at);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReadingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Focus comes first, since notifyFocus, reached through moveCursorTo, stays silent without it.
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // The inverse of wordRect's shift, from viewport to layout coordinates. A click that hits
    // nothing changes the focus alone.
    const auto hit = m_layout->hit(at.x() - Margin, at.y() - Margin + verticalScrollBar()->value());
    if (!hit)
        return;
    moveCursorTo(*hit);
    emit lettersRequested(*hit);
    emit playRequested(hit->word);
}

void ReadingView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // paintEvent draws the dotted frame only with focus, so gaining or losing it needs a repaint.
    viewport()->update();
    notifyFocus();
}

void ReadingView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

QAccessible::Id ReadingView::wordAccessibleId(std::size_t word)
{
    // Ids are made on demand, with 0 for not yet registered. The caller must keep word below the
    // number of words, as child() does.
    if (m_wordIds.size() < m_session.words().size())
        m_wordIds.resize(m_session.words().size(), 0);
    if (m_wordIds[word] == 0)
        m_wordIds[word]
            = QAccessible::registerAccessibleInterface(new ReadingWordAccessible(this, word));
    return m_wordIds[word];
}

void ReadingView::forgetAccessibleWords()
{
    for (const QAccessible::Id id : m_wordIds)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    m_wordIds.clear();
}

} // namespace study
