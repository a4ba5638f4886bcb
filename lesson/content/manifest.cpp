// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/manifest.h"

#include "hangul/jamounicode.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/framepictures.h"
#include "lesson/content/item.h"
#include "lesson/content/lesson2/assets.h"
#include "lesson/content/letters.h"
#include "lesson/content/pageitems.h"
#include "lesson/content/similarwords.h"
#include "lesson/content/syllablechart.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace lesson::content {

// The switch has no default, so a compiler that checks enum switches can point out a new AssetKind
// not yet sorted into picture or sound.
bool isPicture(AssetKind kind)
{
    switch (kind) {
    case AssetKind::LetterPicture:
    case AssetKind::StrokeFrame:
    case AssetKind::SyllablePicture:
    case AssetKind::BlankPicture:
    case AssetKind::SpeakerPicture:
        return true;
    case AssetKind::Speech:
    case AssetKind::RightAnswerSound:
    case AssetKind::WrongAnswerSound:
        break;
    }
    return false;
}

namespace {

// Many tables name the same files, so assets are gathered in a map keyed by path: repeats collapse
// into one entry and the result comes out sorted.
class ManifestBuilder
{
public:
    // The first asset given for a path is kept. An equal repeat is ignored, as when
    // "Images\\a.bmp" comes from the letter table and again from a vowel's button. A different
    // kind or text throws; the stem and frame are not compared.
    void add(Asset asset)
    {
        const auto [it, inserted] = m_assets.try_emplace(asset.path, asset);
        if (!inserted && (it->second.kind != asset.kind || it->second.hangul != asset.hangul))
            throw std::logic_error(
                asset.path + " is given both " + it->second.hangul + " and " + asset.hangul);
    }

    // Decoding first means that clashes are judged on the text spoken, not on its coded bytes.
    void addSpeech(const std::string& path, std::string_view coded)
    {
        add({ path, AssetKind::Speech, {}, 0, hangul::decodeJamo(coded) });
    }

    // A picture named by a stem: a letter, a syllable, or one of the two
    // fixed pictures.
    void addPicture(std::string_view path)
    {
        const std::string p(path);
        if (p == BlankPicture) {
            add({ p, AssetKind::BlankPicture, {}, 0, {} });
            return;
        }
        if (p == SpeakerPicture) {
            add({ p, AssetKind::SpeakerPicture, {}, 0, {} });
            return;
        }
        // A letter is tried before a syllable. For "mi" findLetter gives null, the split gives "m"
        // and "i", and the picture is recorded with the decoded syllable. A stem that is neither
        // throws, so a mistyped path in a table stops the build.
        const std::string stem = stemOf(path, "Images\\", ".bmp");
        if (const Letter* letter = findLetter(stem)) {
            add({ p, AssetKind::LetterPicture, stem, 0,
                hangul::decodeJamo(std::string(1, letter->code)) });
            return;
        }
        const auto syllable = splitSyllableStem(stem);
        if (!syllable)
            throw std::logic_error("no letter or syllable picture: " + p);
        add({ p, AssetKind::SyllablePicture, stem, 0,
            hangul::decodeJamo(syllableCode(syllable->consonant, syllable->vowel)) });
    }

    // Walks the map in path order, which gives findAsset the sorted vector its binary search
    // needs. The assets are moved out, so the builder is spent afterwards.
    std::vector<Asset> take()
    {
        std::vector<Asset> assets;
        for (auto& [path, asset] : m_assets)
            assets.push_back(std::move(asset));
        return assets;
    }

private:
    static std::string stemOf(std::string_view path, std::string_view folder, std::string_view ext)
    {
        if (!path.starts_with(folder) || !path.ends_with(ext))
            throw std::logic_error("unexpected asset path: " + std::string(path));
        // "Images\\mi.bmp" is 13 characters long; less 7 for the folder and 4 for the extension,
        // that leaves the 2 of "mi".
        return std::string(path.substr(folder.size(), path.size() - folder.size() - ext.size()));
    }

    std::map<std::string, Asset> m_assets;
};

std::vector<Asset> buildManifest()
{
    ManifestBuilder b;

    // Letters: the picture, its stroke frames, and the blank shown before them.
    auto addLetter = [&](const Letter& letter) {
        b.addPicture(picturePath(letter.stem));
        const std::string jamo = hangul::decodeJamo(std::string(1, letter.code));
        for (int n = 1; n <= StrokeFrameCount; ++n)
            b.add(
                { strokeFramePath(letter.stem, n), AssetKind::StrokeFrame, letter.stem, n, jamo });
    };
    std::for_each(VowelLetters.begin(), VowelLetters.end(), addLetter);
    std::for_each(ConsonantLetters.begin(), ConsonantLetters.end(), addLetter);
    b.addPicture(BlankPicture);

    for (const FramePicture& picture : lessonPictures())
        b.addPicture(picture.button.picture);

    // The letters are already in, so this adds nothing new for them, but a button whose stem is
    // neither letter nor syllable throws here.
    for (const DemonstrationPage& page : DemonstrationPages)
        for (const Demonstration& d : page.buttons)
            b.addPicture(picturePath(d.stem));
    for (const ChartPage& page : Lesson1Charts)
        for (const ChartRow& row : page.chart.rows)
            b.addPicture(row.button.picture);
    for (const SimilarRow& row : SimilarWordsExercise.rows)
        b.addPicture(row.picture);

    // Every item 第１課 says, as its recording speaks it.
    forEachLesson1Item([&](const Lesson1Place&, const Item& item) {
        // An item with an empty recording name has no sound to list. The pointer itself must not
        // be null.
        if (*item.recording)
            b.addSpeech(item.recording, item.coded);
    });

    // These pass through the same check, so a recording that both lessons name must speak the same
    // words in each.
    for (Asset& a : lesson2::assets())
        b.add(std::move(a));

    b.add({ RightAnswerSound, AssetKind::RightAnswerSound, {}, 0, {} });
    b.add({ WrongAnswerSound, AssetKind::WrongAnswerSound, {}, 0, {} });
    return b.take();
}

} // namespace

const std::vector<Asset>& assetManifest()
{
    // Built on the first call and kept until the program ends, so pointers from findAsset stay
    // valid. If building throws, the next call tries again.
    static const std::vector<Asset> manifest = buildManifest();
    return manifest;
}

const Asset* findAsset(std::string_view path)
{
    const auto& m = assetManifest();
    // lower_bound gives the first path not less than the one sought, which may be a different path
    // or the end; hence the test for both below. The match is exact, including case and
    // backslashes.
    const auto it = std::lower_bound(
        m.begin(), m.end(), path, [](const Asset& a, std::string_view p) { return a.path < p; });
    return it != m.end() && it->path == path ? &*it : nullptr;
}

} // namespace lesson::content
