// The item commands against the ERP stand-in: what each answer leaves in the database,
// the document's lists, the chart and the queue (table D), and the indexes a removal
// leaves behind (table E).

#include "board/CBoardOperations.h"
#include "board/CItemCommands.h"
#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "model/CRecordText.h"
#include "model/CServiceEmployee.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"
#include "tests/board/FakeQueueList.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The frame: view mode, busy count, the two panes, and the board actions the commands run.
class ItemFrame : public IBoardFrame
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    CBusyCount &GetBusyCount() override { return busy; }
    int GetTimescaleMode() const override { return 1; }
    int GetCopyMark() const override { return 0; }
    void SetCopyMark(int) override {}
    int GetCutMark() const override { return 0; }
    void SetCutMark(int) override {}
    void SetPlannedProgress(bool) override {}
    int GetFlashCycle() const override { return 0; }
    void SetFlashCycle(int) override {}
    CView *GetActiveView() const override { return active; }
    CView *GetQueuePane() const override { return queuePane; }
    CPlandoraView *GetBoardView() const override { return board; }
    IQueueList *GetQueueList() const override { return queue; }
    void ExecuteAction(int code) override
    {
        switch (code) {
        case ActionUnassign: commands->OnUnassign(); break;
        case ActionInterrupt: commands->OnInterrupt(); break;
        default: break;
        }
    }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    CBusyCount busy;
    CView *active = nullptr;
    CView *queuePane = nullptr;
    CPlandoraView *board = nullptr;
    CItemCommands *commands = nullptr;
    IQueueList *queue = nullptr;
};

class ItemCommandsTest : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override
    {
        PinBerlinTime();
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        ASSERT_TRUE(SetUpWorld(GetParam()));
        const std::string connection = m_database->ConnectionString();
        ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                                         ConnectionValue(connection, "pwd").c_str(),
                                                         m_database->Dsn().c_str(), "", "1"));
        doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
        doc.m_dataAccess.ChangeSettingsForDatabase("");
        doc.m_fontName = "Arial";
        doc.m_settings.obdc = "0";
        ASSERT_EQ(0, doc.m_erpSession.Connect("Vorn.Application"));
        doc.m_erpSession.SetCompany(100);

        frame.board = &view;
        frame.queuePane = &queuePane;
        frame.commands = &commands;
        frame.active = &view;
        frame.queue = &queue;
        view.SetBoardFrame(&frame);
        ASSERT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        view.m_chart.SetClock([] { return COleDateTime(2024, 1, 8, 7, 0, 0); });
    }
    void TearDown() override
    {
        view.SetDocument(nullptr);
        doc.m_erpSession.Disconnect();
        TearDownWorld();
        CMessageBoxService::Install(nullptr);
    }

    // The world's rows as they were at the start, with no audit rows.
    void FreshWorld()
    {
        TearDownWorld();
        ASSERT_TRUE(SetUpWorld(GetParam()));
        m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc206_audit; DELETE FROM tssoc210_audit");
    }
    // Rows E1 and E2 for a view mode, one day from 2024-01-08 06:00 across the chart.
    void Reset(ViewMode mode)
    {
        frame.viewMode = mode;
        doc.m_reloadPending = 1;
        view.ResetViewState();
        view.m_chart.ResetChart("Rows");
        doc.m_reloadPending = 0;
        doc.m_chartOrders.RemoveAll();
        doc.m_queueOrders.RemoveAll();
        doc.m_chartActivities.RemoveAll();
        doc.m_queueActivities.RemoveAll();
        queue.rows.clear();
        for (const char *code : {"E1", "E2"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            view.m_chart.AddEngineerRow(engineer);
        }
        view.m_chart.SetScaleStart(0, COleDateTime(2024, 1, 8, 6, 0, 0).FormatLocale());
        view.m_chart.SetAutoRedraw(true);
    }
    // The stored order on the chart, its bar on the row.
    int PlaceOrder(const char *orno, int row)
    {
        CServiceOrder order;
        order.orno = orno;
        doc.m_dataAccess.GetOrder(order);
        doc.m_chartOrders.AddOrder(order);
        view.m_chart.AddOrderBarToRow(row, order);
        return view.m_chart.m_currentBar;
    }
    // The stored activity with one of its assignment lines on the chart.
    int PlaceActivity(const char *orno, int acln, int asln, const char *engineer, int row)
    {
        CServiceActivity activity;
        activity.orno = orno;
        activity.acln = acln;
        activity.asln = asln;
        doc.m_dataAccess.LoadActivity(&activity);
        activity.asln = asln;
        activity.emno = engineer;
        activity.pstm = activity.activityPstm;
        activity.pftm = activity.activityPftm;
        for (COleDateTime *date : {&activity.astm, &activity.aftm, &activity.dltm, &activity.actm, &activity.rjtm,
                                   &activity.jctm, &activity.activityAstm, &activity.activityAftm})
            *date = COleDateTime::Null();
        doc.m_chartActivities.AddActivity(activity);
        view.m_chart.AddActivityBarToRow(row, activity);
        return view.m_chart.m_currentBar;
    }
    void Select(int bar)
    {
        view.m_selectedBar = bar;
        view.m_selectedRow = view.m_chart.GetBlockRow(bar);
    }
    std::string Count(const std::string &sql) { return Value("SELECT COUNT(*) FROM " + sql); }
    // The record text the ERP holds for an activity line (asln 0: the activity alone).
    std::string ActivityText(const char *orno, int acln, int asln)
    {
        CServiceActivity activity;
        activity.orno = orno;
        activity.acln = acln;
        activity.asln = asln;
        CString text;
        EXPECT_EQ("0", std::string(doc.m_erpSession.GetFullActivityDetails(activity, &text).Str()));
        return text.Str();
    }
    std::string OrderText(const char *orno)
    {
        CString text;
        EXPECT_EQ("0", std::string(doc.m_erpSession.GetFullOrderDetails(OrderOf(orno), &text).Str()));
        return text.Str();
    }
    // A record text without its last field.
    static std::string WithoutLastField(const std::string &text)
    {
        return text.substr(0, text.find_last_of(CRecordText::FieldSeparator));
    }
    static CServiceOrder OrderOf(const char *orno)
    {
        CServiceOrder order;
        order.orno = orno;
        return order;
    }
    // The next update of the table's row with these keys fails once the ERP set its
    // appointment: the ERP's own write passes, the board's write after it is refused.
    void RefuseWritesAfterTheAppointment(const std::string &table, const std::string &keys)
    {
        RefuseWritesWhen(table, keys + " AND OLD.appo = 1");
    }
    // Takes the refusal of RefuseWritesWhen off the table again.
    void AllowWrites(const std::string &table)
    {
        m_database->Execute(GetParam() == "sqlite" ? std::string("DROP TRIGGER IF EXISTS refuse_item_write")
                                                   : "DROP TRIGGER IF EXISTS refuse_item_write ON " + table);
    }
    // Every update of the table's rows that meet the condition (on OLD) fails.
    void RefuseWritesWhen(const std::string &table, const std::string &condition)
    {
        if (GetParam() == "sqlite") {
            m_database->Execute("DROP TRIGGER IF EXISTS refuse_item_write");
            m_database->Execute("CREATE TRIGGER refuse_item_write BEFORE UPDATE ON " + table + " WHEN " + condition
                                + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        m_database->Execute("CREATE OR REPLACE FUNCTION refuse_item_write() RETURNS trigger AS $$ BEGIN "
                            "RAISE EXCEPTION 'refused'; END; $$ LANGUAGE plpgsql");
        m_database->Execute("DROP TRIGGER IF EXISTS refuse_item_write ON " + table);
        m_database->Execute("CREATE TRIGGER refuse_item_write BEFORE UPDATE ON " + table + " FOR EACH ROW WHEN ("
                            + condition + ") EXECUTE FUNCTION refuse_item_write()");
    }
    int Bars(const char *orno)
    {
        int n = 0;
        for (int bar = 0; bar < view.m_chart.GetBlockCount(); ++bar)
            n += view.m_chart.GetBlockUser1(bar) == orno ? 1 : 0;
        return n;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto &shown : m_boxes->Requests())
            texts.push_back(shown.request.text.Str());
        return texts;
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    ItemFrame frame;
    CItemCommands commands{frame};
    FakeQueueList queue;
    CView queuePane;
    CPlandoraView view;
};

} // namespace

// --- Appointments and release --------------------------------------------------------------

TEST_P(ItemCommandsTest, MakeAppointmentWritesWhatTheErpHoldsAndNothingAfterAFailedCall)
{
    Reset(ViewMode::OrdersByEngineer);
    Select(PlaceOrder("SO1", 0));
    Script("setappointment", "return", "-20");
    commands.OnMakeAppointment();
    EXPECT_EQ("0", Value("SELECT appo FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ("0", Count("tssoc200_audit WHERE orno = 'SO1'")) << "no write after a call that was not done";

    commands.OnMakeAppointment();
    EXPECT_EQ("1", Value("SELECT appo FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ("1", Count("tssoc200_audit WHERE orno = 'SO1'"));
    CServiceOrder listed;
    listed.orno = "SO1";
    ASSERT_TRUE(doc.m_chartOrders.FindOrder(listed));
    EXPECT_EQ(1, listed.appo);
    EXPECT_EQ(0, frame.busy.Get());
}

TEST_P(ItemCommandsTest, ReleaseOrderReleasesAndStopsFlashingOnlyWhenTheCallRan)
{
    Reset(ViewMode::OrdersByEngineer);
    const int bar = PlaceOrder("SO1", 0);
    Select(bar);
    view.m_chart.StartFlashing(bar);
    Script("releaseorder", "return", "-20");
    commands.OnRelease();
    EXPECT_EQ("10", Value("SELECT osta FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ("0", Count("tssoc200_audit WHERE orno = 'SO1'"));
    EXPECT_TRUE(view.m_chart.IsFlashing(bar)) << "still flashing";

    commands.OnRelease();
    EXPECT_EQ("15", Value("SELECT osta FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ("1", Count("tssoc200_audit WHERE orno = 'SO1'"));
    EXPECT_FALSE(view.m_chart.IsFlashing(bar));
    EXPECT_EQ(0, frame.busy.Get());
}

TEST_P(ItemCommandsTest, ReleaseActivityByAnswer)
{
    struct Row
    {
        const char *answer; // scripted; empty lets the stand-in answer
        const char *status; // tssoc210.asta of SO1 line 1 afterwards
        bool written;       // an audit row of the activity (the refresh of 10 and 20 writes too)
    };
    for (const Row &row : {Row{"", "15", true}, Row{"5", "10", false}, Row{"-20", "10", false},
                           Row{"20", "10", true}}) {
        FreshWorld();
        Reset(ViewMode::ActivitiesByEngineer);
        const int bar = PlaceActivity("SO1", 1, 2, "E1", 0);
        Select(bar);
        if (*row.answer)
            Script("releaseactivity", "return", row.answer);
        commands.OnRelease();
        EXPECT_EQ(row.status, Value("SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1")) << row.answer;
        EXPECT_EQ(row.written ? "1" : "0", Count("tssoc210_audit WHERE orno = 'SO1' AND acln = 1")) << row.answer;
        EXPECT_EQ(1, Bars("SO1")) << row.answer;
        EXPECT_EQ(0, frame.busy.Get());
    }
}

// Activities by object: a release that releases the order too (every other activity of
// it was released already) shows each bar of the order as its stored record draws it.
TEST_P(ItemCommandsTest, ReleaseOfAnOrdersLastActivityByObjectRestylesItsBars)
{
    Reset(ViewMode::ActivitiesByObject);
    m_database->ExecuteScript("UPDATE tssoc210 SET asta = 15 WHERE orno = 'SO1' AND acln = 2");
    const int bar = PlaceActivity("SO1", 1, 0, "", 0);
    Select(bar);
    commands.OnRelease();
    ASSERT_EQ("15", Value("SELECT osta FROM tssoc200 WHERE orno = 'SO1'")) << "the order was released too";

    CServiceActivity stored;
    stored.orno = "SO1";
    stored.acln = 1;
    ASSERT_EQ(1, doc.m_dataAccess.LoadActivity(&stored));
    view.m_chart.AddActivityBarToRow(1, stored);
    const GanttModel &model = view.m_chart.GetControl()->model();
    EXPECT_EQ(model.drawingStyle(model.bar(view.m_chart.m_currentBar)).color,
              model.drawingStyle(model.bar(bar)).color);
}

// A release the ERP answers without a record text (its output placeholder left as sent),
// whatever it answers beside: the item keeps its values and is written back unchanged with
// its audit row, the read-backs of its order run, and the bar stops flashing or the queue
// row is put back in its place, selected.
TEST_P(ItemCommandsTest, ReleaseWithABlankRecordWritesTheItemBackUnchanged)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        bool fromQueue;
        const char *function;
        const char *answer;
        const char *columns; // the item's stored columns, unchanged by the release
        const char *audit;   // the item's audit rows
        std::vector<std::string> readBacks;
    };
    const std::vector<std::string> orderReadBacks = {"Get.All.Activities.Details", "Get.All.Assignments.Details",
                                                     "get.all.engineer.details"};
    const char *order = "SELECT osta || ' ' || emno || ' ' || ccfg FROM tssoc200 WHERE orno = 'SO1'";
    const Case cases[] = {
        {"order bar, answered 0", ViewMode::OrdersByEngineer, false, "releaseorder", "0", order,
         "tssoc200_audit WHERE orno = 'SO1'", orderReadBacks},
        {"order bar, answered 1", ViewMode::OrdersByEngineer, false, "releaseorder", "1", order,
         "tssoc200_audit WHERE orno = 'SO1'", orderReadBacks},
        {"queue order, answered 0", ViewMode::OrdersByEngineer, true, "releaseorder", "0", order,
         "tssoc200_audit WHERE orno = 'SO1'", orderReadBacks},
        {"activity bar, answered 0", ViewMode::ActivitiesByEngineer, false, "releaseactivity", "0",
         "SELECT asta || ' ' || dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 1",
         "tssoc210_audit WHERE orno = 'SO1' AND acln = 1", {"Get.Full.Order.Details", "get.all.engineer.details"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        Reset(c.mode);
        int bar = -1;
        if (c.fromQueue) {
            CServiceOrder queued = OrderOf("SO1");
            doc.m_dataAccess.GetOrder(queued);
            doc.m_queueOrders.AddOrder(queued);
            // The queue in its order (the fake's: by order number), SO1 between two others.
            queue.rows = {{"SO0", 0}, {"SO1", 0}, {"SO2", 0}};
            queue.selected = 1;
            frame.active = &queuePane;
        } else {
            bar = c.mode == ViewMode::OrdersByEngineer ? PlaceOrder("SO1", 0) : PlaceActivity("SO1", 1, 2, "E1", 0);
            Select(bar);
            view.m_chart.StartFlashing(bar);
            frame.active = &view;
        }
        const std::string before = Value(c.columns);
        ASSERT_NE("", before);
        ClearScreenLog();
        // The function is not run and its outputs stay the blanks the call sent.
        Script(c.function, "return", c.answer);

        commands.OnRelease();

        EXPECT_EQ(before, Value(c.columns));
        EXPECT_EQ("1", Count(c.audit)) << "written back with its audit row";
        const std::string calls = CallLog();
        for (const std::string &readBack : c.readBacks)
            EXPECT_NE(std::string::npos, calls.find("." + readBack + "(")) << readBack << " in\n" << calls;
        if (c.fromQueue) {
            EXPECT_EQ(queue.Count("SO1"), 1);
            EXPECT_EQ("SO1", queue.rows[1].orno) << "the row keeps its place";
            EXPECT_EQ(1, queue.selected);
        } else {
            EXPECT_FALSE(view.m_chart.IsFlashing(bar));
        }
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(0, frame.busy.Get());
    }
    frame.active = &view;
}

// An appointment whose details read the ERP answers without a record text, whatever the
// appointment call answered: the item keeps its values and is written back unchanged with its
// audit row, and its bar or queue row shows it again; the queue row keeps its place, selected.
TEST_P(ItemCommandsTest, AppointmentWithABlankRecordWritesTheItemBackUnchanged)
{
    enum class Item { OrderBar, QueueOrder, ActivityBar, QueueActivity };
    struct Case
    {
        const char *name;
        Item item;
        int flag; // 1 make, 0 remove
        const char *setAnswer;
    };
    const Case cases[] = {
        {"make on an order bar", Item::OrderBar, 1, "0"},
        {"remove on a queue order", Item::QueueOrder, 0, "1"},
        {"remove on an activity bar", Item::ActivityBar, 0, "0"},
        {"make on a queue activity", Item::QueueActivity, 1, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool activity = c.item == Item::ActivityBar || c.item == Item::QueueActivity;
        const bool fromQueue = c.item == Item::QueueOrder || c.item == Item::QueueActivity;
        FreshWorld();
        Reset(activity ? ViewMode::ActivitiesByEngineer : ViewMode::OrdersByEngineer);
        queue.redrawn.clear();
        if (c.item == Item::QueueOrder) {
            CServiceOrder queued = OrderOf("SO1");
            doc.m_dataAccess.GetOrder(queued);
            doc.m_queueOrders.AddOrder(queued);
            // The queue in its order (the fake's: by order number and line), SO1 second.
            queue.rows = {{"SO0", 0}, {"SO1", 0}};
        } else if (c.item == Item::QueueActivity) {
            CServiceActivity queued;
            queued.orno = "SO1";
            queued.acln = 1;
            doc.m_dataAccess.LoadActivity(&queued);
            doc.m_queueActivities.AddActivity(queued);
            queue.rows = {{"SO0", 2}, {"SO1", 1}};
        } else {
            Select(activity ? PlaceActivity("SO1", 1, 2, "E1", 0) : PlaceOrder("SO1", 0));
        }
        queue.selected = fromQueue ? 1 : -1;
        frame.active = fromQueue ? &queuePane : static_cast<CView *>(&view);
        const char *columns = activity
            ? "SELECT asta || ' ' || appo || ' ' || dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"
            : "SELECT osta || ' ' || appo || ' ' || emno || ' ' || ccfg FROM tssoc200 WHERE orno = 'SO1'";
        const std::string before = Value(columns);
        ASSERT_NE("", before);
        ClearScreenLog();
        // Neither function is run; the details read leaves its output as the blanks it sent.
        Script("setappointment", "return", c.setAnswer);
        Script(activity ? "Get.Full.Activity.Details" : "Get.Full.Order.Details", "return", "0");

        if (c.flag == 1)
            commands.OnMakeAppointment();
        else
            commands.OnRemoveAppointment();

        EXPECT_NE(std::string::npos, CallLog().find(activity ? ".Get.Full.Activity.Details(" : ".Get.Full.Order.Details("));
        EXPECT_EQ(before, Value(columns));
        EXPECT_EQ("1", Count(activity ? "tssoc210_audit WHERE orno = 'SO1' AND acln = 1"
                                      : "tssoc200_audit WHERE orno = 'SO1'"))
            << "written back with its audit row";
        if (fromQueue) {
            ASSERT_EQ(2u, queue.rows.size());
            EXPECT_EQ("SO1", queue.rows[1].orno) << "the row keeps its place";
            EXPECT_EQ(activity ? 1 : 0, queue.rows[1].acln);
            EXPECT_EQ(1, queue.selected);
            EXPECT_FALSE(queue.redrawn.empty()) << "the row is shown again";
        } else {
            EXPECT_EQ(1, Bars("SO1"));
        }
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(0, frame.busy.Get());
    }
    frame.active = &view;
}

// --- Record answers --------------------------------------------------------------------------

// A read of the ERP after a done command (the appointment's details, the unassigned order's
// details) that holds no whole record of the item asked writes nothing: the stored record
// stays as the ERP left it, no audit row tells other boards of a change, and nothing is told.
// (An order's text names no order, so only activities can answer for other keys.) The
// unassigned order's activities are read back all the same, each with its audit row: the
// ERP took the engineers off them whatever the order's record says.
TEST_P(ItemCommandsTest, AnswerWithoutAWholeRecordOfTheItemWritesNothing)
{
    enum class Answer { Blank, OtherKeys, Short };
    struct Command
    {
        const char *name;
        ViewMode mode;
        bool activity;        // SO1 line 1 on E1, else the order SO1 on E1
        const char *function; // the call whose record text is scripted
        int output;
        const char *told;     // the message when the record is the command's own answer
        std::function<void(CItemCommands &)> run;
        std::vector<Answer> answers;
        const char *activityAudits = "0"; // the activities' audit rows the command writes
    };
    const auto appointment = [](CItemCommands &c) { c.OnMakeAppointment(); };
    const auto unassign = [](CItemCommands &c) { c.OnUnassign(); };
    // A release or an appointment answered with a blank record is no such answer: it writes
    // the item back unchanged (ReleaseWithABlankRecordWritesTheItemBackUnchanged,
    // AppointmentWithABlankRecordWritesTheItemBackUnchanged); an unassign does not.
    const std::vector<Command> commandList = {
        {"order appointment", ViewMode::OrdersByEngineer, false, "Get.Full.Order.Details", 2, nullptr, appointment,
         {Answer::Short}},
        {"activity appointment", ViewMode::ActivitiesByEngineer, true, "Get.Full.Activity.Details", 4, nullptr,
         appointment, {Answer::OtherKeys, Answer::Short}},
        {"order unassign", ViewMode::OrdersByEngineer, false, "Get.Full.Order.Details", 2, nullptr, unassign,
         {Answer::Blank, Answer::Short}, "2"},
    };
    // Columns none of these ERP calls changes.
    const std::vector<std::string> stored = {
        "SELECT ccfg FROM tssoc200 WHERE orno = 'SO1'", "SELECT cwoc FROM tssoc200 WHERE orno = 'SO1'",
        "SELECT pstm FROM tssoc200 WHERE orno = 'SO1'", "SELECT pftm FROM tssoc200 WHERE orno = 'SO1'",
        "SELECT dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 1",
        "SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1",
        "SELECT dsca FROM tssoc210 WHERE orno = 'SO1' AND acln = 2",
        "SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 2",
    };
    for (const Command &command : commandList) {
        for (const Answer answer : command.answers) {
            FreshWorld();
            m_boxes->Clear();
            Reset(command.mode);
            Select(command.activity ? PlaceActivity("SO1", 1, 2, "E1", 0) : PlaceOrder("SO1", 0));
            std::string text;
            if (answer == Answer::OtherKeys)
                text = ActivityText("SO1", 2, 0);
            else if (answer == Answer::Short)
                text = WithoutLastField(command.activity ? ActivityText("SO1", 1, 2) : OrderText("SO1"));
            std::vector<std::string> before;
            for (const std::string &sql : stored)
                before.push_back(Value(sql));
            Script(command.function, "output", std::to_string(command.output) + "=" + text);
            command.run(commands);
            const std::string what = std::string(command.name) + " answer "
                + std::to_string(static_cast<int>(answer));
            for (std::size_t i = 0; i < stored.size(); ++i)
                EXPECT_EQ(before[i], Value(stored[i])) << what << ": " << stored[i];
            EXPECT_EQ("0", Count("tssoc200_audit")) << what;
            EXPECT_EQ(command.activityAudits, Count("tssoc210_audit")) << what;
            EXPECT_EQ(command.told ? std::vector<std::string>{command.told} : std::vector<std::string>{}, Messages())
                << what;
            EXPECT_EQ(0, frame.busy.Get()) << what;
        }
    }
}

// A release the ERP carried out but answered with a text that holds no whole record of the
// item (cut short, or another activity's): nothing is taken from the text; the item is read
// back from the ERP and stored with its audit row (Get Latest Data of other boards finds
// it), the chart's list and bar show it released, and nothing is told.
TEST_P(ItemCommandsTest, ReleaseAnsweredWithoutAWholeRecordStoresTheItemAsReadBack)
{
    enum class Answer { OtherKeys, Short };
    struct Case
    {
        const char *name;
        bool activity;
        Answer answer;
    };
    const Case cases[] = {
        {"order, its record cut short", false, Answer::Short},
        {"activity, another activity's record", true, Answer::OtherKeys},
        {"activity, its record cut short", true, Answer::Short},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        m_boxes->Clear();
        Reset(c.activity ? ViewMode::ActivitiesByEngineer : ViewMode::OrdersByEngineer);
        // SO1 keeps a second open activity, so that the release of line 1 answers 0.
        const int bar = c.activity ? PlaceActivity("SO1", 1, 2, "E1", 0) : PlaceOrder("SO1", 0);
        Select(bar);
        const std::string text = c.answer == Answer::OtherKeys
            ? ActivityText("SO1", 2, 0)
            : WithoutLastField(c.activity ? ActivityText("SO1", 1, 2) : OrderText("SO1"));
        ClearScreenLog();
        Script(c.activity ? "releaseactivity" : "releaseorder", "output",
               std::to_string(c.activity ? 8 : 6) + "=" + text);

        commands.OnRelease();

        EXPECT_NE(std::string::npos,
                  CallLog().find(c.activity ? ".Get.Full.Activity.Details(" : ".Get.Full.Order.Details("))
            << "the item was not read back";
        if (c.activity) {
            EXPECT_EQ("15", Value("SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1"));
            EXPECT_EQ("1", Count("tssoc210_audit WHERE orno = 'SO1' AND acln = 1"));
            CServiceActivity listed;
            listed.orno = "SO1";
            listed.acln = 1;
            listed.asln = 2;
            ASSERT_TRUE(doc.m_chartActivities.FindActivityExact(listed));
            EXPECT_EQ(15, listed.asta);
            EXPECT_EQ("5", Value("SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2"))
                << "the other activity's record was taken for this one";
        } else {
            EXPECT_EQ("15", Value("SELECT osta FROM tssoc200 WHERE orno = 'SO1'"));
            EXPECT_EQ("1", Count("tssoc200_audit WHERE orno = 'SO1'"));
            CServiceOrder listed = OrderOf("SO1");
            ASSERT_TRUE(doc.m_chartOrders.FindOrder(listed));
            EXPECT_EQ(15, listed.osta);
        }
        EXPECT_EQ(1, Bars("SO1"));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(0, frame.busy.Get());
    }
}

// A write the planning tables refuse after the ERP set the appointment: the planner is
// told once, no audit row reports the change to other boards, and the board's list shows
// what the ERP holds.
TEST_P(ItemCommandsTest, RefusedWriteAfterAnAppointmentIsToldNotHidden)
{
    for (const bool activity : {false, true}) {
        FreshWorld();
        m_boxes->Clear();
        Reset(activity ? ViewMode::ActivitiesByEngineer : ViewMode::OrdersByEngineer);
        Select(activity ? PlaceActivity("SO1", 1, 2, "E1", 0) : PlaceOrder("SO1", 0));
        if (activity)
            RefuseWritesAfterTheAppointment("tssoc210", "OLD.orno = 'SO1' AND OLD.acln = 1");
        else
            RefuseWritesAfterTheAppointment("tssoc200", "OLD.orno = 'SO1'");
        commands.OnMakeAppointment();
        const char *what = activity ? "activity" : "order";
        EXPECT_EQ(std::vector<std::string>{AfxLoadString(IDS_CHANGE_NOT_STORED).Str()}, Messages()) << what;
        EXPECT_EQ("0", Count(activity ? "tssoc210_audit" : "tssoc200_audit")) << what;
        if (activity) {
            EXPECT_EQ("1", Value("SELECT appo FROM tssoc210 WHERE orno = 'SO1' AND acln = 1")) << "the ERP's own write";
            CServiceActivity listed;
            listed.orno = "SO1";
            listed.acln = 1;
            listed.asln = 2;
            ASSERT_TRUE(doc.m_chartActivities.FindActivity(listed));
            // Booked: the ERP's record sets the flag to 1, a read of the stored line to 0xFF.
            EXPECT_NE(0, listed.appo);
        } else {
            EXPECT_EQ("1", Value("SELECT appo FROM tssoc200 WHERE orno = 'SO1'")) << "the ERP's own write";
            CServiceOrder listed = OrderOf("SO1");
            ASSERT_TRUE(doc.m_chartOrders.FindOrder(listed));
            EXPECT_EQ(1, listed.appo);
        }
        EXPECT_EQ(0, frame.busy.Get()) << what;
    }
}

// The interruption commands alike: the ERP sets the flag, the board's write of it is
// refused; the planner is told once, no audit row goes out, the item moves as the ERP says.
TEST_P(ItemCommandsTest, RefusedWriteAfterAnInterruptionChangeIsToldNotHidden)
{
    enum class Command { Interrupt, RemoveFromChart, RemoveFromQueue };
    struct Case
    {
        Command command;
        const char *name;
        const char *ityn;     // before the command, and what the ERP leaves
        const char *erpItyn;  // after the ERP's own write
        std::size_t queueRows;
        int bars;
    };
    const Case cases[] = {
            {Command::Interrupt, "interrupt", "0", "1", 1, 0},
            {Command::RemoveFromChart, "remove from the chart", "1", "0", 0, 1},
            {Command::RemoveFromQueue, "remove from the queue", "1", "0", 0, 1},
    };
    for (const Case &c : cases) {
        FreshWorld();
        m_boxes->Clear();
        m_database->ExecuteScript(std::string("UPDATE tssoc200 SET ityn = ") + c.ityn + " WHERE orno = 'SO2'");
        Reset(ViewMode::OrdersByEngineer);
        if (c.command == Command::RemoveFromQueue) {
            CServiceOrder order = OrderOf("SO2");
            doc.m_dataAccess.GetOrder(order);
            doc.m_queueOrders.AddOrder(order);
            queue.rows = {{"SO2", 0}};
            queue.selected = 0;
            frame.active = &queuePane;
        } else {
            Select(PlaceOrder("SO2", 0));
        }
        // Only the board's write comes after the ERP's change of the flag.
        RefuseWritesWhen("tssoc200", std::string("OLD.orno = 'SO2' AND OLD.ityn = ") + c.erpItyn);
        if (c.command == Command::Interrupt)
            commands.OnInterrupt();
        else
            commands.OnRemoveInterruption();
        frame.active = &view;
        AllowWrites("tssoc200");
        EXPECT_EQ(std::vector<std::string>{AfxLoadString(IDS_CHANGE_NOT_STORED).Str()}, Messages()) << c.name;
        EXPECT_EQ("0", Count("tssoc200_audit")) << c.name;
        EXPECT_EQ(c.erpItyn, Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO2'")) << c.name << ": the ERP's own write";
        EXPECT_EQ(c.queueRows, queue.rows.size()) << c.name;
        EXPECT_EQ(c.bars, Bars("SO2")) << c.name;
        EXPECT_EQ(0, frame.busy.Get()) << c.name;
    }
}

// --- Interruption --------------------------------------------------------------------------

TEST_P(ItemCommandsTest, InterruptMovesTheOrderToTheQueueOnlyOnAnswerOne)
{
    for (const char *answer : {"0", "-1", "-20"}) {
        Reset(ViewMode::OrdersByEngineer);
        Select(PlaceOrder("SO2", 0));
        Script("interruptorder", "return", answer);
        commands.OnInterrupt();
        EXPECT_EQ(1, Bars("SO2")) << answer;
        EXPECT_TRUE(queue.rows.empty()) << answer;
        EXPECT_EQ("0", Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO2'")) << answer;
    }
    // Table E: the interrupted bar goes through the chart's door, the selection with it.
    Reset(ViewMode::OrdersByEngineer);
    const int interrupted = PlaceOrder("SO2", 0);
    const int next = PlaceOrder("SO1", 0);
    Select(interrupted);
    commands.OnInterrupt();
    EXPECT_EQ("1", Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO2'"));
    EXPECT_EQ(0, Bars("SO2"));
    ASSERT_EQ(1u, queue.rows.size());
    EXPECT_EQ("SO2", queue.rows[0].orno);
    EXPECT_EQ(-1, view.m_selectedBar) << "the removed bar is no selection";
    EXPECT_EQ(next - 1, view.m_chart.FindOrderBar([] {
        CServiceOrder o;
        o.orno = "SO1";
        return o;
    }()));
    // Ctrl+G now unassigns nothing: SO1 keeps its engineer.
    frame.ExecuteAction(ActionUnassign);
    EXPECT_EQ("E1", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ(1, Bars("SO1"));
    EXPECT_EQ(0, frame.busy.Get());
}

TEST_P(ItemCommandsTest, RemoveInterruptionFromTheChartWritesOnlyZeroOrOne)
{
    struct Row
    {
        const char *answer;
        const char *ityn;
    };
    for (const Row &row : {Row{"0", "0"}, Row{"1", "1"}, Row{"-1", "1"}, Row{"-20", "1"}}) {
        m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1 WHERE orno = 'SO2'");
        Reset(ViewMode::OrdersByEngineer);
        Select(PlaceOrder("SO2", 0));
        Script("interruptorder", "return", row.answer);
        commands.OnRemoveInterruption();
        EXPECT_EQ(row.ityn, Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO2'")) << row.answer;
        EXPECT_EQ(1, Bars("SO2")) << "the bar stays";
    }
}

TEST_P(ItemCommandsTest, RemoveInterruptionFromTheQueueMovesTheOrderOnlyOntoAnEngineerRow)
{
    m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1 WHERE orno = 'SO2'");
    frame.active = &queuePane;
    for (const bool engineerRow : {false, true}) {
        Reset(ViewMode::OrdersByEngineer);
        if (!engineerRow) {
            doc.m_reloadPending = 1;
            view.m_chart.ResetChart("Rows");
            doc.m_reloadPending = 0;
            CServiceEmployee other;
            other.emno = "E2";
            view.m_chart.AddEngineerRow(other);
        }
        CServiceOrder order;
        order.orno = "SO2";
        doc.m_dataAccess.GetOrder(order);
        doc.m_queueOrders.AddOrder(order);
        queue.rows = {{"SO2", 0}};
        queue.selected = 0;
        Script("interruptorder", "return", "0");
        commands.OnRemoveInterruption();
        EXPECT_EQ("0", Value("SELECT ityn FROM tssoc200 WHERE orno = 'SO2'"));
        EXPECT_EQ(engineerRow ? 0u : 1u, queue.rows.size()) << engineerRow;
        EXPECT_EQ(engineerRow ? 1 : 0, Bars("SO2")) << engineerRow;
        m_database->ExecuteScript("UPDATE tssoc200 SET ityn = 1 WHERE orno = 'SO2'");
    }
    frame.active = &view;
}

// --- Unassign ----------------------------------------------------------------------------------

TEST_P(ItemCommandsTest, UnassignPlannedOrderTakesEveryBarOfItAndOneQueueRow)
{
    Reset(ViewMode::OrdersByEngineer);
    const int bar = PlaceOrder("SO1", 0);
    PlaceOrder("SO1", 1); // a second engineer's bar of the same order
    Select(bar);
    Script("Remove.allengineers", "return", "3");
    commands.OnUnassign();
    EXPECT_EQ(2, Bars("SO1")) << "refused: nothing moves";
    EXPECT_TRUE(queue.rows.empty());

    commands.OnUnassign();
    EXPECT_EQ(0, Bars("SO1")) << "no bar stays for engineers that no longer exist";
    EXPECT_EQ(1, queue.Count("SO1"));
    EXPECT_EQ("0", Count("tssoc206 WHERE orno = 'SO1' AND acln = 0"));
    EXPECT_EQ("", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
    EXPECT_EQ(0, frame.busy.Get());
}

TEST_P(ItemCommandsTest, UnassignReleasedOrderComparesTheAnswerAsText)
{
    Reset(ViewMode::OrdersByEngineer);
    Select(PlaceOrder("SO2", 0));
    Script("Remove.only.header.engineer", "return", " 0");
    commands.OnUnassign();
    EXPECT_EQ(std::vector<std::string>{"Order could not be unassigned."}, Messages());
    EXPECT_EQ(1, Bars("SO2"));
    EXPECT_EQ("E1", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO2'"));

    commands.OnUnassign();
    EXPECT_EQ(0, Bars("SO2"));
    EXPECT_EQ(1, queue.Count("SO2"));
    EXPECT_EQ("", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO2'"));
    EXPECT_EQ("1", Count("tssoc200_audit WHERE orno = 'SO2'"));
    // Only the header engineer's lines of the order as a whole go, as in the ERP; his line
    // of the activity stays.
    EXPECT_EQ("0", Count("tssoc206 WHERE orno = 'SO2' AND acln = 0"));
    EXPECT_EQ("1", Count("tssoc206 WHERE orno = 'SO2' AND acln = 1 AND emno = 'E1'"));
}

// The activity result codes, by command and by paste, with the same database effect.
TEST_P(ItemCommandsTest, UnassignActivityByCommandAndByPasteAlike)
{
    struct Row
    {
        const char *answer; // scripted code; empty lets the stand-in answer
        int acln;
        int asln;
        int barsLeft;       // bars of SO5 left on the chart
        int queueRows;      // queue rows of SO5
        const char *deleted; // audit rows 'D' of SO5's lines
        bool failed;
    };
    const std::vector<Row> rows = {
        {"", 1, 2, 2, 1, "1", false},     // E1 held the only line of activity 1: code 0
        {"", 2, 3, 2, 0, "1", false},     // E2 keeps activity 2: code 20
        {"10", 1, 2, 1, 1, "2", false},   // E1 leaves the whole order: both of E1's bars and lines
        {"-1", 1, 2, 3, 0, "0", true},
        {"-20", 1, 2, 3, 0, "0", true},
    };
    for (const bool paste : {false, true}) {
        for (const Row &row : rows) {
            FreshWorld();
            m_boxes->Clear();
            Reset(ViewMode::ActivitiesByEngineer);
            const int first = PlaceActivity("SO5", 1, 2, "E1", 0);
            const int second = PlaceActivity("SO5", 2, 3, "E1", 0);
            PlaceActivity("SO5", 2, 4, "E2", 1);
            Select(row.acln == 1 ? first : second);
            if (*row.answer)
                Script("Remove.engineerforactivity", "return", row.answer);
            if (paste) {
                frame.active = &queuePane;
                commands.PasteIntoQueue(ViewMode::ActivitiesByEngineer, "SO5", row.acln, "E1");
                frame.active = &view;
            } else {
                commands.OnUnassign();
            }
            const std::string what = std::string(paste ? "paste " : "command ") + row.answer + " line "
                + std::to_string(row.acln);
            EXPECT_EQ(row.barsLeft, Bars("SO5")) << what;
            EXPECT_EQ(row.queueRows, queue.Count("SO5")) << what;
            EXPECT_EQ(row.deleted, Count("tssoc206_audit WHERE orno = 'SO5' AND action = 'D'")) << what;
            EXPECT_EQ("1", Count("tssoc206 WHERE orno = 'SO5' AND emno = 'E2' AND acln = 2")) << what;
            EXPECT_EQ(row.failed ? 1u : 0u, Messages().size()) << what;
            EXPECT_EQ(0, frame.busy.Get()) << what;
        }
    }
}

// The engineer leaving the whole order takes his lines with him; a bar of his row that
// still shows a line another planner gave someone else meanwhile leaves that line stored.
TEST_P(ItemCommandsTest, AnEngineerLeavingTheOrderLeavesOtherEngineersLines)
{
    Reset(ViewMode::ActivitiesByEngineer);
    const int first = PlaceActivity("SO5", 1, 2, "E1", 0);
    PlaceActivity("SO5", 2, 3, "E1", 0);
    m_database->ExecuteScript("UPDATE tssoc206 SET emno = 'E2' WHERE orno = 'SO5' AND asln = 3");
    Select(first);
    Script("Remove.engineerforactivity", "return", "10");
    commands.OnUnassign();

    EXPECT_EQ(0, Bars("SO5"));
    EXPECT_EQ("0", Count("tssoc206 WHERE orno = 'SO5' AND emno = 'E1'"));
    EXPECT_EQ("1", Count("tssoc206 WHERE orno = 'SO5' AND asln = 3 AND emno = 'E2'"));
}

TEST_P(ItemCommandsTest, PasteOfAReleasedOrderChangesNothingFromAnyRow)
{
    for (const char *row : {"E1", "E2"}) {
        Reset(ViewMode::OrdersByEngineer);
        PlaceOrder("SO2", 0);
        m_boxes->Clear();
        commands.PasteIntoQueue(ViewMode::OrdersByEngineer, "SO2", 0, row);
        ASSERT_EQ(1u, Messages().size()) << row;
        EXPECT_EQ(std::string(row) == "E1" ? "Order Header Employee cannot be removed from a Released Order."
                                           : "Order could not be unassigned.",
                  Messages()[0]);
        EXPECT_EQ("E1", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO2'"));
        EXPECT_EQ(1, Bars("SO2"));
    }
}

TEST_P(ItemCommandsTest, PasteOfAnOrderTheQueueHoldsAddsNoSecondRow)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    CServiceOrder order;
    order.orno = "SO1";
    doc.m_queueOrders.AddOrder(order);
    queue.rows = {{"SO1", 0}};
    commands.PasteIntoQueue(ViewMode::OrdersByEngineer, "SO1", 0, "E1");
    EXPECT_EQ(1, queue.Count("SO1"));
    EXPECT_EQ(0, Bars("SO1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemCommandsTest, testing::ValuesIn(TestEngines()), TestEngineName());
