#include "shell/ClipboardFormats.h"

#include <map>
#include <mutex>
#include <string>

namespace {

// Registered formats get ids from the range the platform gives named formats.
constexpr unsigned kFirstFormatId = 0xC000;

const char *const kFormats[] = {"LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABOR",
                                "LMT 2.1 ABO", "LMT 2.1 PABC", "LMT 2.1 PABO"};

std::mutex g_mutex;
std::map<std::string, unsigned> &Formats()
{
    static std::map<std::string, unsigned> formats;
    return formats;
}

} // namespace

void RegisterClipboardFormats()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto &formats = Formats();
    for (const char *name : kFormats) {
        if (formats.count(name) == 0)
            formats.emplace(name, kFirstFormatId + static_cast<unsigned>(formats.size()));
    }
}

unsigned ClipboardFormatId(const CString &name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = Formats().find(name.Str());
    return found == Formats().end() ? 0 : found->second;
}
