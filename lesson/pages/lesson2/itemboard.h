// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

// The item board serves both lessons now; this keeps 第２課's pages that
// include it here compiling under their old names.
#include "lesson/pages/itemboard.h"

namespace lesson::pages::lesson2 {

using content::lesson2::Item;
using pages::addPageTexts;
using pages::addText;
using pages::ItemBoard;
using pages::SaidForm;
using pages::ScrolledPage;

} // namespace lesson::pages::lesson2
