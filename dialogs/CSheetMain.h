#pragma once

#include "dialogs/CPageFlashingBackGround.h"
#include "dialogs/CPageOrder.h"
#include "dialogs/CPagePlan.h"
#include "dialogs/CPagePriorityServiceType.h"
#include "dialogs/CPageSelection.h"
#include "dialogs/CPageSetting.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/ui/CPropertySheet.h"

class CPlandoraDoc;
class CUserSettings;

// The "User Settings" sheet: the six settings pages of one settings code (mode 10) or its
// three colour pages (mode 20).
//
// OK and Apply both save: the stored record of the code is read again, the pages' values
// are laid over it (so every field no page edits keeps its stored value), the record is
// written to the database and only then becomes the document's current settings. A save
// the database does not take is reported and changes nothing: the sheet stays open with
// the planner's edits and the pages' modified marks, and the document keeps its settings.
// So does a field whose value the settings cannot use (a planning horizon that ends before
// it starts), which is reported before anything is read or written.
class CSheetMain : public CPropertySheet
{
public:
    static constexpr int AllPages = 10;
    static constexpr int ColourPages = 20;

    CSheetMain();

    // The document whose settings the sheet edits and replaces.
    void SetDocument(CPlandoraDoc *doc) { m_pDoc = doc; }
    CPlandoraDoc *GetDocument() const { return m_pDoc; }

    // Hands each page of the sheet's mode its fields of record, as the pages' own data (a
    // shown page shows them at its next activation).
    void SetPagesData(const CUserSettings &record);
    // Clears the modified mark of every page (Apply disabled).
    void ClearModifiedMarks();

    // Reloads every page from the stored record of another code (the General page's code
    // combo). A Selection page already shown takes the new code's check marks at once, so
    // that the old code's marks are never saved under the new one.
    static void LoadSettingsIntoPages(CString seco, CPlandoraDoc *doc, CSheetMain *sheet);

    // The Apply button: saves without closing; the marks are cleared only when the record
    // was stored.
    void OnApplyNow();

    // The clock that dates the relative planning horizon (rlst, rlen); the local time
    // unless replaced (tests).
    using Clock = CPageSetting::Clock;
    void SetClock(Clock clock);

    int m_mode = AllPages;
    CPageSetting m_pageSetting;
    CPageSelection m_pageSelection;
    CPagePriorityServiceType m_pageColors;
    CPageFlashingBackGround m_pageRefresh;
    CPagePlan m_pagePlan;
    CPageOrder m_pageOrder;

protected:
    // Lets every shown page take its values, saves, and closes only when the record was
    // stored.
    void OnOK() override;

private:
    enum class Step { Ok, Apply };
    // The record to store: the stored record of the code with the pages' values laid over
    // it. False when the stored record could not be read.
    bool BuildRecord(CUserSettings &record, Step step);
    // Writes record and, once the database has it, makes it the document's settings; a
    // refused write shows the warning and answers false.
    bool Save(Step step);
    // The relative planning horizon (rlst, rlen) of the General page's horizon.
    void SetRelativeHorizon(CUserSettings &record, Step step);
    // Whether every page holds values the settings can use. A field that does not is
    // reported; its page comes up with the focus on it, and nothing is saved.
    bool CheckPages();

    CPlandoraDoc *m_pDoc = nullptr;
};
