// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/wavfile.h"

#include "platform/mediaerrors.h"

#include <sndfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
    "WavSound holds samples in the host's byte order, read as little-endian");

const char* const BadFormat = "サウンドファイルの形式が正しくありません";
const char* const Unsupported = "このサウンド形式は再生できません";

// libsndfile reads from the bytes in memory through these callbacks, so that
// the file is read once and judged before anything plays.
struct Memory
{
    std::string_view bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t size = static_cast<sf_count_t>(m->bytes.size());
    const sf_count_t base = whence == SEEK_CUR ? m->position : whence == SEEK_END ? size : 0;
    // Kept inside the bytes, and without overflow for a header's wild offset.
    if (offset < -base)
        m->position = 0;
    else if (offset > size - base)
        m->position = size;
    else
        m->position = base + offset;
    return m->position;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t n
        = std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(m->bytes.size()) - m->position);
    std::memcpy(out, m->bytes.data() + m->position, static_cast<std::size_t>(n));
    m->position += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t memoryTell(void* user)
{
    return static_cast<Memory*>(user)->position;
}

// Whether a RIFF WAVE file is whole as a container: a 'fmt ' chunk naming at
// least one channel and a sample rate, and a 'data' chunk after it. When
// libsndfile refuses such a file, what it cannot read is the encoding.
bool isWholeContainer(std::string_view bytes)
{
    auto le = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = le(at + 4, 4);
        if (id == "fmt ") {
            format = size >= 16 && at + 16 <= bytes.size() - 8 && le(at + 10, 2) >= 1
                && le(at + 12, 4) >= 1;
        } else if (id == "data") {
            return format;
        }
        if (size > bytes.size() - at - 8)
            break;
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    return false;
}

struct CloseSndfile
{
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// Which of WavSound's sample types holds a stored encoding without loss:
// 8-bit stays 8-bit, 24 and 32 bits take 32, floating point stays float, and
// everything else (16-bit PCM, ADPCM, mu-law, A-law, ...) decodes to 16 bits.
WavSound::SampleType sampleTypeOf(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_S8:
        return WavSound::SampleType::UInt8;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return WavSound::SampleType::Int32;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return WavSound::SampleType::Float;
    default:
        return WavSound::SampleType::Int16;
    }
}

// Reads every frame in blocks: the frame count in a header is not trusted
// for sizing memory, and a data chunk cut short ends where the bytes end.
template <typename Sample, typename ReadFrames> void readAll(WavSound& sound, ReadFrames readFrames)
{
    constexpr sf_count_t BlockFrames = 4096;
    std::vector<Sample> block(static_cast<std::size_t>(BlockFrames * sound.channels));
    for (;;) {
        const sf_count_t frames = readFrames(block.data(), BlockFrames);
        if (frames <= 0)
            break;
        const auto bytes = static_cast<std::size_t>(frames) * sound.channels * sizeof(Sample);
        const char* from = reinterpret_cast<const char*>(block.data());
        sound.samples.insert(sound.samples.end(), from, from + bytes);
    }
}

} // namespace

int WavSound::bytesPerSample() const
{
    switch (type) {
    case SampleType::UInt8:
        return 1;
    case SampleType::Int16:
        return 2;
    case SampleType::Int32:
    case SampleType::Float:
        return 4;
    }
    return 0;
}

WavSound parseWav(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw DeviceError(BadFormat);

    Memory memory { bytes };
    SF_VIRTUAL_IO io { memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell };
    SF_INFO info {};
    const std::unique_ptr<SNDFILE, CloseSndfile> file(
        sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file)
        throw DeviceError(isWholeContainer(bytes) ? Unsupported : BadFormat);
    if (info.channels < 1 || info.samplerate < 1)
        throw DeviceError(BadFormat);

    WavSound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels;
    sound.type = sampleTypeOf(info.format);
    SNDFILE* f = file.get();
    switch (sound.type) {
    case WavSound::SampleType::UInt8: {
        // libsndfile has no 8-bit read: 16-bit samples keep their top byte,
        // offset to unsigned as 8-bit WAV stores it.
        WavSound wide = sound;
        readAll<short>(wide, [f](short* out, sf_count_t n) { return sf_readf_short(f, out, n); });
        const auto* samples = reinterpret_cast<const std::int16_t*>(wide.samples.data());
        const std::size_t count = wide.samples.size() / 2;
        sound.samples.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            sound.samples[i] = static_cast<char>((samples[i] >> 8) + 128);
        break;
    }
    case WavSound::SampleType::Int16:
        readAll<short>(sound, [f](short* out, sf_count_t n) { return sf_readf_short(f, out, n); });
        break;
    case WavSound::SampleType::Int32:
        readAll<int>(sound, [f](int* out, sf_count_t n) { return sf_readf_int(f, out, n); });
        break;
    case WavSound::SampleType::Float:
        readAll<float>(sound, [f](float* out, sf_count_t n) { return sf_readf_float(f, out, n); });
        break;
    }
    return sound;
}

WavSound readWavFile(const std::string& path)
{
    return namingFile(path, [&] {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status))
            throw DeviceError("サウンドファイルが見つかりません");
        // A folder or a device where the recording should be is there, but
        // it is no file to read: "not found" would send the learner looking
        // for something that is in its place.
        if (!std::filesystem::is_regular_file(status))
            throw DeviceError("サウンドファイルを読み込めません");
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof())
            throw DeviceError("サウンドファイルを読み込めません");
        return parseWav(bytes);
    });
}

namespace {

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = { char(v & 0xFF), char(v >> 8) };
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

std::int16_t pcm16(double sample)
{
    return std::int16_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
}

void writeMonoWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (std::int16_t s : samples)
        put16(out, std::uint16_t(s));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace platform
