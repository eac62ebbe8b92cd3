#include "model/CSpcPlan.h"

#include "model/CRecordText.h"

CSpcPlan &CSpcPlan::FromString(CString text, bool *readable)
{
    if (readable)
        *readable = true;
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
    if (readable)
        *readable = record.IsReadable();
    return *this;
}

bool CSpcPlan::IsSameKey(const CSpcPlan &other) const
{
    return ccfg == other.ccfg && crac == other.crac && aseq == other.aseq;
}
