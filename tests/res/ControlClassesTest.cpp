#include "platform/grid/CMSFlexGrid.h"
#include "platform/grid/GridControl.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CCheckComboWidget.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CWnd.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

TEST(ControlClassesTest, TemplatesBuildReportListsAndCheckComboBoxes)
{
    RegisterResources();
    CDialogTemplate form;
    form.controls = {
        {1004, ControlKind::Custom, CDlgRect{0, 0, 114, 57}, "", kListCtrlClassName},
        {1024, ControlKind::Custom, CDlgRect{0, 63, 114, 14}, "", kCheckComboBoxClassName},
    };
    QWidget parent;
    form.CreateControls(&parent);
    CWnd host;
    host.Attach(&parent);
    EXPECT_NE(dynamic_cast<CListCtrlWidget *>(host.GetDlgItemWidget(1004)), nullptr);
    EXPECT_NE(dynamic_cast<CCheckComboWidget *>(host.GetDlgItemWidget(1024)), nullptr);
    host.Detach();
}

TEST(ControlClassesTest, FilterDialogsHoldGridsWithTheirDesignTimeState)
{
    RegisterResources();
    struct Expected
    {
        int dialog;
        int control;
        long rows;
        int columns;
        bool headers;
    };
    for (const Expected &expected : {Expected{IDD_FILTER_CONDITION, IDC_FILTER_GRID, 5, 4, true},
                                     Expected{IDD_FILTER_LIST, IDC_FILTER_LIST_GRID, 2, 1, false}}) {
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(expected.dialog)) << expected.dialog;
        auto *widget = dynamic_cast<GridControl *>(dialog.GetDlgItemWidget(expected.control));
        ASSERT_NE(widget, nullptr) << expected.dialog;
        CMSFlexGrid grid;
        grid.Attach(widget);
        EXPECT_EQ(grid.GetRows(), expected.rows) << expected.dialog;
        EXPECT_EQ(grid.GetTextMatrix(0, expected.columns - 1), CString()) << expected.dialog;
        EXPECT_EQ(widget->model()->columnCount() + (expected.headers ? 1 : 0), expected.columns) << expected.dialog;
        EXPECT_EQ(!widget->horizontalHeader()->isHidden(), expected.headers) << expected.dialog;
        grid.Detach();
        dialog.DestroyWindow();
    }
}

} // namespace
