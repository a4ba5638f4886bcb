// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/pageitems.h"

#include "lesson/content/chart.h"
#include "lesson/content/letters.h"
#include "lesson/content/namesexercise.h"
#include "lesson/content/quizzes.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"
#include "lesson/content/vocabularycards.h"
#include "lesson/content/wordpages.h"

#include <stdexcept>

namespace lesson::content {

namespace {

// Hands the items of the lesson's tables to a callback, one call per item, along with a place that
// names its table, sheet and row. forEachItem picks one file-local walk by table, and
// forEachLesson1Item runs it for the seven tables in turn. No state is kept between calls, and an
// exception from the callback ends the walk. Quiz and chart items are temporaries, so a callback
// must copy what it wants to keep.
void walkDemonstrations(const Lesson1Visitor& visit)
{
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& shown : page.buttons)
            if (shown.sound.hangul)
                visit({ Lesson1Table::Demonstrations, page.page,
                          std::string("Demonstrations ") + shown.stem },
                    shown.sound);
}

void walkQuizzes(const Lesson1Visitor& visit)
{
    // The parentheses build a std::string first, since a key and a literal are both plain pointers
    // and cannot be added. Rows count from 0, so "lesson1.gums 3" is the fourth question, 너.
    for (const ListeningQuiz& quiz : ListeningQuizzes)
        for (int k = 0; k < quiz.questionCount(); ++k)
            visit({ Lesson1Table::Quizzes, quiz.page, quiz.key + (" " + std::to_string(k)) },
                quiz.syllable(k).item);
}

void walkCharts(const Lesson1Visitor& visit)
{
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows) {
            // Restarts for each consonant, so the third cell of the ㄱ row is "Charts ㄱ 2".
            int k = 0;
            for (const ChartSyllable& cell : chartCells(page.chart, row)) {
                // The item only borrows the cell's strings, so its pointers die with the cell, and
                // copying the Item alone does not keep the text.
                const Item item { .hangul = cell.hangul.c_str(),
                    .coded = cell.coded.c_str(),
                    .recording = cell.recording.c_str() };
                visit({ Lesson1Table::Charts, page.sheet,
                          std::string("Charts ") + row.consonant + " " + std::to_string(k++) },
                    item);
            }
        }
}

void walkWordPages(const Lesson1Visitor& visit)
{
    for (const WordPage& page : WordPages)
        for (const WordColumn& column : page.columns)
            for (const WordEntry& entry : column.entries)
                visit({ Lesson1Table::WordPages, page.page,
                          std::string("WordPages ") + entry.button },
                    entry.word);
}

void walkSimilarWords(const Lesson1Visitor& visit)
{
    // The bound is wordCount(), not the size of words, and the index restarts with each row.
    for (const SimilarRow& row : SimilarWordsExercise.rows)
        for (int i = 0; i < row.wordCount(); ++i)
            visit({ Lesson1Table::SimilarWords, SimilarWordsExercise.page,
                      std::string("SimilarWords ") + row.button.name + " " + std::to_string(i) },
                row.words[std::size_t(i)].word);
}

void walkNames(const Lesson1Visitor& visit)
{
    for (const NameEntry& entry : NamesExercise.names)
        visit(
            { Lesson1Table::Names, NamesExercise.page, std::string("Names ") + entry.button.name },
            entry.name);
}

void walkCards(const Lesson1Visitor& visit)
{
    // Cards have no button to be named by, so the position in the deck, from 0, tells them apart.
    int k = 0;
    for (const Item& card : VocabularyDeck.cards)
        visit({ Lesson1Table::Cards, VocabularyDeck.controls.page, "Cards " + std::to_string(k++) },
            card);
}

} // namespace

void forEachItem(Lesson1Table table, const Lesson1Visitor& visit)
{
    switch (table) {
    case Lesson1Table::Demonstrations:
        return walkDemonstrations(visit);
    case Lesson1Table::Quizzes:
        return walkQuizzes(visit);
    case Lesson1Table::Charts:
        return walkCharts(visit);
    case Lesson1Table::WordPages:
        return walkWordPages(visit);
    case Lesson1Table::SimilarWords:
        return walkSimilarWords(visit);
    case Lesson1Table::Names:
        return walkNames(visit);
    case Lesson1Table::Cards:
        return walkCards(visit);
    }
    // Reached only by a value that matches no case, as each case returns.
    throw std::logic_error("a table of 第１課 the walk does not know");
}

void forEachLesson1Item(const Lesson1Visitor& visit)
{
    // The tables are written out by hand, so a new enumerator needs a place here as well as a case
    // in forEachItem.
    for (const Lesson1Table table : { Lesson1Table::Demonstrations, Lesson1Table::Quizzes,
             Lesson1Table::Charts, Lesson1Table::WordPages, Lesson1Table::SimilarWords,
             Lesson1Table::Names, Lesson1Table::Cards })
        forEachItem(table, visit);
}

} // namespace lesson::content
