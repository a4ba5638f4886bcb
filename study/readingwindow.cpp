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
    return QSettings(QStringLiteral("hanmire"), QStringLiteral("hanmire"));
}

QString html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

TReading::TReading(Recorder recorder, std::unique_ptr<Speaker> speaker, QWidget* parent)
    : QWidget(parent)
    , m_recorder(std::move(recorder))
    , m_speaker(std::move(speaker))
{
    setObjectName(QStringLiteral("Reading"));
    setWindowTitle(QStringLiteral("読んでみよう"));

    auto* tools = new QHBoxLayout;
    keyboardButton
        = toolkit::makeButton(this, "keyboardButton", QStringLiteral("字母キーボード(&K)"));
    keyboardButton->setCheckable(true);
    pasteButton = toolkit::makeButton(this, "pasteButton", QStringLiteral("貼り付け(&V)"));
    pasteButton->setToolTip(QStringLiteral("クリップボードの文章を読みます（Ctrl+V）"));
    openButton = toolkit::makeButton(this, "openButton", QStringLiteral("ファイルを開く(&O)..."));
    openButton->setToolTip(QStringLiteral("UTF-8 のテキストファイルを読みます（Ctrl+O）"));
    saidCheck = new QCheckBox(QStringLiteral("発音(&S)"), this);
    saidCheck->setObjectName(QStringLiteral("saidCheck"));
    saidCheck->setChecked(true);
    saidCheck->setToolTip(QStringLiteral("発音どおりのハングルを [ ] で単語の下に表示します"));
    guideCheck = new QCheckBox(QStringLiteral("カナ(&G)"), this);
    guideCheck->setObjectName(QStringLiteral("guideCheck"));
    guideCheck->setChecked(true);
    sizeCombo = new QComboBox(this);
    sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    for (const int percent : { 100, 200, 300 })
        sizeCombo->addItem(QStringLiteral("%1 %").arg(percent), percent / 100);
    sizeCombo->setCurrentIndex(1);
    auto* sizeLabel = new QLabel(QStringLiteral("大きさ(&Z)"), this);
    sizeLabel->setBuddy(sizeCombo);
    speedCombo = new QComboBox(this);
    speedCombo->setObjectName(QStringLiteral("speedCombo"));
    speedCombo->addItem(QStringLiteral("ふつう"), static_cast<int>(voice::Speed::Normal));
    speedCombo->addItem(QStringLiteral("ゆっくり"), static_cast<int>(voice::Speed::Slow));
    // The speed is a setting: kept for the next start.
    if (settings().value(QLatin1String(SpeedKey)).toString() == QLatin1String("slow"))
        speedCombo->setCurrentIndex(1);
    auto* speedLabel = new QLabel(QStringLiteral("速さ(&D)"), this);
    speedLabel->setBuddy(speedCombo);
    // Two rows, so that the window fits the main window's client area at 100 %.
    for (QWidget* w : std::initializer_list<QWidget*> { keyboardButton, pasteButton, openButton })
        tools->addWidget(w);
    tools->addStretch();
    auto* options = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> {
             saidCheck, guideCheck, sizeLabel, sizeCombo, speedLabel, speedCombo })
        options->addWidget(w);
    options->addStretch();

    input = new QPlainTextEdit(this);
    input->setObjectName(QStringLiteral("readingInput"));
    input->setAccessibleName(QStringLiteral("読む文章"));
    input->setPlaceholderText(QStringLiteral(
        "韓国語の文章を入力するか、貼り付けてください。メニューでも歌詞でも読めます。"));
    input->setTabChangesFocus(true);
    input->setMaximumHeight(48);
    keyboard = new JamoKeyboard(input, this);
    keyboard->hide();
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("readingMessage"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: maroon"));
    message->hide();

    m_view = new ReadingView(m_session, this);
    m_view->setObjectName(QStringLiteral("readingView"));
    m_view->setAccessibleName(QStringLiteral("読んだ文章"));
    m_view->setScale(2);

    auto* panel = new QVBoxLayout;
    syllableBox = new toolkit::PaintBox(this);
    syllableBox->setObjectName(QStringLiteral("syllableBox"));
    syllableBox->setFixedSize(16 * SyllableScale + 8, 16 * SyllableScale + 8);
    lettersText = new QLabel(this);
    lettersText->setObjectName(QStringLiteral("lettersText"));
    lettersText->setWordWrap(true);
    lettersText->setTextFormat(Qt::RichText);
    lettersText->setText(QStringLiteral("単語をクリックすると、その音を聞けます。クリックした音節の"
                                        "字母と、それを習う課のページがここに出ます。"));
    panel->addWidget(syllableBox);
    panel->addWidget(lettersText);
    for (int i = 0; i < 3; ++i) {
        auto* page = toolkit::makeButton(this, "", {});
        page->setObjectName(QStringLiteral("pageButton%1").arg(i + 1));
        page->hide();
        connect(page, &QPushButton::clicked, this, toolkit::guarded([this, i] {
            const LessonPage& p = m_pages.at(static_cast<std::size_t>(i));
            emit lessonPageRequested(p.lesson, QString::fromStdString(p.sheet));
        }));
        pageButtons.push_back(page);
        panel->addWidget(page);
    }
    rulesText = new QLabel(this);
    rulesText->setObjectName(QStringLiteral("rulesText"));
    rulesText->setWordWrap(true);
    rulesText->setTextFormat(Qt::RichText);
    panel->addWidget(rulesText);
    playButton = toolkit::makeButton(this, "playButton", QStringLiteral("聞く(&L)"));
    reviewButton = toolkit::makeButton(this, "reviewButton", QStringLiteral("復習に追加(&A)"));
    reviewButton->setToolTip(QStringLiteral("この単語を読むカードにして、復習で出します"));
    playButton->setEnabled(false);
    reviewButton->setEnabled(false);
    panel->addWidget(playButton);
    panel->addWidget(reviewButton);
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

    convention = new QLabel(QString::fromUtf8(KanaConvention), this);
    convention->setObjectName(QStringLiteral("kanaConvention"));
    convention->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(tools);
    layout->addLayout(options);
    layout->addWidget(input);
    layout->addWidget(keyboard);
    layout->addWidget(message);
    layout->addLayout(middle, 1);
    layout->addWidget(convention);

    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(TypingPauseMs);
    connect(m_typing, &QTimer::timeout, this, toolkit::guarded([this] { readInput(); }));
    connect(input, &QPlainTextEdit::textChanged, m_typing, qOverload<>(&QTimer::start));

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

    connect(keyboardButton, &QPushButton::toggled, keyboard, &QWidget::setVisible);
    connect(pasteButton, &QPushButton::clicked, this, toolkit::guarded([this] { paste(); }));
    connect(openButton, &QPushButton::clicked, this, toolkit::guarded([this] { chooseFile(); }));
    connect(saidCheck, &QCheckBox::toggled, m_view, &ReadingView::setSaidShown);
    connect(guideCheck, &QCheckBox::toggled, m_view, &ReadingView::setGuideShown);
    connect(sizeCombo, &QComboBox::currentIndexChanged, this,
        toolkit::guarded([this] { m_view->setScale(sizeCombo->currentData().toInt()); }));
    connect(speedCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        QSettings file = settings();
        file.setValue(QLatin1String(SpeedKey), index == 1 ? "slow" : "normal");
        file.sync();
    });
    connect(m_view, &ReadingView::playRequested, this,
        toolkit::guarded([this](std::size_t word) { play(word); }));
    connect(m_view, &ReadingView::lettersRequested, this,
        toolkit::guarded([this](Position position) { showLetters(position); }));
    connect(
        m_view, &ReadingView::cursorMoved, this, toolkit::guarded([this] { showCursorWord(); }));
    connect(playButton, &QPushButton::clicked, this, toolkit::guarded([this] {
        if (m_session.cursor())
            play(m_session.cursor()->word);
    }));
    connect(reviewButton, &QPushButton::clicked, this, toolkit::guarded([this] { addToReview(); }));

    syllableBox->clear(hangul::clWhite);
    setTabOrder(input, m_view);
}

TReading::~TReading() = default;

void TReading::readInput()
{
    m_typing->stop();
    textRead(m_session.read(input->toPlainText().toStdString()));
}

void TReading::paste()
{
    const QString text = QApplication::clipboard()->text();
    input->setPlainText(text);
    readInput();
    m_view->setFocus();
}

void TReading::openFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        toolkit::ShowErrorBox(
            QStringLiteral("「%1」を開けませんでした（%2）。").arg(path, file.errorString()));
        return;
    }
    if (file.size() > MaxFileBytes) {
        toolkit::ShowErrorBox(QStringLiteral(
            "「%1」は大きすぎるため読めません。16 MB までのテキストファイルを選んでください。")
                                  .arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string note = m_session.read(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    {
        const QSignalBlocker quiet(input);
        input->setPlainText(QString::fromStdString(m_session.text()));
    }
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

void TReading::textRead(const std::string& note)
{
    message->setText(QString::fromStdString(note));
    message->setVisible(!note.empty());
    m_view->textChanged();
    showCursorWord();
}

void TReading::showCursorWord()
{
    const bool any = m_session.cursor().has_value();
    playButton->setEnabled(any);
    reviewButton->setEnabled(any);
}

void TReading::recordRead(std::size_t word)
{
    if (m_recorder.read)
        m_recorder.read(wordRead(m_session.words().at(word)));
}

void TReading::play(std::size_t word)
{
    const Word& w = m_session.words().at(word);
    if (!w.hasHangul())
        return;
    m_speaker->say(w.text, static_cast<voice::Speed>(speedCombo->currentData().toInt()));
    recordRead(word);
}

void TReading::showLetters(Position position)
{
    const SyllableSheet sheet = m_session.sheet(position);
    const Word& word = m_session.words().at(position.word);

    syllableBox->clear(hangul::clWhite);
    hangul::ScaledSurface big(*syllableBox, SyllableScale);
    hangul::DrawCodedAt(big, { 1, 1 }, hangul::encodeJamo(sheet.written), hangul::clBlack);

    QString text
        = QStringLiteral("<b>%1</b>　[%2]　%3<br>%4<br>")
              .arg(html(sheet.written), html(sheet.said), html(sheet.kana), html(sheet.soundHere));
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
    lettersText->setText(text);
    for (std::size_t i = 0; i < pageButtons.size(); ++i) {
        pageButtons[i]->setVisible(i < m_pages.size());
        if (i < m_pages.size())
            pageButtons[i]->setText(
                QString::fromStdString(pageTitle(m_pages[i])) + QStringLiteral("を開く"));
    }

    QString rules = QStringLiteral("<b>%1</b> → [%2]<br>").arg(html(word.text), html(word.said));
    if (word.steps.empty())
        rules += QStringLiteral("書いたとおりに読みます。");
    for (std::size_t i = 0; i < word.steps.size(); ++i) {
        const pronounce::RuleStep& step = word.steps[i];
        rules += QStringLiteral("%1. %2：%3 → %4<br>")
                     .arg(i + 1)
                     .arg(html(step.rule), html(step.detail), html(step.result));
    }
    rulesText->setText(rules);
    recordRead(position.word);
}

void TReading::addToReview()
{
    const auto& cursor = m_session.cursor();
    if (!cursor)
        return;
    const practice::Item item = m_session.words().at(cursor->word).item();
    if (m_recorder.addToDeck)
        m_recorder.addToDeck(item);
    message->setText(
        QStringLiteral("「%1」を復習に追加しました。").arg(QString::fromStdString(item.text)));
    message->show();
}

} // namespace study
