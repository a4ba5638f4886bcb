// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "platform/wavfile.h"

#include "platform/mediaerrors.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
    "WAV samples are copied as they are stored: little-endian");

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

const char* const BadFormat = "サウンドファイルの形式が正しくありません";
const char* const Unsupported = "このサウンド形式は再生できません";

std::uint32_t le(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Format
{
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

Format readFormat(std::string_view chunk)
{
    if (chunk.size() < 16)
        throw DeviceError(BadFormat);
    Format format;
    format.code = static_cast<std::uint16_t>(le(chunk, 0, 2));
    format.channels = static_cast<int>(le(chunk, 2, 2));
    format.sampleRate = static_cast<int>(le(chunk, 4, 4));
    format.bits = static_cast<int>(le(chunk, 14, 2));
    // The extensible header names the real encoding in the first two bytes
    // of its sub-format identifier.
    if (format.code == FormatExtensible) {
        if (chunk.size() < 26)
            throw DeviceError(BadFormat);
        format.code = static_cast<std::uint16_t>(le(chunk, 24, 2));
    }
    return format;
}

WavSound::SampleType sampleType(const Format& format)
{
    if (format.channels < 1 || format.sampleRate < 1)
        throw DeviceError(BadFormat);
    if (format.code == FormatPcm) {
        switch (format.bits) {
        case 8:
            return WavSound::SampleType::UInt8;
        case 16:
            return WavSound::SampleType::Int16;
        case 24:
        case 32:
            return WavSound::SampleType::Int32;
        }
    } else if (format.code == FormatFloat && format.bits == 32) {
        return WavSound::SampleType::Float;
    }
    throw DeviceError(Unsupported);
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

    std::optional<Format> format;
    std::optional<std::string_view> data;
    for (std::size_t at = 12; at + 8 <= bytes.size() && !data;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = le(bytes, at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, size); // clipped at the end of file
        if (id == "fmt ")
            format = readFormat(body);
        else if (id == "data" && format)
            data = body;
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    if (!format || !data)
        throw DeviceError(BadFormat);

    WavSound sound;
    sound.sampleRate = format->sampleRate;
    sound.channels = format->channels;
    sound.type = sampleType(*format);
    const int storedBytes = format->bits / 8;
    const std::size_t frames = data->size() / (storedBytes * sound.channels);
    const std::size_t count = frames * sound.channels;
    if (format->bits == 24) {
        // Widened into the top three bytes of a 32-bit sample.
        sound.samples.resize(count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            sound.samples[i * 4] = 0;
            std::memcpy(&sound.samples[i * 4 + 1], data->data() + i * 3, 3);
        }
    } else {
        sound.samples.assign(data->begin(), data->begin() + count * storedBytes);
    }
    return sound;
}

WavSound readWavFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw DeviceError("サウンドファイルが見つかりません");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        throw DeviceError("サウンドファイルを読み込めません");
    return parseWav(bytes);
}

} // namespace platform
