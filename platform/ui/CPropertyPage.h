#pragma once

#include "platform/ui/CDialog.h"

class CPropertySheet;

// One page of a property sheet, built from a dialog template (its caption is the tab's
// title). The sheet creates the page's controls when the page is first shown, then runs
// OnInitDialog; a page never shown has no window and keeps only its members.
class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(int templateId);

    // The tab's title: the caption of the page's template.
    CString GetTitle() const;
    CPropertySheet *GetSheet() const { return m_sheet; }

    // The page's modified mark: any marked page enables the sheet's Apply button.
    void SetModified(bool changed = true);
    bool IsModified() const { return m_modified; }

    // The page becomes the sheet's active page (it has its window by then); answers true.
    virtual bool OnSetActive();
    // The page is left for another one or the sheet is confirmed: the default takes the
    // controls into the members (UpdateData); false keeps the page active.
    virtual bool OnKillActive();
    // OK of the sheet, for each page that was shown. The default does nothing.
    void OnOK() override;
    // Cancel of the sheet, for each page that was shown. The default does nothing.
    void OnCancel() override;

private:
    friend class CPropertySheet;
    // Builds the controls into parent and runs OnInitDialog.
    bool CreatePage(CPropertySheet *sheet, QWidget *parent);

    CPropertySheet *m_sheet = nullptr;
    bool m_modified = false;
};
