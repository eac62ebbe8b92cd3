// How a service activity reads the rows of its four queries. The record's own class
// (model/) holds no database access; what it derives from the columns (preferred
// engineer, shown address, a cleared assignment line) it does itself.

#include "db/binding/BoundColumn.h"
#include "db/binding/CActivityByObjectBinding.h"
#include "db/binding/CActivityJoinedBinding.h"
#include "db/binding/CActivityTableBinding.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "model/CServiceActivity.h"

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

// The order columns that the by-object and assigned rows carry beside the activity's.
void TakeOrderColumns(CServiceActivity &activity, const CActivityByObjectBinding &row)
{
    activity.blyn = OkValueOrEmpty(row.blyn);
    activity.emer = OkValueOrEmpty(row.emer);
    activity.lcad = OkValueOrEmpty(row.lcad);
    activity.stna = OkValueOrEmpty(row.stna);
    activity.orderConfiguration = OkValueOrEmpty(row.orderConfiguration);
    activity.cadr = OkValueOrEmpty(row.cadr);
    activity.cdel = OkValueOrEmpty(row.cdel);
    activity.objectAddress = TrimmedAddress(row.objectAddress);
    activity.configurationAddress = TrimmedAddress(row.configurationAddress);
    activity.locationAddress = TrimmedAddress(row.locationAddress);
}

} // namespace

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

    ChoosePreferredEngineer();

    // The row is the activity itself, not one engineer's line of it.
    ClearAssignmentLine();

    ChooseShownAddress();
}

void CServiceActivity::FromByObjectBinding(const CActivityByObjectBinding &row)
{
    FromTableBinding(row);
    TakeOrderColumns(*this, row);
    ChooseShownAddress();
}

void CServiceActivity::FromAssignedBinding(const CAssignedActivityBinding &row)
{
    FromTableBinding(row);
    TakeOrderColumns(*this, row);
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
