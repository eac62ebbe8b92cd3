#include "db/binding/CCalendarLineBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CCalendarLine.h"

CCalendarLineBinding::CCalendarLineBinding()
{
    BindText(1, ccal, 9, ccalStatus);
    BindText(2, ract, 6, ractStatus);
    BindDate(3, ustm, ustmStatus);
    BindDate(4, uftm, uftmStatus);
    BindText(5, ahrs, 19, ahrsStatus);
}

void CCalendarLine::FromBinding(const CCalendarLineBinding &row)
{
    ccal = BoundText(row.ccal, row.ccalStatus);
    ract = BoundText(row.ract, row.ractStatus);
    TakeBoundDate(ustm, row.ustm, row.ustmStatus);
    TakeBoundDate(uftm, row.uftm, row.uftmStatus);
    ahrs = row.ahrsStatus == BindStatus::Ok ? row.ahrs : CString("0 hrs");
}
