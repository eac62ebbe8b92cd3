#include "dialogs/CToolTipFieldsDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/CCursorStringList.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kListIds[CToolTipFieldsDlg::ListCount] = {
    IDC_TOOLTIP_ORDERS_BY_ENGINEER,       IDC_TOOLTIP_ORDERS_BY_CONFIGURATION, IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER,
    IDC_TOOLTIP_ACTIVITIES_BY_OBJECT,     IDC_TOOLTIP_PLANNED_BY_CONFIGURATION, IDC_TOOLTIP_PLANNED_BY_OBJECT};
// The captions 1293 to 1298 stand above the lists 1262, 1299, 1263, 1264, 1265, 1266.
constexpr int kCaptionIds[CToolTipFieldsDlg::ListCount] = {1293, 1294, 1295, 1296, 1297, 1298};
constexpr int kCaptionTexts[CToolTipFieldsDlg::ListCount] = {
    IDS_TOOLTIP_ORDERS_BY_ENGINEER,       IDS_TOOLTIP_ORDERS_BY_CONFIGURATION, IDS_TOOLTIP_ACTIVITIES_BY_ENGINEER,
    IDS_TOOLTIP_ACTIVITIES_BY_OBJECT,     IDS_TOOLTIP_PLANNED_BY_CONFIGURATION, IDS_TOOLTIP_PLANNED_BY_OBJECT};

// A label of one or two strings ("Object" and "Location" read "Object Location").
struct Label
{
    int first;
    int second = 0;
};

const std::vector<Label> kOrderLabels = {
    {59145}, {59146}, {59502}, {59497}, {59150}, {59147}, {59149}, {59148}, {59151}, {59152}, {59153}, {59154},
    {59155}, {59156}, {59157}, {59158}, {59160}, {59159}, {59161}, {59162}, {59163}, {59164}, {59165}, {59166},
    {59167}, {59168}, {59169}, {59170}, {59171}, {59172}, {59173}, {59174}, {59175}, {59176}, {59177}, {59431}};

// The activity fields of the activities-by-engineer views; the object view lacks the
// assignment line (id 2) and the four acceptance times at the end.
const std::vector<Label> kActivityLabels = {
    {59178}, {59179}, {59594}, {59181}, {59180}, {59182}, {59183}, {59184}, {59185}, {59502}, {59186},
    {59503}, {59187}, {59498}, {59188}, {59189}, {59190}, {59191}, {59192}, {59193}, {59194}, {59195},
    {59196}, {59197}, {59198}, {59199}, {59200}, {59201}, {59202}, {59203}, {59204}, {59205}, {59186, 59150},
    {59177}, {59147}, {59149}, {59148}, {59151}, {59590, 59595}, {59591, 59595}, {59592, 59595}, {59593, 59595}};
constexpr int kAssignmentLineId = 2;
constexpr int kObjectViewActivityFields = 37;

const std::vector<Label> kPlannedLabels = {
    {59318}, {59319}, {59320}, {59321}, {59322}, {59323}, {59324}, {59325}, {59326}, {59327}, {59328},
    {59329}, {59330}, {59331}, {59332}, {59333}, {59334}, {59335}, {59336}, {59337}, {59338}, {59339}};

CString Text(const Label &label)
{
    CString text = AfxLoadString(label.first);
    if (label.second)
        text += " " + AfxLoadString(label.second);
    return text;
}

std::vector<CString> Texts(const std::vector<Label> &labels)
{
    std::vector<CString> texts;
    texts.reserve(labels.size());
    for (const Label &label : labels)
        texts.push_back(Text(label));
    return texts;
}

CString &FieldOf(CUserSettings &settings, int list)
{
    switch (list) {
    case CToolTipFieldsDlg::OrdersByEngineer: return settings.tobe;
    case CToolTipFieldsDlg::OrdersByConfiguration: return settings.tobc;
    case CToolTipFieldsDlg::ActivitiesByEngineer: return settings.tabe;
    case CToolTipFieldsDlg::ActivitiesByObject: return settings.tabo;
    case CToolTipFieldsDlg::PlannedByConfiguration: return settings.tpbc;
    default: return settings.tpbo;
    }
}

} // namespace

CToolTipFieldsDlg::CToolTipFieldsDlg(CWnd *parent) : CDialog(IDD_TOOLTIP_FIELDS, parent)
{
    MapNotify(IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, CLBN_CHKCHANGE, &CToolTipFieldsDlg::OnActivityChecksChange);
}

std::vector<CString> CToolTipFieldsDlg::FieldLabels(List list)
{
    switch (list) {
    case OrdersByEngineer:
    case OrdersByConfiguration: return Texts(kOrderLabels);
    case ActivitiesByEngineer: return Texts(kActivityLabels);
    case ActivitiesByObject: {
        std::vector<Label> labels(kActivityLabels.begin(), kActivityLabels.begin() + kObjectViewActivityFields + 1);
        labels.erase(labels.begin() + kAssignmentLineId);
        return Texts(labels);
    }
    default: return Texts(kPlannedLabels);
    }
}

CString CToolTipFieldsDlg::BuildFieldList(const std::vector<int> &checks)
{
    std::vector<int> ids = checks;
    std::sort(ids.begin(), ids.end());
    CString text;
    for (int id : ids)
        text.AppendFormat("%02d", id);
    return text;
}

std::vector<int> CToolTipFieldsDlg::ParseFieldList(const CString &text, int count)
{
    std::vector<int> ids;
    const std::string &chars = text.Str();
    for (size_t at = 0; at < chars.size(); at += 2) {
        // The leading digits of the two characters; none read as 0.
        int id = 0;
        for (size_t i = at; i < std::min(at + 2, chars.size()) && std::isdigit(static_cast<unsigned char>(chars[i])); ++i)
            id = id * 10 + (chars[i] - '0');
        if (id < count)
            ids.push_back(id);
    }
    return ids;
}

bool CToolTipFieldsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int list = 0; list < ListCount; ++list) {
        m_lists[list].SubclassDlgItem(kListIds[list], this);
        SetDlgItemText(kCaptionIds[list], AfxLoadString(kCaptionTexts[list]));
        for (const CString &label : FieldLabels(static_cast<List>(list)))
            m_lists[list].AddString(label);
    }
    if (m_pDoc) {
        for (int list = 0; list < ListCount; ++list) {
            const CString &text = FieldOf(m_pDoc->m_settings, list);
            for (int id : ParseFieldList(text, m_lists[list].GetCount()))
                m_lists[list].SetCheck(id, 1);
        }
    }
    m_activityChecks = CheckedIds(ActivitiesByEngineer);
    return true;
}

std::vector<int> CToolTipFieldsDlg::CheckedIds(List list) const
{
    std::vector<int> ids;
    const CCheckListBox &box = m_lists[list];
    for (int i = 0; i < box.GetCount(); ++i) {
        if (box.GetCheck(i) == 1)
            ids.push_back(i);
    }
    return ids;
}

// The stored activities-by-engineer list holds at most 37 ids: a tick beyond them is taken
// back at once, with the reason.
void CToolTipFieldsDlg::OnActivityChecksChange()
{
    const std::vector<int> now = CheckedIds(ActivitiesByEngineer);
    if (static_cast<int>(now.size()) > MaxActivityFields && now.size() > m_activityChecks.size()) {
        for (int id : now) {
            if (std::find(m_activityChecks.begin(), m_activityChecks.end(), id) == m_activityChecks.end())
                m_lists[ActivitiesByEngineer].SetCheck(id, 0);
        }
        MessageBox(AfxLoadString(IDS_TOOLTIP_TOO_MANY_FIELDS), CString(), MB_OK | MB_ICONWARNING);
        return;
    }
    m_activityChecks = now;
}

bool CToolTipFieldsDlg::StoreFieldLists(const CUserSettings &settings)
{
    CCursorStringList codes;
    if (!m_pDoc->m_dataAccess.LoadSettingCodeList(&codes))
        return false;
    bool stored = false;
    CString code;
    for (int more = codes.GetFirst(code); more && !stored; more = codes.GetNext(code))
        stored = code == settings.seco;
    return stored && m_pDoc->m_dataAccess.UpdateToolTipFields(settings);
}

void CToolTipFieldsDlg::OnOK()
{
    if (static_cast<int>(CheckedIds(ActivitiesByEngineer).size()) > MaxActivityFields) {
        MessageBox(AfxLoadString(IDS_TOOLTIP_TOO_MANY_FIELDS), CString(), MB_OK | MB_ICONWARNING);
        m_lists[ActivitiesByEngineer].SetFocus();
        return;
    }
    if (!m_pDoc) {
        EndDialog(IDOK);
        return;
    }
    CUserSettings settings = m_pDoc->m_settings;
    for (int list = 0; list < ListCount; ++list)
        FieldOf(settings, list) = BuildFieldList(CheckedIds(static_cast<List>(list)));
    // Stored first: a list the database did not take never reaches the document, and the
    // planner keeps the checks to try again or cancel.
    if (!StoreFieldLists(settings)) {
        MessageBox(AfxLoadString(IDS_SETTINGS_NOT_SAVED), CString(), MB_OK | MB_ICONWARNING);
        return;
    }
    for (int list = 0; list < ListCount; ++list)
        FieldOf(m_pDoc->m_settings, list) = FieldOf(settings, list);
    m_pDoc->m_settingsList.RemoveSettings(m_pDoc->m_settings);
    m_pDoc->m_settingsList.AddSettings(m_pDoc->m_settings);
    EndDialog(IDOK);
}
