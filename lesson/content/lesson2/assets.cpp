// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/assets.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lesson2/words.h"

#include <utility>

namespace lesson::content::lesson2 {

namespace {

template <typename Items>
void addAll(std::vector<NamedItem>& out, const std::string& table, const Items& items)
{
    int k = 0;
    for (const Item& i : items)
        out.push_back({ table + " " + std::to_string(k++) + ": " + i.hangul, &i });
}

} // namespace

std::vector<NamedItem> allItems()
{
    std::vector<NamedItem> items;
    for (const auto& [name, page, _] : tablesOf<LetterPage>()) {
        for (const LetterDemonstration& d : page.letters)
            items.push_back({ std::string(name) + " " + d.stem + ": " + d.sound.hangul, &d.sound });
        addAll(items, name, page.examples);
    }
    for (const auto& [name, quiz, _] : tablesOf<ListeningQuiz>())
        for (int k = 0; k < quiz.questionCount(); ++k) {
            const Item& i = quiz.answerOf(k).item;
            items.push_back({ std::string(name) + " " + std::to_string(k) + ": " + i.hangul, &i });
        }
    for (const FinalSound& f : FinalSounds) {
        items.push_back(
            { std::string("FinalSounds ") + f.letter + ": " + f.syllable.hangul, &f.syllable });
        addAll(items, std::string("FinalSounds ") + f.letter, f.words);
    }
    for (const FinalGroup& g : FinalGroups)
        addAll(items, std::string("FinalGroups ") + g.sound, g.words);
    addAll(items, "DoubleFinalWords", DoubleFinalWords);
    for (const SoundChange& c : SoundChanges)
        addAll(items, std::string("SoundChanges ") + c.name, c.examples);
    for (const auto& [name, list, _] : tablesOf<WordPage>())
        addAll(items, name, list.words);
    addAll(items, "StreetCards", StreetCards);
    for (const auto& [name, chart, _] : tablesOf<Chart>())
        for (const ChartRow& row : chart.rows)
            addAll(items, std::string(name) + " " + row.consonant, row.cells);
    return items;
}

std::vector<PictureName> allPictures()
{
    std::vector<PictureName> pictures;
    for (const NewLetter& l : NewLetters)
        pictures.push_back({ std::string("Images\\") + l.stem + ".bmp", true, l.stem, l.jamo });
    for (const auto& [name, quiz, _] : tablesOf<ListeningQuiz>())
        for (int k = 0; k < quiz.questionCount(); ++k) {
            const Choice& c = quiz.answerOf(k);
            pictures.push_back({ c.picture, false, {}, c.item.hangul });
        }
    for (const FinalSound& f : FinalSounds)
        pictures.push_back({ f.syllablePicture, false, {}, f.syllable.hangul });
    for (const auto& [name, chart, _] : tablesOf<Chart>())
        for (const ChartRow& row : chart.rows) {
            // A row's picture is a letter's, of this lesson or the first.
            std::string stem(row.picture);
            stem = stem.substr(stem.find('\\') + 1);
            stem = stem.substr(0, stem.size() - 4);
            pictures.push_back({ row.picture, true, stem, row.consonant });
        }
    return pictures;
}

std::vector<Asset> assets()
{
    std::vector<Asset> out;
    for (const PictureName& p : allPictures()) {
        if (!p.letter) {
            out.push_back({ p.path, AssetKind::SyllablePicture, {}, 0, p.hangul });
            continue;
        }
        out.push_back({ p.path, AssetKind::LetterPicture, p.stem, 0, p.hangul });
        for (int n = 1; n <= StrokeFrameCount; ++n)
            out.push_back(
                { strokeFramePath(p.stem, n), AssetKind::StrokeFrame, p.stem, n, p.hangul });
    }
    for (const NamedItem& i : allItems()) {
        const std::string spoken(i.item->spoken());
        out.push_back({ i.item->recording, AssetKind::Speech, {}, 0, spoken });
    }
    return out;
}

} // namespace lesson::content::lesson2
