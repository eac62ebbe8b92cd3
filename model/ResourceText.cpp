#include "model/ResourceText.h"

#include <atomic>

namespace {
std::atomic<ResourceTextLoader> g_loader{nullptr};
}

void SetResourceTextLoader(ResourceTextLoader loader)
{
    g_loader.store(loader);
}

CString LoadResourceText(unsigned int id, const char *englishText)
{
    if (const ResourceTextLoader loader = g_loader.load()) {
        CString text = loader(id);
        if (!text.IsEmpty())
            return text;
    }
    return CString(englishText);
}
