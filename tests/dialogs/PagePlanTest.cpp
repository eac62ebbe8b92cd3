#include "PageTestSupport.h"

#include "dialogs/CPagePlan.h"
#include "platform/ui/CColorDialog.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

namespace {

using PlanDialogPage = CPagePlan;

// The fifteen values in SetData order: vcmp vrlp vtrp vfip vfrp, ccmp crlp ctrp cflp cfrp,
// crtm cjtm cctm cdtm catm.
struct PlanValues
{
    unsigned char flags[5] = {};
    int colours[10] = {};
};

PlanValues ReadPlanPage(const PlanDialogPage &page)
{
    PlanValues v;
    page.GetData(&v.flags[0], &v.flags[1], &v.flags[2], &v.flags[3], &v.flags[4], &v.colours[0], &v.colours[1],
                 &v.colours[2], &v.colours[3], &v.colours[4], &v.colours[5], &v.colours[6], &v.colours[7],
                 &v.colours[8], &v.colours[9]);
    return v;
}

class PlanPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_colours = std::make_shared<CScriptedColorDialog>();
        CColorDialogService::Install(m_colours);
        // Completed, Released and Final shown; Transferred and Free hidden.
        m_page.SetData(1, 1, 0, 1, 0, 0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x0000A1, 0x0000A2,
                       0x0000A3, 0x0000A4, 0x0000A5);
    }
    void TearDown() override { CColorDialogService::Install(nullptr); }
    GridControl *Status() { return GridOf(m_page, IDC_PLAN_STATUS_GRID); }
    GridControl *Times() { return GridOf(m_page, IDC_PLAN_TIMES_GRID); }

    std::shared_ptr<CScriptedColorDialog> m_colours;
    PlanDialogPage m_page;
};

TEST_F(PlanPage, APageNeverShownReturnsTheFifteenValuesItWasGiven)
{
    const PlanValues v = ReadPlanPage(m_page);
    const unsigned char flags[5] = {1, 1, 0, 1, 0};
    const int colours[10] = {1, 2, 3, 4, 5, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(flags[i], v.flags[i]) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(colours[i], v.colours[i]) << i;
}

TEST_F(PlanPage, ShowsFlagsAndColoursOnTheGridsRowByRow)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        EXPECT_EQ("Status", Status()->TextMatrix(0, 0).toStdString());
        EXPECT_EQ("Color", Status()->TextMatrix(0, 2).toStdString());
        EXPECT_EQ("Final", Status()->TextMatrix(3, 0).toStdString());
        EXPECT_EQ("Jobsheet Completion", Times()->TextMatrix(4, 0).toStdString());
        // Rows 1 to 5: Free, Released, Final, Transferred, Completed.
        const int shown[] = {IDC_PLAN_SHOW_FREE, IDC_PLAN_SHOW_RELEASED, IDC_PLAN_SHOW_FINAL,
                             IDC_PLAN_SHOW_TRANSFERRED, IDC_PLAN_SHOW_COMPLETED};
        const bool expected[] = {false, true, true, false, true};
        const int rowColours[] = {5, 2, 4, 3, 1};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(expected[i], ButtonOf(m_page, shown[i])->isChecked()) << i;
            EXPECT_EQ(AsQColor(rowColours[i]), CellColour(Status(), i + 1, 2)) << i;
        }
        // Times rows 1 to 5: catm, cdtm, cctm, cjtm, crtm.
        const int timeColours[] = {0xA5, 0xA4, 0xA3, 0xA2, 0xA1};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(AsQColor(timeColours[i]), CellColour(Times(), i + 1, 1)) << i;
        // The check box of Free lies centred over its "View" cell.
        const QRect box = m_page.GetDlgItemWidget(IDC_PLAN_SHOW_FREE)->geometry();
        const int rowHeight = TwipsToPixels(350);
        EXPECT_NEAR(Status()->geometry().top() + rowHeight * 3 / 2, box.center().y(), 1);
        EXPECT_FALSE(m_page.IsModified());
    });
}

TEST_F(PlanPage, UntickingCompletedStoresZeroAndKeepsTheOtherFlags)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        ButtonOf(m_page, IDC_PLAN_SHOW_COMPLETED)->click();
        EXPECT_TRUE(m_page.IsModified());
    });
    const PlanValues v = ReadPlanPage(m_page);
    const unsigned char flags[5] = {0, 1, 0, 1, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(flags[i], v.flags[i]) << i;
}

// A cancelled status colour leaves Apply as it was; a cancelled times colour enables it.
// Black is stored as 1.
TEST_F(PlanPage, ColourButtonsFollowTheirCellsAndTheirCancelRulesDiffer)
{
    m_colours->PlanCancel();
    m_colours->PlanCancel();
    m_colours->PlanColor(RGB(0, 0, 0));
    m_colours->PlanColor(RGB(0x10, 0x20, 0x30));
    RunSheet({&m_page}, [this](CPropertySheet &) {
        QAbstractButton *statusButton = ButtonOf(m_page, IDC_PLAN_STATUS_COLOR);
        QAbstractButton *timesButton = ButtonOf(m_page, IDC_PLAN_TIMES_COLOR);
        EXPECT_TRUE(statusButton->isHidden());
        GoTo(Status(), 2, 1);
        EXPECT_TRUE(statusButton->isHidden()) << "the View column";
        GoTo(Status(), 4, 2);
        ASSERT_FALSE(statusButton->isHidden());
        const int colWidth = TwipsToPixels(2000);
        EXPECT_EQ(Status()->geometry().left() + colWidth * 2 + colWidth * 3 / 4, statusButton->geometry().left());
        statusButton->click();
        EXPECT_EQ(3u, m_colours->LastInitial()) << "the Transferred colour";
        EXPECT_FALSE(m_page.IsModified()) << "a cancelled status colour";

        GoTo(Times(), 2, 1);
        EXPECT_FALSE(statusButton->isHidden()) << "each grid has its own button";
        ASSERT_FALSE(timesButton->isHidden());
        const int timesWidth = TwipsToPixels(3000);
        EXPECT_EQ(Times()->geometry().left() + timesWidth + timesWidth * 2 / 3, timesButton->geometry().left());
        timesButton->click();
        EXPECT_TRUE(m_page.IsModified()) << "a cancelled times colour";

        GoTo(Times(), 5, 1);
        timesButton->click();
        EXPECT_EQ(AsQColor(1), CellColour(Times(), 5, 1)) << "the cell shows colour 1";
        GoTo(Status(), 5, 2);
        statusButton->click();
        GoTo(Status(), 5, 0);
        EXPECT_TRUE(statusButton->isHidden());
    });
    EXPECT_EQ(4, m_colours->Count());
    const PlanValues v = ReadPlanPage(m_page);
    EXPECT_EQ(3, v.colours[2]) << "ctrp kept after Cancel";
    EXPECT_EQ(0xA4, v.colours[8]) << "cdtm kept after Cancel";
    EXPECT_EQ(1, v.colours[5]) << "crtm: black stored as 1";
    EXPECT_EQ(static_cast<int>(RGB(0x10, 0x20, 0x30)), v.colours[0]) << "ccmp";
}

TEST_F(PlanPage, DataSetWhileShownAppearsAtTheNextActivation)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        m_page.SetData(0, 0, 0, 0, 1, 9, 9, 9, 9, 0x123456, 9, 9, 9, 9, 9);
        EXPECT_FALSE(ButtonOf(m_page, IDC_PLAN_SHOW_FREE)->isChecked()) << "not before the activation";
        m_page.OnSetActive();
        EXPECT_TRUE(ButtonOf(m_page, IDC_PLAN_SHOW_FREE)->isChecked());
        EXPECT_EQ(AsQColor(0x123456), CellColour(Status(), 1, 2));
    });
}

} // namespace
