#include "shell/CAvailabilityBar.h"

#include "document/CPlandoraDoc.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"
#include "res/Resource.h"
#include "shell/CSelectionBar.h"

#include <algorithm>

namespace {

constexpr int kPixelsPerCharacter = 8;

// The day of value at the given time of day; value itself when it is not a valid date.
COleDateTime DayAt(const COleDateTime &value, int hour, int minute, int second)
{
    if (value.GetStatus() != COleDateTime::valid)
        return value;
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), hour, minute, second);
}

} // namespace

CAvailabilityBar::CAvailabilityBar() : m_labelText(AfxLoadString(IDS_LABEL_AVAILABILITY_TYPE))
{
    m_fromTimeOfDay.SetTime(0, 0, 0);
    m_toTimeOfDay.SetTime(0, 0, 0);
    MapNotify(IDC_AVAILABILITY_TYPES, CBN_CLOSEUP, &CAvailabilityBar::OnCloseUpAvailabilityTypes);
    MapNotify(IDC_AVAILABILITY_FROM, DTN_DATETIMECHANGE, &CAvailabilityBar::OnFromDateChange);
    MapNotify(IDC_AVAILABILITY_TO, DTN_DATETIMECHANGE, &CAvailabilityBar::OnToDateChange);
    MapNotify(IDC_AVAILABILITY_TO, DTN_CLOSEUP, &CAvailabilityBar::OnToDateCloseUp);
    // Leaving a picker changes nothing.
    MapNotify(IDC_AVAILABILITY_FROM, DTN_KILLFOCUS, [] {});
    MapNotify(IDC_AVAILABILITY_TO, DTN_KILLFOCUS, [] {});
}

bool CAvailabilityBar::OnInitDialog()
{
    if (!CDialogBar::OnInitDialog())
        return false;
    return UpdateData(false);
}

void CAvailabilityBar::DoDataExchange(CDataExchange *pDX)
{
    CDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AVAILABILITY_TO, m_toPicker);
    DDX_Control(pDX, IDC_AVAILABILITY_FROM, m_fromPicker);
    DDX_Control(pDX, IDC_AVAILABILITY_TYPES, m_typeCombo);
    DDX_Text(pDX, IDC_AVAILABILITY_LABEL, m_labelText);
}

// --- Availability types --------------------------------------------------------------

void CAvailabilityBar::ShowAvailabilityTypes()
{
    m_ready = 0;
    ResetAvailabilityTypes();
    FillAvailabilityTypes();
    m_ready = 1;
}

void CAvailabilityBar::HideAvailabilityTypes()
{
    ResetAvailabilityTypes();
}

void CAvailabilityBar::ResetAvailabilityTypes()
{
    m_labelText.Empty();
    m_typeCombo.ResetContent();
    m_typeCombo.ShowWindow(SW_HIDE);
    UpdateData(false);
}

void CAvailabilityBar::FillAvailabilityTypes()
{
    m_labelText = AfxLoadString(IDS_LABEL_AVAILABILITY_TYPES);
    m_typeCombo.ShowWindow(SW_SHOW);
    int longest = 0;
    if (m_pDoc) {
        // Appended in list order: item i is the i-th type, whatever a sorted box would do.
        for (POSITION pos = m_pDoc->m_availabilityTypes.GetHeadPosition(); pos;) {
            const CAvailabilityType &type = m_pDoc->m_availabilityTypes.GetNext(pos);
            const CString text = "[" + type.code + "] - " + type.description;
            m_typeCombo.InsertString(-1, text);
            longest = std::max(longest, static_cast<int>(ToQString(text).size()));
        }
    }
    m_typeCombo.SetDroppedWidth(longest * kPixelsPerCharacter);
    UpdateData(false);
    CheckSelectedTypes();
}

void CAvailabilityBar::ParseTypeCodes(const CString &text, CCursorStringList *codes) const
{
    CSelectionBar::ParseCodeList(text, codes);
}

void CAvailabilityBar::CheckSelectedTypes()
{
    if (!m_pDoc)
        return;
    CCursorStringList selected;
    ParseTypeCodes(m_pDoc->m_settings.avse, &selected);
    int item = 0;
    for (POSITION pos = m_pDoc->m_availabilityTypes.GetHeadPosition(); pos; ++item) {
        CString code = m_pDoc->m_availabilityTypes.GetNext(pos).code;
        code.TrimRight();
        m_typeCombo.SetCheck(item, selected.Find(code) != nullptr);
    }
}

void CAvailabilityBar::OnCloseUpAvailabilityTypes()
{
    if (!m_pDoc)
        return;
    CCursorStringList codes;
    for (POSITION pos = m_pDoc->m_availabilityTypes.GetHeadPosition(); pos;)
        codes.AddTail(m_pDoc->m_availabilityTypes.GetNext(pos).code);
    m_pDoc->m_settings.avse = CSelectionBar::BuildCodeList(m_typeCombo, false, codes);
    m_pDoc->m_settingsList.RemoveSettings(m_pDoc->m_settings);
    m_pDoc->m_settingsList.AddSettings(m_pDoc->m_settings);
    m_pDoc->m_reloadPending = 1;
}

// --- Refresh window ------------------------------------------------------------------

void CAvailabilityBar::GetDateRange(COleDateTime *from, COleDateTime *to) const
{
    COleDateTime value;
    if (from && m_fromPicker.GetTime(value))
        *from = DayAt(value, 0, 0, 0);
    if (to && m_toPicker.GetTime(value))
        *to = DayAt(value, 23, 59, 59);
}

int CAvailabilityBar::SetDateRange(COleDateTime from, COleDateTime to)
{
    m_fromPicker.SetTime(from);
    m_toPicker.SetTime(to);
    return 1;
}

void CAvailabilityBar::OnFromDateChange()
{
    COleDateTime value;
    if (m_fromPicker.GetTime(value))
        m_lastFrom = DayAt(value, 0, 0, 0);
}

void CAvailabilityBar::OnToDateChange()
{
    COleDateTime value;
    if (m_toPicker.GetTime(value))
        m_lastTo = DayAt(value, 0, 0, 0);
}

void CAvailabilityBar::OnToDateCloseUp()
{
    COleDateTime from;
    COleDateTime to;
    if (!m_fromPicker.GetTime(from) || !m_toPicker.GetTime(to) || !(to < from))
        return;
    AfxMessageBox(IDS_TO_BEFORE_FROM, MB_OK);
    m_toPicker.SetTime(from);
}
