#include "db/binding/CFilterBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CFilter.h"

CFilterBinding::CFilterBinding()
{
    BindInt(1, cflt, cfltStatus);
    BindText(2, fltr, 30, fltrStatus);
}

void CFilter::FromBinding(const CFilterBinding &row)
{
    cflt = BoundInt(row.cflt, row.cfltStatus);
    fltr = row.fltr;
}
