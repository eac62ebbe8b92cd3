#include "model/CFilter.h"

#include "model/BindingValues.h"
#include "model/CFilterBinding.h"

void CFilter::FromBinding(const CFilterBinding &row)
{
    cflt = BoundInt(row.cflt, row.cfltStatus);
    fltr = row.fltr;
}
