#pragma once

#include "model/CCursorStringList.h"
#include "model/ViewMode.h"
#include "platform/afx/CString.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogBar.h"

class CPlandoraDoc;
class CMainFrame;

// The upper dialog bar of the frame: the planner narrows the data of the current view by
// service centres, service areas and skills (check combo boxes) and, in the object views,
// by one configuration (a plain combo box in the skills' place). Each choice goes at once
// into the document's current settings as a "^" code list (or, for the configuration, a
// code) and marks a reload as pending; the next data load of the view mode uses it.
//
// "^" code lists: for each checked item in item order "^" and its code, nothing between
// entries; the blank entry of the area and skill combos (item 0) is a bare "^", always
// first; nothing checked gives an empty text. Codes that are in the settings but not in
// the reference list have no item and stay in the text until the planner closes the
// combo.
class CSelectionBar : public CDialogBar
{
public:
    CSelectionBar();

    // The document whose settings and lists the bar shows; the frame sets it before each
    // refill.
    void SetDocument(CPlandoraDoc *document) { m_pDoc = document; }
    CPlandoraDoc *GetDocument() const { return m_pDoc; }
    ViewMode GetViewMode() const { return m_viewMode; }
    int IsReady() const { return m_ready; }

    // Refills the bar for one view mode (0 to 6).
    void ShowForOrdersByEngineer();
    void ShowForOrdersByConfiguration();
    void ShowForActivitiesByEngineer();
    void ShowForActivitiesByObject();
    void ShowForPlannedByConfiguration();
    void ShowForPlannedByObject();
    void ShowForActivitiesByOrder();

    // Check marks from the current settings (also after the settings sheet changed them).
    void CheckSelectedServiceCenters();
    void CheckSelectedServiceAreas();
    void CheckSelectedSkills();

    void ResetCombos();
    void FillServiceCenters();
    void FillServiceAreas();
    void FillSkills();
    void FillConfigurations();
    void SelectCurrentConfiguration();

    // Reading a "^" code list: the list is emptied; an empty text gives no code; otherwise
    // the leading "^" is skipped and every piece up to the next "^" is one code, the piece
    // after the last "^" the last one (empty when the text ends with "^").
    void ParseServiceCenterCodes(const CString &text, CCursorStringList *codes) const;
    void ParseServiceAreaCodes(const CString &text, CCursorStringList *codes) const;
    void ParseSkillCodes(const CString &text, CCursorStringList *codes) const;
    static void ParseCodeList(const CString &text, CCursorStringList *codes);

    // The "^" code list of the checked items of combo, whose items (after the blank entry,
    // when it has one: item 0, the empty code) are codes in order.
    static CString BuildCodeList(const CCheckComboBox &combo, bool blankEntry, const CCursorStringList &codes);

    // Notification handlers.
    void OnCloseUpServiceCenters();
    void OnCloseUpServiceAreas();
    void OnCloseUpSkills();
    void OnCloseUpConfiguration();
    void OnKillFocusServiceCenters();
    void OnKillFocusServiceAreas();
    void OnKillFocusSkills();
    void OnKillFocusConfiguration();

    CCheckComboBox &GetCenterCombo() { return m_centerCombo; }
    CCheckComboBox &GetAreaCombo() { return m_areaCombo; }
    CCheckComboBox &GetSkillCombo() { return m_skillCombo; }
    CComboBox &GetConfigurationCombo() { return m_configurationCombo; }

    // --- Members ----------------------------------------------------------------------
    CPlandoraDoc *m_pDoc = nullptr;
    ViewMode m_viewMode = ViewMode::OrdersByEngineer;
    int m_ready = 0;
    CComboBox m_configurationCombo;
    CCheckComboBox m_skillCombo;
    CCheckComboBox m_areaCombo;
    CCheckComboBox m_centerCombo;
    CString m_centerLabel;
    CString m_areaLabel;
    CString m_thirdLabel;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    // Refill for mode: ready flag 0, the combos emptied, filled per mode, ready flag 1.
    void RefillForMode(ViewMode mode);
    // The codes of the document's reference lists in list order.
    CCursorStringList CenterCodes() const;
    CCursorStringList AreaCodes() const;
    CCursorStringList SkillCodes() const;
    // Sets the check marks of combo from the parsed list.
    static void ApplyChecks(CCheckComboBox &combo, bool blankEntry, const CCursorStringList &codes,
                            const CCursorStringList &selected);
    // The current settings' record in the settings list becomes a copy of them.
    void ReplaceSettingsRecord();
    // The configuration selected in the combo becomes cfse and the object-view
    // configuration; false when none is selected or the index is not in the list.
    bool TakeSelectedConfiguration();
    // Rebuilds the object view for the chosen configuration as the view-mode command does.
    void RebuildObjectView();
    CMainFrame *Frame() const;
};
