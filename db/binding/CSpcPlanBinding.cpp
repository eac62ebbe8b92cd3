#include "db/binding/CSpcPlanBinding.h"

// Text limits are in characters.
CSpcPlanBinding::CSpcPlanBinding()
{
    BindText(1, ccfg.value, 8, ccfg.status);
    BindText(2, crac.value, 8, crac.status);
    BindInt(3, aseq.value, aseq.status);
    BindText(4, dsca.value, 30, dsca.status);
    BindText(6, cagr.value, 3, cagr.status);
    BindText(7, cstp.value, 3, cstp.status);
    BindText(8, cwoc.value, 6, cwoc.status);
    BindText(10, crob.value, 50, crob.status);
    BindInt(11, oseq.value, oseq.status);
    BindDate(12, esct.value, esct.status);
    BindDate(13, psct.value, psct.status);
    BindDate(14, pfct.value, pfct.status);
    BindDate(15, lfct.value, lfct.status);
    BindDouble(19, adur.value, adur.status);
    BindDouble(20, trtm.value, trtm.status);
    BindText(21, skla.value, 4, skla.status);
    BindText(22, sklb.value, 4, sklb.status);
    BindText(23, sklc.value, 4, sklc.status);
    BindText(34, orno.value, 9, orno.status);
    BindInt(35, acln.value, acln.status);
    BindInt(26, stat.value, stat.status);
    BindFlag(25, appo.value, appo.status);
    BindInt(37, activityStatus.value, activityStatus.status);
}
