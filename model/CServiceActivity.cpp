#include "model/CServiceActivity.h"

#include "db/binding/BoundColumn.h"
#include "db/binding/CActivityByObjectBinding.h"
#include "db/binding/CActivityJoinedBinding.h"
#include "db/binding/CActivityTableBinding.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "model/CRecordText.h"

namespace {

CAddressBlock TrimmedAddress(const CActivityTableBinding::Address &columns)
{
    CAddressBlock address;
    address.nama = TrimmedOkText(columns.nama);
    address.namc = TrimmedOkText(columns.namc);
    address.hono = TrimmedOkText(columns.hono);
    address.name = TrimmedOkText(columns.name);
    address.pstc = TrimmedOkText(columns.pstc);
    return address;
}

// An assignment-line time that came back NULL is no date at all: value 0 and
// the status null, whatever the record held before.
COleDateTime LineDate(const BoundColumn<COleDateTime> &column)
{
    return column.IsOk() ? column.value : COleDateTime::Null();
}

} // namespace

CServiceActivity &CServiceActivity::FromString(CString text)
{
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

void CServiceActivity::FromTableBinding(const CActivityTableBinding &row)
{
    orno = OkValueOrEmpty(row.orno);
    acln = OkValueOrEmpty(row.acln);
    asta = OkValueOrEmpty(row.asta);
    dsca = OkValueOrEmpty(row.dsca);
    crac = OkValueOrEmpty(row.crac);
    cstp = OkValueOrEmpty(row.cstp);
    cagr = OkValueOrEmpty(row.cagr);
    ccfg = OkValueOrEmpty(row.ccfg);
    crob = OkValueOrEmpty(row.crob);
    oseq = OkValueOrEmpty(row.oseq);
    ccll = OkValueOrEmpty(row.ccll);
    crtc = OkValueOrEmpty(row.crtc);
    prpr = OkValueOrEmpty(row.prpr);
    cupr = OkValueOrEmpty(row.cupr);
    obpr = OkValueOrEmpty(row.obpr);
    cprl = OkValueOrEmpty(row.cprl);
    cstn = OkValueOrEmpty(row.cstn);
    skla = OkValueOrEmpty(row.skla);
    sklb = OkValueOrEmpty(row.sklb);
    sklc = OkValueOrEmpty(row.sklc);
    acdu = OkValueOrEmpty(row.acdu);
    appo = OkValueOrEmpty(row.appo);
    TakeBoundDate(activityPstm, row.activityPstm);
    TakeBoundDate(activityPftm, row.activityPftm);
    TakeBoundDate(estm, row.estm);
    TakeBoundDate(lftm, row.lftm);
    TakeBoundDate(activityAstm, row.activityAstm);
    TakeBoundDate(activityAftm, row.activityAftm);
}

void CServiceActivity::FromJoinedBinding(const CActivityJoinedBinding &row)
{
    FromTableBinding(row);
    blyn = OkValueOrEmpty(row.blyn);
    emer = OkValueOrEmpty(row.emer);
    lcad = OkValueOrEmpty(row.lcad);
    stna = OkValueOrEmpty(row.stna);
    orderConfiguration = OkValueOrEmpty(row.orderConfiguration);
    tecaName = TrimmedOkText(row.tecaName);
    tecbName = TrimmedOkText(row.tecbName);
    tecrName = TrimmedOkText(row.tecrName);
    objectEngineerName = TrimmedOkText(row.objectEngineerName);
    // A long configuration description is still worth showing cut.
    configurationDescription = row.configurationDescription.status == BindStatus::Truncated
        ? row.configurationDescription.value
        : OkValueOrEmpty(row.configurationDescription);
    objectDescription = OkValueOrEmpty(row.objectDescription);
    objectAddress = TrimmedAddress(row.objectAddress);
    configurationAddress = TrimmedAddress(row.configurationAddress);
    locationAddress = TrimmedAddress(row.locationAddress);

    preferredEngineer = objectEngineerName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecaName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecbName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecrName;

    // The row is the activity itself, not one engineer's line of it.
    asln = 0;
    emno.Empty();
    for (COleDateTime *lineDate : {&pstm, &pftm, &astm, &aftm, &dltm, &actm, &rjtm, &jctm})
        lineDate->SetStatus(COleDateTime::null);

    ChooseShownAddress();
}

void CServiceActivity::FromByObjectBinding(const CActivityByObjectBinding &row)
{
    FromTableBinding(row);
    TakeOrderColumns(row);
    ChooseShownAddress();
}

void CServiceActivity::FromAssignedBinding(const CAssignedActivityBinding &row)
{
    FromTableBinding(row);
    TakeOrderColumns(row);
    asln = OkValueOrEmpty(row.asln);
    emno = OkValueOrEmpty(row.emno);
    dltm = LineDate(row.dltm);
    actm = LineDate(row.actm);
    rjtm = LineDate(row.rjtm);
    pstm = LineDate(row.pstm);
    pftm = LineDate(row.pftm);
    astm = LineDate(row.astm);
    aftm = LineDate(row.aftm);
    jctm = LineDate(row.jctm);
    ltct = LineDate(row.ltct);
    ChooseShownAddress();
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

void CServiceActivity::TakeOrderColumns(const CActivityByObjectBinding &row)
{
    blyn = OkValueOrEmpty(row.blyn);
    emer = OkValueOrEmpty(row.emer);
    lcad = OkValueOrEmpty(row.lcad);
    stna = OkValueOrEmpty(row.stna);
    orderConfiguration = OkValueOrEmpty(row.orderConfiguration);
    cadr = OkValueOrEmpty(row.cadr);
    cdel = OkValueOrEmpty(row.cdel);
    objectAddress = TrimmedAddress(row.objectAddress);
    configurationAddress = TrimmedAddress(row.configurationAddress);
    locationAddress = TrimmedAddress(row.locationAddress);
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
