// Stands in for a further view in the single-instance tests: listens as a child instance
// and ends when the main instance asks, unless started with "--ignore-close". Prints
// "ready" once it listens.
#include "platform/ui/CInstanceService.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool ignoreClose = argc > 1 && std::strcmp(argv[1], "--ignore-close") == 0;
    CInstanceService service;
    std::string error;
    if (!service.ListenAsChild([ignoreClose] {
            if (!ignoreClose)
                QCoreApplication::quit();
        }, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
