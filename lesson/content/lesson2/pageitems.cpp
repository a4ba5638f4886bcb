// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/pageitems.h"

#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lesson2/words.h"
#include "lesson/content/vocabularycards.h"

#include <span>
#include <type_traits>
#include <variant>

namespace lesson::content::lesson2 {

namespace {

// Depends on its parameter, so the static_assert in forEachItem is judged only when its branch is
// instantiated; a literal false there can be rejected even when no table reaches it.
template <typename> constexpr bool UnknownTable = false;

void each(const std::string& row, std::span<const Item> items, const ItemVisitor& visit)
{
    // Counts from 0 in each call, so the number is the item's place in its own span.
    int k = 0;
    for (const Item& item : items)
        visit(row + " " + std::to_string(k++), item);
}

void walk(const std::string& name, const DemonstrationPage& page, const ItemVisitor& visit)
{
    for (const Demonstration& shown : page.buttons)
        visit(name + " " + shown.stem, shown.sound);
    // A page may have no rows under its buttons; its buttons' sounds are then its last items, and
    // the reads below need a real pointer.
    if (!page.rows)
        return;
    each(name, page.rows->examples, visit);
    int k = 0;
    for (const ChoiceGroup& group : page.rows->comparisons) {
        const std::string row = name + " compared " + std::to_string(k++);
        // Stops at the group's own size, since a group may leave its third choice empty: 싸, second
        // in the fifth group, is "TensePage compared 4 1".
        for (int c = 0; c < group.size(); ++c)
            visit(row + " " + std::to_string(c), group.choices[std::size_t(c)].item);
    }
}

void walk(const std::string& name, const ListeningQuiz& quiz, const ItemVisitor& visit)
{
    for (int k = 0; k < quiz.questionCount(); ++k)
        visit(name + " " + std::to_string(k), quiz.answerOf(k).item);
}

// The finals' parts keep names of their own: "FinalGroups ㄷ 2", not the page's.
void walk(const std::string&, const FinalTables& finals, const ItemVisitor& visit)
{
    for (const FinalSound& sound : finals.sounds) {
        const std::string row = std::string("FinalSounds ") + sound.letter;
        // The syllable takes the bare row name, which keeps it apart from its words, numbered from
        // 0 under the same name.
        visit(row, sound.syllable);
        each(row, sound.words, visit);
    }
    for (const FinalGroup& group : finals.groups)
        each(std::string("FinalGroups ") + group.sound, group.words, visit);
    each("DoubleFinalWords", finals.doubleWords, visit);
}

void walk(const std::string& name, const SoundChangeList& list, const ItemVisitor& visit)
{
    for (const SoundChange& change : list.changes)
        each(name + " " + change.name, change.examples, visit);
}

void walk(const std::string& name, const WordPage& list, const ItemVisitor& visit)
{
    each(name, list.words, visit);
}

void walk(const std::string& name, const Chart& chart, const ItemVisitor& visit)
{
    for (const ChartRow& row : chart.rows)
        each(name + " " + row.consonant, row.cells, visit);
}

void walk(const std::string& name, const CardDeck& deck, const ItemVisitor& visit)
{
    each(name, deck.cards, visit);
}

} // namespace

void forEachItem(const Page& page, const ItemVisitor& visit)
{
    // The lambda is instantiated for every alternative of Page::table, so a new pointer type needs
    // its own walk, declared above this function to be found. The pointer held is dereferenced
    // without a check and must not be null.
    std::visit(
        [&](const auto& table) {
            using T = std::decay_t<decltype(table)>;
            // A page without a table has nothing to visit and is passed over.
            if constexpr (std::is_same_v<T, std::monostate>)
                return;
            else if constexpr (std::is_pointer_v<T>)
                walk(page.tableName, *table, visit);
            else
                static_assert(UnknownTable<T>, "a page's table the walk does not know");
        },
        page.table);
}

void forEachItem(const ItemVisitor& visit)
{
    for (const Page& page : Pages)
        forEachItem(page, visit);
}

} // namespace lesson::content::lesson2
