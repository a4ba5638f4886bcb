// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "study/jamokeyboard.h"

#include "toolkit/handler.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace study {

namespace {

// Three rows as a two-set keyboard has them, the tense consonants and ㅒ ㅖ
// (its shifted keys) in a fourth.
constexpr int Columns = 10;
// Laid out row by row, Columns entries to a row, so an entry's index alone fixes its place in the
// grid.
const std::vector<const char*> Keys { "ㅂ", "ㅈ", "ㄷ", "ㄱ", "ㅅ", "ㅛ", "ㅕ", "ㅑ", "ㅐ", "ㅔ",
    "ㅁ", "ㄴ", "ㅇ", "ㄹ", "ㅎ", "ㅗ", "ㅓ", "ㅏ", "ㅣ", "", "ㅋ", "ㅌ", "ㅊ", "ㅍ", "ㅠ", "ㅜ",
    "ㅡ", "", "", "", "ㅃ", "ㅉ", "ㄸ", "ㄲ", "ㅆ", "", "", "", "ㅒ", "ㅖ" };

} // namespace

const std::vector<const char*>& JamoKeyboard::keys()
{
    return Keys;
}

JamoKeyboard::JamoKeyboard(QPlainTextEdit* edit, QWidget* parent)
    : QWidget(parent)
    , m_edit(edit)
{
    setObjectName(QStringLiteral("jamoKeyboard"));
    setAccessibleName(QStringLiteral("字母のキーボード"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        // A skipped entry still uses up its index, so the keys after it keep their columns: ㅒ,
        // entry 38, lands in row 3, column 8, two rows below the row after ㅐ's, in the same
        // column.
        if (!*Keys[i])
            continue;
        const QString jamo = QString::fromUtf8(Keys[i]);
        auto* key = new QPushButton(jamo, this);
        key->setObjectName(QStringLiteral("jamoKey_") + jamo);
        key->setAccessibleName(jamo);
        // Reached by Tab but not focused by a click, so clicking a key leaves the focus in the
        // text.
        key->setFocusPolicy(Qt::TabFocus);
        key->setFixedSize(30, 22);
        connect(key, &QPushButton::clicked, this, toolkit::guarded([this, jamo] { press(jamo); }));
        grid->addWidget(key, static_cast<int>(i) / Columns, static_cast<int>(i) % Columns);
    }
    auto* spaceKey = new QPushButton(QStringLiteral("空白"), this);
    spaceKey->setObjectName(QStringLiteral("jamoSpace"));
    spaceKey->setFocusPolicy(Qt::TabFocus);
    connect(spaceKey, &QPushButton::clicked, this, toolkit::guarded([this] { space(); }));
    grid->addWidget(spaceKey, 4, 0, 1, 5);
    auto* backKey = new QPushButton(QStringLiteral("１字母消す"), this);
    backKey->setObjectName(QStringLiteral("jamoBackspace"));
    backKey->setAccessibleName(QStringLiteral("１字母消す（バックスペース）"));
    backKey->setFocusPolicy(Qt::TabFocus);
    connect(backKey, &QPushButton::clicked, this, toolkit::guarded([this] { backspace(); }));
    grid->addWidget(backKey, 4, 5, 1, 5);
    grid->setColumnStretch(Columns, 1); // the keys keep together at the left
}

// The composition goes on only while the cursor stands, with nothing selected, right behind the
// text last shown. Moving the cursor or typing on the real keyboard after it breaks that, and the
// next jamo then starts afresh.
bool JamoKeyboard::stillComposing() const
{
    const QTextCursor cursor = m_edit->textCursor();
    return !m_composer.empty() && !cursor.hasSelection() && cursor.position() == m_start + m_length;
}

void JamoKeyboard::show(const std::string& composed)
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_start);
    // Selects the text shown before, so that insertText replaces it: after ㄱ, pressing ㅏ turns the
    // one character ㄱ into 가.
    cursor.setPosition(m_start + m_length, QTextCursor::KeepAnchor);
    const QString text = QString::fromStdString(composed);
    cursor.insertText(text);
    // Counted in QString's UTF-16 units, as cursor positions are; the UTF-8 length of composed
    // would be 3 for 가, not 1.
    m_length = static_cast<int>(text.size());
    m_edit->setTextCursor(cursor);
}

void JamoKeyboard::press(const QString& jamo)
{
    // Starts a new composition at the cursor. A selection is removed first, so m_start is the
    // position left after the removal, and the zero length makes show() insert without replacing
    // anything.
    if (!stillComposing()) {
        m_composer.clear();
        QTextCursor cursor = m_edit->textCursor();
        cursor.removeSelectedText();
        m_start = cursor.position();
        m_length = 0;
    }
    if (m_composer.add(jamo.toStdString()))
        show(m_composer.text());
}

void JamoKeyboard::backspace()
{
    // Within a composition one jamo is taken back and the rest is composed again, so 가 becomes ㄱ.
    // Once the last jamo is gone the composer is empty, and the next press deletes the character
    // before the cursor instead.
    if (stillComposing()) {
        m_composer.backspace();
        show(m_composer.text());
        return;
    }
    m_composer.clear();
    QTextCursor cursor = m_edit->textCursor();
    cursor.deletePreviousChar();
    m_edit->setTextCursor(cursor);
}

void JamoKeyboard::space()
{
    // Ends the composition, so a jamo pressed after the space starts a new syllable.
    m_composer.clear();
    m_edit->insertPlainText(QStringLiteral(" "));
}

} // namespace study
