#include "model/CCalendarLine.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CCalendarLineBinding.h"

void CCalendarLine::FromBinding(const CCalendarLineBinding &row)
{
    ccal = BoundText(row.ccal, row.ccalStatus);
    ract = BoundText(row.ract, row.ractStatus);
    TakeBoundDate(ustm, row.ustm, row.ustmStatus);
    TakeBoundDate(uftm, row.uftm, row.uftmStatus);
    ahrs = row.ahrsStatus == BindStatus::Ok ? row.ahrs : CString("0 hrs");
}
