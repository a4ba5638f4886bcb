// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The Hanmire developers
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <sys/wait.h>

// Running a command-line tool as someone would from a shell, for the tools' tests.
namespace testsupport {

struct ToolRun
{
    std::string out; // standard output and error together
    int status = -1; // the exit status; -1 where it did not exit
};

// Runs commandLine through the shell.
inline ToolRun runTool(const std::string& commandLine)
{
    ToolRun run;
    std::FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe) {
        run.out = "popen failed";
        return run;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A row of a tool's table of cases.
struct ToolCase
{
    const char* name;
    const char* arguments; // as typed in a shell
    const char* out; // standard output and error together
    int status;
};

inline void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.arguments;
}

} // namespace testsupport
