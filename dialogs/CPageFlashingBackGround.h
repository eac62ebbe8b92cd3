#pragma once

#include "platform/grid/CMSFlexGrid.h"
#include "platform/grid/CMSFlexGridEvents.h"
#include "platform/ui/CNumericEdit.h"
#include "platform/ui/CPropertyPage.h"

#include <array>

// The "Refresh" page of the user-settings sheet: automatic refresh and its interval,
// flashing and its interval, the four flashing windows in minutes and five background
// colours of the chart, laid out as a two-column table on a grid (captions, then the
// editors placed over the value cells or the colour as the cell's background).
class CPageFlashingBackGround : public CPropertyPage, private CMSFlexGridEvents
{
public:
    // The rows of the table, in the order of the values.
    enum Row { Refresh, RefreshInterval, Flash, FlashInterval, FlashAssigned, FlashReleased, FlashCompleted,
               FlashInterrupt, NonAvailabilityColor, ResourceHeaderColor, ResourceViewColor, TimescaleColor,
               ScheduleAreaColor, RowCount };
    static constexpr int EditLimit = 4;

    CPageFlashingBackGround();

    // Keeps the values until the page shows them (at its next activation).
    void SetData(int aurf, int rein, int flyn, int flin, int ftna, int fonr, int fonc, int fint, int bcna, int bcrs,
                 int bcrv, int bctv, int bcsa);
    void GetData(unsigned char *aurf, int *rein, unsigned char *flyn, int *flin, int *ftna, int *fonr, int *fonc,
                 int *fint, int *bcna, int *bcrs, int *bcrv, int *bctv, int *bcsa) const;
    int GetValue(Row row) const { return m_values[row]; }

    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;

private:
    void LayoutGrid();
    void ShowData();
    void OnChangeColor();
    void OnEditChange(Row row, int id);
    void OnCheck(Row row, int id);
    void OnRowColChange() override;
    void OnLeaveCell() override;
    int EditId(Row row) const;

    std::array<int, RowCount> m_values{};
    std::array<CNumericEdit, 6> m_edits;
    CMSFlexGrid m_grid;
    int m_cellWidth = 0;
    int m_captionWidth = 0; // column 0: the cell width, or more for a long caption
    int m_rowHeight = 0;
    int m_gridLeft = 0;
    int m_gridTop = 0;
    int m_colorRow = -1;
    int m_buttonShown = 0;
    int m_pendingData = 0;
    bool m_showing = false;
};
