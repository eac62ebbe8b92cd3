// A second program for the instance-service tests, run as its own process:
//   instance_peer activate <folder>        a second main instance: exits 0 when the running
//                                          main answered, 2 when this one became main
//   instance_peer main <folder>            a main instance: prints "ready" once it holds the
//                                          lock and runs until it is killed
//   instance_peer child <folder> [ignore]  a child instance: prints "ready", exits 0 on
//                                          "close" (with "ignore": keeps running)
#include "platform/ui/CInstanceService.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 64;
    CInstanceService service(QString::fromLocal8Bit(argv[2]));
    CString error;
    if (std::strcmp(argv[1], "activate") == 0) {
        if (service.AcquireMain(error))
            return 2;
        return service.ActivateRunningMain() ? 0 : 3;
    }
    if (std::strcmp(argv[1], "main") == 0) {
        if (!service.AcquireMain(error))
            return 2;
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (std::strcmp(argv[1], "child") == 0) {
        const bool ignore = argc > 3 && std::strcmp(argv[3], "ignore") == 0;
        service.SetCloseHandler([ignore] {
            if (!ignore)
                QCoreApplication::exit(0);
        });
        if (!service.ListenAsChild(error)) {
            std::fprintf(stderr, "%s\n", error.GetString());
            return 4;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    return 64;
}
