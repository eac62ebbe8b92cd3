#pragma once

#include "platform/afx/CString.h"

// A number and a text; the element of CPairList.
class CPair
{
public:
    int number = 0;
    CString text;
};
