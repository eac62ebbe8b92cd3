#include "dialogs/CPageSelection.h"

#include "document/CPlandoraDoc.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

namespace {

CString TrimmedRight(CString text)
{
    text.TrimRight();
    return text;
}

template<typename List, typename Code, typename Description>
auto EntriesOf(const List &list, Code code, Description description)
{
    std::vector<std::pair<CString, CString>> entries;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const auto &record = list.GetNext(pos);
        entries.emplace_back(code(record), description(record));
    }
    return entries;
}

} // namespace

CPageSelection::CPageSelection() : CPropertyPage(IDD_PAGE_SELECTION)
{
    for (int id : {IDC_PAGE_SELECTION_CENTRES, IDC_PAGE_SELECTION_AREAS, IDC_PAGE_SELECTION_SKILLS, IDC_PAGE_SELECTION_AVAILABILITY}) {
        MapNotify(id, LBN_SELCHANGE, [this] { SetModified(); });
        MapNotify(id, CLBN_CHKCHANGE, [this] { SetModified(); });
    }
    MapCommand(IDC_PAGE_SELECTION_ALL_SKILLS, &CPageSelection::OnAllSkills);
    MapCommand(IDC_PAGE_SELECTION_ANY_SKILL, &CPageSelection::OnAnySkill);
}

CString CPageSelection::CodeOfItem(const CString &text)
{
    const int close = text.Find(']');
    const CString code = close < 0 ? text.Mid(1) : text.Mid(1, close - 1);
    return TrimmedRight(code);
}

std::set<std::string> CPageSelection::CodesOf(const CString &codeList)
{
    std::set<std::string> codes;
    const std::string &text = codeList.Str();
    if (text.empty())
        return codes;
    size_t start = text[0] == '^' ? 1 : 0;
    while (true) {
        const size_t next = text.find('^', start);
        const std::string piece = text.substr(start, next == std::string::npos ? std::string::npos : next - start);
        codes.insert(TrimmedRight(CString(piece)).Str());
        if (next == std::string::npos)
            break;
        start = next + 1;
    }
    return codes;
}

void CPageSelection::CheckFromList(CCheckListBox &list, const CString &codeList)
{
    const std::set<std::string> codes = CodesOf(codeList);
    for (int i = 0; i < list.GetCount(); ++i)
        list.SetCheck(i, codes.count(CodeOfItem(list.GetText(i)).Str()) ? 1 : 0);
}

CString CPageSelection::SelectedCodes(const CCheckListBox &list)
{
    CString codes;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetCheck(i) == 1)
            codes += "^" + CodeOfItem(list.GetText(i));
    }
    return codes;
}

CString CPageSelection::GetSelectedCentres() const { return SelectedCodes(m_centreList); }
CString CPageSelection::GetSelectedAreas() const { return SelectedCodes(m_areaList); }
CString CPageSelection::GetSelectedSkills() const { return SelectedCodes(m_skillList); }
CString CPageSelection::GetSelectedAvailabilityTypes() const { return SelectedCodes(m_availabilityList); }

void CPageSelection::FillList(CCheckListBox &list, int captionId, int captionText, bool blankItem,
                              const std::vector<Entry> &entries, const CString &codeList)
{
    list.ResetContent();
    if (entries.empty()) {
        SetDlgItemText(captionId, CString());
        list.ShowWindow(SW_HIDE);
        return;
    }
    SetDlgItemText(captionId, AfxLoadString(captionText));
    list.ShowWindow(SW_SHOW);
    if (blankItem)
        list.AddString("[ ] - ");
    for (const Entry &entry : entries)
        list.AddString("[" + entry.code + "] - " + entry.description);
    CheckFromList(list, codeList);
}

bool CPageSelection::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_centreList.SubclassDlgItem(IDC_PAGE_SELECTION_CENTRES, this);
    m_areaList.SubclassDlgItem(IDC_PAGE_SELECTION_AREAS, this);
    m_skillList.SubclassDlgItem(IDC_PAGE_SELECTION_SKILLS, this);
    m_availabilityList.SubclassDlgItem(IDC_PAGE_SELECTION_AVAILABILITY, this);

    std::vector<Entry> centres, areas, skills, types;
    if (m_pDoc) {
        for (const auto &[code, text] : EntriesOf(m_pDoc->m_serviceCenters, [](const auto &r) { return r.cwoc; },
                                                  [](const auto &r) { return r.dsca; }))
            centres.push_back({code, text});
        for (const auto &[code, text] : EntriesOf(m_pDoc->m_serviceAreas, [](const auto &r) { return r.csar; },
                                                  [](const auto &r) { return r.dsca; }))
            areas.push_back({code, text});
        for (const auto &[code, text] : EntriesOf(m_pDoc->m_skills, [](const auto &r) { return r.code; },
                                                  [](const auto &r) { return r.description; }))
            skills.push_back({code, text});
        for (const auto &[code, text] : EntriesOf(m_pDoc->m_availabilityTypes, [](const auto &r) { return r.code; },
                                                  [](const auto &r) { return r.description; }))
            types.push_back({code, text});
        // The all-or-any choice of the document's current settings, whatever code is edited.
        m_allSkills = m_pDoc->m_settings.alsk ? 1 : 0;
    }
    FillList(m_centreList, IDC_PAGE_SELECTION_CENTRES_LABEL, IDS_SELECTION_CENTRES, false, centres, m_centres);
    FillList(m_areaList, IDC_PAGE_SELECTION_AREAS_LABEL, IDS_SELECTION_AREAS, true, areas, m_areas);
    FillList(m_skillList, IDC_PAGE_SELECTION_SKILLS_LABEL, IDS_SELECTION_SKILLS, true, skills, m_skills);
    FillList(m_availabilityList, IDC_PAGE_SELECTION_AVAILABILITY_LABEL, IDS_SELECTION_AVAILABILITY, false, types,
             m_availabilityTypes);
    if (auto *all = dynamic_cast<CButton *>(GetDlgItem(IDC_PAGE_SELECTION_ALL_SKILLS)))
        all->SetCheck(m_allSkills ? 1 : 0);
    if (auto *any = dynamic_cast<CButton *>(GetDlgItem(IDC_PAGE_SELECTION_ANY_SKILL)))
        any->SetCheck(m_allSkills ? 0 : 1);
    m_listsShown = 1;
    return true;
}

void CPageSelection::RecheckFromMembers()
{
    if (!IsWindow())
        return;
    CheckFromList(m_centreList, m_centres);
    CheckFromList(m_areaList, m_areas);
    CheckFromList(m_skillList, m_skills);
    CheckFromList(m_availabilityList, m_availabilityTypes);
}

bool CPageSelection::OnSetActive()
{
    if (m_pendingData == 1) {
        RecheckFromMembers();
        m_pendingData = 0;
    }
    return CPropertyPage::OnSetActive();
}

void CPageSelection::OnOK()
{
    m_centres = GetSelectedCentres();
    m_areas = GetSelectedAreas();
    m_skills = GetSelectedSkills();
    m_availabilityTypes = GetSelectedAvailabilityTypes();
    CPropertyPage::OnOK();
}

void CPageSelection::OnAllSkills()
{
    m_allSkills = 1;
}

void CPageSelection::OnAnySkill()
{
    m_allSkills = 0;
}
