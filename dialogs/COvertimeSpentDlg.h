#pragma once

#include "dialogs/COvertimeLine.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"

#include <vector>

class CPlandoraDoc;

// The list of one overtime calculation: per engineer "[code] - name", the hours spent in
// normal time and in overtime (in the ERP's time unit of labour rates) and the total
// overtime in hours, each with two decimals.
class COvertimeSpentDlg : public CDialog
{
public:
    explicit COvertimeSpentDlg(CWnd *parent = nullptr);

    // A copy of the lines to show; set before DoModal.
    void SetLines(const COvertimeLineList &lines) { m_lines = lines; }
    // The document whose ERP session names the time unit.
    CPlandoraDoc *m_pDoc = nullptr;

    // The four cells of a line's row.
    static std::vector<CString> RowTexts(const COvertimeLine &line);

    const CListCtrl &GetList() const { return m_list; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    void ShowColumnsWhole();

    COvertimeLineList m_lines;
    CListCtrl m_list;
};
