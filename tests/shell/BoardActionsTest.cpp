#include "board/CBoardOperations.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ActionRow
{
    int code;
    int command;
};

// Every board action code with the frame command it stands for.
const ActionRow kActions[] = {
    {10, ID_EDIT_CUT},         {20, ID_EDIT_COPY},           {30, ID_EDIT_PASTE},
    {40, ID_INTERRUPT},        {50, ID_REMOVE_INTERRUPT},    {60, ID_MAKE_APPOINTMENT},
    {70, ID_REMOVE_APPOINTMENT}, {80, ID_UNASSIGN},          {90, ID_RELEASE},
    {100, ID_TRANSFER},        {110, ID_START_ORDER_ACTIVITIES}, {120, ID_START_ACTIVITY_DETAILS},
    {130, ID_START_SERVICE_ORDERS}, {140, ID_START_ORDER_DETAILS}, {150, ID_ENGINEERS},
    {160, ID_START_MATERIAL_LINES}, {170, ID_START_LABOR_LINES}, {180, ID_START_OTHER_LINES},
    {190, ID_ORDER_PROGRESS},
};

// A frame whose board commands only record that they ran.
class RecordingFrame : public CMainFrame
{
public:
    RecordingFrame()
    {
        for (const ActionRow &row : kActions)
            MapCommand(row.command, [this, id = row.command] { ran.push_back(id); });
    }
    std::vector<int> ran;
};

class BoardActions : public ::testing::Test
{
protected:
    void SetUp() override { CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>()); }
    void TearDown() override { CMessageBoxService::Install(nullptr); }
};

TEST_F(BoardActions, EachCodeNamesItsFrameCommand)
{
    for (const ActionRow &row : kActions)
        EXPECT_EQ(row.command, CBoardOperations::CommandOfAction(row.code)) << row.code;
    for (int code : {0, 5, 15, 95, 185, 200, -10, 1000})
        EXPECT_EQ(0, CBoardOperations::CommandOfAction(code)) << code;
}

TEST_F(BoardActions, ExecuteActionRunsTheFrameCommandOfTheCodeOnly)
{
    RecordingFrame frame;
    for (const ActionRow &row : kActions) {
        frame.ran.clear();
        frame.ExecuteAction(row.code);
        EXPECT_EQ(std::vector<int>{row.command}, frame.ran) << row.code;
    }
}

TEST_F(BoardActions, UnknownCodesDoNothing)
{
    RecordingFrame frame;
    for (int code : {15, 200, 0, -10, 195})
        frame.ExecuteAction(code);
    EXPECT_TRUE(frame.ran.empty());
}

TEST_F(BoardActions, OrderProgressWithoutSelectionShowsNothingAndLeavesTheBusyCount)
{
    CMainFrame frame;
    int opened = 0;
    CDialog::SetModalHook([&](CDialog &dialog) {
        ++opened;
        QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDCANCEL); });
    });
    frame.ExecuteAction(190);
    EXPECT_TRUE(frame.RunFrameCommand(ID_ORDER_PROGRESS));
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(frame.m_busy.Get(), 0);
}

} // namespace
