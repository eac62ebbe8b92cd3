#pragma once

#include <vector>

// A menu as data. An item with a popup list is a submenu; an item with id 0, no text and
// no popup is a separator. Texts are UTF-8 with "&" before the mnemonic and an optional
// tab before the accelerator text ("&Copy\tCtrl+C").
struct CMenuItemTemplate
{
    const char *text = nullptr;
    int id = 0;
    std::vector<CMenuItemTemplate> popup = {};

    static CMenuItemTemplate Separator() { return {}; }
    bool IsSeparator() const { return id == 0 && (!text || !*text) && popup.empty(); }
};

struct CMenuTemplate
{
    int id = 0;
    std::vector<CMenuItemTemplate> items;
};

// Accelerator table: key sequences in Qt's portable text ("F5", "Ctrl+X", "Alt+Return").
struct CAccelerator
{
    const char *keys = "";
    int id = 0;
};

struct CAcceleratorTable
{
    int id = 0;
    std::vector<CAccelerator> entries = {};
};

// Toolbar as data: command ids left to right, 0 for a separator.
struct CToolBarTemplate
{
    int id = 0;
    std::vector<int> buttons = {};
};
