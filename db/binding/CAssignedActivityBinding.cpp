#include "db/binding/CAssignedActivityBinding.h"

// Text limits are in characters.
CAssignedActivityBinding::CAssignedActivityBinding()
{
    BindInt(77, asln.value, asln.status);
    BindText(79, emno.value, 6, emno.status);
    BindDate(80, dltm.value, dltm.status);
    BindDate(81, actm.value, actm.status);
    BindDate(82, rjtm.value, rjtm.status);
    BindDate(83, pstm.value, pstm.status);
    BindDate(84, pftm.value, pftm.status);
    BindDate(85, astm.value, astm.status);
    BindDate(86, aftm.value, aftm.status);
    BindDate(87, jctm.value, jctm.status);
    BindDate(88, ltct.value, ltct.status);
}
