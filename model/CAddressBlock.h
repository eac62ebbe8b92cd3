#pragma once

#include "platform/afx/CString.h"

// The five address texts of tccom130 that an activity shows.
struct CAddressBlock
{
    CString nama; // "Location"
    CString namc; // "Address"
    CString hono; // "House Number"
    CString name; // "City"
    CString pstc; // "Zip Code"

    bool IsEmpty() const
    {
        return nama.IsEmpty() && namc.IsEmpty() && hono.IsEmpty() && name.IsEmpty() && pstc.IsEmpty();
    }
};
