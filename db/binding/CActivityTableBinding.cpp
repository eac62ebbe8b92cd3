#include "db/binding/CActivityTableBinding.h"

// Text limits are in characters.
CActivityTableBinding::CActivityTableBinding()
{
    BindText(1, orno.value, 9, orno.status);
    BindInt(2, acln.value, acln.status);
    BindInt(29, asta.value, asta.status);
    BindText(4, dsca.value, 30, dsca.status);
    BindText(3, crac.value, 8, crac.status);
    BindText(5, cstp.value, 3, cstp.status);
    BindText(7, cagr.value, 3, cagr.status);
    BindText(8, ccfg.value, 8, ccfg.status);
    BindText(9, crob.value, 50, crob.status);
    BindInt(10, oseq.value, oseq.status);
    BindText(14, ccll.value, 9, ccll.status);
    BindText(18, crtc.value, 3, crtc.status);
    BindInt(19, prpr.value, prpr.status);
    BindInt(20, cupr.value, cupr.status);
    BindInt(21, obpr.value, obpr.status);
    BindText(22, cprl.value, 10, cprl.status);
    BindText(23, cstn.value, 10, cstn.status);
    BindText(30, skla.value, 4, skla.status);
    BindText(31, sklb.value, 4, sklb.status);
    BindText(32, sklc.value, 4, sklc.status);
    BindDouble(45, acdu.value, acdu.status);
    BindFlag(46, appo.value, appo.status);
    BindDate(47, activityPstm.value, activityPstm.status);
    BindDate(48, activityPftm.value, activityPftm.status);
    BindDate(49, estm.value, estm.status);
    BindDate(50, lftm.value, lftm.status);
    BindDate(51, activityAstm.value, activityAstm.status);
    BindDate(52, activityAftm.value, activityAftm.status);
}

// The same limits as the order's address columns (namc: 36 characters).
void CActivityTableBinding::BindAddress(int firstOrdinal, Address &address)
{
    BindText(firstOrdinal, address.nama.value, 35, address.nama.status);
    BindText(firstOrdinal + 1, address.namc.value, 36, address.namc.status);
    BindText(firstOrdinal + 2, address.hono.value, 10, address.hono.status);
    BindText(firstOrdinal + 3, address.name.value, 30, address.name.status);
    BindText(firstOrdinal + 4, address.pstc.value, 10, address.pstc.status);
}
