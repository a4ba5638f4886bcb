// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include "study/jamocomposer.h"

#include <QWidget>

class QPlainTextEdit;

namespace study {

// The on-screen jamo keyboard, for a learner with no Korean input method: a
// grid of the consonants and vowels in the usual two-set order, plus space
// and backspace. Clicked jamo compose syllables in the edit at its cursor as
// an input method would (ㄱ ㅏ ㅂ ㅅ gives 값), and backspace takes back the
// last jamo of the syllable being made. Once the learner moves the cursor or
// types, the syllable is finished and backspace deletes a character again.
class JamoKeyboard : public QWidget
{
    Q_OBJECT
public:
    explicit JamoKeyboard(QPlainTextEdit* edit, QWidget* parent = nullptr);

    // The jamo of its keys, in grid order; each key's object name is
    // "jamoKey_" + its jamo.
    static const std::vector<const char*>& keys();

    void press(const QString& jamo);
    void backspace();
    void space();

private:
    void show(const std::string& composed);
    bool stillComposing() const;

    QPlainTextEdit* m_edit;
    JamoComposer m_composer;
    int m_start = 0; // where the syllables being made start in the edit
    int m_length = 0; // and how many characters they take
};

} // namespace study
