// Shared main of the widget test programs: the offscreen application object with every fake installed.
#include "Fakes.h"
#include "GuiFakes.h"

#include "App.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    fakes::prepareHeadlessEnvironment();
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    fakes::installGuiFakes();
    return RUN_ALL_TESTS();
}
