#include "model/CFilter.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CFilterBinding.h"

void CFilter::FromBinding(const CFilterBinding &row)
{
    cflt = BoundInt(row.cflt, row.cfltStatus);
    fltr = row.fltr;
}
