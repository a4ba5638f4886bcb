// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/readingwindow.h"

#include "hangul/codedtext.h"
#include "hangul/jamounicode.h"
#include "hangul/scaledsurface.h"
#include "study/jamokeyboard.h"
#include "study/kanaguide.h"
#include "study/readingview.h"
#include "study/speaker.h"
#include "toolkit/controls.h"
#include "toolkit/errorbox.h"
#include "toolkit/handler.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace study {

namespace {

// Typing reads the text once the learner pauses, not at every key.
constexpr int TypingPauseMs = 400;
// A file larger than this is not a text to read: its first 10,000 characters
// come from far fewer bytes.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
constexpr int SyllableScale = 4;
constexpr const char* SpeedKey = "reading/speed"; // "slow" or "normal"

// The program's settings file, as the display scale's.
QSettings settings()
{
    // QSettings can be neither copied nor moved; this works because a returned temporary is built
    // in the caller's place, so it must stay one return expression.
    return QSettings(QStringLiteral("hanmire"), QStringLiteral("hanmire"));
}

// User text goes into rich-text labels, where an unescaped less-than sign would start a tag.
QString html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

// Combo boxes, check boxes and the edit are connected after the widgets exist and hold their first
// values, so setting those values neither saves the speed nor calls into m_view before it is made.
TReading::TReading(Recorder recorder, std::unique_ptr<Speaker> speaker, QWidget* parent)
    : QWidget(parent)
    , m_recorder(std::move(recorder))
    , m_speaker(std::move(speaker))
{
    setObjectName(QStringLiteral("Reading"));
    setWindowTitle(QStringLiteral("読んでみよう"));

    auto* tools = new QHBoxLayout;
    m_keyboardButton
        = toolkit::makeButton(this, "keyboardButton", QStringLiteral("字母キーボード(&K)"));
    m_keyboardButton->setCheckable(true);
    m_pasteButton = toolkit::makeButton(this, "pasteButton", QStringLiteral("貼り付け(&V)"));
    m_pasteButton->setToolTip(QStringLiteral("クリップボードの文章を読みます（Ctrl+V）"));
    m_openButton = toolkit::makeButton(this, "openButton", QStringLiteral("ファイルを開く(&O)..."));
    m_openButton->setToolTip(QStringLiteral("UTF-8 のテキストファイルを読みます（Ctrl+O）"));
    m_saidCheck = new QCheckBox(QStringLiteral("発音(&S)"), this);
    m_saidCheck->setObjectName(QStringLiteral("saidCheck"));
    // Matches ReadingView's own default, since this call comes before the connection and does not
    // reach the view; the same holds for the kana box.
    m_saidCheck->setChecked(true);
    m_saidCheck->setToolTip(QStringLiteral("発音どおりのハングルを [ ] で単語の下に表示します"));
    m_guideCheck = new QCheckBox(QStringLiteral("カナ(&G)"), this);
    m_guideCheck->setObjectName(QStringLiteral("guideCheck"));
    m_guideCheck->setChecked(true);
    m_sizeCombo = new QComboBox(this);
    m_sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    // The item data is the scale for setScale: 200 percent gives 200 / 100 = 2.
    for (const int percent : { 100, 200, 300 })
        m_sizeCombo->addItem(QStringLiteral("%1 %").arg(percent), percent / 100);
    m_sizeCombo->setCurrentIndex(1);
    auto* sizeLabel = new QLabel(QStringLiteral("大きさ(&Z)"), this);
    sizeLabel->setBuddy(m_sizeCombo);
    m_speedCombo = new QComboBox(this);
    m_speedCombo->setObjectName(QStringLiteral("speedCombo"));
    m_speedCombo->addItem(QStringLiteral("ふつう"), static_cast<int>(voice::Speed::Normal));
    // Order matters: index 1 stands for slow both where the saved setting is restored and where a
    // change is stored. A missing or unknown setting leaves index 0, the normal speed.
    m_speedCombo->addItem(QStringLiteral("ゆっくり"), static_cast<int>(voice::Speed::Slow));
    // The speed is a setting: kept for the next start.
    if (settings().value(QLatin1String(SpeedKey)).toString() == QLatin1String("slow"))
        m_speedCombo->setCurrentIndex(1);
    auto* speedLabel = new QLabel(QStringLiteral("速さ(&D)"), this);
    speedLabel->setBuddy(m_speedCombo);
    // Two rows, so that the window fits the main window's client area at 100 %.
    for (QWidget* w :
        std::initializer_list<QWidget*> { m_keyboardButton, m_pasteButton, m_openButton })
        tools->addWidget(w);
    tools->addStretch();
    auto* options = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_saidCheck, m_guideCheck, sizeLabel, m_sizeCombo, speedLabel, m_speedCombo })
        options->addWidget(w);
    options->addStretch();

    m_input = new QPlainTextEdit(this);
    m_input->setObjectName(QStringLiteral("readingInput"));
    m_input->setAccessibleName(QStringLiteral("読む文章"));
    m_input->setPlaceholderText(QStringLiteral(
        "韓国語の文章を入力するか、貼り付けてください。メニューでも歌詞でも読めます。"));
    m_input->setTabChangesFocus(true);
    m_input->setMaximumHeight(48);
    m_keyboard = new JamoKeyboard(m_input, this);
    m_keyboard->hide();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("readingMessage"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: maroon"));
    m_message->hide();

    // The view keeps a reference to m_session. As a child widget it is deleted by QWidget's
    // destructor, after this class's own members are gone, so its destructor must not use the
    // session.
    m_view = new ReadingView(m_session, this);
    m_view->setObjectName(QStringLiteral("readingView"));
    m_view->setAccessibleName(QStringLiteral("読んだ文章"));
    m_view->setScale(2);

    auto* panel = new QVBoxLayout;
    m_syllableBox = new toolkit::PaintBox(this);
    m_syllableBox->setObjectName(QStringLiteral("syllableBox"));
    // 72 pixels a side: 16 x 4 = 64 for the syllable and 4 around it, which is what drawing at 1,
    // 1 with scale 4 leaves free.
    m_syllableBox->setFixedSize(16 * SyllableScale + 8, 16 * SyllableScale + 8);
    m_lettersText = new QLabel(this);
    m_lettersText->setObjectName(QStringLiteral("lettersText"));
    m_lettersText->setWordWrap(true);
    m_lettersText->setTextFormat(Qt::RichText);
    m_lettersText->setText(
        QStringLiteral("単語をクリックすると、その音を聞けます。クリックした音節の"
                       "字母と、それを習う課のページがここに出ます。"));
    panel->addWidget(m_syllableBox);
    panel->addWidget(m_lettersText);
    // The buttons are made once and reused. Button i opens m_pages[i]; showLetters refills m_pages
    // and hides the buttons past its end, so a visible button has an entry behind it.
    for (int i = 0; i < 3; ++i) {
        auto* page = toolkit::makeButton(this, "", {});
        page->setObjectName(QStringLiteral("pageButton%1").arg(i + 1));
        page->hide();
        connect(page, &QPushButton::clicked, this, toolkit::guarded([this, i] {
            const LessonPage& p = m_pages.at(static_cast<std::size_t>(i));
            emit lessonPageRequested(p.lesson, QString::fromStdString(p.sheet));
        }));
        m_pageButtons.push_back(page);
        panel->addWidget(page);
    }
    m_rulesText = new QLabel(this);
    m_rulesText->setObjectName(QStringLiteral("rulesText"));
    m_rulesText->setWordWrap(true);
    m_rulesText->setTextFormat(Qt::RichText);
    panel->addWidget(m_rulesText);
    m_playButton = toolkit::makeButton(this, "playButton", QStringLiteral("聞く(&L)"));
    m_reviewButton = toolkit::makeButton(this, "reviewButton", QStringLiteral("復習に追加(&A)"));
    m_reviewButton->setToolTip(QStringLiteral("この単語を読むカードにして、復習で出します"));
    m_playButton->setEnabled(false);
    m_reviewButton->setEnabled(false);
    panel->addWidget(m_playButton);
    panel->addWidget(m_reviewButton);
    panel->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_view, 1);
    // The letters and rules may be taller than the window: the panel scrolls.
    auto* panelBox = new QWidget;
    panelBox->setObjectName(QStringLiteral("letterPanel"));
    panelBox->setLayout(panel);
    auto* panelScroll = new QScrollArea(this);
    panelScroll->setObjectName(QStringLiteral("letterPanelScroll"));
    panelScroll->setWidget(panelBox);
    panelScroll->setWidgetResizable(true);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setFixedWidth(200);
    middle->addWidget(panelScroll);

    m_convention = new QLabel(QString::fromUtf8(KanaConvention), this);
    m_convention->setObjectName(QStringLiteral("kanaConvention"));
    m_convention->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(tools);
    layout->addLayout(options);
    layout->addWidget(m_input);
    layout->addWidget(m_keyboard);
    layout->addWidget(m_message);
    layout->addLayout(middle, 1);
    layout->addWidget(m_convention);

    m_typing = new QTimer(this);
    // Each text change starts this one-shot timer over: keys at 0, 300 and 600 ms give a single
    // read at 1000 ms.
    m_typing->setSingleShot(true);
    m_typing->setInterval(TypingPauseMs);
    connect(m_typing, &QTimer::timeout, this, toolkit::guarded([this] { readInput(); }));
    connect(m_input, &QPlainTextEdit::textChanged, m_typing, qOverload<>(&QTimer::start));

    auto* openAction = new QAction(this);
    openAction->setShortcut(QKeySequence::Open);
    openAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(openAction);
    connect(openAction, &QAction::triggered, this, toolkit::guarded([this] { chooseFile(); }));
    // Ctrl+V in the edit pastes there as usual; anywhere else in the window
    // it replaces the text by the clipboard's.
    auto* pasteAction = new QAction(this);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(pasteAction);
    connect(pasteAction, &QAction::triggered, this, toolkit::guarded([this] { paste(); }));

    connect(m_keyboardButton, &QPushButton::toggled, m_keyboard, &QWidget::setVisible);
    connect(m_pasteButton, &QPushButton::clicked, this, toolkit::guarded([this] { paste(); }));
    connect(m_openButton, &QPushButton::clicked, this, toolkit::guarded([this] { chooseFile(); }));
    connect(m_saidCheck, &QCheckBox::toggled, m_view, &ReadingView::setSaidShown);
    connect(m_guideCheck, &QCheckBox::toggled, m_view, &ReadingView::setGuideShown);
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this,
        toolkit::guarded([this] { m_view->setScale(m_sizeCombo->currentData().toInt()); }));
    connect(m_speedCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        QSettings file = settings();
        file.setValue(QLatin1String(SpeedKey), index == 1 ? "slow" : "normal");
        file.sync();
    });
    // The view asks, and the speaker, the letter panel and the records are handled here. A click
    // there sends lettersRequested before playRequested, so the panel is filled by the time the
    // word is spoken.
    connect(m_view, &ReadingView::playRequested, this,
        toolkit::guarded([this](std::size_t word) { play(word); }));
    connect(m_view, &ReadingView::lettersRequested, this,
        toolkit::guarded([this](Position position) { showLetters(position); }));
    connect(
        m_view, &ReadingView::cursorMoved, this, toolkit::guarded([this] { showCursorWord(); }));
    connect(m_playButton, &QPushButton::clicked, this, toolkit::guarded([this] {
        if (m_session.cursor())
            play(m_session.cursor()->word);
    }));
    connect(
        m_reviewButton, &QPushButton::clicked, this, toolkit::guarded([this] { addToReview(); }));

    m_syllableBox->clear(hangul::clWhite);
    setTabOrder(m_input, m_view);
}

// Defined here because destroying the unique_ptr needs Speaker as a complete type.
TReading::~TReading() = default;

void TReading::focusInput()
{
    m_input->setFocus();
}

void TReading::readInput()
{
    // A read that does not come from the timer, as in paste, may find it still running; left alone
    // it would read the same text again and throw the view back to the top.
    m_typing->stop();
    textRead(m_session.read(m_input->toPlainText().toStdString()));
}

void TReading::paste()
{
    const QString text = QApplication::clipboard()->text();
    // setPlainText emits textChanged and starts the typing timer; readInput stops it and reads
    // now. A clipboard without text gives an empty string, which is read like any other.
    m_input->setPlainText(text);
    readInput();
    m_view->setFocus();
}

void TReading::openFile(const QString& path)
{
    // Both early returns come before the session is touched, so the current text stays as it is.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        toolkit::ShowErrorBox(
            QStringLiteral("「%1」を開けませんでした（%2）。").arg(path, file.errorString()));
        return;
    }
    // Checked before readAll, so an oversized file is not loaded. Exactly 16,777,216 bytes still
    // passes.
    if (file.size() > MaxFileBytes) {
        toolkit::ShowErrorBox(QStringLiteral(
            "「%1」は大きすぎるため読めません。16 MB までのテキストファイルを選んでください。")
                                  .arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The session gets the raw bytes, without a detour through QString, and the edit below is
    // filled with the text the session holds afterwards, so that edit and view come from the same
    // source.
    const std::string note = m_session.read(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    {
        // Without the blocker, setPlainText would start the typing timer, and the text would be
        // read a second time from the edit.
        const QSignalBlocker quiet(m_input);
        m_input->setPlainText(QString::fromStdString(m_session.text()));
    }
    // The blocker does not stop a timer started by earlier typing.
    m_typing->stop();
    textRead(note);
    m_view->setFocus();
}

void TReading::chooseFile()
{
    QFileDialog dialog(this, QStringLiteral("読む文章のファイルを開く"), QString(),
        QStringLiteral("テキストファイル (*.txt);;すべてのファイル (*)"));
    dialog.setObjectName(QStringLiteral("readingFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openFile(dialog.selectedFiles().constFirst());
}

// Called after the session's read, from both readInput and openFile. The view still holds boxes
// for the old words until textChanged lays it out again, and the buttons then follow the new
// cursor, if there is one. An empty note hides the message label.
void TReading::textRead(const std::string& note)
{
    m_message->setText(QString::fromStdString(note));
    m_message->setVisible(!note.empty());
    m_view->textChanged();
    showCursorWord();
}

// Play and review act on the cursor's word, so they are enabled exactly when there is a cursor.
void TReading::showCursorWord()
{
    const bool any = m_session.cursor().has_value();
    m_playButton->setEnabled(any);
    m_reviewButton->setEnabled(any);
}

void TReading::recordRead(std::size_t word)
{
    if (m_recorder.read)
        m_recorder.read(wordRead(m_session.words().at(word)));
}

// A word without Hangul is neither spoken nor recorded. The speed is read at each call, so a
// change applies from the next word played. Recording follows say, so if say throws, nothing is
// recorded.
void TReading::play(std::size_t word)
{
    const Word& w = m_session.words().at(word);
    if (!w.hasHangul())
        return;
    m_speaker->say(w.text, static_cast<voice::Speed>(m_speedCombo->currentData().toInt()));
    recordRead(word);
}

void TReading::showLetters(Position position)
{
    const SyllableSheet sheet = m_session.sheet(position);
    const Word& word = m_session.words().at(position.word);

    m_syllableBox->clear(hangul::clWhite);
    hangul::ScaledSurface big(*m_syllableBox, SyllableScale);
    hangul::DrawCodedAt(big, { 1, 1 }, hangul::encodeJamo(sheet.written), hangul::clBlack);

    // The four values go into one arg call, which replaces the placeholders in a single pass;
    // chained calls would also replace a %1 that came in with the text.
    QString text
        = QStringLiteral("<b>%1</b>　[%2]　%3<br>%4<br>")
              .arg(html(sheet.written), html(sheet.said), html(sheet.kana), html(sheet.soundHere));
    // Collects the pages without repeats: if two of three letters share a page, there are two
    // pages and so two buttons. The page title still stands beside each letter that has one.
    m_pages.clear();
    for (const LetterPart& part : sheet.letters) {
        text += QStringLiteral("%1　<b>%2</b>　%3")
                    .arg(html(std::string(roleName(part.role))), html(part.jamo), html(part.name));
        if (part.page) {
            text += QStringLiteral("（%1）").arg(html(pageTitle(*part.page)));
            if (std::find(m_pages.begin(), m_pages.end(), *part.page) == m_pages.end())
                m_pages.push_back(*part.page);
        }
        text += QStringLiteral("<br>");
    }
    m_lettersText->setText(text);
    // Runs over the buttons, not the pages, so that those left from a syllable with more pages are
    // hidden.
    for (std::size_t i = 0; i < m_pageButtons.size(); ++i) {
        m_pageButtons[i]->setVisible(i < m_pages.size());
        if (i < m_pages.size())
            m_pageButtons[i]->setText(
                QString::fromStdString(pageTitle(m_pages[i])) + QStringLiteral("を開く"));
    }

    QString rules = QStringLiteral("<b>%1</b> → [%2]<br>").arg(html(word.text), html(word.said));
    if (word.steps.empty())
        rules += QStringLiteral("書いたとおりに読みます。");
    for (std::size_t i = 0; i < word.steps.size(); ++i) {
        const pronounce::RuleStep& step = word.steps[i];
        // The first arg call fills %1 with the number, counted from 1. The second fills %2 to %4
        // in one pass, so a percent sign in the step's texts is left alone.
        rules += QStringLiteral("%1. %2：%3 → %4<br>")
                     .arg(i + 1)
                     .arg(html(step.rule), html(step.detail), html(step.result));
    }
    m_rulesText->setText(rules);
    // Looking up the letters counts as reading the word, like hearing it.
    recordRead(position.word);
}

void TReading::addToReview()
{
    const auto& cursor = m_session.cursor();
    if (!cursor)
        return;
    // A local item, so the message can still name the word after the callback has run, whatever
    // that does to the session.
    const practice::Item item = m_session.words().at(cursor->word).item();
    if (m_recorder.addToDeck)
        m_recorder.addToDeck(item);
    // Uses the label of the reading notes; the next textRead overwrites or hides it.
    m_message->setText(
        QStringLiteral("「%1」を復習に追加しました。").arg(QString::fromStdString(item.text)));
    m_message->show();
}

} // namespace study
