// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

#include <QString>

#include <string_view>

namespace toolkit {

// Decodes Shift-JIS bytes (code page 932, the encoding of the data files'
// texts) for display. ASCII passes through, A1-DF become half-width katakana
// ("\xCA\xDD" -> "ﾊﾝ"), and a byte that does not decode becomes U+FFFD.
QString fromShiftJis(std::string_view bytes);

} // namespace toolkit
