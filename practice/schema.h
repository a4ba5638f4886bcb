// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <vector>

namespace practice {

// The record's schema as forward steps: step i brings a file from
// user_version i to i + 1, so a file of any earlier version is brought up to
// date by the steps it lacks. A released step is never edited; a change is a
// new step at the end. The steps run in one transaction, with
// temp.former_quiz_keys (former, key) holding the quiz keys to rename.
const std::vector<const char*>& schemaMigrations();

} // namespace practice
