// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// Any bytes, read as the data files are read: lines and number fields in turn.
#include "platform/errors.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::TextFile file = platform::TextFile::fromBytes(bytes);
    for (int i = 0; i < 64 && !file.atEnd(); ++i) {
        try {
            if (i % 3 == 1)
                file.readInteger();
            else
                platform::toInteger("$" + file.readLine());
        } catch (const platform::Error&) { }
    }
    return 0;
}
