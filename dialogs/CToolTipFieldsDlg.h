#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CDialog.h"

#include <array>
#include <vector>

class CPlandoraDoc;
class CUserSettings;

// Chooses, per view kind, the fields of the bar tooltips: six check lists whose checks
// become the six tooltip-field lists of the current settings (two-digit ids in ascending
// order). OK writes them to the database first; only a stored change reaches the
// document. Cancel changes nothing.
class CToolTipFieldsDlg : public CDialog
{
public:
    // The stored list of the activities-by-engineer view holds 74 characters: 37 ids.
    static constexpr int MaxActivityFields = 37;

    // The six lists in the order of their settings fields tobe, tobc, tabe, tabo, tpbc, tpbo.
    enum List { OrdersByEngineer, OrdersByConfiguration, ActivitiesByEngineer, ActivitiesByObject,
                PlannedByConfiguration, PlannedByObject, ListCount };

    explicit CToolTipFieldsDlg(CWnd *parent = nullptr);

    CPlandoraDoc *m_pDoc = nullptr;

    // The list text of the checked ids: each as two digits, ascending.
    static CString BuildFieldList(const std::vector<int> &checks);
    // The ids a list text names that lie below count, in the text's order.
    static std::vector<int> ParseFieldList(const CString &text, int count);
    // The item texts of a list, in id order.
    static std::vector<CString> FieldLabels(List list);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnActivityChecksChange();
    std::vector<int> CheckedIds(List list) const;
    // Writes the lists of settings; false when the code has no stored settings or the
    // write failed.
    bool StoreFieldLists(const CUserSettings &settings);

    std::array<CCheckListBox, ListCount> m_lists;
    std::vector<int> m_activityChecks;
};
