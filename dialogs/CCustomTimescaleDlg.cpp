#include "dialogs/CCustomTimescaleDlg.h"

#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <cctype>
#include <limits>
#include <vector>

namespace {

enum Unit { Years, Quarters, Months, Weeks, Days, Hours, Minutes };

// The label formats of each unit, as string ids; the position in the list is the
// stored format value.
const std::vector<int> &Formats(int unit)
{
    static const std::vector<int> kFormats[CCustomTimescaleDlg::UnitCount] = {
        {59388, 59389, 59390, 59391},
        {59380, 59381, 59382, 59383, 59384, 59385, 59386, 59387},
        {59372, 59373, 59374, 59375, 59376, 59377, 59378, 59379},
        {59353, 59354, 59367, 59357, 59368, 59358, 59369, 59370, 59371, 59365, 59366},
        {59352, 59353, 59354, 59355, 59356, 59357, 59358, 59359, 59360, 59361, 59362, 59363, 59364, 59365, 59366},
        {59344, 59345, 59346, 59347, 59348, 59349, 59350, 59351},
        {59340, 59341, 59342, 59343, 59351},
    };
    static const std::vector<int> kNone;
    return unit >= 0 && unit < CCustomTimescaleDlg::UnitCount ? kFormats[unit] : kNone;
}

// The time picker shows 30 December 1899 with the time of day.
COleDateTime TimeOnly(const COleDateTime &value)
{
    COleDateTime time;
    time.SetTime(value.GetHour(), value.GetMinute(), value.GetSecond());
    return time;
}

} // namespace

CCustomTimescaleDlg::CCustomTimescaleDlg(CWnd *parent)
    : CDialog(IDD_CUSTOM_TIMESCALE, parent),
      m_date(COleDateTime::GetCurrentTime()),
      m_time(COleDateTime::GetCurrentTime())
{
    MapNotify(IDC_TIMESCALE_MAJOR_UNIT, CBN_SELCHANGE, &CCustomTimescaleDlg::OnMajorUnitChange);
    MapNotify(IDC_TIMESCALE_MINOR_UNIT, CBN_SELCHANGE, &CCustomTimescaleDlg::OnMinorUnitChange);
    MapNotify(IDC_TIMESCALE_MAJOR_FORMAT, CBN_SELCHANGE, &CCustomTimescaleDlg::OnMajorFormatChange);
    MapNotify(IDC_TIMESCALE_MINOR_FORMAT, CBN_SELCHANGE, &CCustomTimescaleDlg::OnMinorFormatChange);
}

int CCustomTimescaleDlg::FormatCount(int unit)
{
    return static_cast<int>(Formats(unit).size());
}

int CCustomTimescaleDlg::FormatStringId(int unit, int index)
{
    const std::vector<int> &formats = Formats(unit);
    return index >= 0 && index < static_cast<int>(formats.size()) ? formats[index] : 0;
}

std::int64_t CCustomTimescaleDlg::ReadDecimal(const CString &text)
{
    const char *p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        const int digit = *p - '0';
        if (value > (limit - digit) / 10)
            return negative ? -limit : limit;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool CCustomTimescaleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_majorUnit.Attach(GetDlgItemWidget(IDC_TIMESCALE_MAJOR_UNIT));
    m_majorFormat.Attach(GetDlgItemWidget(IDC_TIMESCALE_MAJOR_FORMAT));
    m_minorUnit.Attach(GetDlgItemWidget(IDC_TIMESCALE_MINOR_UNIT));
    m_minorFormat.Attach(GetDlgItemWidget(IDC_TIMESCALE_MINOR_FORMAT));
    m_ticksEdit.Attach(GetDlgItemWidget(IDC_TIMESCALE_TICKS));
    m_countEdit.Attach(GetDlgItemWidget(IDC_TIMESCALE_COUNT));
    m_datePicker.Attach(GetDlgItemWidget(IDC_TIMESCALE_DATE));
    m_timePicker.Attach(GetDlgItemWidget(IDC_TIMESCALE_TIME));
    m_timePicker.SetFormat("HH:mm:ss");

    SetDlgItemText(IDC_TIMESCALE_DATE_LABEL, AfxLoadString(IDS_TIMESCALE_VIEW_START));
    SetDlgItemText(IDC_TIMESCALE_MAJOR_UNIT_LABEL, AfxLoadString(IDS_TIMESCALE_MAJOR_UNITS));
    SetDlgItemText(IDC_TIMESCALE_MAJOR_FORMAT_LABEL, AfxLoadString(IDS_TIMESCALE_MAJOR_FORMAT));
    SetDlgItemText(IDC_TIMESCALE_MINOR_UNIT_LABEL, AfxLoadString(IDS_TIMESCALE_MINOR_UNITS));
    SetDlgItemText(IDC_TIMESCALE_MINOR_FORMAT_LABEL, AfxLoadString(IDS_TIMESCALE_MINOR_FORMAT));
    SetDlgItemText(IDC_TIMESCALE_COUNT_LABEL, AfxLoadString(IDS_TIMESCALE_COUNT));
    SetDlgItemText(IDC_TIMESCALE_TICKS_LABEL, AfxLoadString(IDS_TIMESCALE_TICKS));

    FillUnits(m_majorUnit);
    FillUnits(m_minorUnit);
    LoadFromDocument();
    FillFormats(m_majorFormat, m_majorUnitIndex);
    FillFormats(m_minorFormat, m_minorUnitIndex);
    m_majorUnit.SetCurSel(m_majorUnitIndex);
    m_majorFormat.SetCurSel(m_majorFormatIndex);
    m_minorUnit.SetCurSel(m_minorUnitIndex);
    m_minorFormat.SetCurSel(m_minorFormatIndex);

    m_datePicker.SetTime(m_date);
    m_timePicker.SetTime(m_time);
    m_viewStart = PickedStart();
    return true;
}

void CCustomTimescaleDlg::LoadFromDocument()
{
    if (!m_pDoc)
        return;
    CUserSettings &settings = m_pDoc->m_settings;
    m_majorUnitIndex = settings.cvma;
    m_majorFormatIndex = settings.vmaf;
    m_minorUnitIndex = settings.cvmi;
    m_minorFormatIndex = settings.vmif;
    if (!settings.cvst.IsValid() || settings.cvst < settings.pbst)
        settings.cvst = settings.pbst;
    const COleDateTime start = settings.cvst;
    if (start.IsValid()) {
        m_date.SetDate(start.GetYear(), start.GetMonth(), start.GetDay());
        m_time = TimeOnly(start);
    }
    m_ticksText.Format("%d", settings.cvmt);
    m_countText.Format("%d", settings.cvmc);
    m_ticksEdit.SetWindowText(m_ticksText);
    m_countEdit.SetWindowText(m_countText);
}

void CCustomTimescaleDlg::FillUnits(CComboBox &list)
{
    list.ResetContent();
    for (int unit = 0; unit < UnitCount; ++unit)
        list.AddString(AfxLoadString(IDS_TIMESCALE_UNIT_YEARS + unit));
}

void CCustomTimescaleDlg::FillFormats(CComboBox &list, int unit)
{
    list.ResetContent();
    for (int id : Formats(unit))
        list.AddString(AfxLoadString(id));
}

void CCustomTimescaleDlg::OnMajorUnitChange()
{
    m_majorUnitIndex = m_majorUnit.GetCurSel();
    FillFormats(m_majorFormat, m_majorUnitIndex);
    m_majorFormatIndex = 0;
}

void CCustomTimescaleDlg::OnMinorUnitChange()
{
    m_minorUnitIndex = m_minorUnit.GetCurSel();
    FillFormats(m_minorFormat, m_minorUnitIndex);
    m_minorFormatIndex = 0;
}

void CCustomTimescaleDlg::OnMajorFormatChange()
{
    m_majorFormatIndex = m_majorFormat.GetCurSel();
}

void CCustomTimescaleDlg::OnMinorFormatChange()
{
    m_minorFormatIndex = m_minorFormat.GetCurSel();
}

COleDateTime CCustomTimescaleDlg::PickedStart() const
{
    COleDateTime date = m_date;
    COleDateTime time = m_time;
    m_datePicker.GetTime(date);
    m_timePicker.GetTime(time);
    COleDateTime start;
    start.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), time.GetHour(), time.GetMinute(),
                      time.GetSecond());
    return start;
}

bool CCustomTimescaleDlg::RangeIsValid(std::int64_t ticks, std::int64_t count, int year) const
{
    // Bounded first, so that the year sums below cannot overflow.
    if (ticks < 0 || ticks > MaxValue || count < 0 || count > MaxValue)
        return false;
    if (m_minorUnitIndex == Years) {
        if (count == 0)
            return year + ticks <= LastYear;
        return year + count * (ticks == 0 ? 1 : ticks) <= LastYear;
    }
    if (m_minorUnitIndex == Quarters) {
        const std::int64_t quarters = ticks == 0 ? 1 : ticks;
        if (count == 0)
            return year + quarters / 12 <= LastYear;
        return year + (count * quarters * 3) / 12 <= LastYear;
    }
    return true;
}

void CCustomTimescaleDlg::OnOK()
{
    const CString ticksText = m_ticksEdit.GetWindowText();
    const CString countText = m_countEdit.GetWindowText();
    const std::int64_t ticks = ReadDecimal(ticksText);
    const std::int64_t count = ReadDecimal(countText);
    const COleDateTime picked = PickedStart();
    if (!RangeIsValid(ticks, count, picked.GetYear())) {
        MessageBox(AfxLoadString(IDS_INVALID_DATA), AfxGetAppTitle(), MB_OK);
        m_ticksEdit.SetFocus();
        return;
    }
    m_ticksText = ticksText;
    m_countText = countText;
    m_viewStart = picked;
    if (m_pDoc) {
        CUserSettings &settings = m_pDoc->m_settings;
        settings.vmaf = m_majorFormatIndex;
        settings.cvma = m_majorUnitIndex;
        settings.vmif = m_minorFormatIndex;
        settings.cvmi = m_minorUnitIndex;
        settings.cvst = picked;
        if (!picked.IsValid() || picked < settings.pbst || picked > settings.pbet)
            settings.cvst = settings.pbst;
        settings.cvmt = static_cast<int>(ticks);
        settings.cvmc = static_cast<int>(count);
    }
    EndDialog(IDOK);
}

void CCustomTimescaleDlg::OnCancel()
{
    m_countText = "999";
    EndDialog(IDCANCEL);
}
