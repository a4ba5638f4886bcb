// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Shows the 学習の記録 window alone over a record with some history, for a
// screen reader's view of it and for its picture in the documentation.
//
//   progressprobe FONT_FILE RECORD_FOLDER [--tab N] [--shot PNG]
//
// Writes a fresh record in RECORD_FOLDER: 25 days of a learner taking three
// new syllables of the chart a day from the lesson's quizzes (one in five
// missed) and reviewing what falls due, with days off, a few letters and
// words; then shows the window on page N (0: the chart, 1: the letters and
// words, 2: the reviews). With --shot it saves the window's picture and ends;
// otherwise it runs until it is ended.
#include "hangul/glyphfont.h"
#include "hangul/jamounicode.h"
#include "lesson/content/syllablechart.h"
#include "practice/record.h"
#include "study/progresswindow.h"
#include "toolkit/childwindow.h"
#include "toolkit/controls.h"
#include "toolkit/formstyle.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using practice::Item;
using practice::ItemKind;

std::unique_ptr<practice::Record> writeHistory(const std::filesystem::path& file, bool& live)
{
    static std::int64_t clock = 0;
    practice::Record::Options options;
    options.clock = [&live] { return live ? QDateTime::currentMSecsSinceEpoch() : clock; };
    options.fuzz = {};
    practice::Record::Opened opened = practice::Record::open(file, options);
    if (!opened.record) {
        std::fprintf(stderr, "progressprobe: %s\n", opened.message().c_str());
        return nullptr;
    }
    practice::Record& record = *opened.record;

    std::vector<std::string> syllables;
    for (const auto& page : lesson::content::Lesson1Charts)
        for (const auto& row : page.chart.rows)
            for (const auto& cell : lesson::content::chartCells(page.chart, row))
                syllables.push_back(cell.hangul);

    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::int64_t serial = 0;
    const auto ask = [&](Item item, bool correct) {
        record.record(practice::QuestionAsked { "lesson1/listening", ++serial, item, {} });
        record.record(practice::AnswerJudged {
            serial, item, correct, true, practice::AnswerContext::SameQuiz, {} });
        clock += 20 * 1000;
    };
    std::size_t next = 0;
    for (int day = 24; day >= 0; --day) {
        if (day % 4 == 3)
            continue; // a day off
        clock = now - day * practice::MsPerDay - 40 * practice::MsPerMinute;
        for (int k = 0; k < 3 && next < 48; ++k, ++next)
            ask({ ItemKind::Syllable, syllables[next] }, next % 5 != 2);
        // Some of the first syllables learnt are left unreviewed for the last
        // two weeks, three of them once out of their first steps: those fade.
        for (const practice::DeckCard& card : record.reviewQueue(12)) {
            const auto index
                = std::find(syllables.begin(), syllables.end(), card.item.text) - syllables.begin();
            if ((day < 14 && index < 24 && index % 3 == 0)
                || (index >= 3 && index < 6 && card.memory.state != practice::CardState::Learning))
                continue;
            record.rate(
                card.id, card.id % 7 == 0 ? practice::Rating::Again : practice::Rating::Good);
            clock += 15 * 1000;
        }
    }
    for (const char* letter : { "ㄱ", "ㄴ", "ㅏ", "ㅓ" })
        ask({ ItemKind::Letter, letter }, std::string(letter) != "ㅓ");
    // Written in 書いてみよう: ㄱ right each time, ㅏ with a miss on its second stroke.
    record.rateItem(
        { ItemKind::Writing, "ㄱ" }, practice::Rating::Good, practice::WrittenStrokes { 1, 1 });
    record.rateItem(
        { ItemKind::Writing, "ㅏ" }, practice::Rating::Hard, practice::WrittenStrokes { 2, 1 });
    for (const char* word : { "아이", "오이", "우유", "여우" })
        record.record(
            practice::Exposed { practice::ExposureKind::WordPlayed, { ItemKind::Word, word }, {} });
    live = true;
    return std::move(opened.record);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    toolkit::installFontSubstitutions();
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(
            stderr, "usage: progressprobe FONT_FILE RECORD_FOLDER [--tab N] [--shot PNG]\n");
        return 2;
    }
    hangul::InitHangulFont(arguments[1].toLocal8Bit().constData());
    const QString folder = arguments[2];
    QDir().mkpath(folder);
    QFile::remove(QDir(folder).filePath(QStringLiteral("record.sqlite")));
    bool live = false;
    std::unique_ptr<practice::Record> record = writeHistory(
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("record.sqlite"))).toStdString(),
        live);
    if (!record)
        return 1;
    const int tab = arguments.indexOf(QStringLiteral("--tab"));
    const int shot = arguments.indexOf(QStringLiteral("--shot"));

    study::TProgress window([&record] { return record.get(); });
    window.resize(study::TProgress::DesignSize);
    window.findChild<QTabWidget*>(QStringLiteral("progressPages"))
        ->setCurrentIndex(tab > 0 ? arguments.value(tab + 1).toInt() : 0);
    window.show();
    window.activateWindow();
    if (shot > 0) {
        const QString png = arguments.value(shot + 1);
        QTimer::singleShot(500, [&window, png] {
            const bool saved = window.grab().save(png);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
