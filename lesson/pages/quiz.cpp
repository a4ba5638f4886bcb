// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/quiz.h"

#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/helpers.h"
#include "lesson/lesson1.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <stdexcept>

namespace lesson::pages {

namespace {

struct QuizNames
{
    const char* page;
    const char* question;
    const char* feedback;
};

QuizNames namesOf(int quiz)
{
    if (quiz == 0)
        return { "TabSheet2", "Button10", "Label5" };
    const content::SyllableQuiz& s = content::SyllableQuizzes[quiz - 1];
    return { s.page, s.questionButton, s.feedbackLabel };
}

struct QuizLayout
{
    QRect question;
    QRect feedback;
    int feedbackPixels;
    bool feedbackBold;
};

// Quiz 0, then the syllable quizzes. The feedback labels start empty: their
// width leaves room for the longest verdict.
const std::array<QuizLayout, 5> Layouts = { {
    { { 432, 16, 73, 25 }, { 464, 106, 80, 20 }, 16, true },
    { { 400, 256, 75, 25 }, { 424, 176, 80, 16 }, 12, true },
    { { 400, 248, 75, 25 }, { 408, 184, 80, 16 }, 12, true },
    { { 408, 248, 75, 25 }, { 416, 160, 80, 16 }, 12, true },
    { { 408, 248, 75, 25 }, { 432, 176, 80, 16 }, 12, false },
} };

struct Instruction
{
    const char* page;
    const char* label;
    QPoint at;
    const char* text;
};

const char* const HearSound = "出題ボタンを押すと，音が聞こえます。";
const char* const ReplayHint = "（プレイヤーのボタンを押すと何度も確認できます）";
const char* const ClickSound = "聞こえた音のボタンをクリックすると正誤が判定されます";

// 歯茎音 has none: its fourth grid row stands where they would.
const Instruction Instructions[] = {
    { "TabSheet2", "Label2", { 32, 8 }, "出題ボタンを押すと，母音が聞こえます。" },
    { "TabSheet2", "Label3", { 32, 24 }, ReplayHint },
    { "TabSheet2", "Label4", { 32, 40 },
        "聞こえた母音の下のボタンをクリックすると正誤が判定されます。" },
    { "TabSheet3", "Label9", { 16, 248 }, HearSound },
    { "TabSheet3", "Label10", { 16, 264 }, ReplayHint },
    { "TabSheet3", "Label11", { 16, 280 }, ClickSound },
    { "TabSheet8", "Label17", { 16, 248 }, HearSound },
    { "TabSheet8", "Label18", { 16, 264 }, ReplayHint },
    { "TabSheet8", "Label19", { 16, 280 }, ClickSound },
    { "TabSheet10", "Label23", { 16, 248 }, HearSound },
    { "TabSheet10", "Label24", { 16, 264 }, ReplayHint },
    { "TabSheet10", "Label25", { 16, 280 }, ClickSound },
};

// Answer buttons of the vowel quiz: two rows of four under the pictures.
QRect vowelAnswerGeometry(int k)
{
    return { 32 + 112 * (k % 4), 144 + 104 * (k / 4), 72, 17 };
}

// "qa" -> "아", "meo" -> "머".
QString syllableText(std::string_view stem)
{
    const auto stems = content::splitSyllableStem(stem);
    return stems ? hangulText(content::syllableCode(stems->consonant, stems->vowel)) : QString();
}

// "Images\\qa.bmp" -> "qa".
std::string_view pictureStem(std::string_view path)
{
    path.remove_prefix(path.rfind('\\') + 1);
    return path.substr(0, path.rfind('.'));
}

} // namespace

QuizPages::QuizPages(TLesson1& window)
    : QObject(&window)
    , m_questions(window.questions())
{
    setObjectName(QStringLiteral("QuizPages"));

    for (int q = 0; q < int(m_quizzes.size()); ++q) {
        const QuizNames names = namesOf(q);
        const QuizLayout& layout = Layouts[q];
        Quiz& quiz = m_quizzes[q];
        quiz.page = sheet(window, names.page);
        quiz.questions = { "lesson1." + std::string(names.page), QuestionKind::Listening, {} };
        quiz.question = toolkit::makeButton(
            quiz.page, { names.question, layout.question, QStringLiteral("出題") });
        quiz.question->setToolTip(QStringLiteral("聞き取り問題の出題"));
        setDefaultButton(quiz.page, quiz.question);
        quiz.feedback = toolkit::makeLabel(quiz.page,
            { names.feedback, layout.feedback, QString(), layout.feedbackPixels,
                layout.feedbackBold });
    }

    for (int k = 0; k < int(content::VowelQuiz.size()); ++k) {
        const content::VowelQuizQuestion& row = content::VowelQuiz[k];
        const QString caption = QStringLiteral("これかな？");
        QPushButton* answer = toolkit::makeButton(
            m_quizzes[0].page, { row.answerButton, vowelAnswerGeometry(k), caption });
        // Eight buttons share one caption: the vowel pictured above tells them
        // apart ("ㅏ これかな？", the syllable 아 pictured).
        const std::string_view stem = pictureStem(row.picturePath);
        const auto stems = content::splitSyllableStem(stem);
        answer->setAccessibleName(
            (stems ? letterText(stems->vowel) : QString()) + QLatin1Char(' ') + caption);
        const QString syllable = syllableText(stem);
        answer->setAccessibleDescription(syllable);
        control<toolkit::Picture>(window, row.picture).setAccessibleName(syllable);
        m_quizzes[0].questions.questions.push_back({ syllable.toStdString(), row.recording });
        m_quizzes[0].answers.push_back(answer);
    }
    for (int q = 1; q < int(m_quizzes.size()); ++q) {
        const content::SyllableQuiz& s = content::SyllableQuizzes[q - 1];
        for (int k = 0; k < s.questionCount(); ++k) {
            auto* answer = &control<toolkit::PictureButton>(window, s.answerButton(k).c_str());
            const QString syllable = syllableText(s.syllableStem(k));
            answer->setAccessibleName(syllable);
            m_quizzes[q].questions.questions.push_back({ syllable.toStdString(), s.recording(k) });
            m_quizzes[q].answers.push_back(answer);
        }
    }

    for (const Instruction& line : Instructions) {
        toolkit::makeLabel(sheet(window, line.page),
            { line.label, QRect(line.at, QSize(300, 16)), QString::fromUtf8(line.text), 12, true,
                hangul::clNavy });
    }

    // The question first, then the page's description buttons, then the answers.
    for (Quiz& quiz : m_quizzes) {
        std::vector<QWidget*> chain { quiz.question };
        for (const content::DemonstrationPage& page : content::DemonstrationPages) {
            if (quiz.page->objectName() != QLatin1String(page.page))
                continue;
            for (const content::Demonstration& d : page.buttons)
                chain.push_back(&control<QPushButton>(window, d.button));
        }
        chain.insert(chain.end(), quiz.answers.begin(), quiz.answers.end());
        setTabChain(chain);
    }

#define HANMIRE_BIND_QUESTION(name, quiz)                                                          \
    name = m_quizzes[quiz].question;                                                               \
    onClick(name, [this] { name##Click(); });
#define HANMIRE_BIND_VOWEL_ANSWER(name, quiz, k)                                                   \
    name = qobject_cast<QPushButton*>(m_quizzes[quiz].answers[k]);                                 \
    onClick(name, [this] { name##Click(); });
#define HANMIRE_BIND_GRID_ANSWER(name, quiz, k)                                                    \
    if (m_quizzes[quiz].answers[k] != window.name)                                                 \
        throw std::logic_error("answer button " #name);                                            \
    onClick(window.name, [this] { name##Click(); });
#define HANMIRE_BIND_LABEL(name) name = &control<QLabel>(window, #name);
    HANMIRE_QUIZ_QUESTION_BUTTONS(HANMIRE_BIND_QUESTION)
    HANMIRE_QUIZ_VOWEL_ANSWERS(HANMIRE_BIND_VOWEL_ANSWER)
    HANMIRE_QUIZ_GRID_ANSWERS(HANMIRE_BIND_GRID_ANSWER)
    HANMIRE_QUIZ_LABELS(HANMIRE_BIND_LABEL)
#undef HANMIRE_BIND_QUESTION
#undef HANMIRE_BIND_VOWEL_ANSWER
#undef HANMIRE_BIND_GRID_ANSWER
#undef HANMIRE_BIND_LABEL
}

#define HANMIRE_DEFINE_QUESTION(name, quiz)                                                        \
    void QuizPages::name##Click()                                                                  \
    {                                                                                              \
        ask(quiz);                                                                                 \
    }
#define HANMIRE_DEFINE_ANSWER(name, quiz, k)                                                       \
    void QuizPages::name##Click()                                                                  \
    {                                                                                              \
        judge(quiz, k);                                                                            \
    }
HANMIRE_QUIZ_QUESTION_BUTTONS(HANMIRE_DEFINE_QUESTION)
HANMIRE_QUIZ_VOWEL_ANSWERS(HANMIRE_DEFINE_ANSWER)
HANMIRE_QUIZ_GRID_ANSWERS(HANMIRE_DEFINE_ANSWER)
#undef HANMIRE_DEFINE_QUESTION
#undef HANMIRE_DEFINE_ANSWER

void QuizPages::ask(int quiz)
{
    Quiz& q = m_quizzes[quiz];
    q.feedback->setText(QString());
    q.question->setText(QStringLiteral("次の問題"));
    m_questions.ask(q.questions);
}

void QuizPages::judge(int quiz, int k)
{
    Quiz& q = m_quizzes[quiz];
    showVerdictText(q.feedback, m_questions.judge(q.questions, k).right);
}

} // namespace lesson::pages
