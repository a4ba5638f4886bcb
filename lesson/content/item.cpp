// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/item.h"

#include "hangul/jamounicode.h"

#include "pronounce/pronounce.h"

namespace lesson::content {

// The said form is the row's override when that string is non-empty, else the engine's reading of
// hangul. saidCoded encodes this same result unless it has its own override, and saidDiffers
// compares it with hangul.
std::string Item::spoken() const
{
    return saidForm(*this);
}

std::string saidForm(const Item& item)
{
    return *item.said ? std::string(item.said) : pronounce::saidForm(item.hangul);
}

std::string saidCoded(const Item& item)
{
    return *item.saidCoded ? std::string(item.saidCoded) : hangul::encodeJamo(saidForm(item));
}

bool saidDiffers(const Item& item)
{
    return saidForm(item) != item.hangul;
}

} // namespace lesson::content
