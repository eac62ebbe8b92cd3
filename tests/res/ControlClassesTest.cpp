#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CCheckComboWidget.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CWnd.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlClassesTest, TemplatesBuildReportListsAndCheckComboBoxes)
{
    RegisterResources();
    CDialogTemplate form;
    form.controls = {
        {1004, ControlKind::Custom, QRect(0, 0, 200, 100), "", kListCtrlClassName},
        {1024, ControlKind::Custom, QRect(0, 110, 200, 24), "", kCheckComboBoxClassName},
    };
    QWidget parent;
    form.CreateControls(&parent);
    CWnd host;
    host.Attach(&parent);
    EXPECT_NE(dynamic_cast<CListCtrlWidget *>(host.GetDlgItemWidget(1004)), nullptr);
    EXPECT_NE(dynamic_cast<CCheckComboWidget *>(host.GetDlgItemWidget(1024)), nullptr);
    host.Detach();
}

} // namespace
