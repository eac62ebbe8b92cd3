#include "model/CSpcPlan.h"

#include "db/binding/BoundColumn.h"
#include "db/binding/CSpcPlanBinding.h"

CSpcPlan &CSpcPlan::FromBinding(const CSpcPlanBinding &row)
{
    ccfg = OkValueOrEmpty(row.ccfg);
    crac = OkValueOrEmpty(row.crac);
    aseq = OkValueOrEmpty(row.aseq);
    dsca = OkValueOrEmpty(row.dsca);
    cagr = OkValueOrEmpty(row.cagr);
    cstp = OkValueOrEmpty(row.cstp);
    cwoc = OkValueOrEmpty(row.cwoc);
    crob = OkValueOrEmpty(row.crob);
    oseq = OkValueOrEmpty(row.oseq);
    TakeBoundDate(esct, row.esct);
    TakeBoundDate(psct, row.psct);
    TakeBoundDate(pfct, row.pfct);
    TakeBoundDate(lfct, row.lfct);
    adur = OkValueOrEmpty(row.adur);
    trtm = OkValueOrEmpty(row.trtm);
    skla = OkValueOrEmpty(row.skla);
    sklb = OkValueOrEmpty(row.sklb);
    sklc = OkValueOrEmpty(row.sklc);
    orno = OkValueOrEmpty(row.orno);
    acln = OkValueOrEmpty(row.acln);
    stat = OkValueOrEmpty(row.stat);
    appo = OkValueOrEmpty(row.appo);
    activityStatus = OkValueOrEmpty(row.activityStatus);
    return *this;
}
