#pragma once

#include "dialogs/GridCellEditors.h"
#include "platform/grid/CMSFlexGrid.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CPropertyPage.h"

#include <array>

// The "Planned Activity/Assignment Times" page of the user-settings sheet: per status of a
// planned activity whether it is shown and the colour of its bars, and the colours of the
// assignment times. Two grids serve as layout tables, with check boxes over the status
// grid's "View" column and a colour button in the selected colour cell.
//
// SetData keeps the values until the page shows them (at its next activation); a page never
// shown returns them unchanged through GetData.
class CPagePlan : public CPropertyPage
{
public:
    // Rows of the status grid (row 0 holds the headers).
    enum StatusRow { Free = 1, Released, Final, Transferred, Completed, StatusRows };
    // Rows of the times grid.
    enum TimesRow { ActualTimes = 1, Downloaded, Accepted, JobSheet, Rejection, TimesRows };

    CPagePlan();

    void SetData(int vcmp, int vrlp, int vtrp, int vfip, int vfrp, int ccmp, int crlp, int ctrp, int cflp, int cfrp,
                 int crtm, int cjtm, int cctm, int cdtm, int catm);
    void GetData(unsigned char *vcmp, unsigned char *vrlp, unsigned char *vtrp, unsigned char *vfip,
                 unsigned char *vfrp, int *ccmp, int *crlp, int *ctrp, int *cflp, int *cfrp, int *crtm, int *cjtm,
                 int *cctm, int *cdtm, int *catm) const;
    // Writes the members into the controls (the page must have its window).
    void ShowData();

    int GetShown(StatusRow row) const { return m_shown[row]; }
    int GetStatusColour(StatusRow row) const { return m_statusColours[row]; }
    int GetTimesColour(TimesRow row) const { return m_timesColours[row]; }

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;

private:
    void LayoutTimesGrid();
    void LayoutStatusGrid();
    void OnShowClicked(StatusRow row);
    void OnStatusCellChange();
    void OnStatusLeaveCell();
    void OnTimesCellChange();
    void OnTimesLeaveCell();
    void OnStatusColour();
    void OnTimesColour();

    std::array<int, StatusRows> m_shown{};
    std::array<int, StatusRows> m_statusColours{};
    std::array<int, TimesRows> m_timesColours{};
    CMSFlexGrid m_statusGrid;
    CMSFlexGrid m_timesGrid;
    GridEventRelay m_statusEvents;
    GridEventRelay m_timesEvents;
    GridCells m_statusCells;
    GridCells m_timesCells;
    std::array<CButton, StatusRows> m_showBoxes;
    int m_statusRow = 0;
    int m_statusButtonState = 0; // 2 while the status colour button is shown
    int m_timesRow = 0;
    int m_timesButtonState = 0; // 1 while the times colour button is shown
    int m_pendingData = 0;
};
