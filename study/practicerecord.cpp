// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "study/practicerecord.h"

#include "lesson/content/quizpages.h"
#include "practice/record.h"
#include "toolkit/errorbox.h"

#include <QString>

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace study {
namespace {

struct Shared
{
    std::unique_ptr<practice::Record> record;
    bool opened = false; // asked once: a failure is not retried
    bool errorShown = false;
};

Shared& shared()
{
    static Shared state;
    return state;
}

void showBox(const std::string& message)
{
    toolkit::ShowErrorBox(QString::fromStdString(message));
}

} // namespace

practice::Record* practiceRecord()
{
    Shared& state = shared();
    if (state.opened)
        return state.record.get();
    state.opened = true;
    try {
        practice::Record::Options options;
        for (const auto& page : lesson::content::quizPages())
            options.quizPages.push_back({ page.key, page.caption, page.formerKey });
        practice::Record::Opened opened
            = practice::Record::open(practice::recordPath(), std::move(options));
        // One box either way: the moved-aside file with the fresh one, or
        // why nothing will be recorded. (The message reads the record.)
        const std::string message = opened.message();
        state.record = std::move(opened.record);
        if (!message.empty())
            showBox(message);
    } catch (const std::exception& error) {
        // open() reports the file's state itself; this is what it cannot
        // (memory, the library), and still ends in one box.
        state.record.reset();
        showBox(error.what());
    }
    return state.record.get();
}

void reportPracticeRecordError(const practice::RecordError& error)
{
    Shared& state = shared();
    if (std::exchange(state.errorShown, true))
        return;
    toolkit::ShowErrorBox(error);
}

void closePracticeRecord()
{
    shared() = Shared {};
}

} // namespace study
