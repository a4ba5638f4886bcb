// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/namewindow.h"

#include "app/koreanspeech.h"
#include "hangul/codedtext.h"
#include "platform/mediaerrors.h"
#include "toolkit/audiovoice.h"
#include "toolkit/handler.h"
#include "toolkit/layout.h"
#include "toolkit/paintbox.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <array>

namespace app {
namespace {

constexpr int CellPixels = 16;
constexpr int LargeScale = 3;
constexpr int SmallScale = 2;
constexpr int BoxHeight = 2 * TNameHangul::DrawingMargin + CellPixels * LargeScale;
// The Hangul column of a row whose kana writes nothing.
constexpr const char* NothingWritten = "（なし）";

// Draws the renderer's pixels as scale x scale blocks, so that the jamo font
// stays crisp when enlarged. Names hold only syllables and blanks, and a
// blank is an empty cell, so the text calls write nothing.
class ScaledSurface : public hangul::Surface
{
public:
    ScaledSurface(hangul::Surface& target, int scale, QPoint origin)
        : m_target(target)
        , m_scale(scale)
        , m_origin(origin)
    { }

    void SetPixel(int x, int y, hangul::Colour colour) override
    {
        for (int dy = 0; dy < m_scale; ++dy)
            for (int dx = 0; dx < m_scale; ++dx)
                m_target.SetPixel(
                    m_origin.x() + x * m_scale + dx, m_origin.y() + y * m_scale + dy, colour);
    }
    void SetFontSize(int) override { }
    void TextOut(int, int, std::string_view) override { }
    void SetBrushColour(hangul::Colour) override { }
    void SetPenColour(hangul::Colour) override { }
    void Polygon(std::span<const hangul::Point>) override { }

private:
    hangul::Surface& m_target;
    int m_scale;
    QPoint m_origin;
};

int cellsOf(const std::string& hangul)
{
    return static_cast<int>(QString::fromStdString(hangul).size());
}

// The width of a paint box that shows hangul whole at a scale.
int widthAt(const std::string& hangul, int scale)
{
    return 2 * TNameHangul::DrawingMargin + cellsOf(hangul) * CellPixels * scale;
}

bool fits(const toolkit::PaintBox* box, const std::string& hangul, int scale)
{
    return widthAt(hangul, scale) <= box->width();
}

toolkit::PaintBox* makePaintBox(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* box = new toolkit::PaintBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setFixedHeight(BoxHeight);
    box->setMinimumWidth(2 * TNameHangul::DrawingMargin + 4 * CellPixels * SmallScale);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setBackgroundColour(hangul::clWhite);
    return box;
}

QLineEdit* makeTextLine(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setReadOnly(true);
    line->setAccessibleName(accessibleName);
    return line;
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

TNameHangul::TNameHangul(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NameHangul"));
    setWindowTitle(QStringLiteral("名前をハングルで"));
    setFont(toolkit::formFont());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("名前（仮名）"));
    Edit1->setPlaceholderText(QStringLiteral("例：たなか たろう"));
    // A name, not a text: a long paste would only fill the breakdown.
    Edit1->setMaxLength(60);
    Edit1->setToolTip(QStringLiteral(
        "ひらがなかカタカナで。姓と名の間は空白、長音でない所は「・」で区切る（いの・うえ）"));
    Label1 = makeCaption(this, "Label1", QStringLiteral("名前(&N)"), Edit1);
    SpeedButton1 = new QPushButton(QStringLiteral("発音(&S)"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAccessibleName(QStringLiteral("発音"));

    PaintBox1 = makePaintBox(this, "PaintBox1", QStringLiteral("公式の書き方"));
    Edit2 = makeTextLine(this, "Edit2", QStringLiteral("公式の書き方（文字）"));
    Label2 = makeCaption(this, "Label2", QStringLiteral("公式の書き方(&O)"), Edit2);
    PaintBox2 = makePaintBox(this, "PaintBox2", QStringLiteral("長音を残した形"));
    Edit3 = makeTextLine(this, "Edit3", QStringLiteral("長音を残した形（文字）"));
    Label3 = makeCaption(this, "Label3", QStringLiteral("長音を残した形・よく見る(&E)"), Edit3);

    StringGrid1 = new QTableWidget(0, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("仮名ごとの説明"));
    StringGrid1->setHorizontalHeaderLabels(
        { QStringLiteral("仮名"), QStringLiteral("ハングル"), QStringLiteral("規則") });
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    Label5 = makeCaption(this, "Label5", QStringLiteral("仮名ごとの説明(&B)"), StringGrid1);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Edit1, 1);
    top->addWidget(SpeedButton1);
    m_forms = new QGridLayout;
    m_forms->addWidget(Label2, 0, 0);
    m_forms->addWidget(PaintBox1, 1, 0);
    m_forms->addWidget(Edit2, 2, 0);
    m_forms->addWidget(Label3, 0, 1);
    m_forms->addWidget(PaintBox2, 1, 1);
    m_forms->addWidget(Edit3, 2, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(m_forms);
    page->addWidget(Label5);
    page->addWidget(StringGrid1, 1);
    page->addWidget(Label4);

    setTabOrder(Edit1, SpeedButton1);
    setTabOrder(SpeedButton1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, StringGrid1);

    // A change of size can change the scale, so each box draws its form
    // again before it is shown (only itself: drawing into the other box would
    // ask that one to repaint, and so on).
    PaintBox1->setPaintHandler([this] {
        m_scale = chooseScale();
        drawForm(PaintBox1, m_result.officialJamo);
    });
    PaintBox2->setPaintHandler([this] {
        m_scale = chooseScale();
        drawForm(PaintBox2, m_result.everydayJamo);
    });

    connect(Edit1, &QLineEdit::textChanged, this, toolkit::guarded([this] { Edit1Change(); }));
    connect(SpeedButton1, &QPushButton::clicked, this,
        toolkit::guarded([this] { SpeedButton1Click(); }));

    setSpeech(std::make_unique<EspeakSpeech>());
    setSoundDevice(std::make_unique<toolkit::AudioVoice>());
    Edit1Change();
}

TNameHangul::~TNameHangul() = default;

void TNameHangul::setSpeech(std::unique_ptr<SpeechMaker> speech)
{
    m_speech = std::move(speech);
    updateSpeaker();
}

void TNameHangul::setSoundDevice(std::unique_ptr<toolkit::SoundDevice> device)
{
    m_sound = std::move(device);
}

void TNameHangul::Edit1Change()
{
    kana::Result result;
    QString message;
    try {
        result = kana::convert(Edit1->text().toStdString());
    } catch (const kana::InputError& error) {
        // Shown beside the input rather than in an error box: the learner is
        // still typing.
        message = QString::fromStdString(error.what());
    }
    m_result = std::move(result);

    const QString official = QString::fromStdString(m_result.official);
    const QString everyday = QString::fromStdString(m_result.everyday);
    Edit2->setText(official);
    Edit3->setText(everyday);
    PaintBox1->setAccessibleDescription(official);
    PaintBox2->setAccessibleDescription(everyday);
    for (QWidget* w : std::initializer_list<QWidget*> { Label3, PaintBox2, Edit3 })
        w->setVisible(m_result.hasEveryday());

    StringGrid1->setRowCount(static_cast<int>(m_result.rows.size()));
    int row = 0;
    for (const kana::Row& r : m_result.rows) {
        const std::string cells[] { r.kana, r.hangul.empty() ? NothingWritten : r.hangul,
            kana::explanation(r) };
        for (int column = 0; column < 3; ++column)
            StringGrid1->setItem(
                row, column, new QTableWidgetItem(QString::fromStdString(cells[column])));
        ++row;
    }

    if (!message.isEmpty())
        showMessage(message, true);
    else if (m_speech && !m_speech->unavailableHint().isEmpty())
        showMessage(m_speech->unavailableHint(), false);
    else
        showMessage({}, false);
    updateSpeaker();
    placeForms();
    redraw();
}

void TNameHangul::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeForms();
}

void TNameHangul::placeForms()
{
    // The everyday form stands beside the official one while both fit there
    // at the smaller scale, and below it otherwise, so that a long name is
    // never cut off.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool beside = !m_result.hasEveryday()
        || widthAt(m_result.official, SmallScale) + m_forms->horizontalSpacing()
                + widthAt(m_result.everyday, SmallScale)
            <= room;
    if (beside == m_beside)
        return;
    m_beside = beside;
    const int firstRow = beside ? 0 : 3;
    const int column = beside ? 1 : 0;
    const std::array<QWidget*, 3> everyday { Label3, PaintBox2, Edit3 };
    for (int i = 0; i < 3; ++i) {
        m_forms->removeWidget(everyday[i]);
        m_forms->addWidget(everyday[i], firstRow + i, column);
    }
    layout()->activate();
}

QPoint TNameHangul::drawingOrigin() const
{
    return { DrawingMargin, (BoxHeight - CellPixels * m_scale) / 2 };
}

int TNameHangul::chooseScale() const
{
    const bool both = m_result.hasEveryday();
    return fits(PaintBox1, m_result.official, LargeScale)
            && (!both || fits(PaintBox2, m_result.everyday, LargeScale))
        ? LargeScale
        : SmallScale;
}

void TNameHangul::drawForm(toolkit::PaintBox* box, const std::string& jamo)
{
    box->clear(hangul::clWhite);
    if (jamo.empty())
        return;
    ScaledSurface surface(*box, m_scale, drawingOrigin());
    hangul::DrawX = 0;
    hangul::DrawY = 0;
    hangul::DrawHangulText(surface, jamo, hangul::clBlack);
}

void TNameHangul::redraw()
{
    m_scale = chooseScale();
    drawForm(PaintBox1, m_result.officialJamo);
    drawForm(PaintBox2, m_result.everydayJamo);
}

void TNameHangul::showMessage(const QString& text, bool error)
{
    Label4->setText(text);
    Label4->setStyleSheet(error ? QStringLiteral("color: #c00000") : QString());
    Label4->setAccessibleName(text);
    // A screen reader reads the refusal with the input line it concerns.
    Edit1->setAccessibleDescription(error ? text : Edit1->toolTip());
}

void TNameHangul::updateSpeaker()
{
    const QString hint = m_speech ? m_speech->unavailableHint() : QString();
    SpeedButton1->setEnabled(m_speech && hint.isEmpty() && !m_result.official.empty());
    SpeedButton1->setToolTip(
        hint.isEmpty() ? QStringLiteral("公式の書き方を韓国語で読み上げます") : hint);
    SpeedButton1->setAccessibleDescription(SpeedButton1->toolTip());
}

void TNameHangul::SpeedButton1Click()
{
    if (!m_speech || m_result.official.empty())
        return;
    if (!m_speechDir) {
        m_speechDir = std::make_unique<QTemporaryDir>();
        if (!m_speechDir->isValid()) {
            m_speechDir.reset();
            throw platform::DeviceError("音声の一時ファイルを作れません");
        }
    }
    // A file per request: a speech still being made never writes over the
    // one that is playing.
    const QString wavPath
        = m_speechDir->filePath(QStringLiteral("name-%1.wav").arg(++m_speechCount));
    m_speech->start(
        QString::fromStdString(m_result.official), wavPath, [this, wavPath](const QString& error) {
            toolkit::runHandler([&] { speechMade(wavPath, error); });
        });
}

void TNameHangul::speechMade(const QString& wavPath, const QString& error)
{
    if (!error.isEmpty()) {
        QFile::remove(wavPath);
        throw platform::DeviceError(error.toStdString());
    }
    m_sound->open(wavPath.toStdString());
    m_sound->play();
    if (!m_playedWav.isEmpty())
        QFile::remove(m_playedWav);
    m_playedWav = wavPath;
}

} // namespace app
