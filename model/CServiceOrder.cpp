#include "model/CServiceOrder.h"

#include "model/CRecordText.h"

CServiceOrder &CServiceOrder::FromString(CString text, bool *readable)
{
    if (readable)
        *readable = true;
    text.TrimRight();
    if (text.IsEmpty())
        return *this;

    CRecordText record(text);
    ccfg = record.NextText();
    osta = static_cast<int>(record.NextLong());
    cwoc = record.NextText();
    csar = record.NextText();
    emno = record.NextText();
    blyn = record.NextFlag();
    ityn = record.NextFlag();
    emer = record.NextFlag();
    ordu = record.NextDouble();
    tvdu = record.NextDouble();
    pstm = record.NextDate();
    pftm = record.NextDate();
    estm = record.NextDate();
    lftm = record.NextDate();
    otim = record.NextFlag();
    appo = record.NextFlag();
    rsrp = record.NextFlag();
    ract = record.NextDate();
    tstm = record.NextDate();
    astm = record.NextDate();
    aftm = record.NextDate();
    crit = record.NextText();
    if (readable)
        *readable = record.IsReadable();
    return *this;
}

// The object's engineer when it names one, else the order's first, second and
// responsible engineer, in that order.
void CServiceOrder::ChoosePreferredEngineer()
{
    preferredEngineer = objectEngineerName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecaName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecbName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecrName;
}
