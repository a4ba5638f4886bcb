// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/listeningquiz.h"

#include "hangul/codedtext.h"
#include "hangul/scaledsurface.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/helpers.h"
#include "lesson/pages/lesson2/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace lesson::pages::lesson2 {

namespace {

using content::Kind;
using content::lesson2::Choice;
using content::lesson2::ChoiceGroup;

// Builds one listening quiz per tab sheet and runs it: ask draws a question, judge marks the slot
// clicked, and a wrong answer may bring up a comparison of the chosen and the right syllable.
// Questions are numbered through all groups of a quiz, while the page shows one group at a time in
// at most three slots; showGroup keeps firstOfGroup, which turns a slot into a question number.
// The current question lives in the host's question state and not in Quiz, so it is read from
// there whenever it is needed.
constexpr int Left = 8;
constexpr int TextWidth = 505;
constexpr int QuestionWidth = 80;
constexpr int SlotLeft = 104;
constexpr int SlotPitch = 88;
constexpr int PictureSize = 72;
constexpr int AnswerHeight = 22;
constexpr int VerdictLeft = 370;
constexpr int VerdictWidth = 143;
constexpr int CompareWidth = 70;
// Two lines: 先に「出題」を押してください wraps in the verdict's column.
constexpr int VerdictHeight = 40;
// The right syllable is drawn three times the font's size, so that it reads
// beside the answers' pictures; its 48 pixels stand 3 in from the box's corner.
constexpr int RightScale = 3;
// 48 pixels of syllable and 3 on either side, 54 in all.
constexpr int RightBoxSize = 16 * RightScale + 2 * RightScale;

QString syllable(const Choice& choice)
{
    return QString::fromUtf8(choice.item.hangul);
}

} // namespace

ListeningQuizPages::ListeningQuizPages(PageHost& host, const std::vector<const char*>& sheets)
    : QObject(&host.sheet(sheets.at(0)))
    , m_host(host)
{
    setObjectName(QStringLiteral("ListeningQuizPages"));
    const auto tables = content::lesson2::tablesOf<content::lesson2::ListeningQuiz>();
    // Quizzes and sheets go together by index, so unequal counts stop here before any page is
    // made.
    if (tables.size() != sheets.size())
        throw std::logic_error("第２課 has another number of listening quizzes");
    // Sized once before the loop: the handlers made in makeQuiz refer to the elements, and a
    // vector growing later would move them away.
    m_quizzes.resize(tables.size());
    for (std::size_t q = 0; q < tables.size(); ++q) {
        // Has to be set first, since makeQuiz reads the quiz's tables through it.
        m_quizzes[q].rows = &tables[q].table;
        makeQuiz(host, m_quizzes[q], host.sheet(sheets[q]), tables[q].page);
    }
}

void ListeningQuizPages::makeQuiz(
    PageHost& host, Quiz& quiz, QWidget& page, const content::lesson2::Page& about)
{
    const content::lesson2::ListeningQuiz& rows = *quiz.rows;
    const std::string prefix = rows.controls;
    quiz.questions = { rows.key, QuestionKind::Listening, {} };
    // Filled in the order of answerOf, so that a place in this list is the same number that judge
    // works out from a slot.
    for (int k = 0; k < rows.questionCount(); ++k) {
        const Choice& answer = rows.answerOf(k);
        quiz.questions.questions.push_back({ answer.item.hangul, answer.item.recording });
    }

    const int top = addPageTexts(page, prefix, { Left, 6 }, TextWidth, about) + 9;

    quiz.question = &make<QPushButton>(host, page,
        { .name = rows.names.question,
            .box = { Left, top, QuestionWidth, 25 },
            .caption = "出題",
            .hint = "聞き取り問題の出題" });
    setDefaultButton(&page, quiz.question);
    onClick(quiz.question, [this, &quiz] { ask(quiz); });

    // The pictures of every group stand in the same slots; one group shows.
    for (std::size_t g = 0; g < rows.groups.size(); ++g) {
        const ChoiceGroup& group = rows.groups[g];
        // The new array starts with null pointers. A group of two leaves the third null, and
        // showGroup skips it.
        std::array<QWidget*, 3>& pictures = quiz.pictures.emplace_back();
        for (int i = 0; i < group.size(); ++i) {
            const Choice& choice = group.choices[std::size_t(i)];
            // Group and place are both in the name, as in Group1Picture2, because pictures of
            // different groups lie on top of each other in one slot.
            const std::string pictureName
                = prefix + "Group" + std::to_string(g) + "Picture" + std::to_string(i);
            QWidget& picture = make(host, page,
                { .name = pictureName.c_str(),
                    .box = { SlotLeft + i * SlotPitch, top, PictureSize, PictureSize },
                    .kind = Kind::Picture,
                    .picture = choice.picture });
            picture.setAccessibleName(syllable(choice));
            pictures[std::size_t(i)] = &picture;
        }
    }

    std::vector<QWidget*> chain { quiz.question };
    // The same three buttons serve every group, so the handler passes on the slot and judge adds
    // the group's first number.
    for (int i = 0; i < 3; ++i) {
        QPushButton& answer = make<QPushButton>(host, page,
            { .name = rows.names.answers[std::size_t(i)],
                .box
                = { SlotLeft + i * SlotPitch, top + PictureSize + 4, PictureSize, AnswerHeight },
                .caption = "これかな？" });
        onClick(&answer, [this, &quiz, i] { judge(quiz, i); });
        quiz.answers[std::size_t(i)] = &answer;
        chain.push_back(&answer);
    }

    quiz.verdict = &make<QLabel>(host, page,
        { .name = rows.names.verdict,
            .box = { VerdictLeft, top + 4, VerdictWidth, VerdictHeight },
            .look = { 12, true },
            .kind = Kind::Label });
    quiz.verdict->setWordWrap(true);
    quiz.verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    quiz.right = &make<toolkit::PaintBox>(host, page,
        { .name = rows.names.right,
            .box = { VerdictLeft, top + 8 + VerdictHeight, RightBoxSize, RightBoxSize },
            .kind = Kind::PaintBox });
    quiz.playChosen = &make<QPushButton>(host, page,
        { .name = rows.names.playChosen,
            .box = { VerdictLeft, top + 12 + VerdictHeight + RightBoxSize, CompareWidth, 25 },
            .caption = "選んだ音",
            .hint = "選んだ音節の発音を聞きます" });
    quiz.playRight = &make<QPushButton>(host, page,
        { .name = rows.names.playRight,
            .box = { VerdictLeft + CompareWidth + 3, top + 12 + VerdictHeight + RightBoxSize,
                CompareWidth, 25 },
            .caption = "正しい音",
            .hint = "正しい音節の発音を聞きます" });
    // The recording is read from quiz at the click, so showComparison only has to fill in the
    // fields and the handlers stay as they are.
    onClick(quiz.playChosen, [this, &quiz] { m_host.sound().playRecording(quiz.chosenRecording); });
    onClick(quiz.playRight, [this, &quiz] { m_host.sound().playRecording(quiz.rightRecording); });
    chain.push_back(quiz.playChosen);
    chain.push_back(quiz.playRight);
    setTabChain(chain);

    // Only now do all the widgets exist that these two calls touch. The first group stands on the
    // page until a question is drawn.
    showGroup(quiz, 0);
    hideComparison(quiz);
}

void ListeningQuizPages::ask(Quiz& quiz)
{
    // The old verdict and comparison go first, so they do not linger if drawing the question ends
    // in an exception.
    quiz.verdict->setText(QString());
    hideComparison(quiz);
    quiz.question->setText(QStringLiteral("次の問題"));
    // Set before the call that may throw, so a question without its sound can still be answered.
    quiz.asked = true;
    // Finds the group's index by its distance from the start of groups, which works because
    // groupOf returns a reference into that very list. It must run after the draw, when
    // currentQuestion is the new one.
    const auto showDrawn = [&] {
        const ChoiceGroup& group = quiz.rows->groupOf(m_host.questions().currentQuestion());
        showGroup(quiz, int(&group - quiz.rows->groups.data()));
    };
    try {
        m_host.questions().ask(quiz.questions);
    } catch (...) {
        // A question whose recording cannot be opened is still the question.
        showDrawn();
        throw;
    }
    showDrawn();
}

void ListeningQuizPages::judge(Quiz& quiz, int slot)
{
    if (!quiz.asked) {
        // Told on the status line rather than by a disabled button: a
        // disabled button takes no focus, so its hint would never be heard.
        QPalette palette = quiz.verdict->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        quiz.verdict->setPalette(palette);
        quiz.verdict->setText(QStringLiteral("先に「出題」を押してください"));
        return;
    }
    // In a group that starts at question 3, slot 1 stands for question 4.
    const int chosen = quiz.firstOfGroup + slot;
    const bool right = m_host.questions().judge(quiz.questions, chosen).right;
    // Comes before showComparison, which adds the right syllable to the text already in the label.
    showVerdictText(quiz.verdict, right);
    const int k = m_host.questions().currentQuestion();
    // Compared only against a syllable the page offers: a question another
    // page drew may be none of the shown group's.
    const int size = quiz.rows->groups[std::size_t(quiz.shownGroup)].size();
    // A shown group of 3 starting at 3 covers questions 3 to 5; with k = 7 there is nothing here
    // to compare, and the verdict stands alone.
    if (!right && k >= quiz.firstOfGroup && k < quiz.firstOfGroup + size)
        showComparison(quiz, chosen, k);
    else
        hideComparison(quiz);
}

// Adds up the sizes of the groups before this one: with sizes 3, 3 and 2, group 2 starts at
// question 6. judge depends on this number and on shownGroup, so they change together with the
// pictures.
void ListeningQuizPages::showGroup(Quiz& quiz, int group)
{
    quiz.shownGroup = group;
    quiz.firstOfGroup = 0;
    for (int g = 0; g < group; ++g)
        quiz.firstOfGroup += quiz.rows->groups[std::size_t(g)].size();
    for (std::size_t g = 0; g < quiz.pictures.size(); ++g)
        for (QWidget* picture : quiz.pictures[g])
            if (picture)
                picture->setVisible(int(g) == group);
    const ChoiceGroup& shown = quiz.rows->groups[std::size_t(group)];
    for (int i = 0; i < 3; ++i) {
        QPushButton* answer = quiz.answers[std::size_t(i)];
        // A group with fewer than three syllables leaves its spare buttons hidden, so their slots
        // cannot be clicked.
        answer->setVisible(i < shown.size());
        if (i < shown.size()) {
            const QString text = syllable(shown.choices[std::size_t(i)]);
            // The answers all have the same caption, so the syllable is put in front to tell them
            // apart by ear. It is renewed here because a slot's syllable changes with the group.
            answer->setAccessibleName(text + QLatin1Char(' ') + answer->text());
            answer->setAccessibleDescription(text);
        }
    }
}

// chosen and k are question numbers, not slots. Call it once per verdict, as it appends to the
// label's text and a second call would add the syllable again.
void ListeningQuizPages::showComparison(Quiz& quiz, int chosen, int k)
{
    const Choice& mine = quiz.rows->answerOf(chosen);
    const Choice& right = quiz.rows->answerOf(k);
    quiz.verdict->setText(quiz.verdict->text() + QStringLiteral(" 正しくは ") + syllable(right));
    // Wipes the syllable of an earlier comparison, which would otherwise show through the new one.
    quiz.right->clear(hangul::clSilver);
    hangul::ScaledSurface large(*quiz.right, RightScale);
    // The point is given in the font's own pixels, so 1 becomes 3 on the box.
    hangul::DrawCodedAt(large, { 1, 1 }, right.item.coded, hangul::clBlue);
    setShownText(*quiz.right, syllable(right));
    quiz.chosenRecording = mine.item.recording;
    quiz.rightRecording = right.item.recording;
    quiz.playChosen->setAccessibleName(QStringLiteral("選んだ音 ") + syllable(mine));
    quiz.playRight->setAccessibleName(QStringLiteral("正しい音 ") + syllable(right));
    // The list needs one element type and the three widgets are of different classes, hence the
    // casts.
    for (QWidget* shown : { static_cast<QWidget*>(quiz.right),
             static_cast<QWidget*>(quiz.playChosen), static_cast<QWidget*>(quiz.playRight) })
        shown->show();
}

// Leaves the verdict's text alone: judge calls this after writing a verdict that must stay, and
// ask clears the text itself.
void ListeningQuizPages::hideComparison(Quiz& quiz)
{
    quiz.right->hide();
    quiz.playChosen->hide();
    quiz.playRight->hide();
    quiz.chosenRecording.clear();
    quiz.rightRecording.clear();
}

} // namespace lesson::pages::lesson2
