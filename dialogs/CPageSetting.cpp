#include "dialogs/CPageSetting.h"

#include "dialogs/SortedComboBox.h"
#include "document/CPlandoraDoc.h"
#include "erp/CErpConfiguration.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <cstdint>

namespace {

constexpr int kViewTexts[] = {59248, 59250, 59249, 59227, 59228, 59229}; // view modes 0 to 5
constexpr int kTimescaleTexts[] = {59251, 59252, 59253, 59254, 59255, 59256};
constexpr int kSortOrderTexts[] = {IDS_SORT_NONE, IDS_SORT_ASCENDING, IDS_SORT_DESCENDING};
constexpr int kColourProcedureTexts[] = {59154, 59272, 59183};
constexpr int kGridIntervalTexts[] = {59546, 59547, 59548, 59549, 59550, 59551};
constexpr int kHorizonModeTexts[] = {59555, 59556}; // "Relative", "Fixed": sorted, Fixed comes first
constexpr long kSecondsPerDay = 24L * 60 * 60;

COleDateTime DateAt(const COleDateTime &date, int hour, int minute, int second)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), hour, minute, second);
}

// A Today time: 1 January 2000 at the hour and minute.
COleDateTime TodayTime(const COleDateTime &time)
{
    return COleDateTime(2000, 1, 1, time.GetHour(), time.GetMinute(), 0);
}

void Fill(CComboBox &list, std::initializer_list<int> texts)
{
    list.ResetContent();
    for (int id : texts)
        list.AddString(AfxLoadString(id));
}

template<size_t N>
void Fill(CComboBox &list, const int (&texts)[N])
{
    list.ResetContent();
    for (int id : texts)
        list.AddString(AfxLoadString(id));
}

template<size_t N>
void FillSorted(CComboBox &list, const int (&texts)[N])
{
    list.ResetContent();
    for (int id : texts)
        SortedComboBox::AddString(list, AfxLoadString(id));
}

} // namespace

CPageSetting::CPageSetting() : CPropertyPage(IDD_PAGE_GENERAL), m_lastHorizonPicker(IDC_GENERAL_END_DATE)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_horizonStart = DateAt(now, 0, 0, 0);
    m_horizonEnd = m_horizonStart;
    m_todayStart = now;
    m_todayEnd = now;

    MapNotify(IDC_GENERAL_START_DATE, DTN_DATETIMECHANGE, &CPageSetting::OnStartDateChange);
    MapNotify(IDC_GENERAL_END_DATE, DTN_DATETIMECHANGE, &CPageSetting::OnEndDateChange);
    MapNotify(IDC_GENERAL_END_DATE, DTN_CLOSEUP, &CPageSetting::OnEndDateCloseUp);
    MapNotify(IDC_GENERAL_TODAY_START, DTN_DATETIMECHANGE, [this] { OnTodayTimeChange(m_todayStartTime, m_todayStart); });
    MapNotify(IDC_GENERAL_TODAY_END, DTN_DATETIMECHANGE, [this] { OnTodayTimeChange(m_todayEndTime, m_todayEnd); });
    const std::pair<CComboBox *, int *> lists[] = {
        {&m_views, &m_startView},           {&m_timescales, &m_startTimescale}, {&m_sortOrders, &m_sortOrder},
        {&m_versions, &m_version},          {&m_colourProcedures, &m_colourProcedure},
        {&m_gridIntervals, &m_gridInterval}, {&m_horizonModes, &m_horizonMode},
    };
    const int listIds[] = {IDC_GENERAL_VIEW,    IDC_GENERAL_TIMESCALE,        IDC_GENERAL_SORT_ORDER,
                           IDC_GENERAL_VERSION, IDC_GENERAL_COLOR_PROCEDURE, IDC_GENERAL_GRID_INTERVAL,
                           IDC_GENERAL_HORIZON_MODE};
    for (size_t i = 0; i < std::size(lists); ++i) {
        MapNotify(listIds[i], CBN_SELCHANGE, [this, list = lists[i].first, member = lists[i].second] {
            *member = list->GetCurSel();
            SetModified();
        });
    }
    const std::pair<int, CString *> edits[] = {
        {IDC_GENERAL_DESCRIPTION, &m_description},
        {IDC_GENERAL_VX_PATH, &m_configurationFile},
        {IDC_GENERAL_WIZARD_PATH, &m_assistantFolder},
        {IDC_GENERAL_ENGINE_MACHINE, &m_engineMachine},
    };
    for (const auto &[id, member] : edits)
        MapNotify(id, EN_KILLFOCUS, [this, id = id, member = member] { TakeEditText(id, *member); });
    MapCommand(IDC_GENERAL_USE_TIMES, [this] {
        m_useTodayTimes = m_useTimes.GetCheck() ? 1 : 0;
        SetModified();
    });
    MapNotify(IDC_GENERAL_CODE, CBN_SELCHANGE, &CPageSetting::OnCodeChange);
    MapNotify(IDC_GENERAL_CODE, CBN_KILLFOCUS, &CPageSetting::OnCodeKillFocus);
    MapCommand(IDC_GENERAL_VX_BROWSE, &CPageSetting::OnConfigurationFile);
}

void CPageSetting::SetData(const CString &seco, const CString &dsca, int vers, const COleDateTime &pbst,
                           const COleDateTime &pbet, const COleDateTime &tost, const COleDateTime &toet,
                           unsigned char uset, const CString &vxpa, int vidt, int vitt, int dspr, int crla, int grid,
                           int plmd, const CString &zefpath, const CString &zefEngineMachine)
{
    m_givenCode = seco;
    m_selectedCode = seco;
    m_description = dsca;
    m_version = vers;
    m_horizonStart = pbst;
    m_horizonEnd = pbet;
    m_todayStart = tost;
    m_todayEnd = toet;
    m_useTodayTimes = uset;
    m_configurationFile = vxpa;
    m_startView = vidt;
    m_startTimescale = vitt;
    m_sortOrder = dspr;
    m_colourProcedure = crla;
    m_gridInterval = grid;
    m_horizonMode = plmd;
    m_assistantFolder = zefpath;
    m_engineMachine = zefEngineMachine;
    m_lastHorizonPicker = IDC_GENERAL_END_DATE;
}

void CPageSetting::GetData(CString *seco, CString *dsca, int *vers, COleDateTime *pbst, COleDateTime *pbet,
                           COleDateTime *tost, COleDateTime *toet, unsigned char *uset, CString *vxpa, int *vidt,
                           int *vitt, int *dspr, int *crla, int *grid, int *plmd, CString *zefpath,
                           CString *zefEngineMachine) const
{
    *seco = m_selectedCode;
    *dsca = m_description;
    *vers = m_version;
    *pbst = m_horizonStart;
    *pbet = m_horizonEnd;
    *tost = m_todayStart;
    *toet = m_todayEnd;
    *uset = m_useTodayTimes;
    *vxpa = m_configurationFile;
    *vidt = m_startView;
    *vitt = m_startTimescale;
    *dspr = m_sortOrder;
    *crla = m_colourProcedure;
    *grid = m_gridInterval;
    *plmd = m_horizonMode;
    *zefpath = m_assistantFolder;
    *zefEngineMachine = m_engineMachine;
}

bool CPageSetting::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const std::pair<CWnd *, int> controls[] = {
        {&m_codes, IDC_GENERAL_CODE},
        {&m_versions, IDC_GENERAL_VERSION},
        {&m_views, IDC_GENERAL_VIEW},
        {&m_timescales, IDC_GENERAL_TIMESCALE},
        {&m_sortOrders, IDC_GENERAL_SORT_ORDER},
        {&m_colourProcedures, IDC_GENERAL_COLOR_PROCEDURE},
        {&m_gridIntervals, IDC_GENERAL_GRID_INTERVAL},
        {&m_horizonModes, IDC_GENERAL_HORIZON_MODE},
        {&m_startDate, IDC_GENERAL_START_DATE},
        {&m_endDate, IDC_GENERAL_END_DATE},
        {&m_todayStartTime, IDC_GENERAL_TODAY_START},
        {&m_todayEndTime, IDC_GENERAL_TODAY_END},
        {&m_useTimes, IDC_GENERAL_USE_TIMES},
    };
    for (const auto &[control, id] : controls)
        control->Attach(GetDlgItemWidget(id));
    m_todayStartTime.SetFormat("HH:mm");
    m_todayEndTime.SetFormat("HH:mm");
    FillLists();
    if (m_pDoc)
        m_pDoc->ReloadSettingCodes();
    ShowData();
    FillCodes();
    return true;
}

void CPageSetting::FillLists()
{
    SetDlgItemText(IDC_GENERAL_CODE_LABEL, AfxLoadString(IDS_SETTINGS_ID_LABEL));
    Fill(m_versions, {IDS_VERSION_TEXT});
    Fill(m_views, kViewTexts);
    Fill(m_timescales, kTimescaleTexts);
    Fill(m_sortOrders, kSortOrderTexts);
    Fill(m_colourProcedures, kColourProcedureTexts);
    // Sorted lists: the stored value is the position in alphabetical order.
    FillSorted(m_gridIntervals, kGridIntervalTexts);
    FillSorted(m_horizonModes, kHorizonModeTexts);
}

// Every code of the document, sorted; the entry selected is the first that begins with the
// given code (case ignored).
void CPageSetting::FillCodes()
{
    m_codes.ResetContent();
    if (m_pDoc) {
        CString code;
        for (int more = m_pDoc->m_settingCodes.GetFirst(code); more; more = m_pDoc->m_settingCodes.GetNext(code))
            SortedComboBox::AddString(m_codes, code);
    }
    m_codes.SetCurSel(m_codes.FindString(-1, m_givenCode));
}

void CPageSetting::ShowData()
{
    if (!IsWindow())
        return;
    m_versions.SetCurSel(m_version);
    m_views.SetCurSel(m_startView);
    m_timescales.SetCurSel(m_startTimescale);
    m_sortOrders.SetCurSel(m_sortOrder);
    m_colourProcedures.SetCurSel(m_colourProcedure);
    m_gridIntervals.SetCurSel(m_gridInterval);
    m_horizonModes.SetCurSel(m_horizonMode);
    SetDlgItemText(IDC_GENERAL_DESCRIPTION, m_description);
    SetDlgItemText(IDC_GENERAL_VX_PATH, m_configurationFile);
    SetDlgItemText(IDC_GENERAL_WIZARD_PATH, m_assistantFolder);
    SetDlgItemText(IDC_GENERAL_ENGINE_MACHINE, m_engineMachine);
    m_startDate.SetTime(m_horizonStart);
    m_endDate.SetTime(m_horizonEnd);
    m_todayStartTime.SetTime(m_todayStart);
    m_todayEndTime.SetTime(m_todayEnd);
    m_useTimes.SetCheck(m_useTodayTimes ? 1 : 0);
}

COleDateTime CPageSetting::Now() const
{
    return m_clock ? m_clock() : COleDateTime::GetCurrentTime();
}

void CPageSetting::RelativeDays(const COleDateTime &start, const COleDateTime &end, const COleDateTime &now,
                                int *rlst, int *rlen)
{
    // Integer division truncates toward zero: a start in the future gives a negative rlst.
    const std::int64_t seconds = now.GetLinearSeconds();
    *rlst = static_cast<int>((seconds - start.GetLinearSeconds()) / kSecondsPerDay);
    *rlen = static_cast<int>((end.GetLinearSeconds() - seconds) / kSecondsPerDay);
}

void CPageSetting::ComputeRelativeHorizon()
{
    RelativeDays(m_horizonStart, m_horizonEnd, Now(), &m_rlst, &m_rlen);
}

void CPageSetting::TakeEditText(int id, CString &member)
{
    member = GetDlgItemText(id);
    SetModified();
}

bool CPageSetting::OnKillActive()
{
    const std::pair<int, CString *> edits[] = {
        {IDC_GENERAL_DESCRIPTION, &m_description},
        {IDC_GENERAL_VX_PATH, &m_configurationFile},
        {IDC_GENERAL_WIZARD_PATH, &m_assistantFolder},
        {IDC_GENERAL_ENGINE_MACHINE, &m_engineMachine},
    };
    for (const auto &[id, member] : edits) {
        if (IsWindow() && GetDlgItemText(id) != *member)
            TakeEditText(id, *member);
    }
    return CPropertyPage::OnKillActive();
}

void CPageSetting::OnOK()
{
    ComputeRelativeHorizon();
    CPropertyPage::OnOK();
}

bool CPageSetting::HorizonEndsBeforeStart() const
{
    return DateAt(m_horizonEnd, 0, 0, 0) < DateAt(m_horizonStart, 0, 0, 0);
}

void CPageSetting::ReportHorizon()
{
    AfxMessageBox(IDS_END_BEFORE_START, MB_OK | MB_ICONWARNING);
    CDateTimeCtrl &picker = m_lastHorizonPicker == IDC_GENERAL_START_DATE ? m_startDate : m_endDate;
    if (picker.IsWindow())
        picker.SetFocus();
}

void CPageSetting::OnStartDateChange()
{
    COleDateTime picked = m_horizonStart;
    if (m_startDate.GetTime(picked))
        m_horizonStart = DateAt(picked, 0, 0, 0);
    m_lastHorizonPicker = IDC_GENERAL_START_DATE;
    SetModified();
}

void CPageSetting::OnEndDateChange()
{
    COleDateTime picked = m_horizonEnd;
    if (m_endDate.GetTime(picked))
        m_horizonEnd = DateAt(picked, 23, 59, 59);
    m_lastHorizonPicker = IDC_GENERAL_END_DATE;
    SetModified();
}

// A date picked in the calendar is put right at once; a date stepped or typed is compared
// when the sheet is confirmed (HorizonEndsBeforeStart).
void CPageSetting::OnEndDateCloseUp()
{
    COleDateTime picked = m_horizonEnd;
    if (m_endDate.GetTime(picked))
        m_horizonEnd = DateAt(picked, 23, 59, 59);
    if (HorizonEndsBeforeStart()) {
        AfxMessageBox(IDS_END_BEFORE_START, MB_OK | MB_ICONWARNING);
        m_endDate.SetTime(m_horizonStart);
        m_horizonEnd = m_horizonStart;
    }
}

void CPageSetting::OnTodayTimeChange(CDateTimeCtrl &picker, COleDateTime &member)
{
    COleDateTime picked = member;
    if (picker.GetTime(picked))
        member = TodayTime(picked);
    SetModified();
}

void CPageSetting::OnCodeChange()
{
    const int index = m_codes.GetCurSel();
    if (index < 0)
        return;
    const CString code = m_codes.GetLBText(index);
    if (m_codeLoader)
        m_codeLoader(code); // sets this page's data, with the new code, among all pages
    ShowData();
    SetModified();
}

void CPageSetting::OnCodeKillFocus()
{
    const int index = m_codes.GetCurSel();
    if (index < 0) {
        AfxMessageBox(IDS_NO_SETTINGS_ID_SELECTED, MB_OK | MB_ICONWARNING);
        m_codes.SetFocus();
        return;
    }
    m_selectedCode = m_codes.GetLBText(index);
    SetModified();
}

void CPageSetting::OnConfigurationFile()
{
    m_configurationFile.Trim();
    if (!m_configurationFile.IsEmpty()) {
        CErpConfiguration configuration;
        // Failures of the ERP's configuration object are not reported.
        if (configuration.OpenConfigFile(m_configurationFile) && configuration.ShowConfigDialog())
            configuration.SaveConfigFile(m_configurationFile);
    } else {
        CFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY, AfxLoadString(IDS_VXC_FILTER), this);
        if (dialog.DoModal() == IDOK) {
            SetDlgItemText(IDC_GENERAL_VX_PATH, dialog.GetPathName());
            m_configurationFile = GetDlgItemText(IDC_GENERAL_VX_PATH);
        }
    }
    SetModified();
}
