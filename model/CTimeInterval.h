#pragma once

#include "platform/afx/COleDateTime.h"

// A period of time from "from" to "to".
class CTimeInterval
{
public:
    CTimeInterval() = default;
    CTimeInterval(const COleDateTime &start, const COleDateTime &end) : from(start), to(end) {}

    COleDateTime from;
    COleDateTime to;
};
