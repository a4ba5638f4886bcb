// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#include "voice/voice.h"

#include "platform/wavfile.h"
#include "tools/assetgen/onset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

using pronounce::Tone;

// "j a . ɡ u": phones separated by spaces, '.' before each syllable but the first.
pronounce::PhoneticForm form(const std::string& said, Tone tone, const std::string& phones)
{
    pronounce::PhoneticForm f { said, tone, {} };
    std::istringstream in(phones);
    // Starts out true so that the first phone opens a syllable without a dot before it: "j a . ɡ
    // u" gives j true, a false, ɡ true, u false. The dot only sets the flag and is not stored as a
    // phone.
    bool start = true;
    for (std::string p; in >> p;) {
        if (p == ".") {
            start = true;
            continue;
        }
        f.phones.push_back({ p, start });
        start = false;
    }
    return f;
}

// Scales 16-bit samples to the range from -1 up to just under 1: -32768 becomes -1.0 and 16384
// becomes 0.5.
std::vector<double> samples(const voice::Recording& r)
{
    std::vector<double> s;
    for (std::int16_t x : r.samples)
        s.push_back(x / 32768.0);
    return s;
}

// Speaks the form as a one-word recording at the default speed and measures that, so the tests
// judge the sound itself and not the phones it was made from.
assetgen::Measurement measured(const pronounce::PhoneticForm& f)
{
    return assetgen::measure(samples(voice::say({ f })), voice::SampleRate);
}

double lowStartHz()
{
    // Spoken and measured once, on the first call; later calls in the same process reuse the pitch
    // as their reference for a low start.
    static const double hz = measured(form("가", Tone::Low, "k a")).onset.startPitchHz;
    return hz;
}

struct Case
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only ASCII
    // letters and digits.
    const char* name;
    const char* said;
    Tone tone;
    const char* phones;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SaidAsPredicted : public ::testing::TestWithParam<Case>
{
};

} // namespace

// Each allophone where the learner hears it: the noise before the voice at a
// word's start, the pitch it starts on, the voice through a medial plain
// stop, the silence after a held final.
TEST_P(SaidAsPredicted, WaveformShowsWhatThePhoneticFormPredicts)
{
    const Case& c = GetParam();
    const auto f = form(c.said, c.tone, c.phones);
    // The same form goes both ways: predict derives what should be heard from it, measured speaks
    // it and measures the result, and faults lists where the two disagree. An empty list passes.
    const auto problems = assetgen::faults(assetgen::predict({ f }), measured(f), lowStartHz());
    for (const std::string& p : problems)
        ADD_FAILURE() << c.said << ": " << p;
}

// The tone is written out in each row, not worked out from the phones: words that begin with an
// aspirated or tense consonant, sʰ or h are High, and those that begin with a plain consonant, a
// vowel or j are Low. A new row has to state its own.
INSTANTIATE_TEST_SUITE_P(Allophones, SaidAsPredicted,
    ::testing::Values(Case { "PlainVelar", "가", Tone::Low, "k a" },
        Case { "AspiratedVelar", "카", Tone::High, "kʰ a" },
        Case { "TenseVelar", "까", Tone::High, "k͈ a" },
        Case { "PlainAlveolar", "다", Tone::Low, "t a" },
        Case { "AspiratedAlveolar", "타", Tone::High, "tʰ a" },
        Case { "TenseAlveolar", "따", Tone::High, "t͈ a" },
        Case { "PlainLabial", "바", Tone::Low, "p a" },
        Case { "AspiratedLabial", "파", Tone::High, "pʰ a" },
        Case { "TenseLabial", "빠", Tone::High, "p͈ a" },
        Case { "PlainAffricate", "자", Tone::Low, "tɕ a" },
        Case { "AspiratedAffricate", "차", Tone::High, "tɕʰ a" },
        Case { "TenseAffricate", "짜", Tone::High, "t͈ɕ a" },
        Case { "SibilantStartsHigh", "사", Tone::High, "sʰ a" },
        Case { "VoicedMedialVelar", "야구", Tone::Low, "j a . ɡ u" },
        Case { "VoicedMedialAlveolar", "바다", Tone::Low, "p a . d a" },
        Case { "VoicedMedialLabial", "두부", Tone::Low, "t u . b u" },
        Case { "VoicedMedialAffricate", "아주", Tone::Low, "a . dʑ u" },
        Case { "WeakenedHInside", "좋아해요", Tone::Low, "tɕ o . a . ɦ e . j o" },
        Case { "HeldVelarFinal", "각", Tone::Low, "k a k̚" },
        Case { "HeldAlveolarFinal", "갇", Tone::Low, "k a t̚" },
        Case { "HeldLabialFinal", "밥", Tone::Low, "p a p̚" },
        Case { "HeldFinalInsideAWord", "학교", Tone::High, "h a k̚ . k͈ j o" }),
    [](const auto& info) { return std::string(info.param.name); });

// Within a triple the aspirated one breathes longest; 사 and 싸 both start
// high and differ in their hiss, ㅆ's longer.
TEST(Voice, TriplesDifferInTheirNoise)
{
    // Length in milliseconds of the noise measured at the word's start.
    const auto noise = [](const char* said, Tone tone, const char* phones) {
        return measured(form(said, tone, phones)).onset.noiseMs;
    };
    EXPECT_GT(noise("카", Tone::High, "kʰ a"), noise("가", Tone::Low, "k a"));
    EXPECT_GT(noise("파", Tone::High, "pʰ a"), noise("바", Tone::Low, "p a"));
    EXPECT_GT(noise("차", Tone::High, "tɕʰ a"), noise("자", Tone::Low, "tɕ a"));
    // The 40 ms margin asks for a clear difference: if 사 measured 100 ms, 싸 would have to exceed
    // 140.
    EXPECT_GT(noise("싸", Tone::High, "s͈ a"), noise("사", Tone::High, "sʰ a") + 40);
}

// The fault the voice avoids: espeak's Korean voice says 야구 and 야꾸 alike.
TEST(Voice, PlainAndTenseMedialsSoundApart)
{
    const auto plain = measured(form("야구", Tone::Low, "j a . ɡ u"));
    const auto tense = measured(form("야꾸", Tone::Low, "j a . k͈ u"));
    // The plain ɡ must leave the voicing unbroken, while the tense k͈ must interrupt it at least
    // once, with the longest gap over 30 ms.
    EXPECT_EQ(plain.voicing.unvoicedGaps, 0);
    EXPECT_GE(tense.voicing.unvoicedGaps, 1);
    EXPECT_GT(tense.voicing.longestGapMs, 30);
}

// Trimmed at the start, levelled in loudness whatever the word.
TEST(Voice, RecordingsStartAtTheSoundAndAreEquallyLoud)
{
    // Root mean square as a share of full scale. Summing in double matters: the squares of two
    // full-scale samples already overflow a 32-bit int.
    const auto rms = [](const voice::Recording& r) {
        double sum = 0;
        for (std::int16_t x : r.samples)
            sum += double(x) * x;
        return std::sqrt(sum / double(r.samples.size())) / 32768.0;
    };
    const voice::Recording a = voice::say({ form("아", Tone::Low, "a") });
    const voice::Recording long_ = voice::say(
        { form("사과", Tone::High, "sʰ a . ɡ w a"), form("나무", Tone::Low, "n a . m u") });
    // A first sample other than zero shows that no digital silence was left in front of the sound.
    EXPECT_GT(std::abs(a.samples.front()), 0);
    // As many samples as the sample rate make one second, so a single vowel must take less than
    // that.
    EXPECT_LT(a.samples.size(), std::size_t(voice::SampleRate));
    // One vowel against two whole words; their levels may differ by 0.02 of full scale.
    EXPECT_NEAR(rms(a), rms(long_), 0.02);
}

TEST(Voice, SlowSpeechIsLonger)
{
    const auto f = form("나무", Tone::Low, "n a . m u");
    // Slow speech must be more than a quarter longer: against 1000 samples at the default speed,
    // it needs over 1250.
    EXPECT_GT(voice::say({ f }, voice::Speed::Slow).samples.size(),
        voice::say({ f }).samples.size() * 5 / 4);
}

TEST(Voice, WavFileHoldsTheRecording)
{
    const voice::Recording r = voice::say({ form("가", Tone::Low, "k a") });
    const std::string file
        = (std::filesystem::temp_directory_path() / "hanmire-voice-test.wav").string();
    voice::writeWav(file, r);
    const platform::WavSound sound = platform::readWavFile(file);
    // Removed before the checks, so that a failing one does not leave the file behind.
    std::remove(file.c_str());
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.sampleRate, voice::SampleRate);
    // Has to stop the test on a mismatch, since the memcmp below reads as many bytes as r holds,
    // two for each sample, from both buffers.
    ASSERT_EQ(sound.frameCount(), r.samples.size());
    EXPECT_EQ(0, std::memcmp(sound.samples.data(), r.samples.data(), r.samples.size() * 2));
}

TEST(Voice, UnknownPhoneIsRefused)
{
    // The helper form() splits at spaces and takes "q" as it comes, so the refusal has to come
    // from say(), and as this exception type.
    EXPECT_THROW(voice::say({ form("?", Tone::Low, "q a") }), voice::Unavailable);
}
