// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
//
// 読んでみよう: 10,000 characters of mixed text read (said forms, kana
// guides) and laid out in the real view; one screenful painted at 300 %
// from the middle of that text; the window made and shown; and a word
// clicked until its first samples reach the audio output (on a display
// with a sound server: `make bench` runs it under xvfb-run; offscreen, the
// click is timed to the end of synthesis and the start of playing).
#include "hangul/glyphfont.h"
#include "study/readingview.h"
#include "study/readingwindow.h"
#include "study/speaker.h"
#include "toolkit/audiovoice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// A menu, a song-like text and a message in mixed scripts, repeated to
// 10,000 characters (code points).
std::string mixedText()
{
    const QString piece
        = QStringLiteral("김치찌개 8,000원 된장찌개 7,500원 떡볶이 5,000원 국밥 9,000원\n"
                         "하늘에 별이 빛나요 작은 별이 빛나요 밤하늘에 노래해요\n"
                         "東京에서 KTX를 타고 부산에 가요! 맛있는 음식을 먹고 싶어요。ありがとう\n"
                         "감사합니다 괜찮아요 읽어 주세요 국물이 정말 맛있어요 학교에 갑니다\n");
    QString text;
    while (text.size() < 10000)
        text += piece;
    return text.left(10000).toStdString();
}

// The same, but with no word twice: each word carries its own number
// ("국밥17"), so that none is pronounced from the session's store.
std::string distinctText()
{
    const QStringList words = QString::fromStdString(mixedText()).split(u' ');
    QString text;
    for (qsizetype i = 0; i < words.size() && text.size() < 10000; ++i)
        text += words[i] + QString::number(i) + u' ';
    return text.left(10000).toStdString();
}

void readAndLayOut(benchmark::State& state)
{
    const std::string text = state.range(1) ? distinctText() : mixedText();
    study::ReadingSession session;
    study::ReadingView view(session);
    view.resize(700, 500);
    view.setScale(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        session.read(text);
        view.textChanged();
    }
    state.counters["lines"] = static_cast<double>(view.layout().lines().size());
    state.counters["height_px"] = view.layout().height();
}
// Args: the scale, and whether every word is new.
BENCHMARK(readAndLayOut)
    ->Args({ 1, 0 })
    ->Args({ 3, 0 })
    ->Args({ 3, 1 })
    ->Unit(benchmark::kMillisecond);

void layOutOnly(benchmark::State& state)
{
    const std::string text = mixedText();
    study::ReadingSession session;
    session.read(text);
    study::ReadingView view(session);
    view.resize(700, 500);
    view.setScale(3);
    for (auto _ : state)
        view.textChanged();
}
BENCHMARK(layOutOnly)->Unit(benchmark::kMillisecond);

void paintOneScreenful(benchmark::State& state)
{
    study::ReadingSession session;
    session.read(mixedText());
    study::ReadingView view(session);
    view.resize(700, 500);
    view.setScale(3);
    view.show();
    QApplication::processEvents();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    for (auto _ : state)
        view.viewport()->repaint();
}
BENCHMARK(paintOneScreenful)->Unit(benchmark::kMillisecond);

void openWindow(benchmark::State& state)
{
    for (auto _ : state) {
        study::TReading window({}, std::make_unique<study::VoiceSpeaker>());
        window.resize(study::TReading::DesignSize);
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);

// Words never said before in this run, one an iteration, so that nothing
// comes from the speaker's store of words already said.
const char* const Words[] = { "국물", "학교", "음식", "사람", "친구", "선생님", "회사", "시장",
    "공원", "도서관", "병원", "약국", "은행", "우체국", "지하철", "버스", "택시", "기차", "비행기",
    "자전거", "사과", "바나나", "딸기", "수박", "포도", "우유", "커피", "녹차", "주스", "맥주",
    "한국어", "일본어", "영어", "중국어", "노래", "영화", "사진", "음악", "운동", "여행" };

void clickToSound(benchmark::State& state)
{
    auto speaker = std::make_unique<study::VoiceSpeaker>();
    toolkit::AudioVoice& output = speaker->output();
    const bool hasOutput = output.hasOutput();
    study::TReading window({}, std::move(speaker));
    window.resize(study::TReading::DesignSize);
    window.show();
    QApplication::processEvents();
    auto* input = window.findChild<QPlainTextEdit*>(QStringLiteral("readingInput"));
    auto* view = window.findChild<study::ReadingView*>(QStringLiteral("readingView"));
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        input->setPlainText(QString::fromUtf8(Words[n++ % std::size(Words)]));
        window.readInput();
        QApplication::processEvents();
        const QPoint at = view->syllableRect({ 0, 0 }).center();
        const qint64 before = output.bytesPlayed();
        state.ResumeTiming();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QElapsedTimer waited;
        waited.start();
        while (hasOutput && output.bytesPlayed() == before && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    state.SetLabel(hasOutput ? "to the first samples taken by the audio output"
                             : "no audio output: to playing started");
}
BENCHMARK(clickToSound)->Iterations(std::size(Words))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    hangul::InitHangulFont(HANMIRE_SOURCE_DIR "/data/HnglFont.txt");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
