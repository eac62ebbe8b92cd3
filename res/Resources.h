#pragma once

// Registers the program's built-in resources (string table, dialog templates,
// menus, accelerator tables, toolbars, bitmaps, control classes) with CResources. Safe to call more than once; the program and every
// test that shows windows or loads strings calls it at start-up.
void RegisterResources();

// The parts, for callers that want only one of them.
void RegisterStringTable();
void RegisterDialogTemplates();
// Synchronize Planning Data (called by RegisterDialogTemplates).
void RegisterSyncDialogTemplates();
void RegisterAcceleratorTables();
void RegisterMenus();
void RegisterToolBars();
void RegisterBitmaps();
void RegisterControlClasses();
// The bar-symbol icons of the settings' symbol pickers.
void RegisterSymbolIcons();
