#include "EchoServer.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--automation-socket") == 0)
        return RunEchoServer(argc, argv);

    // Each run gets its own runtime folder, so servers of parallel runs never meet.
    char folder[] = "/tmp/plcom-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "300", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const std::string cleanup = std::string("rm -rf ") + folder;
    [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    return result;
}
