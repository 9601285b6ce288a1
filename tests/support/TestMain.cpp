#include <QApplication>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Stops the database engine in order, as the program does before it leaves,
// when this test executable uses it: an engine thread still at work (a
// cancelled backup, say) must not meet the client library's exit handlers.
void stopTheEngineIfLoaded()
{
    using Shutdown = int (*)(unsigned int, int);
    if (auto shutdown = reinterpret_cast<Shutdown>(dlsym(RTLD_DEFAULT, "fb_shutdown")))
        shutdown(0, -3); // fb_shutrsn_app_stopped
}

} // namespace

// One main for every test executable: windows need a QApplication, and tests
// never need a real screen unless a run under Xvfb asks for one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int code = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        code = RUN_ALL_TESTS();
    }
    stopTheEngineIfLoaded();
    return code;
}
