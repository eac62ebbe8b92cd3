#include "db/binding/COrderTableBinding.h"

// Text limits are in characters.
COrderTableBinding::COrderTableBinding()
{
    BindText(1, orno.value, 9, orno.status);
    BindText(2, ccfg.value, 8, ccfg.status);
    BindText(4, project.value, 9, project.status);
    BindDate(5, ordt.value, ordt.status);
    BindInt(6, osta.value, osta.status);
    BindText(7, cwoc.value, 6, cwoc.status);
    BindText(8, csar.value, 3, csar.status);
    BindText(9, emno.value, 6, emno.status);
    BindFlag(11, blyn.value, blyn.status);
    BindFlag(61, emer.value, emer.status);
    BindFlag(12, ityn.value, ityn.status);
    BindText(13, crit.value, 6, crit.status);
    BindDouble(14, ordu.value, ordu.status);
    BindDouble(15, tvdu.value, tvdu.status);
    BindDate(16, pstm.value, pstm.status);
    BindDate(17, pftm.value, pftm.status);
    BindDate(18, estm.value, estm.status);
    BindDate(19, lftm.value, lftm.status);
    BindFlag(20, otim.value, otim.status);
    BindFlag(21, appo.value, appo.status);
    BindFlag(22, rsrp.value, rsrp.status);
    BindDate(63, ract.value, ract.status);
    BindDate(23, tstm.value, tstm.status);
    BindDate(24, astm.value, astm.status);
    BindDate(25, aftm.value, aftm.status);
    BindText(41, csco.value, 9, csco.status);
    BindText(42, csqu.value, 9, csqu.status);
    BindText(55, stbp.value, 9, stbp.status);
    BindText(65, stna.value, 35, stna.status);
    BindText(3, lcad.value, 9, lcad.status);
}
