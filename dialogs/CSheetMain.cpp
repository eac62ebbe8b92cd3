#include "dialogs/CSheetMain.h"

#include "document/CPlandoraDoc.h"
#include "model/CUserSettings.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <cstdlib>

namespace {

int Number(const CString &text)
{
    return std::atoi(text.GetString());
}

} // namespace

CSheetMain::CSheetMain() : CPropertySheet(CString(), nullptr, 0)
{
    MapCommand(ID_APPLY_NOW, &CSheetMain::OnApplyNow);
    m_pageSetting.SetCodeLoader([this](const CString &code) { LoadSettingsIntoPages(code, m_pDoc, this); });
}

void CSheetMain::SetClock(Clock clock)
{
    m_pageSetting.SetClock(std::move(clock));
}

void CSheetMain::SetPagesData(const CUserSettings &s)
{
    m_pageSetting.SetData(s.seco, s.dsca, s.vers, s.pbst, s.pbet, s.tost, s.toet, s.uset, s.vxpa, s.vidt, s.vitt,
                          s.dspr, s.crla, s.grid, s.plmd, s.zefpath, s.zefEngineMachine);
    m_pageOrder.SetData(s.vfro, s.vplo, s.vrlo, s.vcao, s.vcmo, s.vcoo, s.vclo, s.cfro, s.cplo, s.crlo, s.ccao,
                        s.ccmo, s.ccoo, s.cclo, s.sybl, s.syem, s.syap, s.syaa, Number(s.dsuo), Number(s.dsua),
                        Number(s.obdc), Number(s.abdc));
    m_pagePlan.SetData(s.vcmp, s.vrlp, s.vtrp, s.vfip, s.vfrp, s.ccmp, s.crlp, s.ctrp, s.cflp, s.cfrp, s.crtm, s.cjtm,
                       s.cctm, s.cdtm, s.catm);
    m_pageRefresh.SetData(s.aurf, s.rein, s.flyn, s.flin, s.ftna, s.fonr, s.fonc, s.fint, s.bcna, s.bcrs, s.bcrv,
                          s.bctv, s.bcsa);
    m_pageColors.m_serviceTypeMap = s.csrp;
    m_pageColors.m_priorityMap = s.cpts;
    m_pageColors.m_availabilityMap = s.cavb;
    m_pageColors.m_pendingData = 1;
    m_pageSelection.m_areas = s.sase;
    m_pageSelection.m_centres = s.scse;
    m_pageSelection.m_skills = s.skse;
    m_pageSelection.m_availabilityTypes = s.avse;
    m_pageSelection.m_pendingData = 1;
}

void CSheetMain::ClearModifiedMarks()
{
    for (CPropertyPage *page : {static_cast<CPropertyPage *>(&m_pageSetting), static_cast<CPropertyPage *>(&m_pageOrder),
                                static_cast<CPropertyPage *>(&m_pagePlan), static_cast<CPropertyPage *>(&m_pageRefresh),
                                static_cast<CPropertyPage *>(&m_pageColors),
                                static_cast<CPropertyPage *>(&m_pageSelection)})
        page->SetModified(false);
}

void CSheetMain::LoadSettingsIntoPages(CString seco, CPlandoraDoc *doc, CSheetMain *sheet)
{
    if (!sheet)
        return;
    CUserSettings record;
    record.seco = seco;
    if (doc)
        doc->m_dataAccess.LoadSettingCodeDetails(seco, &record);
    sheet->SetPagesData(record);
    // A shown Selection page would otherwise keep the previous code's marks until it is
    // activated again, and OK or Apply would save them under the new code.
    sheet->m_pageSelection.RecheckFromMembers();
}

void CSheetMain::SetRelativeHorizon(CUserSettings &record, Step step)
{
    // OK lets a shown General page compute them itself; Apply (or a page never shown)
    // computes them the same way from the page's horizon.
    if (step == Step::Apply || !m_pageSetting.IsWindow())
        m_pageSetting.ComputeRelativeHorizon();
    record.rlst = m_pageSetting.m_rlst;
    record.rlen = m_pageSetting.m_rlen;
}

bool CSheetMain::BuildRecord(CUserSettings &record, Step step)
{
    if (!m_pDoc)
        return false;
    if (m_mode == AllPages)
        m_pageSetting.GetSettingsId(&record.seco);
    else
        record.seco = m_pDoc->m_settings.seco;
    // Every field that no page edits (queue column orders, configuration, priority basis,
    // tooltip fields, custom timescale) keeps its stored value.
    if (m_pDoc->m_dataAccess.LoadSettingCodeDetails(record.seco, &record) != 1)
        return false;
    CUserSettings &s = record;
    if (m_mode == AllPages)
        m_pageSetting.GetData(&s.seco, &s.dsca, &s.vers, &s.pbst, &s.pbet, &s.tost, &s.toet, &s.uset, &s.vxpa, &s.vidt,
                              &s.vitt, &s.dspr, &s.crla, &s.grid, &s.plmd, &s.zefpath, &s.zefEngineMachine);
    m_pageOrder.GetData(&s.vfro, &s.vplo, &s.vrlo, &s.vcao, &s.vcmo, &s.vcoo, &s.vclo, &s.cfro, &s.cplo, &s.crlo,
                        &s.ccao, &s.ccmo, &s.ccoo, &s.cclo, &s.sybl, &s.syem, &s.syap, &s.syaa, &s.dsuo, &s.dsua,
                        &s.obdc, &s.abdc);
    m_pagePlan.GetData(&s.vcmp, &s.vrlp, &s.vtrp, &s.vfip, &s.vfrp, &s.ccmp, &s.crlp, &s.ctrp, &s.cflp, &s.cfrp,
                       &s.crtm, &s.cjtm, &s.cctm, &s.cdtm, &s.catm);
    if (m_mode == AllPages)
        m_pageRefresh.GetData(&s.aurf, &s.rein, &s.flyn, &s.flin, &s.ftna, &s.fonr, &s.fonc, &s.fint, &s.bcna,
                              &s.bcrs, &s.bcrv, &s.bctv, &s.bcsa);
    s.cpts = m_pageColors.m_priorityMap;
    s.csrp = m_pageColors.m_serviceTypeMap;
    s.cavb = m_pageColors.m_availabilityMap;
    if (m_mode != AllPages)
        return true;
    CPageSelection &selection = m_pageSelection;
    // On OK a shown page has taken its check marks into its members already; Apply reads
    // the marks themselves.
    if (step == Step::Apply && selection.m_listsShown && selection.IsWindow()) {
        s.scse = selection.GetSelectedCentres();
        s.sase = selection.GetSelectedAreas();
        s.skse = selection.GetSelectedSkills();
        s.avse = selection.GetSelectedAvailabilityTypes();
    } else {
        s.scse = selection.m_centres;
        s.sase = selection.m_areas;
        s.skse = selection.m_skills;
        s.avse = selection.m_availabilityTypes;
    }
    s.alsk = selection.m_allSkills;
    SetRelativeHorizon(s, step);
    return true;
}

bool CSheetMain::Save(Step step)
{
    CUserSettings record;
    // Stored first: a record the database did not take never reaches the document.
    if (!BuildRecord(record, step) || !m_pDoc->m_dataAccess.Update(record)) {
        MessageBox(AfxLoadString(IDS_SETTINGS_NOT_SAVED), CString(), MB_OK | MB_ICONWARNING);
        return false;
    }
    CPlandoraDoc &doc = *m_pDoc;
    doc.m_settingsList.RemoveAll();
    doc.m_settingsList.AddSettings(record);
    doc.m_settings = record;
    doc.m_settingsList.FindSettings(doc.m_settings);
    return true;
}

bool CSheetMain::CheckPages()
{
    if (m_mode != AllPages || !m_pageSetting.HorizonEndsBeforeStart())
        return true;
    SetActivePage(&m_pageSetting);
    m_pageSetting.ReportHorizon();
    return false;
}

void CSheetMain::OnOK()
{
    CPropertyPage *active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    if (!CheckPages())
        return;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i)->IsWindow())
            GetPage(i)->OnOK();
    }
    if (!Save(Step::Ok))
        return; // open with the edits and the modified marks, to try again or cancel
    EndDialog(IDOK);
}

void CSheetMain::OnApplyNow()
{
    if (CheckPages() && Save(Step::Apply))
        ClearModifiedMarks();
}
