// Window tests drive real widgets, headless unless a platform is named, under
// the program's own application, so the event loop's safety net is the one
// the program has.
#ifdef TARVO_FINDER_TESTS
#include "mixfinder/FinderApplication.h"
using TTestApplication = TFinderApplication;
#else
#include "platform/widgets/GuardedApplication.h"
using TTestApplication = TGuardedApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TTestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
