// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/cover.h"
#include "app/displayscale.h"
#include "app/helpwindow.h"
#include "app/namewindow.h"
#include "app/startup.h"
#include "fontview/fonts.h"
#include "hangul/glyphfont.h"
#include "lesson/lesson1.h"
#include "lesson/lesson2.h"
#include "lesson/questionstate.h"
#include "study/lessonrecorder.h"
#include "study/practicerecord.h"
#include "study/progresswindow.h"
#include "study/readingwindow.h"
#include "study/reviewwindow.h"
#include "study/speaker.h"
#include "study/writingwindow.h"
#include "toolkit/childwindow.h"
#include "toolkit/errorbox.h"
#include "toolkit/eventpump.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "vocabulary/vocabulary.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <cstring>

namespace app {
namespace {

using study::practiceRecord;
using study::reportPracticeRecordError;

// Every item of the main menu shows its access key after its words, as
// Japanese applications do: "終了(&X)" reads 終了(X) with the X underlined, and
// the words stay as they are. The key is a digit for a numbered item (第１課:
// 1, 200%: 2), otherwise a letter of the item's English name (Exit: X and
// About: A, as is usual; Name: N, Review: R, Progress: P, Writing: W, rEading: E, Scale: S,
// Font: F), and is unique within its menu. Alt with a menu's key opens that menu; the item's key
// alone then chooses the item. Items added later are made through addItem too.
QString withAccessKey(const QString& words, char key)
{
    return words + QStringLiteral("(&") + QLatin1Char(key) + u')';
}

QAction* addItem(QMenu* menu, const QString& name, const QString& words, char key)
{
    QAction* item = menu->addAction(withAccessKey(words, key));
    item->setObjectName(name);
    return item;
}

// The player 復習 and 書いてみよう play through: 第１課's, so that one
// recording plays at a time; none before the lesson window exists.
lesson::LessonSound* lessonSound()
{
    return lesson::Lesson1 ? &lesson::Lesson1->sound() : nullptr;
}

// Writes into the shared record, which opens at the first write; a write
// that fails is reported once and stops nothing.
template <typename Write> void intoRecord(const Write& write)
{
    practice::Record* record = practiceRecord();
    if (!record)
        return;
    try {
        write(*record);
    } catch (const practice::RecordError& error) {
        reportPracticeRecordError(error);
    }
}

// What 読んでみよう records: each word read, and each word added to the review.
study::TReading::Recorder readingRecorder()
{
    return {
        [](const practice::Exposed& exposure) {
            intoRecord([&](practice::Record& record) { record.record(exposure); });
        },
        [](const practice::Item& item) {
            intoRecord([&](practice::Record& record) { record.addToDeck(item); });
        },
    };
}

} // namespace

// Our own windows, in the order of OwnWindow: how each is made and its
// design size. 復習, 学習の記録 and 書いてみよう read the shared record, which
// opens at their first need; 復習 and 書いてみよう play through 第１課's player,
// so that one recording plays at a time.
struct TMain::OwnWindowRow
{
    QWidget* (*make)(TMain& main);
    QSize designSize;
};

const std::array<TMain::OwnWindowRow, std::size_t(TMain::OwnWindow::Count)> TMain::OwnWindows { {
    { [](TMain&) -> QWidget* { return new TNameHangul(); }, TNameHangul::DesignSize },
    { [](TMain&) -> QWidget* {
         return new study::TReview(
             practiceRecord, lessonSound, std::make_unique<study::VoiceSpeaker>());
     },
        study::TReview::DesignSize },
    { [](TMain&) -> QWidget* { return new study::TProgress(practiceRecord); },
        study::TProgress::DesignSize },
    { [](TMain&) -> QWidget* { return new study::TWriting(practiceRecord, lessonSound); },
        study::TWriting::DesignSize },
    { [](TMain& main) -> QWidget* {
         auto* reading
             = new study::TReading(readingRecorder(), std::make_unique<study::VoiceSpeaker>());
         connect(reading, &study::TReading::lessonPageRequested, &main,
             toolkit::guarded([&main](int lesson, const QString& sheet) {
                 main.openLessonPage(lesson, sheet);
             }));
         return reading;
     },
        study::TReading::DesignSize },
} };

QWidget* TMain::showOwnWindow(OwnWindow which)
{
    QPointer<QWidget>& window = m_own[std::size_t(which)];
    if (!window) {
        const OwnWindowRow& row = OwnWindows[std::size_t(which)];
        window = row.make(*this);
        addChildWindow(window, row.designSize);
    }
    toolkit::showMdiChild(window);
    return window;
}

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Hanmire"));
    setFont(toolkit::formFont());
    setGeometry(DesignBounds);

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Menu1 = MainMenu1->addMenu(withAccessKey(QStringLiteral("Menu"), 'M'));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    N1 = addItem(Menu1, QStringLiteral("N1"), QStringLiteral("第１課"), '1');
    lesson2Item = addItem(Menu1, QStringLiteral("lesson2Item"), QStringLiteral("第２課"), '2');
    N3 = addItem(Menu1, QStringLiteral("N3"), QStringLiteral("名前をハングルで"), 'N');
    reviewItem = addItem(Menu1, QStringLiteral("reviewItem"), QStringLiteral("復習"), 'R');
    progressItem
        = addItem(Menu1, QStringLiteral("progressItem"), QStringLiteral("学習の記録"), 'P');
    writingItem
        = addItem(Menu1, QStringLiteral("writingItem"), QStringLiteral("書いてみよう"), 'W');
    readingItem
        = addItem(Menu1, QStringLiteral("readingItem"), QStringLiteral("読んでみよう"), 'E');
    displayScaleMenu = Menu1->addMenu(withAccessKey(QStringLiteral("表示の大きさ"), 'S'));
    displayScaleMenu->setObjectName(QStringLiteral("displayScaleMenu"));
    displayScaleChoices = new QActionGroup(this);
    const int savedScale = savedDisplayScale();
    for (const int percent : DisplayScales) {
        QAction* choice = addItem(displayScaleMenu, QStringLiteral("displayScale%1").arg(percent),
            QStringLiteral("%1%").arg(percent), char('0' + percent / 100));
        choice->setCheckable(true);
        choice->setChecked(percent == savedScale);
        displayScaleChoices->addAction(choice);
        connect(choice, &QAction::triggered, this,
            toolkit::guarded([this, percent] { displayScaleChosen(percent); }));
    }
    // Measured when the menu opens: the window may have moved to another screen.
    connect(displayScaleMenu, &QMenu::aboutToShow, this, [this] { offerFittingScales(); });
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    N2 = Menu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Exit1 = addItem(Menu1, QStringLiteral("Exit1"), QStringLiteral("終了"), 'X');

    HelpH1 = MainMenu1->addMenu(withAccessKey(QStringLiteral("Help"), 'H'));
    HelpH1->setObjectName(QStringLiteral("HelpH1"));
    Tutorial1 = addItem(HelpH1, QStringLiteral("Tutorial1"), QStringLiteral("使い方"), 'T');
    // Ctrl+H works in the whole main window, whichever child window is active.
    Tutorial1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Tutorial1->setShortcutContext(Qt::WindowShortcut);
    N8 = addItem(HelpH1, QStringLiteral("N8"), QStringLiteral("フォントの表示"), 'F');
    mnuAbout = addItem(HelpH1, QStringLiteral("mnuAbout"), QStringLiteral("バージョン情報"), 'A');

    connect(N1, &QAction::triggered, this, toolkit::guarded([this] { N1Click(); }));
    connect(lesson2Item, &QAction::triggered, this, toolkit::guarded([this] { lesson2Clicked(); }));
    connect(N3, &QAction::triggered, this, toolkit::guarded([this] { N3Click(); }));
    connect(reviewItem, &QAction::triggered, this, toolkit::guarded([this] { reviewClick(); }));
    connect(progressItem, &QAction::triggered, this, toolkit::guarded([this] { progressClick(); }));
    connect(writingItem, &QAction::triggered, this, toolkit::guarded([this] { writingClick(); }));
    connect(readingItem, &QAction::triggered, this, toolkit::guarded([this] { readingClick(); }));
    connect(Exit1, &QAction::triggered, this, toolkit::guarded([this] { Exit1Click(); }));
    connect(Tutorial1, &QAction::triggered, this, toolkit::guarded([this] { Tutorial1Click(); }));
    connect(N8, &QAction::triggered, this, toolkit::guarded([this] { N8Click(); }));
    connect(mnuAbout, &QAction::triggered, this, toolkit::guarded([this] { mnuAboutClick(); }));

    // The creation handler runs while the window is being constructed, before
    // any window is visible; an error it raises is reported and the rest of
    // the handler skipped, and construction goes on.
    toolkit::runHandler([this] { FormCreate(); });
}

TMain::~TMain() = default;

QMdiSubWindow* TMain::addChildWindow(QWidget* window, QSize designSize, bool maximised)
{
    QMdiSubWindow* sub = toolkit::addMdiChild(MdiArea, window, designSize);
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    // The child created last is the active one.
    MdiArea->setActiveSubWindow(sub);
    return sub;
}

void TMain::FormCreate()
{
    m_cover = new TCover();
    m_cover->show();
    toolkit::updateNow(m_cover);
    try {
        startupStep("InitHangulFont");
        hangul::InitHangulFont();
        startupStep("LoadVerbs");
        vocabulary::LoadVerbs();
        startupStep("LoadNouns");
        vocabulary::LoadNouns();
    } catch (...) {
        // A failed step must not leave the title window above every window
        // for the whole run: take it off the screen before the error box
        // (which it would hide) and release it.
        m_cover->hide();
        startupStep("ReleaseCover");
        releaseCover();
        throw;
    }
    startupStep("ReleaseCover");
    releaseCover();
}

void TMain::releaseCover()
{
    // Deferred, like the platform's Release: a deletion asked for before the
    // message loop runs is carried out only once the main loop runs, so the
    // title window stays while the other windows are created (the lesson
    // window's pictures included). The title window has no handlers, so no
    // code of it can be running when it goes.
    if (m_cover)
        m_cover->deleteLater();
}

void TMain::N1Click()
{
    toolkit::showMdiChild(Lesson1);
}

void TMain::lesson2Clicked()
{
    // Made on first use, so that start-up pays nothing for it; kept to the end.
    if (!m_lesson2) {
        m_lesson2 = new lesson::TLesson2(MdiArea);
        connect(m_lesson2, &lesson::TLesson2::helpRequested, this, &TMain::Tutorial1Click);
        connect(m_lesson2, &lesson::TLesson2::quitRequested, this, &TMain::Exit1Click);
        recordLesson(m_lesson2->questions());
    }
    toolkit::showMdiChild(m_lesson2);
}

lesson::TLesson2* TMain::lesson2() const
{
    return m_lesson2;
}

void TMain::N3Click()
{
    static_cast<TNameHangul*>(showOwnWindow(OwnWindow::Name))->nameEdit->setFocus();
}

void TMain::reviewClick()
{
    // The record opens here at the latest.
    static_cast<study::TReview*>(showOwnWindow(OwnWindow::Review))->refresh();
}

study::TReview* TMain::review() const
{
    return ownWindow<study::TReview>(OwnWindow::Review);
}

void TMain::recordLesson(lesson::QuestionState& questions)
{
    m_recorders.push_back(
        std::make_unique<study::LessonRecorder>(practiceRecord, reportPracticeRecordError));
    questions.addObserver(m_recorders.back().get());
}

void TMain::progressClick()
{
    // Shown already: nothing else reads the record again.
    if (auto* progress = ownWindow<study::TProgress>(OwnWindow::Progress);
        progress && progress->isVisible())
        progress->refresh();
    showOwnWindow(OwnWindow::Progress);
}

void TMain::writingClick()
{
    showOwnWindow(OwnWindow::Writing);
}

study::TWriting* TMain::writing() const
{
    return ownWindow<study::TWriting>(OwnWindow::Writing);
}

void TMain::readingClick()
{
    static_cast<study::TReading*>(showOwnWindow(OwnWindow::Reading))->focusInput();
}

study::TReading* TMain::reading() const
{
    return ownWindow<study::TReading>(OwnWindow::Reading);
}

void TMain::openLessonPage(int lesson, const QString& sheet)
{
    if (lesson == 2)
        lesson2Clicked();
    lesson::LessonFrame* frame
        = lesson == 2 ? static_cast<lesson::LessonFrame*>(m_lesson2.data()) : lesson::Lesson1;
    if (!frame)
        return;
    if (auto* page = frame->PageControl1->findChild<QWidget*>(sheet))
        frame->PageControl1->setCurrentWidget(page);
    toolkit::showMdiChild(frame);
}

void TMain::offerFittingScales()
{
    const QScreen* shown = screen();
    if (!shown)
        return;
    const double ratio = shown->devicePixelRatio();
    const QSize area = shown->availableGeometry().size() * ratio;
    const QSize frame = (frameGeometry().size() - size()) * ratio;
    const double desktopRatio = ratio * 100 / appliedDisplayScale();
    for (QAction* choice : displayScaleChoices->actions()) {
        const int percent = choice->objectName().mid(int(std::strlen("displayScale"))).toInt();
        // The lesson windows stand maximised in the main window's client area,
        // which at its design size holds them whole: where it fits, they do.
        const bool fits = fitsAtScale(DesignBounds.size(), frame, area, desktopRatio, percent);
        const QString caption
            = withAccessKey(QStringLiteral("%1%").arg(percent), char('0' + percent / 100));
        choice->setEnabled(fits);
        choice->setText(fits ? caption : caption + QStringLiteral("（この画面には大きすぎます）"));
        choice->setStatusTip(fits
                ? QString()
                : QStringLiteral("%1% では，メインの画面と課の画面がこの画面に収まりません")
                      .arg(percent));
    }
}

void TMain::displayScaleChosen(int percent)
{
    if (percent == savedDisplayScale())
        return;
    saveDisplayScale(percent);
    const QString title = QString::fromLatin1(toolkit::ApplicationTitle);
    if (displayScaleSetByEnvironment()) {
        QMessageBox::information(this, title,
            QStringLiteral("表示の大きさは、いまは環境変数 QT_SCALE_FACTOR または "
                           "QT_SCREEN_SCALE_FACTORS で決まっています。\n"
                           "選んだ %1% は、これらの変数なしで起動したときに使われます。")
                .arg(percent));
        return;
    }
    QMessageBox box(QMessageBox::Question, title,
        QStringLiteral("次に起動したときから、表示の大きさが %1% になります。\n"
                       "今すぐ起動し直しますか？")
            .arg(percent),
        QMessageBox::NoButton, this);
    QPushButton* now
        = box.addButton(QStringLiteral("今すぐ起動し直す(&R)"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("後で(&L)"), QMessageBox::RejectRole);
    box.setDefaultButton(now);
    box.exec();
    if (box.clickedButton() != now)
        return;
    m_restartRequested = true;
    close();
}

void TMain::Exit1Click()
{
    close();
}

void TMain::Tutorial1Click()
{
    if (!Help)
        return;
    Help->show();
    Help->raise();
    Help->activateWindow();
}

void TMain::N8Click()
{
    toolkit::showMdiChild(Fonts);
}

void TMain::mnuAboutClick()
{
    if (AboutBox)
        AboutBox->exec();
}

void TMain::closeEvent(QCloseEvent* event)
{
    // Only noted here: the main loop ends when control returns to it, so a
    // handler waiting inside a nested message pump runs to its end first. No
    // window is destroyed until exec() has returned. The toolkit hears of it
    // too, so that those handlers stop waiting and stop speaking and their
    // ends come at once, not a row of syllables after another.
    event->accept();
    m_quitRequested = true;
    toolkit::requestQuit();
    QCoreApplication::exit(0);
}

} // namespace app
