#include "res/Resources.h"

#include <mutex>

void RegisterResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterStringTable();
        RegisterDialogTemplates();
        RegisterAcceleratorTables();
        RegisterMenus();
        RegisterToolBars();
        RegisterBitmaps();
        RegisterControlClasses();
        RegisterSymbolIcons();
    });
}
