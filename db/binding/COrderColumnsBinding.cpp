#include "db/binding/COrderColumnsBinding.h"

// Text limits are in characters.
COrderColumnsBinding::COrderColumnsBinding()
{
    BindText(1, orno.value, 9, orno.status);
    BindText(2, ccfg.value, 8, ccfg.status);
    BindDate(3, ordt.value, ordt.status);
    BindInt(4, osta.value, osta.status);
    BindText(5, cwoc.value, 6, cwoc.status);
    BindText(6, csar.value, 3, csar.status);
    BindText(7, emno.value, 6, emno.status);
    BindFlag(8, blyn.value, blyn.status);
    BindFlag(9, emer.value, emer.status);
    BindFlag(10, ityn.value, ityn.status);
    BindText(11, crit.value, 6, crit.status);
    BindDouble(12, ordu.value, ordu.status);
    BindDouble(13, tvdu.value, tvdu.status);
    BindDate(14, pstm.value, pstm.status);
    BindDate(15, pftm.value, pftm.status);
    BindDate(16, estm.value, estm.status);
    BindDate(17, lftm.value, lftm.status);
    BindFlag(18, otim.value, otim.status);
    BindFlag(19, appo.value, appo.status);
    BindFlag(20, rsrp.value, rsrp.status);
    BindDate(21, ract.value, ract.status);
    BindDate(22, tstm.value, tstm.status);
    BindDate(23, astm.value, astm.status);
    BindDate(24, aftm.value, aftm.status);
    BindText(25, stna.value, 35, stna.status);
    BindText(26, lcad.value, 9, lcad.status);
    BindText(27, nama.value, 35, nama.status);
    BindText(28, name.value, 30, name.status);
    BindText(29, pstc.value, 10, pstc.status);
}
