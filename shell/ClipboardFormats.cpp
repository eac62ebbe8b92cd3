#include "shell/ClipboardFormats.h"

#include "platform/ui/CClipboardFormats.h"

namespace {

const char *const kFormats[] = {"LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABOR",
                                "LMT 2.1 ABO", "LMT 2.1 PABC", "LMT 2.1 PABO"};

} // namespace

void RegisterClipboardFormats()
{
    for (const char *name : kFormats)
        RegisterClipboardFormat(name);
}
