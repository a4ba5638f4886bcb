// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/pages/lesson2/finals.h"

#include "lesson/content/lesson2/finals.h"
#include "lesson/content/lesson2/pages.h"
#include "lesson/pages/pagehost.h"

#include <QLabel>
#include <QStringList>

#include <span>
#include <string>

namespace lesson::pages::lesson2 {

namespace {

using content::lesson2::FinalSound;
using content::lesson2::FinalTables;

constexpr int Left = 8;
constexpr int Width = ScrolledPage::ContentWidth - 2 * Left;
constexpr int BoardLeft = 70;
constexpr int Line = 24;

std::string named(const char* kind, std::size_t n)
{
    return kind + std::to_string(n);
}

// The finals a Japanese ear takes for the same kana, one line per kana in
// the order of the table: "「っ」に聞こえるパッチム：ㄱ ㄷ ㅂ".
QStringList soundsLikeKana(std::span<const FinalSound> sounds)
{
    QStringList kana;
    QStringList lines;
    for (const FinalSound& sound : sounds) {
        const QString like = QString::fromUtf8(sound.likeJapanese);
        qsizetype k = kana.indexOf(like);
        if (k < 0) {
            kana << like;
            lines << QStringLiteral("「%1」に聞こえるパッチム：").arg(like);
            k = kana.size() - 1;
        }
        lines[k] += QString::fromUtf8(sound.letter) + QLatin1Char(' ');
    }
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

FinalsPage::FinalsPage(PageHost& host, const char* sheet)
    : QObject(&host.sheet(sheet))
    , m_host(host)
{
    setObjectName(QStringLiteral("FinalsPage"));
    ScrolledPage scrolled(host.sheet(sheet), "FinalsScroll");
    QWidget& page = scrolled.content();
    const auto tables = content::lesson2::tablesOf<FinalTables>().at(0);
    const FinalTables& finals = tables.table;
    int y = addPageTexts(page, "Finals", { Left, 6 }, Width, tables.page) + 8;
    auto heading = [&](const char* name, const QString& text) {
        y += addText(page, name, { Left, y }, Width, text, 12, true)->height() + 4;
    };
    auto text = [&](const char* name, const QString& caption, int left = Left) {
        y += addText(page, name, { left, y }, Width - (left - Left), caption)->height() + 4;
    };

    heading("FinalSoundsHeading", QStringLiteral("パッチムの七つの音"));
    for (std::size_t i = 0; i < finals.sounds.size(); ++i) {
        const FinalSound& sound = finals.sounds[i];
        addText(page, named("FinalLetter", i).c_str(), { Left, y + 2 }, 20,
            QString::fromUtf8(sound.letter), 16, true, false);
        addText(page, named("FinalLike", i).c_str(), { Left + 22, y + 5 }, 38,
            QStringLiteral("「%1」").arg(QString::fromUtf8(sound.likeJapanese)), 12, false, false);
        ItemBoard& words
            = board(page, named("FinalSound", i), { BoardLeft, y, Width - BoardLeft + Left, Line });
        words.add(sound.syllable, { 4, 4 }, 40, SaidForm::Bracketed);
        words.add(sound.words[0], { 48, 4 }, 180, SaidForm::Bracketed);
        words.add(sound.words[1], { 234, 4 }, 184, SaidForm::Bracketed);
        y += Line + 2;
        text(named("FinalHow", i).c_str(), QString::fromUtf8(sound.explanation), Left + 24);
        y += 4;
    }

    heading("KanaHeading", QStringLiteral("「ん」と「っ」の区別"));
    const QStringList kana = soundsLikeKana(finals.sounds);
    for (qsizetype k = 0; k < kana.size(); ++k)
        text(named("KanaSounds", std::size_t(k)).c_str(), kana[k]);
    text("KanaNote",
        QStringLiteral("日本語では同じ「ん」「っ」でも，韓国語では唇で閉じるか，舌のどこで閉じるか"
                       "で別の音になり，"
                       "意味も変わります（감 柿，간 肝臓，강 川）。"));
    y += 6;

    heading("GroupsHeading", QStringLiteral("同じ音で発音するパッチム"));
    for (std::size_t g = 0; g < finals.groups.size(); ++g) {
        const auto& group = finals.groups[g];
        text(named("GroupLetters", g).c_str(),
            QStringLiteral("%1 → すべて「%2」の音")
                .arg(QString::fromUtf8(group.letters), QString::fromUtf8(group.sound)));
        // Three words to a line: a word with its said form and meaning needs 128 pixels.
        const int lines = int((group.words.size() + 2) / 3);
        ItemBoard& words = board(page, named("FinalGroup", g), { Left, y, Width, lines * Line });
        for (std::size_t w = 0; w < group.words.size(); ++w)
            words.add(group.words[w], { 4 + int(w % 3) * 160, 4 + int(w / 3) * Line }, 156,
                SaidForm::Bracketed);
        y += lines * Line + 8;
    }

    heading("DoubleHeading", QStringLiteral("二文字のパッチム"));
    text("DoubleHow", QString::fromUtf8(finals.doublesExplanation));
    ItemBoard& doubles = board(page, "DoubleFinals", { Left, y, Width, 2 * Line });
    for (std::size_t w = 0; w < finals.doubleWords.size(); ++w)
        doubles.add(finals.doubleWords[w], { 4 + int(w % 2) * 240, 4 + int(w / 2) * Line }, 236,
            SaidForm::Bracketed);
    scrolled.fitContent();
}

ItemBoard& FinalsPage::board(QWidget& parent, const std::string& name, QRect geometry)
{
    return *m_boards.emplace_back(
        std::make_unique<ItemBoard>(m_host, parent, name.c_str(), geometry));
}

} // namespace lesson::pages::lesson2
