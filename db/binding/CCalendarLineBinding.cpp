#include "db/binding/CCalendarLineBinding.h"

CCalendarLineBinding::CCalendarLineBinding()
{
    BindText(1, ccal, 9, ccalStatus);
    BindText(2, ract, 6, ractStatus);
    BindDate(3, ustm, ustmStatus);
    BindDate(4, uftm, uftmStatus);
    BindText(5, ahrs, 19, ahrsStatus);
}
