#include "model/CSpcPlan.h"

#include "db/binding/BoundColumn.h"
#include "model/CRecordText.h"
#include "db/binding/CSpcPlanBinding.h"

CSpcPlan &CSpcPlan::FromString(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return *this;

    CRecordText record(text);
    ccfg = record.NextText();
    crac = record.NextText();
    aseq = static_cast<int>(record.NextLong());
    dsca = record.NextText();
    cagr = record.NextText();
    cstp = record.NextText();
    cwoc = record.NextText();
    crob = record.NextText();
    oseq = static_cast<int>(record.NextLong());
    esct = record.NextDate();
    psct = record.NextDate();
    pfct = record.NextDate();
    lfct = record.NextDate();
    adur = record.NextDouble();
    skla = record.NextText();
    sklb = record.NextText();
    sklc = record.NextText();
    appo = record.NextFlag();
    stat = static_cast<int>(record.NextLong());
    orno = record.NextText();
    acln = record.NextInt();
    activityStatus = record.NextInt();
    return *this;
}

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

bool CSpcPlan::IsSameKey(const CSpcPlan &other) const
{
    return ccfg == other.ccfg && crac == other.crac && aseq == other.aseq;
}
