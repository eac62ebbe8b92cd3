#include "res/Resources.h"

#include "res/Resource.h"

#include "platform/grid/CMSFlexGrid.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CColorSwatch.h"
#include "platform/ui/CListCtrl.h"

// The control classes that dialog templates name (report lists, check combo boxes, grids
// with their design-time state).
void RegisterControlClasses()
{
    CListCtrl::RegisterControlClass();
    CCheckComboBox::RegisterControlClass();
    // The condition grid: 5 rows, 4 columns, a header row and column; the filter list: 2 rows
    // of one column without headers.
    CMSFlexGrid::RegisterControlClass(kFilterConditionGridClass, GridDesign{5, 4, 1, 1});
    CMSFlexGrid::RegisterControlClass(kFilterListGridClass, GridDesign{2, 1, 0, 0});
    // The refresh page's table: 13 rows of caption and value, without headers.
    CMSFlexGrid::RegisterControlClass(kRefreshGridClass, GridDesign{13, 2, 0, 0});
    CColorSwatch::RegisterControlClass();
    RegisterSettingsPageGrids();
}
