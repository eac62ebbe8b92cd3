#pragma once

#include "platform/afx/CString.h"

// One address (tccom130), kept in the database layer's address cache.
class CAddress
{
public:
    CAddress() = default;
    CAddress(const CAddress &) = default;
    CAddress &operator=(const CAddress &) = default;
    virtual ~CAddress() = default;

    CString cadr; // address code
    CString nama; // "Location"
    CString namc; // "Address"
    CString hono; // "House Number"
    CString name; // "City"
    CString pstc; // "Zip Code"
};
