// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "study/readingsession.h"
#include "study/textlayout.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QFont>
#include <QHash>
#include <QImage>

#include <memory>
#include <optional>

namespace study {

// The whole reading in one view: each word drawn with the program's font at
// 100, 200 or 300 %, its said form in brackets under it where it differs and
// its kana guide under that. Only the lines in sight are drawn, so 10,000
// characters at 300 % cost what one screenful does. The words are the
// accessible children of the view (a screen reader reads each word, its
// said form and guide as its description), not a widget each.
//
// Keys: arrows move the cursor by syllable and by line, Enter plays the
// cursor's word, Space shows its syllable's letters. A click on a word does
// both: it plays the word and shows the syllable clicked.
class ReadingView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ReadingView(ReadingSession& session, QWidget* parent = nullptr);
    ~ReadingView() override;

    // The session's words changed: lays them out afresh.
    void textChanged();

    void setScale(int scale); // 1, 2, 3
    int scale() const { return m_scale; }
    void setSaidShown(bool shown);
    void setGuideShown(bool shown);

    const TextLayout& layout() const { return *m_layout; }
    // The rectangle of a word's box, or of one of its syllables, in viewport
    // coordinates as now scrolled.
    QRect wordRect(std::size_t word) const;
    QRect syllableRect(Position position) const;
    // Scrolls the cursor's word into sight.
    void showCursor();

    // The font of the guide and of text that is not Hangul at the scale.
    QFont textFont() const;

signals:
    void playRequested(std::size_t word);
    void lettersRequested(Position position);
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class ReadingViewAccessible;
    friend class ReadingWordAccessible;

    void relayout();
    int measure(std::string_view text) const;
    // Draws text at (x, y) of the canvas: Hangul syllables in the program's
    // font, the rest in textFont(); returns the x after it.
    int drawText(QPainter& painter, std::string_view text, int x, int y, QRgb colour);
    void moveCursorTo(Position position);
    void notifyFocus();

    ReadingSession& m_session;
    int m_scale = 2;
    bool m_saidShown = true;
    bool m_guideShown = true;
    QFont m_font;
    QFont m_guideFont;
    mutable QHash<char32_t, int> m_advances; // of characters not drawn in the program's font
    std::unique_ptr<TextLayout> m_layout;
    QImage m_canvas;

public:
    // The accessible children: made when a screen reader asks, forgotten with the text.
    QAccessible::Id wordAccessibleId(std::size_t word);
    void forgetAccessibleWords();

private:
    std::vector<QAccessible::Id> m_wordIds;
};

// Makes screen readers see the view's words; called once before the first view.
void registerReadingAccessibility();

} // namespace study
