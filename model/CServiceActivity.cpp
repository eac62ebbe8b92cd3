#include "model/CServiceActivity.h"

#include "model/CRecordText.h"

CServiceActivity &CServiceActivity::FromString(CString text, bool *readable)
{
    if (readable)
        *readable = true;
    text.Trim();
    if (text.IsEmpty())
        return *this;

    CRecordText record(text, CRecordText::Separators::FieldOnly);
    orno = record.NextText();
    acln = record.NextInt();
    asta = record.NextInt();
    dsca = record.NextText();
    crac = record.NextText();
    cstp = record.NextText();
    cagr = record.NextText();
    ccfg = record.NextText();
    crob = record.NextText();
    oseq = record.NextInt();
    ccll = record.NextText();
    crtc = record.NextText();
    prpr = record.NextInt();
    cupr = record.NextInt();
    obpr = record.NextInt();
    cprl = record.NextText();
    cstn = record.NextText();
    skla = record.NextText();
    sklb = record.NextText();
    sklc = record.NextText();
    acdu = record.NextDouble();
    appo = record.NextFlag();
    activityPstm = record.NextDate();
    activityPftm = record.NextDate();
    estm = record.NextDate();
    lftm = record.NextDate();
    activityAstm = record.NextDate();
    activityAftm = record.NextDate();
    asln = record.NextInt();
    emno = record.NextText();
    ReadLineTimes(record);
    preferredEngineer = record.NextText();
    orderConfiguration = record.NextText();
    objectDescription = record.NextText();
    configurationDescription = record.NextText();
    if (readable)
        *readable = record.IsReadable();
    return *this;
}

CServiceActivity &CServiceActivity::ParseTimes(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return *this;

    CRecordText record(text);
    acln = record.NextInt();
    estm = record.NextDate();
    activityPstm = record.NextDate();
    activityPftm = record.NextDate();
    lftm = record.NextDate();
    asta = record.NextInt();
    appo = record.NextFlag();
    return *this;
}

CServiceActivity &CServiceActivity::ParseAssignmentLine(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return *this;

    CRecordText record(text);
    asln = record.NextInt();
    acln = record.NextInt();
    emno = record.NextText();
    ReadLineTimes(record);
    return *this;
}

// The assignment line's times, in the order both record texts give them.
void CServiceActivity::ReadLineTimes(CRecordText &record)
{
    dltm = record.NextDate();
    actm = record.NextDate();
    rjtm = record.NextDate();
    pstm = record.NextDate();
    pftm = record.NextDate();
    astm = record.NextDate();
    aftm = record.NextDate();
    jctm = record.NextDate();
    ltct = record.NextDate();
}

bool CServiceActivity::IsSameActivity(const CServiceActivity &other) const
{
    return orno == other.orno && acln == other.acln;
}

// The object's delivery address when it has one, else the configuration's,
// else the order's location address.
void CServiceActivity::ChooseShownAddress()
{
    if (!objectAddress.IsEmpty())
        shownAddress = objectAddress;
    else if (!configurationAddress.IsEmpty())
        shownAddress = configurationAddress;
    else
        shownAddress = locationAddress;
}

// The object's engineer when it names one, else the order's first, second and
// responsible engineer, in that order.
void CServiceActivity::ChoosePreferredEngineer()
{
    preferredEngineer = objectEngineerName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecaName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecbName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecrName;
}

// No engineer's assignment line: line 0, no engineer, its dates null (ltct is kept).
void CServiceActivity::ClearAssignmentLine()
{
    asln = 0;
    emno.Empty();
    for (COleDateTime *lineDate : {&pstm, &pftm, &astm, &aftm, &dltm, &actm, &rjtm, &jctm})
        lineDate->SetStatus(COleDateTime::null);
}
