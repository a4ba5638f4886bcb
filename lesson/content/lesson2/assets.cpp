// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/assets.h"

#include "lesson/content/assetnames.h"
#include "lesson/content/lesson2/chart.h"
#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/letters.h"
#include "lesson/content/lesson2/pageitems.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/content/lesson2/quizzes.h"
#include "lesson/content/lessonsheets.h"

#include <utility>

namespace lesson::content::lesson2 {

// Walks the lesson's page tables to gather the pictures they name, then turns those pictures and
// the page items into asset records. allPictures brings letters, quiz syllables, final syllables
// and chart rows into one shape, with a flag that tells letters from syllables. assets reads that
// flag: a syllable gives one record, a letter gives its picture and a run of stroke frames, and
// the items then add their recordings with the text to speak.
std::vector<PictureName> allPictures()
{
    std::vector<PictureName> pictures;
    for (const NewLetter& l : NewLetters)
        pictures.push_back({ std::string("Images\\") + l.stem + ".bmp", true, l.stem, l.jamo });
    for (const auto& page : lesson2Pages<ListeningQuiz>())
        for (int k = 0; k < page.table.questionCount(); ++k) {
            const Choice s = page.table.syllable(k);
            pictures.push_back({ s.picture, false, {}, s.item.hangul });
        }
    for (const auto& page : lesson2Pages<FinalTables>())
        for (const FinalSound& f : page.table.sounds)
            pictures.push_back({ f.syllablePicture, false, {}, f.syllable.hangul });
    for (const auto& page : lesson2Pages<Chart>())
        for (const ChartRow& row : page.table.rows) {
            // A row's picture is a letter's, of this lesson or the first.
            std::string stem(row.button.picture);
            // For "Images\\gg.bmp" this leaves "gg.bmp", and the next step "gg", the stem the
            // stroke frame paths are built from. That step cuts exactly four characters, so a
            // row's picture must end in a dot and three letters.
            stem = stem.substr(stem.find('\\') + 1);
            stem = stem.substr(0, stem.size() - 4);
            pictures.push_back({ row.button.picture, true, stem, row.consonant });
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
        // Frames count from 1; the records that are not stroke frames carry 0. Chart rows' letters
        // pass here too, so letters of the first lesson also get frames.
        for (int n = 1; n <= StrokeFrameCount; ++n)
            out.push_back(
                { strokeFramePath(p.stem, n), AssetKind::StrokeFrame, p.stem, n, p.hangul });
    }
    forEachItem([&out](const std::string&, const Item& item) {
        const std::string spoken(item.spoken());
        out.push_back({ item.recording, AssetKind::Speech, {}, 0, spoken });
    });
    return out;
}

} // namespace lesson::content::lesson2
