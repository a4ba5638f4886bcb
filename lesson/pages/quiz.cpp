// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/quiz.h"

#include "hangul/codedtext.h"
#include "hangul/scaledsurface.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"
#include "lesson/content/letters.h"
#include "lesson/content/quizzes.h"
#include "lesson/helpers.h"
#include "lesson/pages/itemboard.h"
#include "lesson/pages/pagehost.h"
#include "lesson/pages/pagekit.h"
#include "toolkit/controls.h"
#include "toolkit/paintbox.h"
#include "toolkit/picture.h"
#include "toolkit/picturebutton.h"

#include <QLabel>
#include <QPushButton>

namespace lesson::pages {

namespace {

// Builds the listening quizzes on their tab sheets and runs them. The constructor calls makeQuiz
// once per page, which fills a Quiz record with its question list and controls and binds the
// clicks to ask and judge. ask draws a question into the window's shared QuestionState; judge
// reads the current question back from there, shows the verdict and then shows or hides the
// comparison. A syllable's position in the table is its question number throughout, so the
// question list, the answers and the groups must keep one order.
QString text(const content::Choice& syllable)
{
    return QString::fromUtf8(syllable.item.hangul);
}

// The vowel of a syllable as its letter: 아 -> ㅏ.
QString vowelOf(const content::Item& syllable)
{
    // Only an item of exactly one Hangul syllable has a vowel to name: 아 gives ㅏ, while a
    // two-syllable word such as 아이 gives an empty string.
    const std::u32string text = hangul::codePoints(syllable.hangul);
    if (text.size() != 1 || !hangul::isSyllable(text[0]))
        return {};
    return QString::fromStdString(
        hangul::utf8Of(hangul::vowelLetter(hangul::partsOf(text[0]).vowel)));
}

} // namespace

// The first page's sheet becomes the QObject parent, so pages must not be empty. Each Quiz keeps
// the address of its table, which therefore has to outlive this object.
QuizPages::QuizPages(PageHost& host, const content::SheetPages<content::ListeningQuiz>& pages)
    : QObject(&host.sheet(pages.at(0).sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("QuizPages"));
    m_quizzes.resize(pages.size());
    for (std::size_t q = 0; q < pages.size(); ++q) {
        // Set before the call, because makeQuiz reads the table through quiz.rows.
        m_quizzes[q].rows = &pages[q].table;
        makeQuiz(host, m_quizzes[q], pages[q]);
    }
}

void QuizPages::makeQuiz(
    PageHost& host, Quiz& quiz, const content::SheetPage<content::ListeningQuiz>& where)
{
    const content::ListeningQuiz& rows = *quiz.rows;
    quiz.questions = { rows.key, QuestionKind::Listening, {} };
    // Entry k of the question list is syllable k of the table, so a number from QuestionState can
    // be used directly in rows->syllable().
    for (int k = 0; k < rows.questionCount(); ++k) {
        const content::Item syllable = rows.syllable(k).item;
        quiz.questions.questions.push_back({ syllable.hangul, syllable.recording });
    }

    StartedPage started(
        host.sheet(where.sheet), rows.controls ? rows.controls : "", rows.texts, where.about);
    QWidget& page = started.surface();

    quiz.question = &make<QPushButton>(host, page, started.placed(rows.question));
    setDefaultButton(&page, quiz.question);
    // The verdict stands after the answers in a dealt quiz, before them in
    // one of fixed answers, as a screen reader meets them.
    const auto makeVerdict = [&] {
        quiz.verdict = &make<QLabel>(host, page, started.placed(rows.verdict));
        // With askFirst, judge can write a whole sentence here instead of a verdict, hence the
        // wrapping from the top left.
        if (rows.askFirst) {
            quiz.verdict->setWordWrap(true);
            quiz.verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    };
    if (rows.groups.empty())
        makeVerdict();
    onClick(quiz.question, [this, &quiz] { ask(quiz); });

    // The question first, then the page's description buttons, then the answers.
    std::vector<QWidget*> chain { quiz.question };
    if (rows.page) {
        for (const content::DemonstrationPage& demonstrations : content::DemonstrationPages) {
            // Compared as string_view so that the characters count and not the two pointers.
            if (std::string_view(demonstrations.page) != rows.page)
                continue;
            // These buttons are looked up, not made: control() throws std::logic_error if one does
            // not exist under page by now.
            for (const content::Demonstration& d : demonstrations.buttons)
                chain.push_back(&control<QPushButton>(page, d.button.name));
        }
    }

    for (std::size_t a = 0; a < rows.answers.size(); ++a) {
        const content::QuizAnswer& row = rows.answers[a];
        const QString syllable = text(rows.syllable(int(a)));
        auto& answer = make<QAbstractButton>(host, page, started.placed(row.button));
        if (row.picture.name) {
            // Buttons of one caption: the vowel pictured above tells them
            // apart ("ㅏ これかな？", the syllable 아 pictured).
            answer.setAccessibleName(vowelOf(row.item) + QLatin1Char(' ') + answer.text());
            answer.setAccessibleDescription(syllable);
            make(host, page, started.placed(row.picture)).setAccessibleName(syllable);
        } else {
            answer.setAccessibleName(syllable);
        }
        // In a quiz of fixed answers the button's index is already the question number, so judge
        // takes it unchanged.
        onClick(&answer, [this, &quiz, a] { judge(quiz, int(a)); });
        chain.push_back(&answer);
    }

    // The pictures of every group stand in the same slots; one group shows.
    if (!rows.groups.empty()) {
        for (std::size_t g = 0; g < rows.groups.size(); ++g) {
            const content::ChoiceGroup& group = rows.groups[g];
            // The array starts as three nulls, so a group of two choices leaves its third entry
            // null; showGroup skips such entries.
            std::array<QWidget*, 3>& pictures = quiz.pictures.emplace_back();
            for (int i = 0; i < group.size(); ++i) {
                const content::Choice& choice = group.choices[std::size_t(i)];
                const std::string pictureName = std::string(rows.controls) + "Group"
                    + std::to_string(g) + "Picture" + std::to_string(i);
                QWidget& picture = make(host, page,
                    started.placed({ .name = pictureName.c_str(),
                        .box = rows.answerSlots[std::size_t(i)].picture,
                        .kind = content::Kind::Picture,
                        .picture = choice.picture }));
                picture.setAccessibleName(text(choice));
                pictures[std::size_t(i)] = &picture;
            }
        }
        for (std::size_t i = 0; i < rows.answerSlots.size(); ++i) {
            auto& answer
                = make<QAbstractButton>(host, page, started.placed(rows.answerSlots[i].button));
            // Here i is a slot, not a question number: judge adds the shown group's offset to it.
            // The slot's accessible name is set by showGroup, as it changes with the group.
            onClick(&answer, [this, &quiz, i] { judge(quiz, int(i)); });
            quiz.dealt.push_back(&answer);
            chain.push_back(&answer);
        }
        makeVerdict();
    }

    // Without a comparison row quiz.right stays null, which judge and hideComparison take as the
    // sign that this quiz has none.
    if (rows.comparison.right.name) {
        const content::QuizComparison& compare = rows.comparison;
        quiz.right = &make<toolkit::PaintBox>(host, page, started.placed(compare.right));
        quiz.playChosen = &make<QPushButton>(host, page, started.placed(compare.playChosen));
        quiz.playRight = &make<QPushButton>(host, page, started.placed(compare.playRight));
        // The recording is read from quiz at the click, so the button plays the latest comparison
        // without being bound again.
        onClick(
            quiz.playChosen, [this, &quiz] { m_host.sound().playRecording(quiz.chosenRecording); });
        onClick(
            quiz.playRight, [this, &quiz] { m_host.sound().playRecording(quiz.rightRecording); });
        chain.push_back(quiz.playChosen);
        chain.push_back(quiz.playRight);
    }
    setTabChain(chain);

    for (const content::Control& label : rows.instructions)
        make(host, page, started.placed(label));
    started.fit();

    // Gives the slots pictures and names before any question has been drawn.
    if (!rows.groups.empty())
        showGroup(quiz, 0);
    hideComparison(quiz);
}

void QuizPages::ask(Quiz& quiz)
{
    quiz.verdict->setText(QString());
    hideComparison(quiz);
    quiz.question->setText(QStringLiteral("次の問題"));
    // Set before the draw, so a question whose recording fails to open can still be answered.
    quiz.asked = true;
    // Runs after QuestionState::ask, since it looks up the group of the question just drawn. The
    // pointer difference turns that group into its index, which relies on groupOf returning an
    // element of rows->groups itself.
    const auto showDrawn = [&] {
        if (quiz.rows->groups.empty())
            return;
        const content::ChoiceGroup& group
            = quiz.rows->groupOf(m_host.questions().currentQuestion());
        showGroup(quiz, int(&group - quiz.rows->groups.data()));
    };
    try {
        m_host.questions().ask(quiz.questions);
    } catch (...) {
        // A question whose recording cannot be opened is still the question.
        showDrawn();
        // Passed on so that the guard around the click handler still reports the error.
        throw;
    }
    showDrawn();
}

void QuizPages::judge(Quiz& quiz, int k)
{
    // Returns before QuestionState::judge, so a press made too early is not judged at all.
    if (quiz.rows->askFirst && !quiz.asked) {
        // Told on the status line rather than by a disabled button: a
        // disabled button takes no focus, so its hint would never be heard.
        QPalette palette = quiz.verdict->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        quiz.verdict->setPalette(palette);
        quiz.verdict->setText(QStringLiteral("先に「出題」を押してください"));
        return;
    }
    const bool dealt = !quiz.rows->groups.empty();
    // Turns a slot into a question number: with groups of 3, 2 and 3 syllables, slot 1 of the
    // third group is 5 + 1 = 6.
    const int chosen = dealt ? quiz.firstOfGroup + k : k;
    const bool right = m_host.questions().judge(quiz.questions, chosen).right;
    // The verdict is written before the comparison because showComparison appends to its text.
    showVerdictText(quiz.verdict, right);
    if (!quiz.right)
        return;
    // Compared only against a syllable the page shows: a question another
    // page drew may be none of them.
    const int asked = m_host.questions().currentQuestion();
    // The range of question numbers on view: with groups of 3, 2 and 3 and the second one shown,
    // first is 3 and shown is 2, so only questions 3 and 4 can be compared. A quiz of fixed
    // answers covers its whole table.
    const int first = dealt ? quiz.firstOfGroup : 0;
    const int shown = dealt ? quiz.rows->groups[std::size_t(quiz.shownGroup)].size()
                            : quiz.rows->questionCount();
    if (!right && asked >= first && asked < first + shown)
        showComparison(quiz, chosen, asked);
    else
        hideComparison(quiz);
}

void QuizPages::showGroup(Quiz& quiz, int group)
{
    // shownGroup and firstOfGroup change together, as judge combines them. firstOfGroup sums the
    // sizes of the groups before this one, so group 0 starts at 0.
    quiz.shownGroup = group;
    quiz.firstOfGroup = 0;
    for (int g = 0; g < group; ++g)
        quiz.firstOfGroup += quiz.rows->groups[std::size_t(g)].size();
    for (std::size_t g = 0; g < quiz.pictures.size(); ++g)
        for (QWidget* picture : quiz.pictures[g])
            if (picture)
                picture->setVisible(int(g) == group);
    const content::ChoiceGroup& shown = quiz.rows->groups[std::size_t(group)];
    for (int i = 0; i < int(quiz.dealt.size()); ++i) {
        QAbstractButton* answer = quiz.dealt[std::size_t(i)];
        // Slots beyond the group's size are hidden, which also keeps judge from getting a number
        // that belongs to the next group.
        answer->setVisible(i < shown.size());
        if (i < shown.size()) {
            const QString syllable = text(shown.choices[std::size_t(i)]);
            // Built from the button's caption, which stays unchanged, so syllables do not pile up
            // from one group to the next.
            answer->setAccessibleName(syllable + QLatin1Char(' ') + answer->text());
            answer->setAccessibleDescription(syllable);
        }
    }
}

// Both arguments are question numbers, not slots; judge has converted the chosen one and checked
// that k is on view.
void QuizPages::showComparison(Quiz& quiz, int chosen, int k)
{
    const content::Choice mine = quiz.rows->syllable(chosen);
    const content::Choice right = quiz.rows->syllable(k);
    quiz.verdict->setText(quiz.verdict->text() + QStringLiteral(" 正しくは ") + text(right));
    // Wipes the syllable of an earlier miss before the new one is drawn.
    quiz.right->clear(hangul::clSilver);
    hangul::ScaledSurface large(*quiz.right, quiz.rows->comparison.scale);
    hangul::DrawCodedAt(large, { 1, 1 }, right.item.coded, hangul::clBlue);
    setShownText(*quiz.right, text(right));
    quiz.chosenRecording = mine.item.recording;
    quiz.rightRecording = right.item.recording;
    quiz.playChosen->setAccessibleName(QStringLiteral("選んだ音 ") + text(mine));
    quiz.playRight->setAccessibleName(QStringLiteral("正しい音 ") + text(right));
    // The casts give the list one element type, as the three pointers differ in class.
    for (QWidget* shown : { static_cast<QWidget*>(quiz.right),
             static_cast<QWidget*>(quiz.playChosen), static_cast<QWidget*>(quiz.playRight) })
        shown->show();
}

void QuizPages::hideComparison(Quiz& quiz)
{
    // The three controls are made together, so testing one covers them all. makeQuiz, ask and
    // judge can therefore call this for any quiz.
    if (!quiz.right)
        return;
    quiz.right->hide();
    quiz.playChosen->hide();
    quiz.playRight->hide();
    quiz.chosenRecording.clear();
    quiz.rightRecording.clear();
}

} // namespace lesson::pages
