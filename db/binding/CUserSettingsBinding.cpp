#include "db/binding/CUserSettingsBinding.h"

#include "db/binding/BoundColumn.h"
#include "model/CUserSettings.h"

#include <algorithm>

// Text limits are in characters.
CUserSettingsBinding::CUserSettingsBinding()
{
    BindText(1, seco.value, 10, seco.status);
    BindText(2, dsca.value, 30, dsca.status);
    BindInt(3, vers.value, vers.status);
    BindDate(4, pbst.value, pbst.status);
    BindDate(5, pbet.value, pbet.status);
    BindDate(6, tost.value, tost.status);
    BindDate(7, toet.value, toet.status);
    BindFlag(8, uset.value, uset.status);
    BindInt(9, vidt.value, vidt.status);
    BindInt(10, vitt.value, vitt.status);
    BindText(11, scse.value, 1200, scse.status);
    BindText(12, sase.value, 1200, sase.status);
    BindText(13, skse.value, 1200, skse.status);
    BindInt(14, dspr.value, dspr.status);
    BindFlag(15, aurf.value, aurf.status);
    BindInt(16, rein.value, rein.status);
    BindText(17, obdc.value, 3, obdc.status);
    BindText(18, abdc.value, 3, abdc.status);
    BindInt(19, grid.value, grid.status);
    BindInt(20, plmd.value, plmd.status);
    BindInt(21, rlst.value, rlst.status);
    BindInt(22, rlen.value, rlen.status);
    BindFlag(24, vfro.value, vfro.status);
    BindFlag(25, vplo.value, vplo.status);
    BindFlag(26, vrlo.value, vrlo.status);
    BindFlag(27, vcmo.value, vcmo.status);
    BindFlag(28, vcoo.value, vcoo.status);
    BindFlag(29, vcao.value, vcao.status);
    BindFlag(30, vclo.value, vclo.status);
    BindText(31, dsuo.value, 3, dsuo.status);
    BindText(32, dsua.value, 3, dsua.status);
    BindFlag(33, flyn.value, flyn.status);
    BindInt(34, flin.value, flin.status);
    BindInt(35, ftna.value, ftna.status);
    BindInt(36, fonr.value, fonr.status);
    BindInt(37, fonc.value, fonc.status);
    BindInt(38, bcna.value, bcna.status);
    BindInt(39, cfro.value, cfro.status);
    BindInt(40, cplo.value, cplo.status);
    BindInt(41, crlo.value, crlo.status);
    BindInt(42, ccmo.value, ccmo.status);
    BindInt(43, ccoo.value, ccoo.status);
    BindInt(44, ccao.value, ccao.status);
    BindInt(45, cclo.value, cclo.status);
    BindInt(46, sybl.value, sybl.status);
    BindInt(47, syem.value, syem.status);
    BindInt(48, syap.value, syap.status);
    BindInt(49, syaa.value, syaa.status);
    BindText(50, orpo.value, 76, orpo.status);
    BindText(51, acpo.value, 78, acpo.status);
    BindText(52, avse.value, 1200, avse.status);
    BindText(53, cavb.value, 1200, cavb.status);
    BindInt(54, fint.value, fint.status);
    BindText(55, tobe.value, 72, tobe.status);
    BindText(56, tobc.value, 72, tobc.status);
    BindText(57, tabe.value, 74, tabe.status);
    BindText(58, tabo.value, 74, tabo.status);
    BindText(59, tpbc.value, 44, tpbc.status);
    BindText(60, tpbo.value, 44, tpbo.status);
    BindInt(61, catm.value, catm.status);
    BindInt(62, cdtm.value, cdtm.status);
    BindInt(63, cctm.value, cctm.status);
    BindInt(64, cjtm.value, cjtm.status);
    BindInt(65, crtm.value, crtm.status);
    BindFlag(66, alsk.value, alsk.status);
    BindInt(67, cvma.value, cvma.status);
    BindInt(68, vmaf.value, vmaf.status);
    BindInt(69, cvmi.value, cvmi.status);
    BindInt(70, vmif.value, vmif.status);
    BindInt(71, cvmt.value, cvmt.status);
    BindInt(72, cvmc.value, cvmc.status);
    BindDate(73, cvst.value, cvst.status);
    BindText(75, cfse.value, 8, cfse.status);
    BindFlag(76, vfrp.value, vfrp.status);
    BindFlag(77, vrlp.value, vrlp.status);
    BindFlag(78, vfip.value, vfip.status);
    BindFlag(79, vtrp.value, vtrp.status);
    BindFlag(80, vcmp.value, vcmp.status);
    BindInt(81, crla.value, crla.status);
    BindInt(82, cfrp.value, cfrp.status);
    BindInt(83, crlp.value, crlp.status);
    BindInt(84, cflp.value, cflp.status);
    BindInt(85, ctrp.value, ctrp.status);
    BindInt(86, ccmp.value, ccmp.status);
    BindText(87, cpts.value, 1200, cpts.status);
    BindText(88, csrp.value, 1200, csrp.status);
    BindInt(89, bcrs.value, bcrs.status);
    BindInt(90, bcrv.value, bcrv.status);
    BindInt(91, bctv.value, bctv.status);
    BindInt(92, bcsa.value, bcsa.status);
    BindInt(93, prsh.value, prsh.status);
    BindText(94, zefpath.value, 254, zefpath.status);
    BindText(95, zefEngineMachine.value, 254, zefEngineMachine.status);
    BindText(96, vxpa.value, 199, vxpa.status);
}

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
