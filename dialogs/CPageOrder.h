#pragma once

#include "dialogs/GridCellEditors.h"
#include "platform/afx/CString.h"
#include "platform/grid/CMSFlexGrid.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CIconComboBox.h"
#include "platform/ui/CPropertyPage.h"

#include <array>

// The "Order/Order Activity" page of the user-settings sheet: per order status whether
// orders and activities of that status are shown and the colour of their bars (the status
// grid, check boxes and a colour button laid over its cells), the four bar symbols (icon
// lists over the symbol grid), the queue's sort fields and the bar labels.
//
// SetData keeps the values until the page shows them (at its next activation); a page never
// shown returns them unchanged through GetData.
class CPageOrder : public CPropertyPage
{
public:
    // Rows of the status grid (row 0 holds the headers), in the order of the values.
    enum StatusRow { Free = 1, Planned, Released, Canceled, Completed, Costed, Closed, StatusRows };
    enum Symbol { BlockSymbol, EmergencySymbol, AppointmentSymbol, BothSymbol, SymbolCount };

    CPageOrder();

    // The sort fields and bar labels come as whole numbers (the stored texts converted);
    // GetData writes them back as decimal texts.
    void SetData(int vfro, int vplo, int vrlo, int vcao, int vcmo, int vcoo, int vclo, int cfro, int cplo, int crlo,
                 int ccao, int ccmo, int ccoo, int cclo, int sybl, int syem, int syap, int syaa, int dsuo, int dsua,
                 int obdc, int abdc);
    void GetData(unsigned char *vfro, unsigned char *vplo, unsigned char *vrlo, unsigned char *vcao,
                 unsigned char *vcmo, unsigned char *vcoo, unsigned char *vclo, int *cfro, int *cplo, int *crlo,
                 int *ccao, int *ccmo, int *ccoo, int *cclo, int *sybl, int *syem, int *syap, int *syaa, CString *dsuo,
                 CString *dsua, CString *obdc, CString *abdc) const;
    // Writes the members into the controls (the page must have its window).
    void ShowData();

    // The entries of the lists, in the order they are added.
    static const std::array<const char *, 36> &OrderSortFields();
    static const std::array<const char *, 37> &ActivitySortFields();
    static const std::array<const char *, 6> &OrderLabels();
    static const std::array<const char *, 10> &ActivityLabels();

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;

private:
    void FillLists();
    void LayoutSymbolGrid();
    void LayoutStatusGrid();
    void OnShowClicked(StatusRow row);
    void OnCellChange();
    void OnLeaveCell();
    void OnColour();

    std::array<int, StatusRows> m_shown{};
    std::array<int, StatusRows> m_colours{};
    std::array<int, SymbolCount> m_symbols{};
    int m_orderSort = 0;
    int m_activitySort = 0;
    int m_orderLabel = 0;
    int m_activityLabel = 0;
    int m_colourRow = 0;
    int m_colourButtonState = 0; // 2 while the colour button is shown
    int m_pendingData = 0;

    CMSFlexGrid m_statusGrid;
    CMSFlexGrid m_symbolGrid;
    GridEventRelay m_statusEvents;
    GridCells m_statusCells;
    GridCells m_symbolCells;
    std::array<CButton, StatusRows> m_showBoxes;
    std::array<CIconComboBox, SymbolCount> m_symbolLists;
    CComboBox m_orderSortList;
    CComboBox m_activitySortList;
    CComboBox m_orderLabelList;
    CComboBox m_activityLabelList;
};
