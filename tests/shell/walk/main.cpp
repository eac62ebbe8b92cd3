#include "res/Resources.h"

#include <QApplication>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The stand-ins started by this run listen in a folder of their own and end soon after
    // the run's last connection closes.
    char folder[] = "/tmp/plshellwalk-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    QApplication app(argc, argv);
    RegisterResources();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return result;
}
