#pragma once

#include "model/CServiceOrder.h"
#include "platform/afx/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"

class CPlandoraDoc;

// The planned and the actual figure the ERP reports for one service order and one of its
// activity lines (0: the order as a whole), as two numbers in the ERP's duration unit and
// as two bars scaled against each other: the larger figure fills its bar, the other shows
// its share of it. Computes nothing itself and stores nothing.
//
// A progress call that the ERP does not answer with "0" (refused, or the session lost)
// leaves both figures empty and both bars at 0: nothing of an earlier call stays.
class COrderProgressDlg : public CDialog
{
public:
    explicit COrderProgressDlg(CWnd *parent = nullptr);

    // The order whose progress is shown (only its number is used); set before DoModal.
    void SetOrder(CServiceOrder order);

    CPlandoraDoc *m_pDoc = nullptr;

    // The positions (0 to 100) of the planned and the actual bar: the larger figure at
    // 100, the smaller as its share of the larger, truncated; both 0 when the figures are
    // equal and 0 (or not numbers). A negative share shows as 0.
    struct BarPositions
    {
        int planned = 0;
        int actual = 0;
        friend bool operator==(const BarPositions &, const BarPositions &) = default;
    };
    static BarPositions ScaleBars(double planned, double actual);

    // What the dialog shows now (for callers that read it back).
    CString GetPlannedFigure() const { return m_plannedFigure; }
    CString GetActualFigure() const { return m_actualFigure; }
    BarPositions GetBarPositions() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    void OnShowProgress();
    void ShowBars(const BarPositions &positions);
    void FillActivityLines();

    CServiceOrder m_order;
    CProgressCtrl m_plannedBar;
    CProgressCtrl m_actualBar;
    CComboBox m_activityCombo;
    CString m_actualFigure;
    CString m_activityLabel;
    CString m_actualLabel;
    CString m_orderLabel;
    CString m_plannedLabel;
    CString m_orderNumber;
    CString m_plannedFigure;
};
