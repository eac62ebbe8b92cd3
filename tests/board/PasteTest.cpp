// The pastes onto the chart against the ERP stand-in on both database engines: paste
// between engineer rows (PB), onto a row (PO) and from the queue or by a drop (PQ).

#include "BoardTestSupport.h"

#include "board/CClipboardCommands.h"
#include "board/CClipboardRecord.h"
#include "model/CServiceEmployee.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "model/CServiceObject.h"
#include "model/CSpcPlan.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "platform/ui/WindowConstants.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The frame of the pastes; its queue keeps what they do to the queue's rows.
class PasteFrame : public FakeBoardFrame
{
public:
    void ResetQueueFlashImages() override { ++flashResets; }
    CPlandoraView *GetBoardView() const override { return boardView; }

    int flashResets = 0;
    CPlandoraView *boardView = nullptr;
};

class PasteTest : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    PasteTest() { PinBerlinTime(); }
    ~PasteTest() override { view.SetDocument(nullptr); }

    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        ASSERT_TRUE(SetUpWorld(GetParam()));
        m_database->ExecuteScript(
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cleo', 'C1', 'A1', 'CAL1')");
        const std::string text = m_database->ConnectionString();
        ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                                        ConnectionValue(text, "pwd").c_str(),
                                                        m_database->Dsn().c_str(), "", "1"));
        doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
        doc.m_dataAccess.ChangeSettingsForDatabase("");
        ASSERT_EQ(doc.m_erpSession.Connect("Vorn.Application"), 0);
        doc.m_erpSession.SetCompany(100);
        doc.m_fontName = "Arial";
        doc.m_settings.obdc = "0";
        // The planning horizon holds the times the cases paste at.
        doc.m_settings.pbst = At(2024, 1, 1);
        doc.m_settings.pbet = At(2024, 12, 31);
        view.SetBoardFrame(&frame);
        ASSERT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        view.m_chart.SetClock([] { return At(2024, 1, 8, 10, 30, 0); });
        view.m_chart.SetCalendarReader([](const CString &, CCalendarLineList &, const COleDateTime &,
                                          const COleDateTime &) { return 1; });
    }

    void TearDown() override
    {
        doc.m_erpSession.Disconnect();
        TearDownWorld();
        CMessageBoxService::Install(nullptr);
    }

    // Empties the chart for a view mode and adds rows: engineers E1, E2, E3 (0, 2, 6);
    // configurations CFG1 and CFG2 (1, 4; CFG1's key with trailing blanks); objects OBJ1 and
    // OBJ2 of CFG1 (3, 5).
    void Reset(ViewMode viewMode)
    {
        frame.viewMode = viewMode;
        doc.m_reloadPending = 1;
        view.ResetViewState();
        view.m_chart.ResetChart("Rows");
        doc.m_reloadPending = 0;
        if (HasEngineerRows(viewMode)) {
            for (const char *code : {"E1", "E2", "E3"}) {
                CServiceEmployee engineer;
                engineer.emno = code;
                view.m_chart.AddEngineerRow(engineer);
            }
        } else if (HasConfigurationRows(viewMode)) {
            view.m_chart.AddPlainRow("Config One",
                                     viewMode == ViewMode::PlannedActivitiesByConfiguration ? "CFG1  " : "CFG1");
            view.m_chart.AddPlainRow("Config Two", "CFG2");
        } else {
            for (const char *code : {"OBJ1", "OBJ2"}) {
                CServiceObject object;
                object.ccfg = "CFG1";
                object.crob = code;
                object.oseq = 1;
                view.m_chart.AddObjectRow(object);
            }
        }
        view.m_chart.SetScaleStart(0, At(2024, 1, 7, 0, 0, 0).FormatLocale());
        view.m_chart.SetAutoRedraw(true);
    }

    CServiceOrder StoredOrder(const char *number)
    {
        CServiceOrder order;
        order.orno = number;
        EXPECT_EQ(doc.m_dataAccess.GetOrder(order), 1);
        return order;
    }
    int AddOrderBar(const char *number, int row)
    {
        const CServiceOrder order = StoredOrder(number);
        doc.m_chartOrders.AddOrder(order);
        view.m_chart.AddOrderBarToRow(row, order);
        return view.m_chart.m_currentBar;
    }
    // The bars of an order (by its number) on each row.
    std::vector<int> OrderBarRows(const char *number) const
    {
        std::vector<int> rows;
        for (int bar = 0; bar < view.m_chart.GetBlockCount(); ++bar) {
            if (view.m_chart.GetBlockUser1(bar) == CString(number))
                rows.push_back(view.m_chart.GetBlockRow(bar));
        }
        return rows;
    }
    // SO1 line 1 with its assignment line on the chart: the line's planned pair as stored,
    // and a rejection time when asked.
    CServiceActivity AddActivityBar(int asln, const char *engineer, int row, bool rejected)
    {
        CServiceActivity activity;
        activity.orno = "SO1";
        activity.acln = 1;
        EXPECT_EQ(doc.m_dataAccess.LoadActivity(&activity), 1);
        activity.asln = asln;
        activity.emno = engineer;
        const std::string line = " FROM tssoc206 WHERE orno = 'SO1' AND asln = " + std::to_string(asln);
        activity.pstm = ChartDate(Value("SELECT pstm" + line));
        activity.pftm = ChartDate(Value("SELECT pftm" + line));
        if (rejected)
            activity.rjtm = At(2024, 1, 8, 7, 0, 0);
        doc.m_chartActivities.AddActivity(activity);
        view.m_chart.AddActivityBarToRow(row, activity);
        return activity;
    }
    static COleDateTime ChartDate(const std::string &text)
    {
        return At(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)),
                  std::stoi(text.substr(11, 2)), std::stoi(text.substr(14, 2)), std::stoi(text.substr(17, 2)));
    }
    CClipboardRecord CutOrder(const char *number, const char *rowEngineer)
    {
        CClipboardRecord record;
        record.m_viewMode = ViewMode::OrdersByEngineer;
        record.m_cut = 1;
        record.m_orno = number;
        record.m_rowEngineer = rowEngineer;
        return record;
    }
    void Target(int row, const COleDateTime &time)
    {
        view.m_selectedRow = row;
        view.m_selectedTime = time;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto &shown : m_boxes->Requests())
            texts.push_back(shown.request.text.Str());
        return texts;
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    PasteFrame frame;
    CPlandoraView view;
};

// --- Paste between rows ------------------------------------------------------------------------

TEST_P(PasteTest, PB0OntoARowAlreadyHoldingTheOrderChangesNothing)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    AddOrderBar("SO1", 1);
    CClipboardRecord record = CutOrder("SO1", "E1");
    Target(1, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    view.PasteBetweenRows(record);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Save Order?", "Order is already assigned to the Engineer."}));
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{0, 1}));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
    EXPECT_FALSE(frame.busy);
}

TEST_P(PasteTest, PB0RefusedByTheErpPutsTheBarBackOnItsSourceRow)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    CClipboardRecord record = CutOrder("SO1", "E1");
    Target(2, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    Script("rescheduleorder", "return", "1");
    view.PasteBetweenRows(record);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Save Order?", "Order not saved."}));
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{0}));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
}

// A bar cut before its order was interrupted: the order waits in the queue. The planner
// answered "Save Order?" and nothing more, so the paste asks the ERP for the reschedule
// alone: the order stays interrupted, with the engineer and the times the ERP gave it, and
// its bar is drawn on the row it was pasted on (a load lists an interrupted order in the
// queue). A refused reschedule changes nothing: the order waits in the queue.
TEST_P(PasteTest, PB0AnOrderInterruptedSinceItWasCutIsRescheduledAndDrawnOnItsRow)
{
    const struct
    {
        const char *name;
        const char *reschedule; // scripted; none lets the ERP reschedule
        std::vector<std::string> texts;
        const char *engineer;
        std::vector<int> barRows;
    } cases[] = {
        {"rescheduled", nullptr, {"Save Order?"}, "E3", {2}},
        {"reschedule refused", "1", {"Save Order?", "Order not saved."}, "E1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(ViewMode::OrdersByEngineer);
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        doc.m_queueOrders.RemoveAll();
        frame.queue.rows.clear();
        m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1, emno = 'E1' WHERE orno = 'SO1'");
        const CServiceOrder queued = StoredOrder("SO1");
        doc.m_queueOrders.AddOrder(queued);
        frame.queue.PlaceOrderRow(queued);
        CClipboardRecord record = CutOrder("SO1", "E1");
        Target(2, At(2024, 1, 9, 9, 0, 0));
        m_boxes->PlanAnswer(IDYES);
        ClearScreenLog();
        if (c.reschedule)
            Script("rescheduleorder", "return", c.reschedule);
        view.PasteBetweenRows(record);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(CallLog().find(".interruptorder("), std::string::npos) << CallLog();
        EXPECT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO1'"), "1");
        EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), c.engineer);
        EXPECT_EQ(OrderBarRows("SO1"), c.barRows);
        const bool drawn = !c.barRows.empty();
        CServiceOrder probe;
        probe.orno = "SO1";
        ASSERT_TRUE(drawn ? doc.m_chartOrders.FindOrder(probe) : doc.m_queueOrders.FindOrder(probe));
        EXPECT_EQ(std::string(CString(probe.emno).Trim().Str()), c.engineer) << "the listed record";
        EXPECT_NE(probe.ityn, 0) << "the listed record";
        CServiceOrder inQueue;
        inQueue.orno = "SO1";
        EXPECT_EQ(doc.m_queueOrders.FindOrder(inQueue) != 0, !drawn);
        EXPECT_EQ(frame.queue.Count("SO1"), drawn ? 0 : 1);
        EXPECT_EQ(ScriptsLeft(), 0);
    }
}

TEST_P(PasteTest, PB0OnItsOwnRowAtANewTimeKeepsOneBarAndItsDuration)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    CClipboardRecord record = CutOrder("SO1", "E1");
    Target(0, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    view.PasteBetweenRows(record);
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{0}));
    const CServiceOrder stored = StoredOrder("SO1");
    EXPECT_EQ(stored.pstm, At(2024, 1, 9, 9, 0, 0));
    EXPECT_EQ(stored.pftm, At(2024, 1, 9, 21, 0, 0));
    EXPECT_EQ(stored.emno, CString("E1"));
}

TEST_P(PasteTest, PB0ToAnotherEngineerMovesTheBarAndStoresTheChange)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    // A queue row that shows the order goes.
    frame.queue.rows = {{"SO0", 0}, {"SO1", 0}};
    CClipboardRecord record = CutOrder("SO1", "E1");
    Target(2, At(2024, 1, 9, 14, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    view.PasteBetweenRows(record);
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{2}));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E3");
    EXPECT_EQ(frame.queue.deleted, std::vector<std::string>{"SO1"});
    EXPECT_EQ(frame.queue.Count("SO0"), 1);
    CServiceOrder probe;
    probe.orno = "SO1";
    ASSERT_TRUE(doc.m_chartOrders.FindOrder(probe));
    EXPECT_EQ(probe.emno, CString("E3"));
    EXPECT_EQ(doc.m_chartOrders.GetCount(), 1);
}

// A tooltip on another row's bar leaves Ctrl+V's target where the planner put it.
TEST_P(PasteTest, PB0AfterHoveringABarOnAnotherRowGoesToTheSelectedRow)
{
    Reset(ViewMode::OrdersByEngineer);
    AddOrderBar("SO1", 0);
    CServiceOrder shown = StoredOrder("SO2"); // in the chart's first hours, where it can be hovered
    shown.pstm = At(2024, 1, 7, 2, 0, 0);
    shown.pftm = At(2024, 1, 7, 20, 0, 0);
    doc.m_chartOrders.AddOrder(shown);
    view.m_chart.AddOrderBarToRow(1, shown);
    const int hovered = view.m_chart.m_currentBar;
    CClipboard::Empty();
    ASSERT_TRUE(CClipboard::Offer(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer)), CutOrder("SO1", "E1").Serialize()));
    Target(2, At(2024, 1, 9, 14, 0, 0)); // row A: E3

    // The tooltip of the bar on row B (E2), as the control's moves and the timer open it.
    doc.m_settings.tobe = "00";
    const QPoint point = view.m_chart.GetControl()->barRectangle(hovered).center().toPoint();
    for (int step = 0; step < 2; ++step)
        view.OnGanttMouseMove(0, 0, point.x() + step, point.y());
    view.HandleTimer(CPlandoraView::IDT_TOOLTIP_HOVER);
    view.OnGanttMouseMove(0, 0, point.x() + 2, point.y());
    ASSERT_TRUE(view.m_toolTip.IsShown()) << "the hover reached the bar on row B";

    // Ctrl+V: the frame's paste command, its routine the view's paste between rows.
    frame.boardView = &view;
    frame.activeView = &view;
    CClipboardCommands commands(frame);
    commands.Routines().pasteBetweenRows = [this](CClipboardRecord &record) { view.PasteBetweenRows(record); };
    m_boxes->PlanAnswer(IDYES);
    commands.OnPaste();
    CClipboard::Empty();
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{2}));
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E3");
    EXPECT_FALSE(frame.busy);
}

// A cut activity bar pasted between engineer rows: the assignment line is re-read by its
// keys and rescheduled from the row it was cut from to the target row, with the line's
// duration kept; a refusal of any kind leaves the bar where it was.
TEST_P(PasteTest, PBAnActivityBetweenEngineerRows)
{
    // SO1 line 1 has line 2 on E1 (8:00 to 12:00); here also line 3 on E2.
    m_database->Execute("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                        "('SO1', 3, 1, 'E2', '2024-01-08 13:00:00', '2024-01-08 15:00:00')");
    const std::string line2 = "SELECT emno || ' ' || pstm || ' ' || pftm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2";
    struct Case
    {
        const char *name;
        int targetRow;
        COleDateTime time;
        bool secondLineShown;   // line 3's bar on E2's row
        bool rejected;          // line 2 carries a rejection time
        const char *erpAnswer;  // scripted; nullptr lets the stand-in answer
        std::vector<std::string> texts;
        std::vector<int> barRows; // the rows of the activity's bars afterwards
        const char *stored;       // line 2 afterwards: engineer, planned start (to the minute)
        std::vector<std::string> leftQueue;
    };
    const Case cases[] = {
        {"refused by the ERP", 2, At(2024, 1, 9, 9, 0, 0), false, false, "1", {"Save Activity?", "Activity not saved."},
         {0}, "E1 2024-01-08 08:00", {}},
        {"rejected line onto its own row", 0, At(2024, 1, 9, 9, 0, 0), false, true, nullptr, {}, {0},
         "E1 2024-01-08 08:00", {}},
        {"onto a row holding another line of it", 1, At(2024, 1, 9, 9, 0, 0), true, false, nullptr,
         {"Save Activity?", "Activity is already assigned to the Engineer."}, {0, 1}, "E1 2024-01-08 08:00", {}},
        {"onto its own row at a new time", 0, At(2024, 1, 9, 9, 0, 0), false, false, nullptr, {"Save Activity?"}, {0},
         "E1 2024-01-09 09:00", {"SO1/1"}},
        {"to another engineer", 2, At(2024, 1, 9, 14, 0, 0), false, false, nullptr, {"Save Activity?"}, {2},
         "E3 2024-01-09 14:00", {"SO1/1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(ViewMode::ActivitiesByEngineer);
        doc.m_chartActivities.RemoveAll();
        m_boxes->Clear();
        frame.queue.deleted.clear();
        frame.queue.rows = {{"SO1", 1}};
        const CServiceActivity cut = AddActivityBar(2, "E1", 0, c.rejected);
        if (c.secondLineShown)
            AddActivityBar(3, "E2", 1, false);
        const std::string before = Value(line2);
        CClipboardRecord record;
        record.m_viewMode = ViewMode::ActivitiesByEngineer;
        record.m_cut = 1;
        record.m_orno = "SO1";
        record.m_acln = 1;
        record.m_asln = 2;
        record.m_rowEngineer = "E1";
        Target(c.targetRow, c.time);
        m_boxes->PlanAnswer(IDYES);
        if (c.erpAnswer)
            Script("rescheduleactivity", "return", c.erpAnswer);

        view.PasteBetweenRows(record);

        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(OrderBarRows("SO1"), c.barRows);
        EXPECT_EQ(Value(line2).substr(0, 19), c.stored);
        if (std::string(c.stored) != before.substr(0, 19)) {
            // The line keeps its duration of four hours.
            const COleDateTime finish = c.time + (cut.pftm - cut.pstm);
            EXPECT_EQ(Value("SELECT pftm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2").substr(0, 16),
                      finish.Format("%Y-%m-%d %H:%M").Str());
        }
        EXPECT_EQ(frame.queue.deleted, c.leftQueue);
        EXPECT_FALSE(frame.busy);
    }
}

struct StopCase
{
    const char *name;
    int row;
    bool validTime;
};

class PasteStopsBeforeTheQuestion : public PasteTest
{
};

TEST_P(PasteStopsBeforeTheQuestion, WithoutARowOrATime)
{
    for (const StopCase &c : {StopCase{"NoRow", -1, true}, StopCase{"NoTime", 1, false}}) {
        SCOPED_TRACE(c.name);
        Reset(ViewMode::OrdersByEngineer);
        AddOrderBar("SO1", 0);
        COleDateTime time = At(2024, 1, 9, 9, 0, 0);
        if (!c.validTime)
            time.SetStatus(COleDateTime::invalid);
        Target(c.row, time);
        CClipboardRecord record = CutOrder("SO1", "E1");
        view.PasteBetweenRows(record);
        frame.viewMode = ViewMode::OrdersByEngineer;
        view.PasteFromQueue(record);
        Reset(ViewMode::ActivitiesByEngineer);
        CClipboardRecord copy;
        copy.m_viewMode = ViewMode::ActivitiesByEngineer;
        copy.m_orno = "SO1";
        copy.m_acln = 1;
        copy.m_rowEngineer = "E1";
        Target(c.row, time);
        view.PasteOntoRow(copy);
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
    }
}

// --- Paste onto a row --------------------------------------------------------------------------

TEST_P(PasteTest, PO1OntoAnotherConfigurationIsRefused)
{
    Reset(ViewMode::OrdersByConfiguration);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByConfiguration;
    record.m_cut = 1;
    record.m_orno = "SO1";
    record.m_ccfg = "CFG1";
    record.m_rowEngineer = "E1";
    record.m_start = At(2024, 1, 8, 8, 0, 0).GetOleDate();
    record.m_finish = At(2024, 1, 8, 20, 0, 0).GetOleDate();
    Target(1, At(2024, 1, 9, 9, 0, 0));
    view.PasteOntoRow(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Order cannot be moved between different configurations"});
    EXPECT_EQ(Value("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'").substr(0, 16), "2024-01-08 08:00");
}

TEST_P(PasteTest, PO2ACopyPastedOntoTwoFurtherEngineersGivesThreeBars)
{
    Reset(ViewMode::ActivitiesByEngineer);
    CServiceActivity activity;
    activity.orno = "SO1";
    activity.acln = 1;
    ASSERT_EQ(doc.m_dataAccess.LoadActivity(&activity), 1);
    activity.asln = 2;
    activity.emno = "E1";
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.AddActivityBarToRow(0, activity);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::ActivitiesByEngineer;
    record.m_orno = "SO1";
    record.m_acln = 1;
    record.m_asln = 2;
    record.m_asta = activity.asta;
    record.m_rowEngineer = "E1";
    record.m_start = At(2024, 1, 8, 8, 0, 0).GetOleDate();
    record.m_finish = At(2024, 1, 8, 12, 0, 0).GetOleDate();
    for (int row : {1, 2}) {
        Target(row, At(2024, 1, 10, 9, 0, 0));
        m_boxes->PlanAnswer(IDYES);
        view.PasteOntoRow(record);
    }
    EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND acln = 1"), "3");
    // Pasted onto its own engineer once more: refused.
    Target(1, At(2024, 1, 10, 9, 0, 0));
    m_boxes->Clear();
    view.PasteOntoRow(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Activity is already assigned to the Engineer."});
}

TEST_P(PasteTest, PO3CutOnOneObjectPastedOnAnotherObjectsBarRowIsRefused)
{
    Reset(ViewMode::ActivitiesByObject);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::ActivitiesByObject;
    record.m_cut = 1;
    record.m_orno = "SO1";
    record.m_acln = 1;
    record.m_ccfg = "CFG1";
    record.m_crob = "OBJ1";
    record.m_oseq = 1;
    record.m_start = At(2024, 1, 8, 8, 0, 0).GetOleDate();
    record.m_finish = At(2024, 1, 8, 12, 0, 0).GetOleDate();
    // Paste from the menu of a bar on OBJ2's row: current row and menu row are both OBJ2's.
    Target(1, At(2024, 1, 9, 9, 0, 0));
    view.m_menuRow = 1;
    view.PasteOntoRow(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Activity cannot be moved between different objects."});
    // On the object's own row the activity moves in time.
    m_boxes->Clear();
    Target(0, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    view.PasteOntoRow(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Save Activity?"});
    EXPECT_EQ(Value("SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1").substr(0, 16), "2024-01-09 09:00");
}

TEST_P(PasteTest, PO4ARowKeyWithTrailingBlanksMatches)
{
    Reset(ViewMode::PlannedActivitiesByConfiguration);
    CSpcPlan plan;
    plan.ccfg = "CFG1";
    plan.crac = "PM";
    plan.aseq = 1;
    plan.stat = 10;
    plan.psct = At(2024, 1, 10, 8, 0, 0);
    plan.pfct = At(2024, 1, 10, 14, 0, 0);
    doc.m_plannedActivities.AddPlan(plan);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::PlannedActivitiesByConfiguration;
    record.m_cut = 1;
    record.m_ccfg = "CFG1";
    record.m_crac = "PM";
    record.m_aseq = 1;
    record.m_stat = 10;
    record.m_start = plan.psct.GetOleDate();
    record.m_finish = plan.pfct.GetOleDate();
    Target(0, At(2024, 1, 12, 8, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    view.PasteOntoRow(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Save Planned Activity?"});
    EXPECT_EQ(Value("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1").substr(0, 16),
              "2024-01-12 08:00");
    EXPECT_EQ(view.m_chart.GetBlockCount(), 1);
}

// A planned activity goes only onto the row of the object it was cut from (by object) or
// of its configuration (by configuration); on its own object's row it moves in time.
TEST_P(PasteTest, PO5APlannedActivityOntoAnotherObjectOrConfigurationIsRefused)
{
    const std::string storedStart = Value("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1");
    const auto paste = [&](ViewMode mode, int row) {
        Reset(mode);
        doc.m_plannedActivities.RemoveAll();
        CSpcPlan plan;
        plan.ccfg = "CFG1";
        plan.crac = "PM";
        plan.aseq = 1;
        plan.stat = 10;
        plan.psct = At(2024, 1, 10, 8, 0, 0);
        plan.pfct = At(2024, 1, 10, 14, 0, 0);
        doc.m_plannedActivities.AddPlan(plan);
        CClipboardRecord record;
        record.m_viewMode = mode;
        record.m_cut = 1;
        record.m_ccfg = "CFG1";
        record.m_crob = "OBJ1";
        record.m_oseq = 1;
        record.m_crac = "PM";
        record.m_aseq = 1;
        record.m_stat = 10;
        record.m_start = plan.psct.GetOleDate();
        record.m_finish = plan.pfct.GetOleDate();
        Target(row, At(2024, 1, 12, 8, 0, 0));
        view.PasteOntoRow(record);
    };
    struct Case
    {
        ViewMode mode;
        const char *refusal;
    };
    const Case cases[] = {
        {ViewMode::PlannedActivitiesByObject, "Planned Activity cannot be moved between different objects"},
        {ViewMode::PlannedActivitiesByConfiguration, "Planned Activity cannot be moved between different configurations"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refusal);
        m_boxes->Clear();
        paste(c.mode, 1);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(Value("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1"), storedStart);
    }

    m_boxes->Clear();
    m_boxes->PlanAnswer(IDYES);
    paste(ViewMode::PlannedActivitiesByObject, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Save Planned Activity?"});
    EXPECT_EQ(Value("SELECT psct FROM tsspc200 WHERE ccfg = 'CFG1' AND crac = 'PM' AND aseq = 1").substr(0, 16),
              "2024-01-12 08:00");
}

// --- Paste from the queue and the drop ---------------------------------------------------------

TEST_P(PasteTest, PQDropOntoARowWithoutEngineerIsSilent)
{
    Reset(ViewMode::OrdersByEngineer);
    view.m_chart.AddPlainRow("Nobody", "");
    frame.viewMode = ViewMode::OrdersByEngineer;
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_source = 1;
    record.m_orno = "SO2";
    Target(3, At(2024, 1, 9, 9, 0, 0));
    view.PasteFromQueue(record);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(frame.flashResets, 1);
    EXPECT_EQ(view.m_chart.GetBlockCount(), 0);
}

TEST_P(PasteTest, PQOrderFromTheQueueIsAssignedAndAdvisedOnItsCrew)
{
    Reset(ViewMode::OrdersByEngineer);
    CServiceOrder queued = StoredOrder("SO1");
    doc.m_queueOrders.AddOrder(queued);
    frame.queue.PlaceOrderRow(queued);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_source = 1;
    record.m_orno = "SO1";
    Target(1, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    Script("get.efficiency.factor.for.service.order", "output", "2=3");
    view.PasteFromQueue(record);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Save Order?");
    EXPECT_EQ(texts[1].rfind("For service order SO1 it is recommended that 3 people are assigned.", 0), 0u)
        << texts[1];
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E2");
    EXPECT_EQ(OrderBarRows("SO1"), std::vector<int>{1});
    EXPECT_EQ(frame.queue.deleted, std::vector<std::string>{"SO1"});
    EXPECT_TRUE(frame.queue.rows.empty());
    EXPECT_EQ(doc.m_queueOrders.GetCount(), 0);
    EXPECT_FALSE(frame.busy);
}

TEST_P(PasteTest, PQOrderAdviceNeedsARecommendationAboveOne)
{
    Reset(ViewMode::OrdersByEngineer);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_source = 1;
    record.m_orno = "SO1";
    Target(1, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    Script("get.efficiency.factor.for.service.order", "output", "2=1");
    view.PasteFromQueue(record);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Save Order?"});
}

// An interrupted order whose interruption the ERP removes and whose reschedule then fails:
// the removal is stored at once, and the order, resumed for good, leaves the queue for its
// engineer's row as a removed interruption takes it there.
TEST_P(PasteTest, PQInterruptionRemovedInTheErpIsStoredEvenWhenTheRescheduleFails)
{
    Reset(ViewMode::OrdersByEngineer);
    m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1 WHERE orno = 'SO1'");
    CServiceOrder queued = StoredOrder("SO1");
    ASSERT_NE(queued.ityn, 0);
    doc.m_queueOrders.AddOrder(queued);
    frame.queue.PlaceOrderRow(queued);
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_source = 1;
    record.m_orno = "SO1";
    Target(1, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    Script("interruptorder", "return", "0");
    Script("rescheduleorder", "return", "-20");
    view.PasteFromQueue(record);
    EXPECT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO1'"), "0");
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
    ASSERT_EQ(frame.queue.updatedOrders.size(), 1u);
    EXPECT_EQ(frame.queue.updatedOrders[0].orno, CString("SO1"));
    EXPECT_EQ(frame.queue.updatedOrders[0].ityn, 0) << "the list shows the interruption removed";
    EXPECT_FALSE(frame.queue.deleted.empty()) << "the row left the queue";
    CServiceOrder probe;
    probe.orno = "SO1";
    EXPECT_FALSE(doc.m_queueOrders.FindOrder(probe));
    ASSERT_EQ(view.m_chart.GetBlockCount(), 1);
    EXPECT_EQ(view.m_chart.GetBlockRow(0), view.m_chart.FindRow("E1"));
    EXPECT_EQ(view.m_chart.GetBlockUser1(0), CString("SO1"));
}

TEST_P(PasteTest, PQInterruptionAnsweredWithAnErrorStopsWithNothingWritten)
{
    Reset(ViewMode::OrdersByEngineer);
    m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1 WHERE orno = 'SO1'");
    CClipboardRecord record;
    record.m_viewMode = ViewMode::OrdersByEngineer;
    record.m_source = 1;
    record.m_orno = "SO1";
    Target(1, At(2024, 1, 9, 9, 0, 0));
    m_boxes->PlanAnswer(IDYES);
    Script("interruptorder", "return", "-10");
    view.PasteFromQueue(record);
    EXPECT_EQ(Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO1'"), "1");
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"), "E1");
    EXPECT_EQ(view.m_chart.GetBlockCount(), 0);
}

TEST_P(PasteTest, PQDropAssignsTheItemOfItsKeysAtTheReleasePoint)
{
    Reset(ViewMode::OrdersByEngineer);
    CServiceOrder queued = StoredOrder("SO2");
    doc.m_queueOrders.AddOrder(queued);
    frame.queue.PlaceOrderRow(queued);
    frame.viewMode = ViewMode::OrdersByEngineer;
    // A point on row 2 (E3) inside the time area.
    const QRect area = view.m_chart.GetControl()->chartArea();
    int y = area.top() + 1;
    while (y < area.bottom() && view.m_chart.GetRowAtPoint(area.left() + 40, y) != 2)
        ++y;
    ASSERT_EQ(view.m_chart.GetRowAtPoint(area.left() + 40, y), 2);
    m_boxes->PlanAnswer(IDYES);
    view.DropFromQueue("SO2", "", area.left() + 40, y);
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = 'SO2'"), "E3");
    EXPECT_EQ(OrderBarRows("SO2"), std::vector<int>{2});
    EXPECT_EQ(frame.queue.deleted, std::vector<std::string>{"SO2"});
}

// An activity from the queue that the chart shows on another engineer's row already: the ERP
// gives the target engineer a line of his own, which is drawn on his row and kept in the chart
// list beside the line the chart showed, whether the item came by a paste or a drop.
TEST_P(PasteTest, PQAQueueActivityChartedOnAnotherRowGetsABarForItsNewLine)
{
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "paste");
        Reset(ViewMode::ActivitiesByEngineer);
        m_database->Execute("DELETE FROM tssoc206 WHERE orno = 'SO1' AND asln > 2");
        doc.m_chartActivities.RemoveAll();
        doc.m_queueActivities.RemoveAll();
        m_boxes->Clear();
        AddActivityBar(2, "E1", 0, false);
        CServiceActivity queued;
        queued.orno = "SO1";
        queued.acln = 1;
        ASSERT_EQ(doc.m_dataAccess.LoadActivity(&queued), 1);
        doc.m_queueActivities.AddActivity(queued);
        frame.queue.rows = {{"SO1", 1}};
        m_boxes->PlanAnswer(IDYES);
        if (drop) {
            const QRect area = view.m_chart.GetControl()->chartArea();
            int y = area.top() + 1;
            while (y < area.bottom() && view.m_chart.GetRowAtPoint(area.left() + 40, y) != 2)
                ++y;
            ASSERT_EQ(view.m_chart.GetRowAtPoint(area.left() + 40, y), 2);
            view.DropFromQueue("SO1", "1", area.left() + 40, y);
        } else {
            CClipboardRecord record;
            record.m_viewMode = ViewMode::ActivitiesByEngineer;
            record.m_source = 1;
            record.m_orno = "SO1";
            record.m_acln = 1;
            Target(2, At(2024, 1, 9, 9, 0, 0));
            view.PasteFromQueue(record);
        }
        const std::string newLine = Value("SELECT asln FROM tssoc206 WHERE orno = 'SO1' AND acln = 1 AND emno = 'E3'");
        ASSERT_FALSE(newLine.empty()) << "the ERP gave E3 no line";
        EXPECT_EQ(OrderBarRows("SO1"), (std::vector<int>{0, 2}));
        std::vector<int> listed;
        for (POSITION pos = doc.m_chartActivities.GetHeadPosition(); pos;)
            listed.push_back(doc.m_chartActivities.GetNext(pos).asln);
        EXPECT_EQ(listed, (std::vector<int>{2, std::stoi(newLine)}));
        EXPECT_EQ(doc.m_queueActivities.GetCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PasteTest, ::testing::ValuesIn(TestEngines()), TestEngineName());
INSTANTIATE_TEST_SUITE_P(Engines, PasteStopsBeforeTheQuestion, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
