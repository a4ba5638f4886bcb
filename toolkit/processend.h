// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#pragma once

namespace toolkit {

// Ends the process with code once main has torn down its own windows, record
// and application object, without running the libraries' exit-time
// destructors. Qt Multimedia's PulseAudio engine frees its server context in
// such a destructor while its own thread may still be dispatching the
// server's last replies (after many recordings in a row it does, at random),
// which aborts or crashes the process after it has finished its work.
// Standard streams are flushed first; a build with the leak checker runs it
// here, since it would otherwise run at exit.
[[noreturn]] void endProcess(int code);

} // namespace toolkit
