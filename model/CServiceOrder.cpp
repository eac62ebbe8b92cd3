#include "model/CServiceOrder.h"

#include "model/BoundColumn.h"
#include "model/COrderColumnsBinding.h"
#include "model/COrderJoinedBinding.h"
#include "model/COrderTableBinding.h"
#include "model/CRecordText.h"

namespace {

// The sold-to name arrives cut when it is longer than its column; a cut name
// is still better than none on the board.
CString NameEvenIfCut(const BoundColumn<CString> &column)
{
    if (column.status == BindStatus::Truncated)
        return column.value;
    return OkValueOrEmpty(column);
}

CString Trimmed(const BoundColumn<CString> &column)
{
    CString text = OkValueOrEmpty(column);
    text.Trim();
    return text;
}

} // namespace

CServiceOrder &CServiceOrder::FromString(CString text)
{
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
    return *this;
}

void CServiceOrder::FromTableBinding(const COrderTableBinding &row)
{
    orno = OkValueOrEmpty(row.orno);
    ccfg = OkValueOrEmpty(row.ccfg);
    project = OkValueOrEmpty(row.project);
    TakeBoundDate(ordt, row.ordt);
    osta = OkValueOrEmpty(row.osta);
    cwoc = OkValueOrEmpty(row.cwoc);
    csar = OkValueOrEmpty(row.csar);
    emno = OkValueOrEmpty(row.emno);
    blyn = OkValueOrEmpty(row.blyn);
    emer = OkValueOrEmpty(row.emer);
    ityn = OkValueOrEmpty(row.ityn);
    crit = OkValueOrEmpty(row.crit);
    ordu = OkValueOrEmpty(row.ordu);
    tvdu = OkValueOrEmpty(row.tvdu);
    TakeBoundDate(pstm, row.pstm);
    TakeBoundDate(pftm, row.pftm);
    TakeBoundDate(estm, row.estm);
    TakeBoundDate(lftm, row.lftm);
    otim = OkValueOrEmpty(row.otim);
    appo = OkValueOrEmpty(row.appo);
    rsrp = OkValueOrEmpty(row.rsrp);
    TakeBoundDate(ract, row.ract);
    TakeBoundDate(tstm, row.tstm);
    TakeBoundDate(astm, row.astm);
    TakeBoundDate(aftm, row.aftm);
    csco = OkValueOrEmpty(row.csco);
    csqu = OkValueOrEmpty(row.csqu);
    stbp = OkValueOrEmpty(row.stbp);
    stna = NameEvenIfCut(row.stna);
    lcad = OkValueOrEmpty(row.lcad);
}

void CServiceOrder::FromJoinedBinding(const COrderJoinedBinding &row)
{
    FromTableBinding(row);
    nama = OkValueOrEmpty(row.nama);
    namc = OkValueOrEmpty(row.namc);
    hono = OkValueOrEmpty(row.hono);
    name = OkValueOrEmpty(row.name);
    pstc = OkValueOrEmpty(row.pstc);
    tecaName = Trimmed(row.tecaName);
    tecbName = Trimmed(row.tecbName);
    tecrName = Trimmed(row.tecrName);
    objectEngineerName = Trimmed(row.objectEngineerName);
    configurationDescription = OkValueOrEmpty(row.configurationDescription);

    preferredEngineer = objectEngineerName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecaName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecbName;
    if (preferredEngineer.IsEmpty())
        preferredEngineer = tecrName;
}

void CServiceOrder::FromColumnsBinding(const COrderColumnsBinding &row)
{
    orno = OkValueOrEmpty(row.orno);
    ccfg = OkValueOrEmpty(row.ccfg);
    TakeBoundDate(ordt, row.ordt);
    osta = OkValueOrEmpty(row.osta);
    cwoc = OkValueOrEmpty(row.cwoc);
    csar = OkValueOrEmpty(row.csar);
    emno = OkValueOrEmpty(row.emno);
    blyn = OkValueOrEmpty(row.blyn);
    emer = OkValueOrEmpty(row.emer);
    ityn = OkValueOrEmpty(row.ityn);
    crit = OkValueOrEmpty(row.crit);
    ordu = OkValueOrEmpty(row.ordu);
    tvdu = OkValueOrEmpty(row.tvdu);
    TakeBoundDate(pstm, row.pstm);
    TakeBoundDate(pftm, row.pftm);
    TakeBoundDate(estm, row.estm);
    TakeBoundDate(lftm, row.lftm);
    otim = OkValueOrEmpty(row.otim);
    appo = OkValueOrEmpty(row.appo);
    rsrp = OkValueOrEmpty(row.rsrp);
    TakeBoundDate(ract, row.ract);
    TakeBoundDate(tstm, row.tstm);
    TakeBoundDate(astm, row.astm);
    TakeBoundDate(aftm, row.aftm);
    stna = NameEvenIfCut(row.stna);
    lcad = OkValueOrEmpty(row.lcad);
    nama = OkValueOrEmpty(row.nama);
    name = OkValueOrEmpty(row.name);
    pstc = OkValueOrEmpty(row.pstc);

    project.Empty();
    csco.Empty();
    csqu.Empty();
    stbp.Empty();
}
