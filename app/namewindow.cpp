// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/namewindow.h"

#include "app/koreanspeech.h"
#include "hangul/codedtext.h"
#include "hangul/pixelgrid.h"
#include "platform/mediaerrors.h"
#include "toolkit/audiovoice.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"
#include "toolkit/handler.h"
#include "toolkit/paintbox.h"
#include "toolkit/readonlytable.h"
#include "toolkit/recordingturn.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace app {
namespace {

constexpr int CellPixels = 16;
constexpr int LargeScale = 3;
constexpr int SmallScale = 2;
constexpr int BoxHeight = 2 * TNameHangul::DrawingMargin + CellPixels * LargeScale;
// The Hangul column of a row whose kana writes nothing.
constexpr const char* NothingWritten = "（なし）";

// The names of each everyday spelling's controls, in the order of kana::Habits.
struct VariantRow
{
    const char* label;
    const char* edit;
};
constexpr std::array<VariantRow, kana::Habits.size()> VariantRows { {
    { "kanaLengthLabel", "kanaLengthEdit" },
    { "aspiratedStartLabel", "aspiratedStartEdit" },
    { "tsuCheuLabel", "tsuCheuEdit" },
} };

int cellsOf(const std::string& hangul)
{
    return static_cast<int>(QString::fromStdString(hangul).size());
}

// Draws the renderer's pixels enlarged or shrunk by scale, from origin: each
// canvas pixel is as dark as the share of it that set font pixels cover. At a
// whole scale every canvas pixel lies on one font pixel, so the jamo font
// stays crisp, black on white; shrunk below 1, a stroke that falls across
// two canvas pixels turns them grey rather than dropping out.
void drawScaled(
    hangul::Surface& target, const hangul::PixelGrid& drawing, double scale, QPoint origin)
{
    const double sourceWidth = drawing.width();
    const double sourceHeight = drawing.height();
    const int width = static_cast<int>(std::ceil(sourceWidth * scale));
    const int height = static_cast<int>(std::ceil(sourceHeight * scale));
    for (int y = 0; y < height; ++y) {
        const double top = y / scale;
        const double bottom = std::min((y + 1) / scale, sourceHeight);
        for (int x = 0; x < width; ++x) {
            const double left = x / scale;
            const double right = std::min((x + 1) / scale, sourceWidth);
            double ink = 0;
            for (int sy = static_cast<int>(top); sy < bottom; ++sy) {
                const double rows = std::min(bottom, sy + 1.0) - std::max(top, sy + 0.0);
                for (int sx = static_cast<int>(left); sx < right; ++sx)
                    if (drawing.isSet(sx, sy))
                        ink += rows * (std::min(right, sx + 1.0) - std::max(left, sx + 0.0));
            }
            // The square root darkens the thin greys of a shrunk 1-pixel stroke
            // that falls across two canvas pixels; whole pixels stay as they are.
            const double cover = std::sqrt(std::min(ink * scale * scale, 1.0));
            const auto grey = static_cast<hangul::Colour>(std::lround(255 * (1 - cover)));
            if (grey < 255)
                target.SetPixel(origin.x() + x, origin.y() + y, grey * 0x010101u);
        }
    }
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

using toolkit::makeCaption;

} // namespace

TNameHangul::TNameHangul(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NameHangul"));
    setWindowTitle(QStringLiteral("名前をハングルで"));
    setFont(toolkit::formFont());

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setAccessibleName(QStringLiteral("名前（仮名）"));
    nameEdit->setPlaceholderText(QStringLiteral("例：たなか たろう"));
    // A name, not a text: a long paste would only fill the breakdown.
    nameEdit->setMaxLength(60);
    nameEdit->setToolTip(QStringLiteral(
        "ひらがなかカタカナで。姓と名の間は空白、長音でない所は「・」で区切る（いの・うえ）"));
    nameLabel = makeCaption(this, "nameLabel", QStringLiteral("名前(&N)"), nameEdit);
    // Everyday spellings are shown too: the button says which one it reads.
    speakButton = new QPushButton(QStringLiteral("公式の書き方を発音(&S)"), this);
    speakButton->setObjectName(QStringLiteral("speakButton"));
    speakButton->setAccessibleName(QStringLiteral("公式の書き方を発音"));

    officialDrawing = makePaintBox(this, "officialDrawing", QStringLiteral("公式の書き方"));
    officialEdit = makeTextLine(this, "officialEdit", QStringLiteral("公式の書き方（文字）"));
    officialLabel
        = makeCaption(this, "officialLabel", QStringLiteral("公式の書き方(&O)"), officialEdit);
    variantsLabel
        = makeCaption(this, "variantsLabel", QStringLiteral("よく見る書き方(&E)"), nullptr);
    auto* variants = new QGridLayout;
    for (std::size_t i = 0; i < VariantRows.size(); ++i) {
        const QString habit = QString::fromUtf8(kana::habitText(kana::Habits[i]));
        variantEdits[i] = makeTextLine(this, VariantRows[i].edit, habit);
        habitLabels[i] = makeCaption(this, VariantRows[i].label, habit, variantEdits[i]);
        variants->addWidget(habitLabels[i], static_cast<int>(i), 0);
        variants->addWidget(variantEdits[i], static_cast<int>(i), 1);
    }

    breakdownTable
        = toolkit::makeReadOnlyTable(this, "breakdownTable", QStringLiteral("仮名ごとの説明"),
            { QStringLiteral("仮名"), QStringLiteral("ハングル"), QStringLiteral("規則") });
    breakdownLabel
        = makeCaption(this, "breakdownLabel", QStringLiteral("仮名ごとの説明(&B)"), breakdownTable);

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(nameEdit, 1);
    top->addWidget(speakButton);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(officialLabel);
    page->addWidget(officialDrawing);
    page->addWidget(officialEdit);
    page->addWidget(variantsLabel);
    page->addLayout(variants);
    page->addWidget(breakdownLabel);
    page->addWidget(breakdownTable, 1);
    page->addWidget(messageLabel);

    setTabOrder(nameEdit, speakButton);
    setTabOrder(speakButton, officialEdit);
    QWidget* previous = officialEdit;
    for (QLineEdit* edit : variantEdits)
        setTabOrder(std::exchange(previous, edit), edit);
    setTabOrder(previous, breakdownTable);

    // A change of size can change the scale, so the box draws the form again
    // before it is shown.
    officialDrawing->setPaintHandler([this] { drawForm(); });

    connect(nameEdit, &QLineEdit::textChanged, this, toolkit::guarded([this] { nameChanged(); }));
    connect(speakButton, &QPushButton::clicked, this, toolkit::guarded([this] { speakClicked(); }));

    setSpeech(std::make_unique<VoiceSpeech>());
    setSoundDevice(std::make_unique<toolkit::AudioVoice>());
    nameChanged();
}

TNameHangul::~TNameHangul()
{
    if (m_sound)
        toolkit::releaseRecordingTurn(*m_sound);
}

void TNameHangul::setSpeech(std::unique_ptr<SpeechMaker> speech)
{
    m_speech = std::move(speech);
    updateSpeaker();
}

void TNameHangul::setSoundDevice(std::unique_ptr<toolkit::SoundDevice> device)
{
    if (m_sound)
        toolkit::releaseRecordingTurn(*m_sound);
    m_sound = std::move(device);
}

void TNameHangul::nameChanged()
{
    kana::Result result;
    QString message;
    // An empty line asks for nothing yet; anything typed that writes nothing
    // ("ー", spaces) is refused like any other input.
    if (!nameEdit->text().isEmpty()) {
        try {
            result = kana::convert(nameEdit->text().toStdString());
        } catch (const kana::InputError& error) {
            // Shown beside the input rather than in an error box: the learner
            // is still typing.
            message = QString::fromStdString(error.what());
        }
    }
    m_result = std::move(result);

    const QString official = QString::fromStdString(m_result.official);
    officialEdit->setText(official);
    officialEdit->setCursorPosition(0);
    officialDrawing->setAccessibleDescription(official);
    QLineEdit* firstVariant = nullptr;
    for (std::size_t i = 0; i < VariantRows.size(); ++i) {
        const std::string& spelling = m_result.spelling(kana::Habits[i]);
        const bool differs = spelling != m_result.official;
        variantEdits[i]->setText(differs ? QString::fromStdString(spelling) : QString());
        variantEdits[i]->setCursorPosition(0); // a long name shows its start
        variantEdits[i]->setVisible(differs);
        habitLabels[i]->setVisible(differs);
        if (differs && !firstVariant)
            firstVariant = variantEdits[i];
    }
    variantsLabel->setVisible(firstVariant != nullptr);
    variantsLabel->setBuddy(firstVariant);

    breakdownTable->setRowCount(static_cast<int>(m_result.rows.size()));
    int row = 0;
    for (const kana::Row& r : m_result.rows) {
        const std::string cells[] { r.kana, r.hangul.empty() ? NothingWritten : r.hangul,
            kana::explanation(r) };
        for (int column = 0; column < 3; ++column)
            breakdownTable->setItem(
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
    drawForm();
}

QPoint TNameHangul::drawingOrigin() const
{
    return { DrawingMargin, static_cast<int>((BoxHeight - CellPixels * m_scale) / 2) };
}

double TNameHangul::chooseScale() const
{
    const int room = officialDrawing->width() - 2 * DrawingMargin;
    const int textWidth = cellsOf(m_result.official) * CellPixels;
    if (textWidth == 0)
        return LargeScale;
    for (int scale = LargeScale; scale >= 1; --scale)
        if (textWidth * scale <= room)
            return scale;
    return std::max(room, 1) / static_cast<double>(textWidth);
}

void TNameHangul::drawForm()
{
    m_scale = chooseScale();
    officialDrawing->clear(hangul::clWhite);
    if (m_result.officialJamo.empty())
        return;
    // A blank between words is an empty cell, so the drawing is one cell per character.
    hangul::PixelGrid drawing(cellsOf(m_result.official) * CellPixels, CellPixels);
    hangul::DrawCodedAt(drawing, { 0, 0 }, m_result.officialJamo, hangul::clBlack);
    drawScaled(*officialDrawing, drawing, m_scale, drawingOrigin());
}

void TNameHangul::showMessage(const QString& text, bool error)
{
    messageLabel->setText(text);
    messageLabel->setStyleSheet(error ? QStringLiteral("color: #c00000") : QString());
    messageLabel->setAccessibleName(text);
    // A screen reader reads the refusal with the input line it concerns.
    nameEdit->setAccessibleDescription(error ? text : nameEdit->toolTip());
}

void TNameHangul::updateSpeaker()
{
    const QString hint = m_speech ? m_speech->unavailableHint() : QString();
    speakButton->setEnabled(m_speech && hint.isEmpty() && !m_result.official.empty());
    const QString official = QString::fromStdString(m_result.official);
    speakButton->setToolTip(!hint.isEmpty() ? hint
            : official.isEmpty()
            ? QStringLiteral("公式の書き方を韓国語で読み上げます")
            : QStringLiteral("公式の書き方「%1」を韓国語で読み上げます").arg(official));
    speakButton->setAccessibleDescription(speakButton->toolTip());
}

void TNameHangul::speakClicked()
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
    toolkit::takeRecordingTurn(*m_sound);
    m_sound->play();
    if (!m_playedWav.isEmpty())
        QFile::remove(m_playedWav);
    m_playedWav = wavPath;
}

} // namespace app
