#include "queue/CSortUnassignedDlg.h"

#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QComboBox>

#include <algorithm>

namespace {

constexpr int kDropDownHeight = 100; // pixels of an open list

// Title ids of the order columns 2 to 37 and the activity columns 2 to 38; 0 marks the
// activity's "Object Location" entry.
const int kOrderFieldTitles[] = {59145, 59146, 59502, 59497, 59150, 59147, 59148, 59149, 59151, 59152, 59153, 59154,
                                 59155, 59156, 59157, 59158, 59160, 59431, 59159, 59161, 59162, 59163, 59164, 59165,
                                 59166, 59167, 59168, 59169, 59170, 59171, 59172, 59173, 59174, 59175, 59176, 59177};
const int kActivityFieldTitles[] = {59178, 59179, 59181, 59180, 59182, 59183, 59184, 59185, 59502, 59186,
                                    59503, 59187, 59498, 59188, 59189, 59190, 59191, 59192, 59193, 59194,
                                    59195, 59196, 59197, 59198, 59199, 59200, 59201, 59202, 59203, 59204,
                                    59205, 0,     59177, 59147, 59149, 59148, 59151};

void LimitDropDown(QWidget *control)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo)
        return;
    const int itemHeight = std::max(1, combo->fontMetrics().height() + 4);
    combo->setMaxVisibleItems(std::max(1, kDropDownHeight / itemHeight));
}

} // namespace

CSortUnassignedDlg::CSortUnassignedDlg(CWnd *parent, CPlandoraDoc *document, ViewMode viewMode)
    : CDialog(IDD_SORT_UNASSIGNED, parent), m_document(document), m_viewMode(viewMode)
{
}

void CSortUnassignedDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SORT_ORDER, m_orderCombo);
    DDX_Control(pDX, IDC_SORT_FIELD, m_fieldCombo);
    DDX_Control(pDX, IDC_SORT_FIELD_LABEL, m_fieldLabel);
    DDX_Control(pDX, IDC_SORT_ORDER_LABEL, m_orderLabel);
}

void CSortUnassignedDlg::FillOrderSortFields()
{
    m_fieldCombo.ResetContent();
    for (int id : kOrderFieldTitles)
        m_fieldCombo.AddString(AfxLoadString(id));
}

void CSortUnassignedDlg::FillActivitySortFields()
{
    m_fieldCombo.ResetContent();
    for (int id : kActivityFieldTitles)
        m_fieldCombo.AddString(id ? AfxLoadString(id)
                                  : AfxLoadString(IDS_COLUMN_OBJECT) + " " + AfxLoadString(IDS_COLUMN_LOCATION));
}

bool CSortUnassignedDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitDropDown(GetDlgItemWidget(IDC_SORT_FIELD));
    LimitDropDown(GetDlgItemWidget(IDC_SORT_ORDER));
    const CUserSettings *settings = m_document ? &m_document->m_settings : nullptr;
    if (m_viewMode == ViewMode::OrdersByEngineer) {
        FillOrderSortFields();
        if (settings)
            m_fieldCombo.SetCurSel(StringToInt(settings->dsuo));
    } else if (ShowsEngineerActivities(m_viewMode)) {
        FillActivitySortFields();
        if (settings)
            m_fieldCombo.SetCurSel(StringToInt(settings->dsua));
    }
    m_orderCombo.ResetContent();
    for (int id : {IDS_SORT_NONE, IDS_SORT_ASCENDING, IDS_SORT_DESCENDING})
        m_orderCombo.AddString(AfxLoadString(id));
    m_fieldLabel.SetWindowText(AfxLoadString(IDS_FIELD_NAME));
    m_orderLabel.SetWindowText(AfxLoadString(IDS_SORT_ORDER));
    if (settings)
        m_orderCombo.SetCurSel(settings->dspr);
    return true;
}

void CSortUnassignedDlg::OnOK()
{
    const bool orders = m_viewMode == ViewMode::OrdersByEngineer;
    const bool activities = ShowsEngineerActivities(m_viewMode);
    if (m_document && (orders || activities)) {
        CUserSettings &settings = m_document->m_settings;
        // A list without a choice keeps the setting: "-1" would sort by Flash, or
        // descending, and be saved with the settings.
        const int direction = m_orderCombo.GetCurSel();
        if (direction >= 0)
            settings.dspr = direction;
        const int field = m_fieldCombo.GetCurSel();
        if (field >= 0)
            (orders ? settings.dsuo : settings.dsua) = IntToString(field);
        m_document->m_settingsList.RemoveSettings(settings);
        m_document->m_settingsList.AddSettings(settings);
    }
    EndDialog(IDOK);
}
