#pragma once

#include "platform/ui/CWnd.h"

// Static text of a dialog; its text is the window text.
class CStatic : public CWnd
{
};
