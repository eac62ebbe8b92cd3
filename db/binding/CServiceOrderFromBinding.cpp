// How a service order reads the rows of its three queries. The record's own class
// (model/) holds no database access; what it derives from the columns,
// ChoosePreferredEngineer, it does itself.

#include "db/binding/BoundColumn.h"
#include "db/binding/COrderColumnsBinding.h"
#include "db/binding/COrderJoinedBinding.h"
#include "db/binding/COrderTableBinding.h"
#include "model/CServiceOrder.h"

namespace {

// The sold-to name arrives cut when it is longer than its column; a cut name
// is still better than none on the board.
CString NameEvenIfCut(const BoundColumn<CString> &column)
{
    if (column.status == BindStatus::Truncated)
        return column.value;
    return OkValueOrEmpty(column);
}

// The order-row columns that the table, joined and column-list rows all carry.
template<typename Row>
void TakeOrderColumns(CServiceOrder &order, const Row &row)
{
    order.orno = OkValueOrEmpty(row.orno);
    order.ccfg = OkValueOrEmpty(row.ccfg);
    TakeBoundDate(order.ordt, row.ordt);
    order.osta = OkValueOrEmpty(row.osta);
    order.cwoc = OkValueOrEmpty(row.cwoc);
    order.csar = OkValueOrEmpty(row.csar);
    order.emno = OkValueOrEmpty(row.emno);
    order.blyn = OkValueOrEmpty(row.blyn);
    order.emer = OkValueOrEmpty(row.emer);
    order.ityn = OkValueOrEmpty(row.ityn);
    order.crit = OkValueOrEmpty(row.crit);
    order.ordu = OkValueOrEmpty(row.ordu);
    order.tvdu = OkValueOrEmpty(row.tvdu);
    TakeBoundDate(order.pstm, row.pstm);
    TakeBoundDate(order.pftm, row.pftm);
    TakeBoundDate(order.estm, row.estm);
    TakeBoundDate(order.lftm, row.lftm);
    order.otim = OkValueOrEmpty(row.otim);
    order.appo = OkValueOrEmpty(row.appo);
    order.rsrp = OkValueOrEmpty(row.rsrp);
    TakeBoundDate(order.ract, row.ract);
    TakeBoundDate(order.tstm, row.tstm);
    TakeBoundDate(order.astm, row.astm);
    TakeBoundDate(order.aftm, row.aftm);
    order.stna = NameEvenIfCut(row.stna);
    order.lcad = OkValueOrEmpty(row.lcad);
}

} // namespace

void CServiceOrder::FromTableBinding(const COrderTableBinding &row)
{
    TakeOrderColumns(*this, row);
    project = OkValueOrEmpty(row.project);
    csco = OkValueOrEmpty(row.csco);
    csqu = OkValueOrEmpty(row.csqu);
    stbp = OkValueOrEmpty(row.stbp);
}

void CServiceOrder::FromJoinedBinding(const COrderJoinedBinding &row)
{
    FromTableBinding(row);
    nama = OkValueOrEmpty(row.nama);
    namc = OkValueOrEmpty(row.namc);
    hono = OkValueOrEmpty(row.hono);
    name = OkValueOrEmpty(row.name);
    pstc = OkValueOrEmpty(row.pstc);
    tecaName = TrimmedOkText(row.tecaName);
    tecbName = TrimmedOkText(row.tecbName);
    tecrName = TrimmedOkText(row.tecrName);
    objectEngineerName = TrimmedOkText(row.objectEngineerName);
    configurationDescription = OkValueOrEmpty(row.configurationDescription);

    ChoosePreferredEngineer();
}

void CServiceOrder::FromColumnsBinding(const COrderColumnsBinding &row)
{
    TakeOrderColumns(*this, row);
    nama = OkValueOrEmpty(row.nama);
    name = OkValueOrEmpty(row.name);
    pstc = OkValueOrEmpty(row.pstc);

    project.Empty();
    csco.Empty();
    csqu.Empty();
    stbp.Empty();
}
