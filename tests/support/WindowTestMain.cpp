#include "platform/ui/Application.h"

#include <gtest/gtest.h>

// The window tests need the program's own application object, on a display of their own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    svo::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Show Velmo Output"));
    return RUN_ALL_TESTS();
}
