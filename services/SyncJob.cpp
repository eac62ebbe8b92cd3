#include "services/SyncJob.h"

std::string SyncJob::Name() const
{
    return kind == Kind::Tables ? std::string("table synchronisation")
                                : "calendar synchronisation of " + engineer;
}
