// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "study/readingsession.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace toolkit {
class PaintBox;
}

namespace study {

class JamoKeyboard;
class ReadingView;
class Speaker;

// 読んでみよう: any Korean text the learner brings (typed, from the on-screen
// jamo keyboard, pasted, or opened from a UTF-8 file), shown word by word
// with its said form and a kana guide; a word clicked is heard, a syllable
// clicked shows its letters, each named, with the lesson page that teaches
// it. A thin view over a ReadingSession.
class TReading : public QWidget
{
    Q_OBJECT
public:
    // How the window writes into the practice record; each reports a failure
    // itself, and one left empty records nothing.
    struct Recorder
    {
        // A word played or its letters opened (wordRead()).
        std::function<void(const practice::Exposed&)> read;
        // 「復習に追加」: the word's item into the deck (Record::addToDeck).
        std::function<void(const practice::Item&)> addToDeck;
    };

    TReading(Recorder recorder, std::unique_ptr<Speaker> speaker, QWidget* parent = nullptr);
    ~TReading() override;

    static constexpr QSize DesignSize { 540, 390 };

    const ReadingSession& session() const { return m_session; }

    // Puts the keyboard in the edit, so that the learner can type at once.
    void focusInput();
    // Reads the edit's text now (typing reads it a moment after the last key).
    void readInput();
    // Replaces the text by the clipboard's and reads it.
    void paste();
    // Reads a UTF-8 text file; Ctrl+O asks for one.
    void openFile(const QString& path);
    void chooseFile();

    void play(std::size_t word);
    void showLetters(Position position);
    void addToReview();

signals:
    // The learner asked for the lesson page that teaches a letter.
    void lessonPageRequested(int lesson, const QString& sheet);

private:
    void textRead(const std::string& note);
    void recordRead(std::size_t word);
    void showCursorWord();

    ReadingSession m_session;
    Recorder m_recorder;
    std::unique_ptr<Speaker> m_speaker;
    ReadingView* m_view;
    QTimer* m_typing;
    std::vector<LessonPage> m_pages; // what m_pageButtons open
    QPlainTextEdit* m_input;
    QPushButton* m_keyboardButton;
    QPushButton* m_openButton;
    QPushButton* m_pasteButton;
    QCheckBox* m_saidCheck;
    QCheckBox* m_guideCheck;
    QComboBox* m_sizeCombo;
    QComboBox* m_speedCombo;
    QLabel* m_message;
    JamoKeyboard* m_keyboard;
    QLabel* m_convention;
    toolkit::PaintBox* m_syllableBox;
    QLabel* m_lettersText;
    QPushButton* m_playButton;
    QPushButton* m_reviewButton;
    std::vector<QPushButton*>
        m_pageButtons; // one for each page the syllable's letters are taught on
    QLabel* m_rulesText;
};

} // namespace study
