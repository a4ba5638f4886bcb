// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// main() for the tests that need widgets: an offscreen QApplication with the
// program's font substitution, then GoogleTest.
#include "toolkit/eventpump.h"
#include "toolkit/formstyle.h"
#include "toolkit/processend.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The offscreen platform reports every window operation it lacks
// ("This plugin does not support raise()"); those lines would bury the
// test output.
QtMessageHandler previousHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        previousHandler(type, context, message);
}

// A quit asked for in one test (its main window closed) must not cut short
// the waits and sounds of the next.
class ForgetQuitRequest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { toolkit::forgetQuitRequest(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietOffscreen);
    int result = 0;
    {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        toolkit::installFontSubstitutions();
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetQuitRequest);
        result = RUN_ALL_TESTS();
    }
    // As the program ends: tests play real recordings too.
    toolkit::endProcess(result);
}
