// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any bytes as the practice record's file: opening never crashes and ends
// in one of three ways: a record (the file's own, or a fresh one with the
// bytes moved aside unchanged), or an error naming the file (a newer
// program's record, left in place). A record then answers its queries and
// takes an answer; where the bytes make a working record that fails later,
// the failure is a RecordError, never a crash.
#include "practice/record.h"
#include "scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void use(practice::Record& record)
{
    using namespace practice;
    const Item item { ItemKind::Syllable, "가" };
    record.record(QuestionAsked { "quiz", 1, item, std::nullopt });
    record.record(AnswerJudged { 1, item, false, true, AnswerContext::SameQuiz, std::nullopt });
    for (const DeckCard& card : record.reviewQueue(3))
        record.preview(card.id);
    record.dueToday();
    record.progress();
    record.reviewsPerDay(3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path folder = fuzz::enterScratchRunFolder() / "record";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const fs::path file = folder / "record.sqlite";
    fuzz::writeFile(file.string(), data, size);

    practice::Record::Options options;
    options.clock = [] { return std::int64_t { 1772413200000 }; };
    options.utcOffset = [](std::int64_t) { return std::int64_t { 9 } * 3600 * 1000; };
    options.fuzz = {};
    practice::Record::Opened opened = practice::Record::open(file, options);
    if (opened.record && opened.error)
        std::abort();
    if (!opened.record
        && (!opened.error || opened.message().find(file.string()) == std::string::npos))
        std::abort();
    if (opened.movedAside
        && readBytes(*opened.movedAside) != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    if (opened.record) {
        try {
            use(*opened.record);
        } catch (const practice::RecordError&) { }
    }
    return 0;
}
