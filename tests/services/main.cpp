#include "res/Resources.h"

#include <QApplication>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char **argv)
{
    // Servers started by this run listen in a folder of their own and end
    // soon after the run's last connection closes; wizards started by the
    // tests open no window.
    char folder[] = "/tmp/plsvc-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    ::setenv("PLANDORA_ASSISTANT_HEADLESS", "1", 1);
    ::setenv("PLANDORA_ASSISTANT_SCENARIO", (std::string(folder) + "/assistant-scenario").c_str(), 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return result;
}
