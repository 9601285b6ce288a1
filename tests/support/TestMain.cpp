#include <QApplication>
#include <gtest/gtest.h>

// One main for every test executable: windows need a QApplication, and tests
// never need a real screen unless a run under Xvfb asks for one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
