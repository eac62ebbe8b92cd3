// The item commands, picked from the real menus on the real frame with the ERP stand-in in
// its own process, when the planning tables refuse the board's own write (its audit row
// cannot be added, so no other board hears of it) while the ERP's change stands: the planner
// hears of it once, with the not-stored notice, and the board shows what a fresh load of the
// same view shows: nothing on the screen moves as if the board's write were stored.

#include "FrameInputFixture.h"
#include "FreshLoadOracle.h"

#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CResources.h"
#include "tests/support/RefusedWrites.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace {

enum class PickSide { Chart, Queue };
enum class RefusedItem { Order, Activity, None };

struct RefusedItemCommand
{
    const char *command;
    int id;
    ViewMode mode;
    RefusedItem item;
    PickSide side;      // where the item is picked before the command
    int status;     // the order's status (orders only)
    bool interrupted;
    bool appointment;
    bool cutFirst;  // the item's bar is cut before the queue is picked (paste into the queue)
    const char *auditTable;
    bool writes;    // the board writes anything at all (Transfer only asks the ERP)
};

// clang-format off
const RefusedItemCommand kCommands[] = {
    // command               id                     mode                            item                   side             sta int    appo   cut    audit table       writes
    {"Make Appointment",     ID_MAKE_APPOINTMENT,   ViewMode::OrdersByEngineer,     RefusedItem::Order,    PickSide::Chart, 10, false, false, false, "tssoc200_audit", true},
    {"Remove Appointment",   ID_REMOVE_APPOINTMENT, ViewMode::OrdersByEngineer,     RefusedItem::Order,    PickSide::Chart, 10, false, true,  false, "tssoc200_audit", true},
    // The activity's own write passes; the order read back after it is refused.
    {"Release",              ID_RELEASE,            ViewMode::ActivitiesByEngineer, RefusedItem::Activity, PickSide::Chart, 0,  false, false, false, "tssoc200_audit", true},
    {"Transfer",             ID_TRANSFER,           ViewMode::OrdersByEngineer,     RefusedItem::None,     PickSide::Chart, 0,  false, false, false, "tssoc200_audit", false},
    {"Interrupt",            ID_INTERRUPT,          ViewMode::OrdersByEngineer,     RefusedItem::Order,    PickSide::Chart, 15, false, false, false, "tssoc200_audit", true},
    {"Remove Interruption",  ID_REMOVE_INTERRUPT,   ViewMode::OrdersByEngineer,     RefusedItem::Order,    PickSide::Queue, 15, true,  false, false, "tssoc200_audit", true},
    // The deletion of the engineer's assignment line is refused.
    {"Unassign",             ID_UNASSIGN,           ViewMode::ActivitiesByEngineer, RefusedItem::Activity, PickSide::Chart, 0,  false, false, false, "tssoc206_audit", true},
    {"Paste into the queue", ID_EDIT_PASTE,         ViewMode::OrdersByEngineer,     RefusedItem::Order,    PickSide::Chart, 10, false, false, true,  "tssoc200_audit", true},
};
// clang-format on

} // namespace

class ItemCommandsRefusedWrites : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        ChoosePlacingRow();
        ASSERT_TRUE(m_fresh.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings));
    }
    void TearDown() override
    {
        m_fresh.Close();
        FrameInput::TearDown();
    }

    // An assigned order no case has used yet, its bar alone on the engineer's row.
    std::string PlaceFreshOrder(const RefusedItemCommand &c)
    {
        ClearEngineerRow();
        const std::string orno = Value("SELECT MIN(orno) FROM tssoc200 WHERE emno <> '' AND emno <> '" + m_engineer
                                       + "' AND osta IN (10, 15) AND orno > '" + m_lastOrder + "'");
        m_lastOrder = orno;
        if (c.item == RefusedItem::Order) {
            Execute("UPDATE tssoc200 SET emno = '" + m_engineer + "', pstm = '" + m_start + "', pftm = '" + m_finish
                    + "', astm = NULL, aftm = NULL, osta = " + std::to_string(c.status) + ", ityn = "
                    + (c.interrupted ? "1" : "0") + ", appo = " + (c.appointment ? "1" : "0") + ", blyn = 0"
                    + " WHERE orno = '" + orno + "'");
            return orno;
        }
        // An activity: its first assignment line moved onto the engineer's row, planned.
        const std::string acln = Value("SELECT MIN(acln) FROM tssoc206 WHERE orno = '" + orno + "'");
        const std::string asln = Value("SELECT MIN(asln) FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + acln);
        Execute("UPDATE tssoc206 SET emno = '" + m_engineer + "', pstm = '" + m_start + "', pftm = '" + m_finish
                + "', astm = NULL, aftm = NULL, dltm = NULL, actm = NULL, rjtm = NULL, jctm = NULL WHERE orno = '"
                + orno + "' AND acln = " + acln + " AND asln = " + asln);
        // The activity's own times are its line's, as for an activity with one engineer.
        Execute("UPDATE tssoc210 SET asta = 10, appo = 0, pstm = '" + m_start + "', pftm = '" + m_finish
                + "' WHERE orno = '" + orno + "' AND acln = " + acln);
        Execute("UPDATE tssoc200 SET blyn = 0 WHERE orno = '" + orno + "'");
        return orno;
    }

    int NoticesShown()
    {
        const std::string notice = AfxLoadString(IDS_CHANGE_NOT_STORED).Str();
        int shown = 0;
        for (const auto &box : m_boxes->Requests())
            shown += box.request.text.Str() == notice ? 1 : 0;
        return shown;
    }

    FreshLoadOracle m_fresh;
    std::string m_lastOrder = "";
};

TEST_P(ItemCommandsRefusedWrites, EachCommandTellsOnceAndShowsWhatAFreshLoadShows)
{
    for (const RefusedItemCommand &c : kCommands) {
        SCOPED_TRACE(c.command);
        SwitchTo(c.mode);
        const std::string orno = c.item == RefusedItem::None ? std::string() : PlaceFreshOrder(c);
        SwitchTo(c.mode);
        QGuiApplication::clipboard()->clear();

        // The item picked with the mouse where the case says.
        if (c.item != RefusedItem::None) {
            if (c.side == PickSide::Chart) {
                const int bar = FindBar([&](int b) { return BarOrder(b) == orno && Input().BarPoint(b); });
                ASSERT_GE(bar, 0) << "the bar of " << orno << " is not on the screen";
                Input().ClickBar(bar);
            } else {
                const int row = FindRow([&](int r) { return RowOrder(r) == orno; });
                ASSERT_GE(row, 0) << "the queue row of " << orno << " is not there";
                Input().ClickRow(row);
            }
        }
        if (c.cutFirst) {
            ASSERT_EQ(Input().FrameMenu(ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
            ASSERT_GT(Queue().GetItemCount(), 0);
            Input().ClickRow(0);
        }

        const BoardPicture before = BoardPicture::Take(*m_frame, m_doc);
        m_boxes->Clear();
        ClearScreenLog();
        {
            ScopedRefusedInserts refused(*m_database, c.auditTable);
            ASSERT_EQ(Input().FrameMenu(c.id), FrameInputDriver::Pick::Chosen);
        }
        const std::string log = CallLog();
        EXPECT_NE(log, "") << "the command asked the ERP nothing";

        EXPECT_EQ(NoticesShown(), c.writes ? 1 : 0) << "the not-stored notice, once for the whole command";
        if (c.writes) {
            m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, c.command);
        } else {
            // Transfer refreshes nothing: the board stays as it was.
            const BoardPicture after = BoardPicture::Take(*m_frame, m_doc);
            EXPECT_EQ(before.bars, after.bars);
            EXPECT_EQ(before.queueRows, after.queueRows);
            EXPECT_EQ(before.lists, after.lists);
        }
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemCommandsRefusedWrites, ::testing::ValuesIn(TestEngines()), TestEngineName());
