// The in-place editors of the filter condition dialog: which editor a cell offers, where it
// lies, and what the editors write back into the cell.
#include "queue/CFilterConditionDlg.h"

#include "document/CPlandoraDoc.h"
#include "platform/grid/GridDesign.h"
#include "res/Resource.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using Dlg = CFilterConditionDlg;

int RunOpen(Dlg &dialog, const std::function<void(Dlg &)> &whileOpen)
{
    return RunModal<Dlg>(dialog, whileOpen);
}

TEST(FilterConditionEditors, EachColumnOffersItsEditorOverTheCell)
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    Dlg dialog(nullptr, &doc, ViewMode::ActivitiesByEngineer);
    RunOpen(dialog, [](Dlg &d) {
        EXPECT_EQ("Filter Condition", d.GetWindowText().Str());
        EXPECT_EQ(Dlg::NewFilterName().Str(), d.m_nameEdit.GetWindowText().Str());
        EXPECT_EQ(Dlg::GridRows, d.m_grid.GetRows());
        EXPECT_EQ(37, Combo(d, IDC_FILTER_ATTRIBUTE)->count()) << "the activity attributes";
        // Row 1, column 1: the attribute list over the cell.
        ASSERT_TRUE(d.m_attributeList.IsWindowVisible());
        const QRect cell = d.GetCellRect(1, 1);
        EXPECT_EQ(cell, d.m_attributeList.GetWidget()->geometry());
        const QRect grid = d.m_grid.GetWidget()->geometry();
        EXPECT_EQ(grid.left() + TwipsToPixels(350), cell.left());
        EXPECT_EQ(grid.top() + TwipsToPixels(d.m_grid.GetRowPos(1)), cell.top());
        EXPECT_EQ(TwipsToPixels(2050), cell.width());
        EXPECT_EQ(TwipsToPixels(330), cell.height());

        // Row 2 offers nothing while row 1 has no attribute and condition.
        d.m_grid.SetRow(2);
        EXPECT_FALSE(d.m_attributeList.IsWindowVisible());
        d.m_grid.SetRow(1);
        Pick(d, IDC_FILTER_ATTRIBUTE, 5); // Service Type
        EXPECT_EQ("Service Type", d.GetGridRows()[0].attribute.Str());

        // The condition list offers the text operators and writes the pick.
        d.m_grid.SetCol(2);
        ASSERT_TRUE(d.m_conditionList.IsWindowVisible());
        EXPECT_EQ(10, Combo(d, IDC_FILTER_CONDITION)->count());
        Pick(d, IDC_FILTER_CONDITION, 8);
        EXPECT_EQ("Contains", d.GetGridRows()[0].condition.Str());

        // The value edit takes at most 30 characters and writes back when it loses the focus.
        d.m_grid.SetCol(3);
        ASSERT_TRUE(d.m_valueEdit.IsWindowVisible());
        EXPECT_FALSE(d.m_datePicker.IsWindowVisible());
        EXPECT_EQ(30, LineEdit(d, IDC_FILTER_VALUE)->maxLength());
        d.m_valueEdit.SetWindowText("AB");
        d.m_grid.SetRow(2); // leaving the cell hides the edit, which writes its text
        EXPECT_EQ("AB", d.GetGridRows()[0].value.Str());
        EXPECT_FALSE(d.m_valueEdit.IsWindowVisible());

        // A date attribute gets the two pickers, each on half the cell or what its text needs.
        d.SetGridRow(2, {"Planned Start Time", "", ""});
        d.m_grid.SetCol(2);
        EXPECT_EQ(6, Combo(d, IDC_FILTER_CONDITION)->count()) << "codes 0-5 for dates";
        d.SetGridRow(2, {"Planned Start Time", "Is after", "2024/05/05 10:00:00"});
        d.m_grid.SetCol(3);
        ASSERT_TRUE(d.m_datePicker.IsWindowVisible());
        ASSERT_TRUE(d.m_timePicker.IsWindowVisible());
        const QRect value = d.GetCellRect(2, 3);
        EXPECT_EQ(value.left() + 3, d.m_datePicker.GetWidget()->x());
        EXPECT_EQ(value.top() + 3, d.m_datePicker.GetWidget()->y());
        const QWidget *datePicker = d.m_datePicker.GetWidget();
        EXPECT_GE(datePicker->width(), value.width() / 2);
        EXPECT_GE(datePicker->width(), datePicker->sizeHint().width()) << "the whole date shows";
        EXPECT_EQ(datePicker->x() + datePicker->width(), d.m_timePicker.GetWidget()->x());
        COleDateTime shown;
        ASSERT_TRUE(d.m_datePicker.GetTime(shown));
        EXPECT_EQ(5, shown.GetDay());
        ASSERT_TRUE(d.m_timePicker.GetTime(shown));
        EXPECT_EQ(10, shown.GetHour());
        // Scrolling hides every editor, the pickers too.
        d.OnScroll();
        EXPECT_FALSE(d.m_datePicker.IsWindowVisible());
    });
}

} // namespace
