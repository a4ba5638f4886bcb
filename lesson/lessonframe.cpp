// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lessonframe.h"

#include "lesson/content/lessonsheets.h"
#include "lesson/helpers.h"
#include "lesson/pagepictures.h"
#include "lesson/pages/pagekit.h"
#include "lesson/questionstate.h"
#include "platform/errors.h"
#include "toolkit/childwindow.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/handler.h"
#include "toolkit/mediaplayer.h"

#include <QAction>
#include <QFrame>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace lesson {

namespace {

// The page control (529 x 321) and the player's panel under it.
constexpr QSize ClientSize { 529, 353 };

// Questions play through this window's replay player; verdicts beside it.
class PlayerSound : public LessonSound
{
public:
    explicit PlayerSound(toolkit::MediaPlayer& player)
        : m_player(player)
    { }

    void playRecording(const std::string& path) override
    {
        m_player.setFileName(path);
        m_player.open();
        m_player.play();
    }
    void playFeedback(const std::string& path) override { toolkit::playFeedbackSound(path); }

private:
    toolkit::MediaPlayer& m_player;
};

} // namespace

LessonFrame::LessonFrame(
    const QString& name, const QString& title, std::span<const content::Sheet> sheets)
{
    setObjectName(name);
    setWindowTitle(title);
    createControls(sheets);
    m_sound = std::make_unique<PlayerSound>(*MediaPlayer1);
    m_questions = std::make_unique<QuestionState>(*m_sound);
    m_pictures = std::make_unique<PagePictures>(*PageControl1);
}

LessonFrame::~LessonFrame() = default;

void LessonFrame::place(QMdiArea* area)
{
    pages::addLessonKeys(this, PageControl1);
    area->addSubWindow(this);
    // The close box only minimises: the window lives until the program ends.
    toolkit::minimiseOnClose(this);
    resize(537, 380);
    toolkit::runHandler([this] { FormCreate(); });
    showMaximized();
    // Created last of the child windows, it is the active one.
    area->setActiveSubWindow(this);
}

void LessonFrame::createControls(std::span<const content::Sheet> sheets)
{
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    client->setPalette(palette);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    client->setFont(font);
    // Where the window is smaller than its design (a large scale on a small
    // screen), the page scrolls instead of being cut off.
    client->setMinimumSize(ClientSize);
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("ClientScroll"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // Not a stop of its own: the tab row keeps the focus the window opens with,
    // and Tab still walks the page; a focused control is scrolled into view.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setPalette(palette);
    scroller->setWidget(client);
    setWidget(scroller);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 529, 321);
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setToolTip(QStringLiteral(
        "Ctrl+PgDn で次のページ，Ctrl+PgUp で前のページ（Ctrl+Tab は次のウィンドウ）"));
    for (const content::Sheet& row : sheets) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(row.name));
        sheet->setAutoFillBackground(true); // silver like the window, not the style's white pane
        PageControl1->addTab(sheet, QString::fromUtf8(row.caption));
    }
    PageControl1->setCurrentIndex(0);

    // Right clicks on the pages and on whatever stands on them travel up to
    // the page control, whose menu then serves every page alike.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Tutorial1 = PopupMenu1->addAction(QStringLiteral("使い方"));
    Tutorial1->setObjectName(QStringLiteral("Tutorial1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Exit1 = PopupMenu1->addAction(QStringLiteral("終了"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    connect(Tutorial1, &QAction::triggered, this, toolkit::guarded([this] { Tutorial1Click(); }));
    connect(Exit1, &QAction::triggered, this, toolkit::guarded([this] { Exit1Click(); }));
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { PopupMenu1->popup(PageControl1->mapToGlobal(pos)); });

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(-8, 320, 537, 33);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // No menu here, and the right click goes no further up either.
    Panel1->setContextMenuPolicy(Qt::PreventContextMenu);

    MediaPlayer1 = new toolkit::MediaPlayer(Panel1);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->setGeometry(424, 1, 253, 31);
    MediaPlayer1->setToolTip(QStringLiteral("発音の再確認"));
}

void LessonFrame::FormCreate()
{
    // A sheet's pictures are decoded when the learner first turns to it, also
    // after a bad file was named here.
    connect(PageControl1, &QTabWidget::currentChanged, this,
        toolkit::guarded([this](int index) { m_pictures->decode(PageControl1->widget(index)); }));
    m_pictures->check();
}

void LessonFrame::addPicture(QWidget& control, std::string path)
{
    m_pictures->add(control, std::move(path));
}

QWidget& LessonFrame::sheet(std::string_view name)
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* page = PageControl1->widget(i);
        if (page->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return *page;
    }
    throw std::logic_error("no tab sheet " + std::string(name));
}

LessonSound& LessonFrame::sound()
{
    return *m_sound;
}

void LessonFrame::Tutorial1Click()
{
    emit helpRequested();
}

void LessonFrame::Exit1Click()
{
    emit quitRequested();
}

void LessonFrame::changeEvent(QEvent* event)
{
    // Restoring from maximised sends further state changes from inside this
    // one; the restored geometry is in place only when the outermost returns.
    ++m_stateChangeDepth;
    QMdiSubWindow::changeEvent(event);
    --m_stateChangeDepth;
    if (event->type() != QEvent::WindowStateChange || m_stateChangeDepth > 0 || m_placed)
        return;
    // Its placement is centred in the main window's client area. Created
    // maximised before that area has its size, it is centred when first
    // restored from maximised; later restores keep wherever the learner put it.
    constexpr Qt::WindowStates NotNormal = Qt::WindowMinimized | Qt::WindowMaximized;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMaximized) || (windowState() & NotNormal))
        return;
    m_placed = true;
    if (QMdiArea* area = mdiArea()) {
        QRect placed = geometry();
        placed.moveCenter(area->viewport()->rect().center());
        move(std::max(placed.left(), 0), std::max(placed.top(), 0));
    }
}

} // namespace lesson
