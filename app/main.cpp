// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
#include "app/startup.h"
#include "toolkit/processend.h"

int main(int argc, char** argv)
{
    toolkit::endProcess(app::RunProgram(argc, argv));
}
