#pragma once

#include "model/CPair.h"
#include "model/CRecordList.h"

// Pairs of a number and a text for single queries, such as the service centres
// of the engineers assigned to one order.
class CPairList : public CRecordList<CPair>
{
};
