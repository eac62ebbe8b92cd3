#include "dialogs/CPagePriorityServiceType.h"

#include "dialogs/ColourMapText.h"
#include "document/CPlandoraDoc.h"
#include "res/Resource.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kListIds[3] = {IDC_COLORS_PRIORITY, IDC_COLORS_SERVICE_TYPE, IDC_COLORS_AVAILABILITY};
constexpr int kSwatchIds[3] = {IDC_COLORS_PRIORITY_SWATCH, IDC_COLORS_SERVICE_TYPE_SWATCH,
                               IDC_COLORS_AVAILABILITY_SWATCH};
constexpr int kButtonIds[3] = {IDC_COLORS_PRIORITY_BUTTON, IDC_COLORS_SERVICE_TYPE_BUTTON,
                               IDC_COLORS_AVAILABILITY_BUTTON};

} // namespace

CPagePriorityServiceType::CPagePriorityServiceType() : CPropertyPage(IDD_PAGE_COLORS)
{
    for (int kind = 0; kind < 3; ++kind) {
        const Kind k = static_cast<Kind>(kind);
        MapNotify(kListIds[kind], CBN_SELCHANGE, [this, k] { ShowColour(k); });
        MapCommand(kButtonIds[kind], [this, k] { OnChangeColor(k); });
    }
}

CComboBox &CPagePriorityServiceType::List(Kind kind) { return m_lists[kind]; }
CColorSwatch &CPagePriorityServiceType::Swatch(Kind kind) { return m_swatches[kind]; }

CString &CPagePriorityServiceType::Map(Kind kind)
{
    switch (kind) {
    case Priority: return m_priorityMap;
    case ServiceType: return m_serviceTypeMap;
    default: return m_availabilityMap;
    }
}

bool CPagePriorityServiceType::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int kind = 0; kind < 3; ++kind) {
        m_lists[kind].Attach(GetDlgItemWidget(kListIds[kind]));
        m_swatches[kind].SubclassDlgItem(kSwatchIds[kind], this);
        m_swatches[kind].SetColor(kWhite);
    }
    if (m_pDoc) {
        for (POSITION pos = m_pDoc->m_priorityTimeScales.GetHeadPosition(); pos;) {
            CString text;
            text.Format("%.2f", static_cast<double>(static_cast<float>(m_pDoc->m_priorityTimeScales.GetNext(pos).threshold)));
            m_lists[Priority].AddString(text);
        }
        for (POSITION pos = m_pDoc->m_serviceTypes.GetHeadPosition(); pos;)
            m_lists[ServiceType].AddString(m_pDoc->m_serviceTypes.GetNext(pos).code);
        for (POSITION pos = m_pDoc->m_availabilityTypes.GetHeadPosition(); pos;)
            m_lists[Availability].AddString(m_pDoc->m_availabilityTypes.GetNext(pos).code);
    }
    for (int kind = 0; kind < 3; ++kind) {
        if (m_lists[kind].GetCount() == 0)
            continue;
        m_lists[kind].SetCurSel(0);
        ShowColour(static_cast<Kind>(kind));
    }
    m_pendingData = 0;
    return true;
}

bool CPagePriorityServiceType::OnSetActive()
{
    if (m_pendingData == 1) {
        for (Kind kind : {Availability, Priority, ServiceType})
            ShowColour(kind);
        m_pendingData = 0;
    }
    return CPropertyPage::OnSetActive();
}

CString CPagePriorityServiceType::SelectedKey(Kind kind, bool appending)
{
    const int selected = List(kind).GetCurSel();
    if (selected < 0)
        return CString();
    CString key = List(kind).GetLBText(selected);
    if (kind == Availability)
        return ColourMapText::AvailabilityKey(key);
    key.TrimRight();
    if (kind == Priority || appending)
        key.TrimLeft();
    return key;
}

void CPagePriorityServiceType::ShowColour(Kind kind)
{
    if (List(kind).GetCurSel() < 0)
        return;
    long colour = 0;
    const bool found = ColourMapText::Lookup(Map(kind), SelectedKey(kind, false), colour);
    Swatch(kind).SetColor(found ? static_cast<COLORREF>(colour) : kWhite);
}

void CPagePriorityServiceType::SetColour(Kind kind, const CString &colourText)
{
    m_pendingData = 1;
    if (List(kind).GetCurSel() < 0)
        return;
    CString &map = Map(kind);
    long existing = 0;
    const CString searchKey = SelectedKey(kind, false);
    const bool found = ColourMapText::Lookup(map, searchKey, existing);
    ColourMapText::Write(map, found ? searchKey : SelectedKey(kind, true), colourText);
}

void CPagePriorityServiceType::SetPriorityColor(const CString &colourText) { SetColour(Priority, colourText); }
void CPagePriorityServiceType::SetServiceTypeColor(const CString &colourText) { SetColour(ServiceType, colourText); }
void CPagePriorityServiceType::SetAvailabilityTypeColor(const CString &colourText)
{
    SetColour(Availability, colourText);
}

void CPagePriorityServiceType::OnChangeColor(Kind kind)
{
    CColorDialog dialog(RGB(0, 0, 0), GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    // Pure black is stored as 1, as in every colour of the settings.
    const COLORREF colour = dialog.GetColor() == 0 ? 1 : dialog.GetColor();
    Swatch(kind).SetColor(colour);
    CString text;
    text.Format("%ld", static_cast<long>(colour));
    switch (kind) {
    case Priority: SetPriorityColor(text); break;
    case ServiceType: SetServiceTypeColor(text); break;
    case Availability: SetAvailabilityTypeColor(text); break;
    }
    SetModified();
}
