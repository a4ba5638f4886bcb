// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/lesson1.h"

#include "lesson/content/framepictures.h"
#include "lesson/helpers.h"
#include "lesson/pages/cards.h"
#include "lesson/pages/chart.h"
#include "lesson/pages/demonstration.h"
#include "lesson/pages/names.h"
#include "lesson/pages/pagekit.h"
#include "lesson/pages/quiz.h"
#include "lesson/pages/similarrows.h"
#include "lesson/pages/wordpage.h"
#include "lesson/questionstate.h"
#include "platform/errors.h"
#include "toolkit/childwindow.h"
#include "toolkit/feedbacksound.h"
#include "toolkit/handler.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QAction>
#include <QFrame>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace lesson {

TLesson1* Lesson1 = nullptr;

namespace {

struct Page
{
    QWidget* TLesson1::*member;
    const char* name;
    const char* caption;
};

// Tab order. The names skip 12 and put TabSheet4 before TabSheet3; "練習１－10"
// has a half-width 10.
const std::array<Page, 16> Pages = { {
    { &TLesson1::TabSheet1, "TabSheet1", "単母音字" },
    { &TLesson1::TabSheet2, "TabSheet2", "母音の聞き分け" },
    { &TLesson1::TabSheet4, "TabSheet4", "母音だけでできた単語" },
    { &TLesson1::TabSheet3, "TabSheet3", "唇音" },
    { &TLesson1::TabSheet5, "TabSheet5", "練習１－４" },
    { &TLesson1::TabSheet6, "TabSheet6", "歯茎音" },
    { &TLesson1::TabSheet7, "TabSheet7", "練習１－５" },
    { &TLesson1::TabSheet8, "TabSheet8", "硬口蓋音" },
    { &TLesson1::TabSheet9, "TabSheet9", "練習１－６" },
    { &TLesson1::TabSheet10, "TabSheet10", "軟口蓋音・喉音" },
    { &TLesson1::TabSheet11, "TabSheet11", "練習１－７ / ８" },
    { &TLesson1::TabSheet13, "TabSheet13", "反切表（前半）" },
    { &TLesson1::TabSheet14, "TabSheet14", "反切表（後半）" },
    { &TLesson1::TabSheet15, "TabSheet15", "練習１－10" },
    { &TLesson1::TabSheet16, "TabSheet16", "練習１－１１" },
    { &TLesson1::TabSheet17, "TabSheet17", "練習１－１３" },
} };

// Where the controls of the picture table stand: consecutive runs of that
// table (count entries each), laid out in a grid of the given columns from
// (left, top) in steps of (dx, dy), on the page of the given tab index.
struct Placement
{
    int page;
    int count;
    int columns;
    int left, top, dx, dy;
    int width, height;
};

const std::array<Placement, 15> Placements = { {
    { 0, 7, 1, 16, 48, 0, 32, 24, 24 }, // Image2..Image8: letters beside their buttons
    { 0, 1, 1, 16, 16, 0, 0, 24, 24 }, // Image9 heads the column
    { 1, 8, 4, 32, 72, 112, 104, 72, 72 }, // Image10..Image17: vowel quiz pictures
    { 3, 3, 1, 16, 8, 0, 40, 33, 33 }, // Image45..Image47
    { 3, 24, 8, 16, 128, 48, 40, 33, 33 }, // BitBtn1..BitBtn24: syllable grid
    { 5, 4, 1, 8, 0, 0, 32, 24, 24 }, // Image87..Image90
    { 5, 32, 8, 8, 136, 48, 40, 33, 33 }, // BitBtn25..BitBtn56
    { 7, 3, 1, 16, 8, 0, 40, 33, 33 }, // Image157, Image165, Image166
    { 7, 24, 8, 16, 128, 48, 40, 33, 33 }, // BitBtn57..BitBtn80
    { 9, 3, 1, 16, 8, 0, 40, 33, 33 }, // Image227, Image228, Image230
    { 9, 24, 8, 16, 128, 48, 40, 33, 33 }, // BitBtn81..BitBtn104
    { 11, 7, 1, 8, 8, 0, 40, 45, 38 }, // BitBtn105..BitBtn111: chart rows
    { 12, 7, 1, 8, 8, 0, 40, 45, 38 }, // BitBtn112..BitBtn118
    { 14, 12, 1, 8, 8, 0, 24, 17, 17 }, // BitBtn119..BitBtn130: speakers of the rows
    { 15, 1, 1, 232, 192, 0, 0, 25, 25 }, // BitBtn131: speaker of the card
} };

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

// Loads each picture of the table into its control under window. A file that
// cannot be loaded costs only its own control: the others still load, and
// then one error names every file that failed, a line each, in table order.
void loadPictures(QWidget& window, std::span<const content::FramePicture> pictures)
{
    platform::ErrorList failures;
    for (const content::FramePicture& picture : pictures) {
        const QString name = QString::fromLatin1(picture.control);
        failures.attempt([&] {
            if (picture.button)
                window.findChild<toolkit::PictureButton*>(name)->loadGlyph(picture.path);
            else
                window.findChild<toolkit::Picture*>(name)->loadFromFile(picture.path);
        });
    }
    failures.throwIfAny();
}

} // namespace

TLesson1::TLesson1(QMdiArea* area)
{
    setObjectName(QStringLiteral("Lesson1"));
    setWindowTitle(QStringLiteral("第１課"));
    createControls();
    m_sound = std::make_unique<PlayerSound>(*MediaPlayer1);
    m_questions = std::make_unique<QuestionState>(*m_sound);
    createPictures();
    bindPictures();
    createPages();
    Lesson1 = this;

    area->addSubWindow(this);
    // The close box only minimises: the window lives until the program ends.
    toolkit::minimiseOnClose(this);
    resize(537, 380);
    toolkit::runHandler([this] { FormCreate(); });
    showMaximized();
    // Created last of the child windows, it is the active one.
    area->setActiveSubWindow(this);
}

TLesson1::~TLesson1()
{
    if (Lesson1 == this)
        Lesson1 = nullptr;
}

void TLesson1::createControls()
{
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    client->setPalette(palette);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    client->setFont(font);
    setWidget(client);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 529, 321);
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setExpanding(false);
    for (const Page& page : Pages) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(page.name));
        sheet->setAutoFillBackground(true); // silver like the window, not the style's white pane
        PageControl1->addTab(sheet, QString::fromUtf8(page.caption));
        this->*page.member = sheet;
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

void TLesson1::createPictures()
{
    std::size_t entry = 0;
    for (const Placement& run : Placements) {
        QWidget* page = PageControl1->widget(run.page);
        for (int k = 0; k < run.count; ++k, ++entry) {
            const content::FramePicture& picture = content::FramePictures.at(entry);
            QWidget* control = nullptr;
            if (picture.button) {
                control = new toolkit::PictureButton(page);
            } else {
                auto* image = new toolkit::Picture(page);
                image->setStretch(true);
                image->setTransparent(true);
                control = image;
            }
            control->setObjectName(QString::fromLatin1(picture.control));
            control->setGeometry(run.left + run.dx * (k % run.columns),
                run.top + run.dy * (k / run.columns), run.width, run.height);
        }
    }
}

void TLesson1::bindPictures()
{
#define HANMIRE_BIND_PICTURE(name) name = findChild<toolkit::Picture*>(QStringLiteral(#name));
#define HANMIRE_BIND_PICTURE_BUTTON(name)                                                          \
    name = findChild<toolkit::PictureButton*>(QStringLiteral(#name));
    HANMIRE_LESSON1_PICTURES(HANMIRE_BIND_PICTURE)
    HANMIRE_LESSON1_PICTURE_BUTTONS(HANMIRE_BIND_PICTURE_BUTTON)
#undef HANMIRE_BIND_PICTURE
#undef HANMIRE_BIND_PICTURE_BUTTON
}

void TLesson1::createPages()
{
    // Each family owns its controls and handlers; the quizzes come after the
    // demonstrations, whose pages they share and whose buttons they order.
    new pages::DemonstrationPages(*this);
    new pages::QuizPages(*this);
    new pages::WordPages(*this);
    new pages::ChartPages(*this);
    new pages::NamesPage(*this);
    new pages::SimilarRowsPage(*this);
    new pages::CardsPage(*this);
    pages::addLessonKeys(this, PageControl1);
}

void TLesson1::FormCreate()
{
    loadPictures(*this, content::FramePictures);
}

QWidget& TLesson1::sheet(std::string_view name)
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* page = PageControl1->widget(i);
        if (page->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return *page;
    }
    throw std::logic_error("no tab sheet " + std::string(name));
}

LessonSound& TLesson1::sound()
{
    return *m_sound;
}

void TLesson1::Tutorial1Click()
{
    emit helpRequested();
}

void TLesson1::Exit1Click()
{
    emit quitRequested();
}

void TLesson1::changeEvent(QEvent* event)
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
