// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/pagekit.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/letters.h"
#include "lesson/helpers.h"
#include "lesson/pages/rowcontrols.h"
#include "lesson/questionstate.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/paintbox.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <map>
#include <stdexcept>
#include <vector>

namespace lesson::pages {

namespace {

// Loads a picture and puts it on screen at once. Waiting for the scheduled
// repaint is not enough: a click delivered as a posted event (a screen
// reader's press) runs its sequence where Qt holds back the posted repaints,
// and its frames would never show.
void showNow(toolkit::Picture& picture, bool autoSize, const std::string& path)
{
    picture.loadFromFile(path);
    // The size comes from the picture just loaded, so this has to follow the load and precede the
    // repaint.
    if (autoSize)
        picture.resize(picture.image().size());
    picture.repaint();
}

} // namespace

// Returns only after the whole sequence: the blank picture, the frames numbered from 1, each held
// for 150 ms, then the finished letter, which stays on the stage.
void animateStrokes(toolkit::Picture& stage, std::string_view stem, bool autoSize)
{
    showNow(stage, autoSize, content::BlankPicture);
    for (int n = 1; n <= content::StrokeFrameCount; ++n) {
        showNow(stage, autoSize, content::strokeFramePath(stem, n));
        WaitMs(150);
    }
    showNow(stage, autoSize, content::picturePath(stem));
}

// The accessible name, the exposure and the recording all wait until the strokes are finished, so
// the sound starts with the complete letter on screen. Without a recording the demonstration is
// silent.
void demonstrateLetter(QuestionState& questions, LessonSound& sound, toolkit::Picture& stage,
    std::string_view stem, const QString& letter, std::optional<std::string> recording,
    bool autoSize)
{
    animateStrokes(stage, stem, autoSize);
    stage.setAccessibleName(letter);
    questions.expose(ExposureKind::Demonstration, letter.toStdString());
    if (recording)
        sound.playRecording(*recording);
}

QWidget* sheet(PageHost& host, const char* name)
{
    return &host.sheet(name);
}

void throwNoControl(const char* name)
{
    throw std::logic_error(std::string("no control ") + name);
}

void throwWrongKind(const char* name)
{
    throw std::logic_error(std::string("another kind of control: ") + name);
}

void throwNotOnePage(std::size_t count)
{
    throw std::logic_error("a family of one page given " + std::to_string(count)
        + " pages, or a page without its row");
}

// Makes the control that a table row describes, as a child of page, and returns it by reference;
// it never returns null, because a kind that yields no control throws.
QWidget& make(PageHost& host, QWidget& page, const content::Control& row)
{
    using content::Kind;
    QWidget* made = nullptr;
    switch (row.kind) {
    case Kind::Button:
        made = makeButton(page, row);
        break;
    case Kind::PictureButton:
        made = makePictureButton(page, row);
        break;
    // Both kinds are the same widget; only a Picture stretches its image to the row's box, a Stage
    // does not.
    case Kind::Picture:
    case Kind::Stage: {
        auto* picture = new toolkit::Picture(&page);
        picture->setObjectName(QString::fromLatin1(row.name));
        picture->setGeometry(geometryOf(row.box));
        picture->setToolTip(QString::fromUtf8(row.hint));
        picture->setStretch(row.kind == Kind::Picture);
        picture->setTransparent(true);
        made = picture;
        break;
    }
    case Kind::Label:
        made = makeLabel(page, row);
        break;
    case Kind::PaintBox:
        made = makePaintBox(page, row);
        break;
    }
    // The switch has no default, so a kind without a case leaves made null and ends here with the
    // row's name in the error.
    if (!made)
        throwWrongKind(row.name);
    if (row.picture)
        host.addPicture(*made, row.picture);
    return *made;
}

namespace {

// One filter per page control for every page's default button. It watches
// each page that has one, where the keys that no control of the page takes
// arrive on their way up, and the tab row, whose keys stand for the page
// shown.
class DefaultButtons : public QObject
{
public:
    // The tab widget is the parent and so deletes the filter with itself.
    explicit DefaultButtons(QTabWidget* pages)
        : QObject(pages)
        , m_pages(pages)
    {
        pages->tabBar()->installEventFilter(this);
    }

    // The filter of a page control, made on first use.
    static DefaultButtons& of(QTabWidget* pages)
    {
        // Looks for an earlier filter among the children, so that a tab widget keeps a single one
        // and a key press is not answered twice. dynamic_cast is needed because the class has no
        // Q_OBJECT for qobject_cast to rely on.
        for (QObject* child : pages->children()) {
            if (auto* found = dynamic_cast<DefaultButtons*>(child))
                return *found;
        }
        return *new DefaultButtons(pages);
    }

    void set(QWidget* page, QAbstractButton* button)
    {
        // second is true only for a page not seen before; a later call for the same page replaces
        // its button and leaves the installed filter alone.
        if (m_buttons.insert_or_assign(page, button).second)
            page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key of the number pad carries KeypadModifier, so that one is ignored; with
        // Shift, Ctrl or Alt held the key passes on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        QWidget* page = m_pages->currentWidget();
        if (watched != page && watched != m_pages->tabBar())
            return false;
        const auto found = m_buttons.find(page);
        if (found == m_buttons.end())
            return false;
        QAbstractButton* target = found->second;
        // A focused button on the shown page takes the key instead of the default one. With the
        // focus on the tab row, which is not inside the page, the default button is clicked.
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (focused && page->isAncestorOf(focused))
            target = focused;
        // A disabled target is not clicked, yet the key still counts as handled and does not
        // travel further up to the window.
        if (target->isEnabled())
            target->click();
        return true;
    }

private:
    QTabWidget* m_pages;
    std::map<QWidget*, QAbstractButton*> m_buttons;
};

// The page control that shows page as one of its pages.
QTabWidget* pageControlOf(QWidget* page)
{
    // QTabWidget keeps its pages in an inner stacked widget, so the direct parent is not the tab
    // widget and the search climbs. indexOf accepts only a page itself, not a widget inside one.
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->indexOf(page) >= 0)
            return pages;
    }
    return nullptr;
}

// Sees the keys that no control of the window took on their way up from the
// focused one.
class LessonKeys : public QObject
{
public:
    LessonKeys(QWidget* window, QTabWidget* pages)
        : QObject(window)
        , m_window(window)
        , m_pages(pages)
    {
        setObjectName(QStringLiteral("LessonKeys"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is on the window alone, so it gets a key only after the focused control and
        // its parents have let it pass.
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !modifiers) {
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            // Without an enabled focused button in this window, the key goes on to the window's
            // own handling.
            if (!focused || !m_window->isAncestorOf(focused) || !focused->isEnabled())
                return false;
            focused->click();
            return true;
        }
        if ((key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)
            && modifiers == Qt::ControlModifier && m_pages->count() > 0) {
            // Stepping back is adding count - 1 before the modulo, which avoids a negative index:
            // of 5 pages, Page Up on index 0 gives (0 + 4) % 5 = 4, and Page Down on index 4 gives
            // 0. The count check above keeps the modulo from dividing by zero.
            const int step = key->key() == Qt::Key_PageDown ? 1 : m_pages->count() - 1;
            m_pages->setCurrentIndex((m_pages->currentIndex() + step) % m_pages->count());
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
    QTabWidget* m_pages;
};

} // namespace

void addLessonKeys(QWidget* window, QTabWidget* pages)
{
    // The window is the parent and owns the filter, so no pointer is kept here.
    new LessonKeys(window, pages);
}

void setDefaultButton(QWidget* page, QAbstractButton* button)
{
    // A scrolled page stands inside its sheet: the sheet is what the tab widget shows.
    QTabWidget* pages = nullptr;
    QWidget* sheet = page;
    // Climbs until a widget is itself a page of a tab widget. If the top is reached first, sheet
    // and pages are both null and the call throws.
    while (sheet && !(pages = pageControlOf(sheet)))
        sheet = sheet->parentWidget();
    if (!pages)
        throw std::logic_error("default button on a widget that is on no tab sheet");
    // Registers the sheet, not the page passed in, because the filter compares with the tab
    // widget's currentWidget().
    DefaultButtons::of(pages).set(sheet, button);
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
}

// Coded text that cannot be decoded gives an empty string instead of an exception.
QString hangulText(std::string_view coded)
{
    try {
        return QString::fromStdString(hangul::decodeJamo(coded));
    } catch (const hangul::ConversionError&) {
        return {};
    }
}

// The first table holds a font code that must be decoded, the second the jamo as UTF-8. A stem
// found in neither gives an empty string.
QString letterText(std::string_view stem)
{
    if (const content::Letter* letter = content::findLetter(stem))
        return hangulText(std::string(1, letter->code));
    const content::lesson2::NewLetter* added = content::lesson2::findNewLetter(stem);
    return added ? QString::fromUtf8(added->jamo) : QString();
}

void setShownText(toolkit::PaintBox& box, const QString& text)
{
    // A screen reader cannot read painted pixels, so the text is given as the accessible name.
    box.setAccessibleName(text);
}

void drawCodedNow(toolkit::PaintBox& box, std::string_view coded, hangul::Colour colour)
{
    hangul::DrawHangulText(box, coded, colour);
    // repaint() paints before returning, where update() would wait for the event loop.
    box.repaint();
}

void setTabChain(std::initializer_list<QWidget*> controls)
{
    // The explicit template argument selects the template; a plain call would choose this overload
    // again and recurse without end.
    setTabChain<std::initializer_list<QWidget*>>(controls);
}

} // namespace lesson::pages
