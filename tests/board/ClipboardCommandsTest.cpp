#include "BoardTestSupport.h"

#include "board/CClipboardCommands.h"
#include "model/CServiceEmployee.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CCmdUI.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The frame of the clipboard commands: the board view, a queue pane and the queue's
// selected row.
class ClipboardFrame : public FakeBoardFrame
{
public:
    CPlandoraView *GetBoardView() const override { return boardView; }
    CView *GetQueuePane() const override { return queuePane; }
    bool GetQueueSelectionKeys(CString &orderNumber, CString &activityLine) const override
    {
        orderNumber = queueOrder;
        activityLine = queueLine;
        return !queueOrder.IsEmpty();
    }

    CPlandoraView *boardView = nullptr;
    CView *queuePane = nullptr;
    CString queueOrder;
    CString queueLine;
};

// Spies in the four places of the routine table; each call records its routine's name,
// the record it got and the busy count while it ran.
struct RoutineSpies
{
    explicit RoutineSpies(CClipboardCommands &commands, CBusyCount &busy)
    {
        PasteRoutines &table = commands.Routines();
        table.pasteOntoRow = Spy("OntoRow", busy);
        table.pasteBetweenRows = Spy("BetweenRows", busy);
        table.pasteIntoQueue = Spy("IntoQueue", busy);
        table.pasteFromQueue = Spy("FromQueue", busy);
    }
    PasteRoutines::Routine Spy(const std::string &name, CBusyCount &busy)
    {
        return [this, name, &busy](CClipboardRecord &record) {
            calls.push_back(name);
            records.push_back(record);
            busyDuringCall = static_cast<bool>(busy);
        };
    }

    std::vector<std::string> calls;
    std::vector<CClipboardRecord> records;
    bool busyDuringCall = false;
};

struct DispatchCase
{
    ViewMode viewMode;
    int source;
    int cut;
    int destination;
    const char *routine; // "" for none
};

class DispatchPasteTable : public ::testing::TestWithParam<DispatchCase>
{
};

TEST_P(DispatchPasteTable, GoesToTheRoutineOfItsRow)
{
    ClipboardFrame frame;
    CClipboardCommands commands(frame);
    RoutineSpies spies(commands, frame.busy);
    CClipboardRecord record;
    record.m_viewMode = GetParam().viewMode;
    record.m_source = GetParam().source;
    record.m_cut = GetParam().cut;
    record.m_orno = "SO1";
    commands.DispatchPaste(record, GetParam().destination);
    const std::string expected = GetParam().routine;
    if (expected.empty()) {
        EXPECT_TRUE(spies.calls.empty());
        return;
    }
    ASSERT_EQ(spies.calls, std::vector<std::string>{expected});
    EXPECT_EQ(spies.records.front().m_orno, CString("SO1"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DispatchPasteTable,
    ::testing::Values(
        // Orders by engineer: the cut flag is not looked at.
        DispatchCase{ViewMode::OrdersByEngineer, 0, 1, 1, "IntoQueue"}, DispatchCase{ViewMode::OrdersByEngineer, 0, 0, 1, "IntoQueue"},
        DispatchCase{ViewMode::OrdersByEngineer, 0, 1, 0, "BetweenRows"}, DispatchCase{ViewMode::OrdersByEngineer, 0, 0, 0, "BetweenRows"},
        DispatchCase{ViewMode::OrdersByEngineer, 1, 1, 0, "FromQueue"}, DispatchCase{ViewMode::OrdersByEngineer, 1, 1, 1, ""},
        // Activities by engineer and by order.
        DispatchCase{ViewMode::ActivitiesByEngineer, 0, 0, 0, "OntoRow"}, DispatchCase{ViewMode::ActivitiesByOrder, 0, 0, 1, "OntoRow"},
        DispatchCase{ViewMode::ActivitiesByEngineer, 0, 1, 1, "IntoQueue"}, DispatchCase{ViewMode::ActivitiesByOrder, 0, 1, 0, "BetweenRows"},
        DispatchCase{ViewMode::ActivitiesByEngineer, 1, 0, 0, "FromQueue"}, DispatchCase{ViewMode::ActivitiesByOrder, 1, 1, 1, ""},
        // The configuration and object modes always reschedule on the item's own row.
        DispatchCase{ViewMode::OrdersByConfiguration, 0, 1, 0, "OntoRow"}, DispatchCase{ViewMode::ActivitiesByObject, 1, 0, 1, "OntoRow"}, DispatchCase{ViewMode::PlannedActivitiesByConfiguration, 0, 1, 1, "OntoRow"},
        DispatchCase{ViewMode::PlannedActivitiesByObject, 1, 1, 0, "OntoRow"},
        // No such mode, source or cut flag.
        DispatchCase{ViewMode::OrdersByEngineer, 2, 1, 0, ""},
        DispatchCase{ViewMode::ActivitiesByEngineer, 2, 0, 0, ""}, DispatchCase{ViewMode::ActivitiesByEngineer, 0, 2, 0, ""}));

// The board view under the clipboard commands, with one engineer row E1.
class ClipboardCommandsTest : public BoardViewTest
{
protected:
    void SetUp() override
    {
        BoardViewTest::SetUp();
        clipFrame.boardView = &view;
        clipFrame.queuePane = &queuePane;
        clipFrame.viewMode = ViewMode::OrdersByEngineer;
        CClipboard::Empty();
    }
    void TearDown() override { CClipboard::Empty(); }

    // Puts a record on the clipboard as Cut or Copy of another copy of the program would.
    static void Offer(const CClipboardRecord &record, int formatMode)
    {
        ASSERT_TRUE(CClipboard::Offer(BoardFormatOfViewMode(formatMode), record.Serialize()));
    }
    bool PasteEnabled() const
    {
        CCmdUI ui(ID_EDIT_PASTE);
        commands.OnUpdatePaste(&ui);
        return ui.IsEnabled();
    }

    ClipboardFrame clipFrame;
    CClipboardCommands commands{clipFrame};
    RoutineSpies spies{commands, clipFrame.busy};
    CView queuePane;
};

TEST_F(ClipboardCommandsTest, CutOfAnOrderBarPutsItsRecordUnderTheModesFormat)
{
    const int bar = AddOrder("SO7", 10, At(2024, 5, 15, 9, 0, 0), At(2024, 5, 15, 11, 0, 0));
    view.m_selectedBar = bar;
    clipFrame.activeView = &view;
    commands.OnCut();
    EXPECT_EQ(clipFrame.cutMark, 1);
    EXPECT_EQ(clipFrame.copyMark, 0);
    EXPECT_FALSE(clipFrame.busy);
    const auto block = CClipboard::Read(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer)));
    ASSERT_TRUE(block.has_value());
    const auto record = CClipboardRecord::Load(*block);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->m_viewMode, ViewMode::OrdersByEngineer);
    EXPECT_EQ(record->m_source, 0);
    EXPECT_EQ(record->m_cut, 1);
    EXPECT_EQ(record->m_orno, CString("SO7"));
    EXPECT_EQ(record->m_rowEngineer, CString("E1"));
    EXPECT_EQ(record->m_emno, CString("E1"));
    EXPECT_EQ(record->m_osta, 10);
    EXPECT_DOUBLE_EQ(record->m_start, At(2024, 5, 15, 9, 0, 0).GetOleDate());
    EXPECT_DOUBLE_EQ(record->m_finish, At(2024, 5, 15, 11, 0, 0).GetOleDate());
    // Offered in mode 0 only.
    EXPECT_TRUE(PasteEnabled());
    for (ViewMode mode : kAllViewModes) {
        if (mode == ViewMode::OrdersByEngineer)
            continue;
        clipFrame.viewMode = mode;
        EXPECT_FALSE(PasteEnabled()) << ToStored(mode);
    }
}

TEST_F(ClipboardCommandsTest, CopyOfAnActivityInMode2PastesInMode6AndStays)
{
    Reset(ViewMode::ActivitiesByEngineer);
    clipFrame.viewMode = ViewMode::ActivitiesByEngineer;
    CServiceActivity activity;
    activity.orno = "SO8";
    activity.acln = 20;
    activity.asln = 3;
    activity.asta = 5;
    activity.emno = "E1";
    activity.pstm = At(2024, 5, 15, 9, 0, 0);
    activity.pftm = At(2024, 5, 15, 10, 0, 0);
    view.m_selectedBar = AddActivity(activity);
    clipFrame.activeView = &view;
    commands.OnCopy();
    EXPECT_EQ(clipFrame.copyMark, 1);
    EXPECT_EQ(clipFrame.cutMark, 0);

    clipFrame.viewMode = ViewMode::ActivitiesByOrder;
    view.m_canCut = true;
    EXPECT_TRUE(PasteEnabled());
    commands.OnPaste();
    ASSERT_EQ(spies.calls, std::vector<std::string>{"OntoRow"});
    EXPECT_TRUE(spies.busyDuringCall);
    EXPECT_FALSE(clipFrame.busy);
    const CClipboardRecord &pasted = spies.records.front();
    EXPECT_EQ(pasted.m_viewMode, ViewMode::ActivitiesByEngineer);
    EXPECT_EQ(pasted.m_orno, CString("SO8"));
    EXPECT_EQ(pasted.m_acln, 20);
    EXPECT_EQ(pasted.m_asln, 3);
    EXPECT_EQ(pasted.m_asta, 5);
    EXPECT_EQ(pasted.m_rowEngineer, CString("E1"));
    // A copy stays for further pastes; Paste turns the view's Cut off.
    EXPECT_FALSE(view.m_canCut);
    EXPECT_TRUE(PasteEnabled());
    commands.OnPaste();
    EXPECT_EQ(spies.calls.size(), 2u);
}

TEST_F(ClipboardCommandsTest, ACutRecordLeavesTheClipboardAfterOnePaste)
{
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_cut = 1;
    record.m_orno = "SO9";
    Offer(record, 0);
    clipFrame.activeView = &view;
    commands.OnPaste();
    EXPECT_EQ(spies.calls, std::vector<std::string>{"BetweenRows"});
    EXPECT_FALSE(PasteEnabled());
    EXPECT_EQ(commands.IsPasteAvailable(), 0);
    commands.OnPaste();
    EXPECT_EQ(spies.calls.size(), 1u);
    EXPECT_FALSE(clipFrame.busy);
}

TEST_F(ClipboardCommandsTest, WithTheQueueActiveAQueueRecordPastesToNothingAndAChartRecordUnassigns)
{
    clipFrame.activeView = &queuePane;
    EXPECT_EQ(commands.IsQueueViewActive(), 1);
    CClipboardRecord record;
    record.m_cut = 1;
    record.m_orno = "SO3";
    record.m_source = 1;
    Offer(record, 0);
    commands.OnPaste();
    EXPECT_TRUE(spies.calls.empty());
    record.m_source = 0;
    Offer(record, 0);
    commands.OnPaste();
    EXPECT_EQ(spies.calls, std::vector<std::string>{"IntoQueue"});
    clipFrame.activeView = &view;
    EXPECT_EQ(commands.IsQueueViewActive(), 0);
    clipFrame.activeView = nullptr;
    EXPECT_EQ(commands.IsQueueViewActive(), 0);
}

TEST_F(ClipboardCommandsTest, CutFromTheQueueTakesTheKeysOfItsSelectedRow)
{
    clipFrame.activeView = &queuePane;
    clipFrame.queueOrder = "SO4";
    commands.OnCut();
    const auto block = CClipboard::Read(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer)));
    ASSERT_TRUE(block.has_value());
    const auto record = CClipboardRecord::Load(*block);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->m_source, 1);
    EXPECT_EQ(record->m_orno, CString("SO4"));
    EXPECT_EQ(record->m_rowEngineer, CString());
}

struct ForeignCase
{
    const char *name;
    CClipboardRecord::Bytes block;
};

class ClipboardForeignData : public ClipboardCommandsTest, public ::testing::WithParamInterface<ForeignCase>
{
};

// Data that any process put under the format: no routine runs, nothing is said, the busy
// count is back to 0.
TEST_P(ClipboardForeignData, IsNoData)
{
    ASSERT_TRUE(CClipboard::Offer(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer)), GetParam().block));
    clipFrame.activeView = &view;
    commands.OnPaste();
    EXPECT_TRUE(spies.calls.empty());
    EXPECT_FALSE(clipFrame.busy);
}

std::vector<ForeignCase> ForeignCases()
{
    CClipboardRecord quoted;
    quoted.m_cut = 1;
    quoted.m_orno = "SO1'; --";
    // A stored view mode 9 (two bytes, low first), otherwise a sound record.
    CClipboardRecord::Bytes mode9 = CClipboardRecord().Serialize();
    mode9[0] = 9;
    mode9[1] = 0;
    CClipboardRecord::Bytes truncated = CClipboardRecord().Serialize();
    truncated.resize(10);
    return {{"QuoteInTheOrderNumber", quoted.Serialize()}, {"ViewMode9", mode9},
            {"Truncated", truncated}, {"Text", {'h', 'e', 'l', 'l', 'o'}}};
}

INSTANTIATE_TEST_SUITE_P(Blocks, ClipboardForeignData, ::testing::ValuesIn(ForeignCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
