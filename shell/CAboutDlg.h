#pragma once

#include "platform/ui/CDialog.h"

// The About box of the Help menu.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
};
