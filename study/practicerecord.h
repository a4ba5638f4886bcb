// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace practice {
class Record;
class RecordError;
} // namespace practice

// The program's one practice record, shared by every window that reads or
// writes it (the lesson's recorder, 復習, 学習の記録).
namespace study {

// The record at practice::recordPath(), opened the first time it is asked
// for (never at start-up) and kept open until closePracticeRecord().
// A damaged file is moved aside and a fresh record started: one error box
// names both files. A record that cannot be opened (a folder or file that
// cannot be written, a file of a newer program): one error box, and null
// from then on without trying again, so the program goes on unrecorded.
// Never throws.
practice::Record* practiceRecord();

// Reports a recording that failed after the record was opened (a full
// disk, a folder made read-only): one error box for the first, silence for
// the rest of the run, so that a handler recording each click does not
// stop the learner at every click.
void reportPracticeRecordError(const practice::RecordError& error);

// Closes the record; the next practiceRecord() opens it anew and may show
// its box again. Called once the windows using it are gone.
void closePracticeRecord();

} // namespace study
