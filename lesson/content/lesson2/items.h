// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

// 第２課's tables name the one item row of both lessons as plain Item.
#include "lesson/content/item.h"

namespace lesson::content::lesson2 {

using content::Item;
using content::saidCoded;
using content::saidDiffers;
using content::saidForm;

} // namespace lesson::content::lesson2
