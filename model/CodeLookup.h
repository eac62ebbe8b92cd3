#pragma once

#include "platform/afx/CString.h"

// Codes of the reference tables are stored blank-padded by some databases; the
// look-ups compare them without their trailing blanks.
inline CString WithoutTrailingBlanks(CString code)
{
    code.TrimRight(' ');
    return code;
}
