#pragma once

#include "platform/ui/CWnd.h"

#include <vector>

class CPropertyPage;
class QTabWidget;

// The Apply button of a property sheet.
inline constexpr int ID_APPLY_NOW = 12321;

// A modal dialog of tabbed pages with OK, Cancel and Apply. Pages are added in tab order
// and created when first shown. OK asks the active page to let go (OnKillActive), then
// runs OnOK of every page that was shown and ends with IDOK; Cancel runs their OnCancel and
// ends with IDCANCEL. Apply is enabled while a page carries its modified mark; a derived
// sheet takes it through its own command map (ID_APPLY_NOW), otherwise the shown pages'
// OnOK run and every mark is cleared.
class CPropertySheet : public CWnd
{
public:
    explicit CPropertySheet(const CString &caption = CString(), CWnd *parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage *page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage *GetPage(int index) const;
    int GetPageIndex(const CPropertyPage *page) const;
    CPropertyPage *GetActivePage() const;
    int GetActiveIndex() const;
    // Shows the page (creating it first); false for an index outside the sheet or when
    // the active page refuses to be left.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage *page) { return SetActivePage(GetPageIndex(page)); }

    void SetTitle(const CString &title);
    CString GetTitle() const { return m_caption; }

    // Runs the sheet modally; answers IDOK or IDCANCEL (-1 without pages).
    virtual int DoModal();
    void EndDialog(int result);

    bool IsApplyEnabled() const;
    // A page's modified mark changed.
    void UpdateApplyButton();

protected:
    bool OnCommand(int id) override;
    void OnClose() override;
    virtual void OnOK();
    virtual void OnCancel();
    // The default Apply: OnOK of every page shown, then every modified mark cleared.
    virtual void OnApply();

private:
    friend class CPropertySheetWindow;
    void OnTabChanged(int index);
    void ActivatePage(int index);

    CString m_caption;
    CWnd *m_pParentWnd;
    int m_startPage;
    std::vector<CPropertyPage *> m_pages;
    QTabWidget *m_tabs = nullptr;
    int m_active = -1;
    bool m_switching = false;
    int m_result = 0;
};
