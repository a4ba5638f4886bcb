// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/quiz.h"

#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/helpers.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace lesson::pages {

namespace {

// "qa" -> "아", "meo" -> "머".
QString syllableText(std::string_view stem)
{
    const auto stems = content::splitSyllableStem(stem);
    return stems ? hangulText(content::syllableCode(stems->consonant, stems->vowel)) : QString();
}

} // namespace

QuizPages::QuizPages(PageHost& host)
    : m_questions(host.questions())
{
    setObjectName(QStringLiteral("QuizPages"));

    static_assert(std::tuple_size_v<decltype(m_quizzes)> == content::ListeningQuizzes.size());
    for (std::size_t q = 0; q < m_quizzes.size(); ++q) {
        const content::ListeningQuiz& rows = content::ListeningQuizzes[q];
        Quiz& quiz = m_quizzes[q];
        QWidget& page = host.sheet(rows.page);
        quiz.questions = { rows.key, QuestionKind::Listening, {} };
        quiz.question = &make<QPushButton>(host, page, rows.question);
        setDefaultButton(&page, quiz.question);
        quiz.feedback = &make<QLabel>(host, page, rows.feedback);
        onClick(quiz.question, [this, &quiz] { ask(quiz); });

        // The question first, then the page's description buttons, then the answers.
        std::vector<QWidget*> chain { quiz.question };
        for (const content::DemonstrationPage& demonstrations : content::DemonstrationPages) {
            if (std::string_view(demonstrations.page) != rows.page)
                continue;
            for (const content::Demonstration& d : demonstrations.buttons)
                chain.push_back(&control<QPushButton>(page, d.button.name));
        }
        for (const content::QuizAnswer& row : rows.answers) {
            const int k = int(quiz.questions.questions.size());
            const QString syllable = syllableText(row.stem);
            auto& answer = make<QAbstractButton>(host, page, row.button);
            if (row.picture.name) {
                // Buttons of one caption: the vowel pictured above tells them
                // apart ("ㅏ これかな？", the syllable 아 pictured).
                const auto stems = content::splitSyllableStem(row.stem);
                answer.setAccessibleName((stems ? letterText(stems->vowel) : QString())
                    + QLatin1Char(' ') + answer.text());
                answer.setAccessibleDescription(syllable);
                make(host, page, row.picture).setAccessibleName(syllable);
            } else {
                answer.setAccessibleName(syllable);
            }
            quiz.questions.questions.push_back({ syllable.toStdString(), row.recording() });
            onClick(&answer, [this, &quiz, k] { judge(quiz, k); });
            chain.push_back(&answer);
        }
        setTabChain(chain);

        for (const content::Control& label : rows.instructions)
            make(host, page, label);
    }
}

void QuizPages::ask(Quiz& quiz)
{
    quiz.feedback->setText(QString());
    quiz.question->setText(QStringLiteral("次の問題"));
    m_questions.ask(quiz.questions);
}

void QuizPages::judge(Quiz& quiz, int k)
{
    showVerdictText(quiz.feedback, m_questions.judge(quiz.questions, k).right);
}

} // namespace lesson::pages
