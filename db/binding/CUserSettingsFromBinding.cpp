#include "model/CUserSettings.h"

#include "db/binding/BoundColumn.h"
#include "db/binding/CUserSettingsBinding.h"

#include <algorithm>

namespace {

CString WithoutTrailingBlanks(CString text)
{
    text.TrimRight();
    return text;
}

// A text as read. A value longer than its column arrives cut, and a cut text
// is kept as it is; NULL (Oracle stores an empty text as NULL) and a value
// that could not be converted give empty text.
CString Text(const BoundColumn<CString> &column)
{
    if (column.status == BindStatus::Ok || column.status == BindStatus::Truncated)
        return column.value;
    return CString();
}

CString TrimmedText(const BoundColumn<CString> &column)
{
    return WithoutTrailingBlanks(Text(column));
}

// A cut code list may end inside its last code, which could then select a
// different code; the last code of a cut list is dropped.
CString CodeList(const BoundColumn<CString> &column)
{
    CString text = TrimmedText(column);
    if (column.status == BindStatus::Truncated)
        text = text.Left(std::max(text.ReverseFind('^'), 0));
    return text;
}

// A whole colour map ends with its closing 0x01. Anything after the last one is a partial
// entry of a map that was cut: on reading (too long for the buffer) or already when it was
// written (an older program's SQL Server writes cut silently at the column's width), where
// the read reports nothing. Only the whole entries are kept; a text without any 0x01 is no
// map to judge and stays as it is.
CString ColourMap(const BoundColumn<CString> &column)
{
    const CString text = WithoutTrailingBlanks(Text(column));
    const int lastClose = text.ReverseFind('\x01');
    return lastClose < 0 ? text : text.Left(lastClose + 1);
}

COleDateTime Date(const BoundColumn<COleDateTime> &column)
{
    return column.IsOk() ? column.value : COleDateTime::Null();
}

// The day of an OK column at the given time of day.
COleDateTime DayAt(const BoundColumn<COleDateTime> &column, int hour, int minute, int second)
{
    if (!column.IsOk() || !column.value.IsValid())
        return Date(column);
    const COleDateTime &day = column.value;
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, second);
}

} // namespace

void CUserSettings::FromBinding(const CUserSettingsBinding &row)
{
    zefEngineMachine = TrimmedText(row.zefEngineMachine);
    zefpath = TrimmedText(row.zefpath);
    acpo = Text(row.acpo);
    orpo = Text(row.orpo);
    seco = Text(row.seco);
    dsca = TrimmedText(row.dsca);
    vers = OkValueOrEmpty(row.vers);
    pbst = DayAt(row.pbst, 0, 0, 0);
    pbet = DayAt(row.pbet, 23, 59, 59);
    tost = Date(row.tost);
    toet = Date(row.toet);
    uset = OkValueOrEmpty(row.uset);
    vxpa = TrimmedText(row.vxpa);
    vidt = OkValueOrEmpty(row.vidt);
    vitt = OkValueOrEmpty(row.vitt);
    scse = CodeList(row.scse);
    sase = CodeList(row.sase);
    skse = CodeList(row.skse);
    avse = CodeList(row.avse);
    cfse = TrimmedText(row.cfse);
    vfro = OkValueOrEmpty(row.vfro);
    vplo = OkValueOrEmpty(row.vplo);
    vrlo = OkValueOrEmpty(row.vrlo);
    vcmo = OkValueOrEmpty(row.vcmo);
    vcoo = OkValueOrEmpty(row.vcoo);
    vcao = OkValueOrEmpty(row.vcao);
    vclo = OkValueOrEmpty(row.vclo);
    vfrp = OkValueOrEmpty(row.vfrp);
    vrlp = OkValueOrEmpty(row.vrlp);
    vfip = OkValueOrEmpty(row.vfip);
    vtrp = OkValueOrEmpty(row.vtrp);
    vcmp = OkValueOrEmpty(row.vcmp);
    dsuo = Text(row.dsuo);
    dsua = Text(row.dsua);
    dspr = OkValueOrEmpty(row.dspr);
    aurf = OkValueOrEmpty(row.aurf);
    rein = OkValueOrEmpty(row.rein);
    obdc = Text(row.obdc);
    abdc = Text(row.abdc);
    grid = OkValueOrEmpty(row.grid);
    plmd = OkValueOrEmpty(row.plmd);
    rlst = OkValueOrEmpty(row.rlst);
    rlen = OkValueOrEmpty(row.rlen);
    flyn = OkValueOrEmpty(row.flyn);
    flin = OkValueOrEmpty(row.flin);
    ftna = OkValueOrEmpty(row.ftna);
    fonr = OkValueOrEmpty(row.fonr);
    fonc = OkValueOrEmpty(row.fonc);
    fint = OkValueOrEmpty(row.fint);
    bcna = OkValueOrEmpty(row.bcna);
    cfro = OkValueOrEmpty(row.cfro);
    cplo = OkValueOrEmpty(row.cplo);
    crlo = OkValueOrEmpty(row.crlo);
    ccmo = OkValueOrEmpty(row.ccmo);
    ccoo = OkValueOrEmpty(row.ccoo);
    ccao = OkValueOrEmpty(row.ccao);
    cclo = OkValueOrEmpty(row.cclo);
    crla = OkValueOrEmpty(row.crla);
    cfrp = OkValueOrEmpty(row.cfrp);
    crlp = OkValueOrEmpty(row.crlp);
    cflp = OkValueOrEmpty(row.cflp);
    ctrp = OkValueOrEmpty(row.ctrp);
    ccmp = OkValueOrEmpty(row.ccmp);
    cpts = ColourMap(row.cpts);
    csrp = ColourMap(row.csrp);
    cavb = ColourMap(row.cavb);
    bcrs = OkValueOrEmpty(row.bcrs);
    bcrv = OkValueOrEmpty(row.bcrv);
    bctv = OkValueOrEmpty(row.bctv);
    bcsa = OkValueOrEmpty(row.bcsa);
    sybl = OkValueOrEmpty(row.sybl);
    syem = OkValueOrEmpty(row.syem);
    syap = OkValueOrEmpty(row.syap);
    syaa = OkValueOrEmpty(row.syaa);
    prsh = OkValueOrEmpty(row.prsh);
    tobe = Text(row.tobe);
    tobc = Text(row.tobc);
    tabe = Text(row.tabe);
    tabo = Text(row.tabo);
    tpbc = Text(row.tpbc);
    tpbo = Text(row.tpbo);
    catm = OkValueOrEmpty(row.catm);
    cdtm = OkValueOrEmpty(row.cdtm);
    cctm = OkValueOrEmpty(row.cctm);
    cjtm = OkValueOrEmpty(row.cjtm);
    crtm = OkValueOrEmpty(row.crtm);
    alsk = OkValueOrEmpty(row.alsk);
    cvma = OkValueOrEmpty(row.cvma);
    vmaf = OkValueOrEmpty(row.vmaf);
    cvmi = OkValueOrEmpty(row.cvmi);
    vmif = OkValueOrEmpty(row.vmif);
    cvst = Date(row.cvst);
    cvmt = OkValueOrEmpty(row.cvmt);
    cvmc = OkValueOrEmpty(row.cvmc);
}
