#include "shell/CSelectionBar.h"

#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace {

// Pixels per character of the widest item, for the width of the open list.
constexpr int kPixelsPerCharacter = 8;

const char *const kBlankEntry = "[ ] - ";

CString ItemText(const CString &code, const CString &description)
{
    return "[" + code + "] - " + description;
}

CString Trimmed(CString code)
{
    code.TrimRight();
    return code;
}

int CharacterCount(const CString &text)
{
    return static_cast<int>(ToQString(text).size());
}

// Adds the items and makes the open list as wide as the longest of them needs.
void AddItems(CComboBox &combo, const std::vector<CString> &texts)
{
    int longest = 0;
    for (const CString &text : texts) {
        combo.AddString(text);
        longest = std::max(longest, CharacterCount(text));
    }
    if (auto *box = qobject_cast<QComboBox *>(combo.GetWidget()))
        box->view()->setMinimumWidth(longest * kPixelsPerCharacter);
}

} // namespace

CSelectionBar::CSelectionBar()
    : m_centerLabel(AfxLoadString(IDS_LABEL_SERVICE_CENTER)), m_areaLabel(AfxLoadString(IDS_LABEL_SERVICE_AREA)),
      m_thirdLabel(AfxLoadString(IDS_LABEL_CONFIGURATION))
{
    MapNotify(IDC_SELECTION_CENTERS, CBN_CLOSEUP, &CSelectionBar::OnCloseUpServiceCenters);
    MapNotify(IDC_SELECTION_AREAS, CBN_CLOSEUP, &CSelectionBar::OnCloseUpServiceAreas);
    MapNotify(IDC_SELECTION_SKILLS, CBN_CLOSEUP, &CSelectionBar::OnCloseUpSkills);
    MapNotify(IDC_SELECTION_CONFIGURATION, CBN_CLOSEUP, &CSelectionBar::OnCloseUpConfiguration);
    MapNotify(IDC_SELECTION_CENTERS, CBN_KILLFOCUS, &CSelectionBar::OnKillFocusServiceCenters);
    MapNotify(IDC_SELECTION_AREAS, CBN_KILLFOCUS, &CSelectionBar::OnKillFocusServiceAreas);
    MapNotify(IDC_SELECTION_SKILLS, CBN_KILLFOCUS, &CSelectionBar::OnKillFocusSkills);
    MapNotify(IDC_SELECTION_CONFIGURATION, CBN_KILLFOCUS, &CSelectionBar::OnKillFocusConfiguration);
}

bool CSelectionBar::OnInitDialog()
{
    if (!CDialogBar::OnInitDialog())
        return false;
    if (auto *third = qobject_cast<QLabel *>(GetDlgItemWidget(IDC_SELECTION_THIRD_LABEL)))
        third->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return UpdateData(false);
}

void CSelectionBar::DoDataExchange(CDataExchange *pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECTION_CONFIGURATION, m_configurationCombo);
    DDX_Control(pDX, IDC_SELECTION_SKILLS, m_skillCombo);
    DDX_Control(pDX, IDC_SELECTION_AREAS, m_areaCombo);
    DDX_Control(pDX, IDC_SELECTION_CENTERS, m_centerCombo);
    DDX_Text(pDX, IDC_SELECTION_CENTER_LABEL, m_centerLabel);
    DDX_Text(pDX, IDC_SELECTION_AREA_LABEL, m_areaLabel);
    DDX_Text(pDX, IDC_SELECTION_THIRD_LABEL, m_thirdLabel);
}

CMainFrame *CSelectionBar::Frame() const
{
    return dynamic_cast<CMainFrame *>(GetTopLevelParent());
}

// --- Refill per view mode ------------------------------------------------------------

void CSelectionBar::ShowForOrdersByEngineer()
{
    RefillForMode(ViewMode::OrdersByEngineer);
}

void CSelectionBar::ShowForOrdersByConfiguration()
{
    RefillForMode(ViewMode::OrdersByConfiguration);
}

void CSelectionBar::ShowForActivitiesByEngineer()
{
    RefillForMode(ViewMode::ActivitiesByEngineer);
}

void CSelectionBar::ShowForActivitiesByObject()
{
    RefillForMode(ViewMode::ActivitiesByObject);
}

void CSelectionBar::ShowForPlannedByConfiguration()
{
    RefillForMode(ViewMode::PlannedActivitiesByConfiguration);
}

void CSelectionBar::ShowForPlannedByObject()
{
    RefillForMode(ViewMode::PlannedActivitiesByObject);
}

void CSelectionBar::ShowForActivitiesByOrder()
{
    RefillForMode(ViewMode::ActivitiesByOrder);
}

void CSelectionBar::RefillForMode(ViewMode mode)
{
    m_ready = 0;
    m_viewMode = mode;
    ResetCombos();
    FillServiceCenters();
    FillServiceAreas();
    if (HasObjectRows(mode)) {
        FillConfigurations();
        SelectCurrentConfiguration();
    } else {
        FillSkills();
        // The planned activities by configuration have no skills; the label stays.
        if (mode == ViewMode::PlannedActivitiesByConfiguration)
            m_skillCombo.ShowWindow(SW_HIDE);
    }
    m_ready = 1;
}

void CSelectionBar::ResetCombos()
{
    m_thirdLabel.Empty();
    m_skillCombo.ResetContent();
    m_skillCombo.ShowWindow(SW_HIDE);
    m_areaLabel.Empty();
    m_areaCombo.ResetContent();
    m_areaCombo.ShowWindow(SW_HIDE);
    m_centerLabel.Empty();
    m_centerCombo.ResetContent();
    m_centerCombo.ShowWindow(SW_HIDE);
    m_configurationCombo.ResetContent();
    m_configurationCombo.ShowWindow(SW_HIDE);
    UpdateData(false);
}

void CSelectionBar::FillServiceCenters()
{
    m_centerLabel = AfxLoadString(IDS_LABEL_SERVICE_CENTERS);
    m_centerCombo.ShowWindow(SW_SHOW);
    std::vector<CString> texts;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_serviceCenters.GetHeadPosition(); pos;) {
            const CServiceCenter &center = m_pDoc->m_serviceCenters.GetNext(pos);
            texts.push_back(ItemText(center.cwoc, center.dsca));
        }
    }
    AddItems(m_centerCombo, texts);
    UpdateData(false);
    CheckSelectedServiceCenters();
}

void CSelectionBar::FillServiceAreas()
{
    m_areaLabel = AfxLoadString(IDS_LABEL_SERVICE_AREAS);
    m_areaCombo.ShowWindow(SW_SHOW);
    m_areaCombo.AddString(kBlankEntry);
    std::vector<CString> texts;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_serviceAreas.GetHeadPosition(); pos;) {
            const CServiceArea &area = m_pDoc->m_serviceAreas.GetNext(pos);
            texts.push_back(ItemText(area.csar, area.dsca));
        }
    }
    AddItems(m_areaCombo, texts);
    UpdateData(false);
    CheckSelectedServiceAreas();
}

void CSelectionBar::FillSkills()
{
    m_thirdLabel = AfxLoadString(IDS_LABEL_SKILLS);
    m_skillCombo.ShowWindow(SW_SHOW);
    m_skillCombo.AddString(kBlankEntry);
    std::vector<CString> texts;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_skills.GetHeadPosition(); pos;) {
            const CSkill &skill = m_pDoc->m_skills.GetNext(pos);
            texts.push_back(ItemText(skill.code, skill.description));
        }
    }
    AddItems(m_skillCombo, texts);
    UpdateData(false);
    CheckSelectedSkills();
}

void CSelectionBar::FillConfigurations()
{
    m_thirdLabel = AfxLoadString(IDS_LABEL_CONFIGURATION);
    m_configurationCombo.ShowWindow(SW_SHOW);
    std::vector<CString> texts;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_configurations.GetHeadPosition(); pos;) {
            const CConfiguration &configuration = m_pDoc->m_configurations.GetNext(pos);
            texts.push_back(ItemText(configuration.ccfg, configuration.dsca));
        }
    }
    AddItems(m_configurationCombo, texts);
    UpdateData(false);
    SelectCurrentConfiguration();
}

void CSelectionBar::SelectCurrentConfiguration()
{
    if (!m_pDoc) {
        m_configurationCombo.SetCurSel(-1);
        return;
    }
    CConfiguration probe;
    probe.ccfg = m_pDoc->m_settings.cfse;
    const int index = m_pDoc->m_configurations.IndexOf(probe);
    // A configuration that is not in the list selects nothing.
    m_configurationCombo.SetCurSel(index >= 0 && index < m_configurationCombo.GetCount() ? index : -1);
}

// --- "^" code lists ------------------------------------------------------------------

void CSelectionBar::ParseCodeList(const CString &text, CCursorStringList *codes)
{
    if (!codes)
        return;
    codes->RemoveAll();
    if (text.IsEmpty())
        return;
    int start = 1;
    for (;;) {
        const int next = text.Find('^', start);
        if (next < 0) {
            codes->AddTail(text.Mid(start));
            return;
        }
        codes->AddTail(text.Mid(start, next - start));
        start = next + 1;
    }
}

void CSelectionBar::ParseServiceCenterCodes(const CString &text, CCursorStringList *codes) const
{
    ParseCodeList(text, codes);
}

void CSelectionBar::ParseServiceAreaCodes(const CString &text, CCursorStringList *codes) const
{
    ParseCodeList(text, codes);
}

void CSelectionBar::ParseSkillCodes(const CString &text, CCursorStringList *codes) const
{
    ParseCodeList(text, codes);
}

CString CSelectionBar::BuildCodeList(const CCheckComboBox &combo, bool blankEntry, const CCursorStringList &codes)
{
    CString text;
    int item = 0;
    if (blankEntry) {
        if (combo.GetCheck(0) == 1)
            text += "^";
        item = 1;
    }
    for (POSITION pos = codes.GetHeadPosition(); pos; ++item) {
        const CString &code = codes.GetNext(pos);
        if (combo.GetCheck(item) == 1)
            text += "^" + Trimmed(code);
    }
    return text;
}

CCursorStringList CSelectionBar::CenterCodes() const
{
    CCursorStringList codes;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_serviceCenters.GetHeadPosition(); pos;)
            codes.AddTail(m_pDoc->m_serviceCenters.GetNext(pos).cwoc);
    }
    return codes;
}

CCursorStringList CSelectionBar::AreaCodes() const
{
    CCursorStringList codes;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_serviceAreas.GetHeadPosition(); pos;)
            codes.AddTail(m_pDoc->m_serviceAreas.GetNext(pos).csar);
    }
    return codes;
}

CCursorStringList CSelectionBar::SkillCodes() const
{
    CCursorStringList codes;
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_skills.GetHeadPosition(); pos;)
            codes.AddTail(m_pDoc->m_skills.GetNext(pos).code);
    }
    return codes;
}

void CSelectionBar::ApplyChecks(CCheckComboBox &combo, bool blankEntry, const CCursorStringList &codes,
                                const CCursorStringList &selected)
{
    int item = 0;
    if (blankEntry) {
        combo.SetCheck(0, selected.Find(CString()) != nullptr);
        item = 1;
    }
    for (POSITION pos = codes.GetHeadPosition(); pos; ++item)
        combo.SetCheck(item, selected.Find(Trimmed(codes.GetNext(pos))) != nullptr);
}

void CSelectionBar::CheckSelectedServiceCenters()
{
    if (!m_pDoc)
        return;
    CCursorStringList selected;
    ParseServiceCenterCodes(m_pDoc->m_settings.scse, &selected);
    ApplyChecks(m_centerCombo, false, CenterCodes(), selected);
}

void CSelectionBar::CheckSelectedServiceAreas()
{
    if (!m_pDoc)
        return;
    CCursorStringList selected;
    ParseServiceAreaCodes(m_pDoc->m_settings.sase, &selected);
    ApplyChecks(m_areaCombo, true, AreaCodes(), selected);
}

void CSelectionBar::CheckSelectedSkills()
{
    if (!m_pDoc)
        return;
    CCursorStringList selected;
    ParseSkillCodes(m_pDoc->m_settings.skse, &selected);
    ApplyChecks(m_skillCombo, true, SkillCodes(), selected);
}

// --- Close-up ------------------------------------------------------------------------

void CSelectionBar::ReplaceSettingsRecord()
{
    m_pDoc->m_settingsList.RemoveSettings(m_pDoc->m_settings);
    m_pDoc->m_settingsList.AddSettings(m_pDoc->m_settings);
}

void CSelectionBar::OnCloseUpServiceCenters()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_settings.scse = BuildCodeList(m_centerCombo, false, CenterCodes());
    ReplaceSettingsRecord();
    m_pDoc->m_reloadPending = 1;
}

void CSelectionBar::OnCloseUpServiceAreas()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_settings.sase = BuildCodeList(m_areaCombo, true, AreaCodes());
    ReplaceSettingsRecord();
    m_pDoc->m_reloadPending = 1;
}

void CSelectionBar::OnCloseUpSkills()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_settings.skse = BuildCodeList(m_skillCombo, true, SkillCodes());
    ReplaceSettingsRecord();
    m_pDoc->m_reloadPending = 1;
}

bool CSelectionBar::TakeSelectedConfiguration()
{
    if (!m_pDoc)
        return false;
    const int index = m_configurationCombo.GetCurSel();
    CConfiguration chosen;
    // The combo always holds the list it was last filled from; an index past its end
    // takes nothing.
    if (index < 0 || !m_pDoc->m_configurations.GetAt(index, chosen))
        return false;
    m_pDoc->m_settings.cfse = chosen.ccfg;
    m_pDoc->m_objectViewConfiguration = chosen;
    ReplaceSettingsRecord();
    return true;
}

void CSelectionBar::OnCloseUpConfiguration()
{
    TakeSelectedConfiguration();
}

// --- Focus loss ----------------------------------------------------------------------

void CSelectionBar::OnKillFocusServiceCenters()
{
    if (m_ready != 1)
        return;
    m_areaCombo.SetFocus();
}

void CSelectionBar::OnKillFocusServiceAreas()
{
    if (m_ready != 1)
        return;
    if (m_viewMode != ViewMode::ActivitiesByObject) {
        m_skillCombo.SetFocus();
        return;
    }
    m_configurationCombo.SetFocus();
    if (!m_pDoc)
        return;
    m_pDoc->ReloadConfigurations();
    // The combo must show the list just loaded: a pick addresses the list by index.
    m_ready = 0;
    m_configurationCombo.ResetContent();
    FillConfigurations();
    m_ready = 1;
}

void CSelectionBar::OnKillFocusSkills()
{
}

void CSelectionBar::OnKillFocusConfiguration()
{
    if (m_ready != 1 || !m_pDoc)
        return;
    TakeSelectedConfiguration();
    if (HasObjectRows(m_viewMode))
        RebuildObjectView();
}

void CSelectionBar::RebuildObjectView()
{
    // The whole command of the mode, not just data set, setup and loader: the old chart's
    // selected bar and flashing bars must go with it, and the timers must not run while
    // the chart is rebuilt.
    if (CMainFrame *frame = Frame())
        frame->RunViewModeCommand(m_viewMode);
}
