// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include "practice/record.h"
#include "study/reviewsession.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace lesson {
class LessonSound;
}

namespace toolkit {
class PaintBox;
}

namespace study {

class Speaker;
class WritingGrid;

// "復習": the cards the practice record says are due, one at a time.
// A syllable the lesson has a recording of is a listening card: the
// recording plays and the learner picks the syllable among those a Japanese
// ear merges with it; wrong rates it もう一度, right after playing it again
// 難しい, right at once 正解. A letter or syllable written in 書いてみよう is
// a writing card: its sound plays and its reading shows, and the learner
// writes it in the window's grid, each stroke judged and hinted as there,
// and the card rated as there. Anything else is a reading card: the text
// drawn large, recalled, then its meaning and sound opened and rated with
// one of four buttons, each showing its next interval.
//
// Keyboard first: digits choose or rate, the arrows move among the choices
// or ratings and Enter takes the one with the focus (Enter goes on after a
// verdict, and opens a reading card's answer); Space plays the recording
// again; Ctrl+Z takes back the last rating. Each verdict is the text of the
// named status label. A child window of the main window, made on first use.
// What it shows is a ReviewSession's; the window shows it and plays.
class TReview : public QWidget
{
    Q_OBJECT
public:
    using RecordSource = std::function<practice::Record*()>;
    // The lesson's sound: its one replay player (starting a recording stops
    // the one playing) and its feedback sounds. Null: silent.
    using SoundSource = std::function<lesson::LessonSound*()>;

    // speaker: the voice that says a word the lessons have no recording of
    // (a word added from 読んでみよう); null: such a word is not heard.
    TReview(RecordSource record, SoundSource sound, std::unique_ptr<Speaker> speaker = nullptr,
        QWidget* parent = nullptr);
    ~TReview() override;

    static constexpr QSize DesignSize { 520, 400 };
    static constexpr int RatingCount = 4;

    // Shows the first card due, or what to do when none is. Keeps a card
    // being answered as it is.
    void refresh();

    // The learner's actions, as the keys and buttons call them.
    void choose(int k); // choice k of a listening card
    void playAgain();
    void playChosen();
    void playRight();
    void showAnswer(); // of a reading card
    void rateCard(practice::Rating rating); // a reading card, answer shown
    void goOn(); // the next card after a verdict
    void undo();
    // A stroke drawn on the grid of a writing card, in the grid's pixels.
    void writeStroke(const std::vector<strokes::Point>& points);

    using Stage = ReviewSession::Stage;
    Stage stage() const { return m_session.stage(); }
    // The card shown, if any.
    const std::optional<practice::DeckCard>& card() const { return m_session.card(); }
    const std::vector<std::string>& choices() const { return m_session.choices(); }
    WritingGrid* writingGrid() const { return m_writingGrid; }

private:
    void makeShortcuts();
    void loadNextCard();
    void showLoaded();
    void showCard();
    void showEmpty(practice::Record& record);
    void showStage();
    void drawCard(const std::string& text);
    void updateDue();
    enum class Verdict { None, Right, Wrong };
    void setStatus(const QString& text, Verdict verdict);
    void play(const std::string& recording);
    // The card's own sound: its recording, or its text through the voice.
    void playCard();
    bool audible() const;
    void moveFocus(int step);
    void pressFocused();
    void numberKey(int n);

    ReviewSession m_session;
    SoundSource m_sound;
    std::unique_ptr<Speaker> m_speaker;
    QLabel* m_dueLabel;
    QLabel* m_promptLabel;
    toolkit::PaintBox* m_cardBox;
    WritingGrid* m_writingGrid;
    std::vector<QPushButton*> m_choiceButtons; // MaxChoices of them
    QPushButton* m_playButton;
    QPushButton* m_playChosenButton;
    QPushButton* m_playRightButton;
    QPushButton* m_showAnswerButton;
    QLabel* m_meaningLabel;
    std::array<QPushButton*, RatingCount> m_ratingButtons;
    QPushButton* m_nextButton;
    QPushButton* m_undoButton;
    QLabel* m_statusLabel;
};

// "1分", "10分", "3時間", "4日", "2.5か月", "1.2年": how long until `due`.
QString intervalText(std::int64_t fromMs, std::int64_t dueMs);

// When a rated card comes back, for the verdict: "3日 後"; a card within the
// queue's learn-ahead comes back in this session, and says so: "10分 後
// （いま続けて復習できます）".
QString nextReviewText(std::int64_t nowMs, std::int64_t dueMs);

} // namespace study
