// Shared main of the widget-free test programs: no QApplication, only the core one.
#include "Fakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    fakes::prepareHeadlessEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    fakes::installCoreFakes();
    return RUN_ALL_TESTS();
}
