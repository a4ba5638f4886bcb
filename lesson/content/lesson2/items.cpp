// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "lesson/content/lesson2/items.h"

#include "hangul/jamounicode.h"
#include "hangul/syllable.h"
#include "hangul/utf8.h"

#include "pronounce/pronounce.h"

#include <optional>

namespace lesson::content::lesson2 {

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

bool startsHigh(std::string_view utf8)
{
    std::size_t at = 0;
    const std::optional<char32_t> first = hangul::nextUtf8(utf8, at);
    if (!first || !hangul::isSyllable(*first))
        return false;
    // Initials in Unicode order: ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ.
    constexpr bool High[19] = { false, true, false, false, true, false, false, false, true, false,
        true, false, false, true, true, true, true, true, true };
    return High[hangul::partsOf(*first).initial];
}

} // namespace lesson::content::lesson2
