// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Makes the lesson's pictures and recordings from the asset manifest.
//
//   assetgen images DIR FONT     every picture into DIR (the run folder's Images)
//   assetgen sounds DIR          every recording into DIR (the run folder's Sounds)
//   assetgen check RUNDIR IMAGESTAMP SOUNDSTAMP
//                                removes the stamp of a kind that has a file missing,
//                                so that the build makes that kind again
//   assetgen list                the manifest: path, kind and Hangul
//   assetgen coverage FONT [DIR] how much of each letter of the stroke table its
//                                strokes pass over; with DIR, a picture of each letter
//                                there with the ink they miss in red
//   assetgen onset FILE...       per recording, the noise before the voice (ms), the
//                                pitch the voice starts at (Hz), its unvoiced gaps
//                                and what follows its voice (dB)
//   assetgen onset --check DIR   the acoustic check of every recording in DIR (the
//                                run folder's Sounds) against its phonetic form: a
//                                table of the triples and finals, then each fault;
//                                exits 1 when there is one
//   assetgen syllables FONT DIR TEXT
//                                how each syllable of TEXT, composed from its letters,
//                                fits the font's: the ink covered, the stroke lines
//                                astray, and a picture of both in DIR

#include "hangul/syllable.h"
#include "lesson/content/assetnames.h"
#include "lesson/content/manifest.h"
#include "strokes/strokes.h"
#include "tools/assetgen/onset.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sounds.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

namespace {

using lesson::content::Asset;
using lesson::content::AssetKind;
using lesson::content::assetManifest;

// "Images\\a_1.bmp" -> "a_1.bmp"
std::string fileName(const std::string& path)
{
    return path.substr(path.find('\\') + 1);
}

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.find('\\'));
}

void makeImages(const std::string& dir, const QString& fontFile)
{
    const assetgen::PictureMaker maker(fontFile);
    int written = 0;
    for (const Asset& a : assetManifest()) {
        if (!lesson::content::isPicture(a.kind))
            continue;
        const QString jamo = QString::fromStdString(a.hangul);
        QImage image;
        switch (a.kind) {
        case AssetKind::LetterPicture:
            image = maker.letter(a.stem, jamo);
            break;
        case AssetKind::StrokeFrame:
            image = maker.letterFrame(a.stem, jamo, a.frame, lesson::content::StrokeFrameCount);
            break;
        case AssetKind::SyllablePicture:
            image = maker.syllable(jamo);
            break;
        case AssetKind::BlankPicture:
            image = assetgen::PictureMaker::blank();
            break;
        default:
            image = assetgen::PictureMaker::speaker();
            break;
        }
        // RGB888 makes Qt write a 24-bit bitmap.
        const std::string file = dir + "/" + fileName(a.path);
        if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(file), "BMP"))
            throw std::runtime_error("cannot write " + file);
        ++written;
    }
    std::cout << "assetgen: " << written << " pictures in " << dir << "\n";
}

int makeSounds(const std::string& dir)
{
    std::vector<assetgen::SpeechJob> jobs;
    for (const Asset& a : assetManifest()) {
        const std::string file = dir + "/" + fileName(a.path);
        if (a.kind == AssetKind::Speech)
            jobs.push_back({ a.hangul, file });
        else if (a.kind == AssetKind::RightAnswerSound)
            assetgen::writeWav(file, assetgen::rightAnswerChime());
        else if (a.kind == AssetKind::WrongAnswerSound)
            assetgen::writeWav(file, assetgen::wrongAnswerChord());
    }
    const auto failures = assetgen::record(jobs, assetgen::usableProcessors());
    for (const std::string& f : failures)
        std::cerr << "assetgen: " << f << "\n";
    if (failures.empty())
        std::cout << "assetgen: " << jobs.size() << " recordings in " << dir << "\n";
    return failures.empty() ? 0 : 1;
}

void check(const std::string& runDir, const std::string& imageStamp, const std::string& soundStamp)
{
    for (const Asset& a : assetManifest()) {
        const std::string file = runDir + "/" + folderOf(a.path) + "/" + fileName(a.path);
        if (std::filesystem::exists(file))
            continue;
        std::filesystem::remove(lesson::content::isPicture(a.kind) ? imageStamp : soundStamp);
    }
}

const char* kindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::LetterPicture:
        return "letter";
    case AssetKind::StrokeFrame:
        return "frame";
    case AssetKind::SyllablePicture:
        return "syllable";
    case AssetKind::BlankPicture:
        return "blank";
    case AssetKind::SpeakerPicture:
        return "speaker";
    case AssetKind::Speech:
        return "speech";
    case AssetKind::RightAnswerSound:
        return "right";
    case AssetKind::WrongAnswerSound:
        return "wrong";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "images" && argc == 4) {
            QGuiApplication app(argc, argv);
            makeImages(argv[2], QString::fromLocal8Bit(argv[3]));
            return 0;
        }
        if (command == "sounds" && argc == 3)
            return makeSounds(argv[2]);
        if (command == "check" && argc == 5) {
            check(argv[2], argv[3], argv[4]);
            return 0;
        }
        if (command == "list" && argc == 2) {
            for (const Asset& a : assetManifest())
                std::cout << a.path << '\t' << kindName(a.kind) << '\t' << a.hangul << '\n';
            return 0;
        }
        if (command == "coverage" && (argc == 3 || argc == 4)) {
            QGuiApplication app(argc, argv);
            const assetgen::PictureMaker maker(QString::fromLocal8Bit(argv[2]));
            for (const strokes::Letter& letter : strokes::letters()) {
                const QString jamo = QString::fromUcs4(&letter.jamo, 1);
                QImage uncovered;
                const double covered = maker.strokeCoverage(letter.stem, jamo, &uncovered);
                std::printf("%-3s %s %.3f\n", std::string(letter.stem).c_str(),
                    jamo.toUtf8().constData(), covered);
                if (argc == 4)
                    uncovered.save(QString::fromLocal8Bit(argv[3]) + "/"
                        + QString::fromUtf8(letter.stem.data(), letter.stem.size()) + ".png");
            }
            return 0;
        }
        if (command == "onset" && argc == 4 && std::string(argv[2]) == "--check") {
            std::vector<assetgen::RecordingToCheck> recordings;
            for (const Asset& a : assetManifest())
                if (a.kind == AssetKind::Speech)
                    recordings.push_back(
                        { std::string(argv[3]) + "/" + fileName(a.path), a.hangul });
            const assetgen::SoundCheck check = assetgen::checkRecordings(recordings);
            std::cout << assetgen::resultTable(check);
            return check.passed() ? 0 : 1;
        }
        if (command == "onset" && argc >= 3) {
            for (int i = 2; i < argc; ++i) {
                const std::vector<double> samples = assetgen::readWav(argv[i]);
                const assetgen::Onset onset = assetgen::measureOnset(samples, assetgen::SampleRate);
                const assetgen::Voicing voicing
                    = assetgen::measureVoicing(samples, assetgen::SampleRate);
                std::printf("%s\t%.0f ms\t%.0f Hz\tgaps %d (%.0f ms)\ttail %.0f dB\n", argv[i],
                    onset.noiseMs, onset.startPitchHz, voicing.unvoicedGaps, voicing.longestGapMs,
                    voicing.tailDb);
            }
            return 0;
        }
        if (command == "syllables" && argc == 5) {
            QGuiApplication app(argc, argv);
            const assetgen::PictureMaker maker(QString::fromLocal8Bit(argv[2]));
            for (const char32_t syllable : QString::fromUtf8(argv[4]).toUcs4()) {
                if (!hangul::isSyllable(syllable))
                    continue;
                QImage overlay;
                const auto fit = maker.syllableFit(syllable, &overlay);
                const QString name = QString::fromUcs4(&syllable, 1);
                std::printf("%s covered %.3f astray %.3f\n", name.toUtf8().constData(), fit.covered,
                    fit.astray);
                overlay.save(QString::fromLocal8Bit(argv[3]) + "/" + name + ".png");
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: assetgen images DIR FONT | sounds DIR | check RUNDIR IMAGESTAMP "
                 "SOUNDSTAMP | list | coverage FONT [DIR] | onset FILE... | onset --check DIR | "
                 "syllables FONT DIR "
                 "TEXT\n";
    return 2;
}
