#include "MoveTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/com/AutomationDriver.h"
#include "platform/com/AutomationRegistry.h"
#include "tests/support/TestEnvironment.h"

#include <cstdio>

// --- One board ------------------------------------------------------------------------------

MoveBoard::MoveBoard(TestDatabase &database, const std::string &tapProgId)
    : m_database(database), doc(std::make_unique<CPlandoraDoc>(CPlandoraDoc::NoStartup{})), view(std::make_unique<CPlandoraView>())
{
    const std::string connection = database.ConnectionString();
    EXPECT_EQ(1, doc->m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                                     ConnectionValue(connection, "pwd").c_str(),
                                                     database.Dsn().c_str(), "", "1"));
    doc->m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    EXPECT_EQ(1, doc->m_dataAccess.ChangeSettingsForDatabase(""));
    tap = ErpTap::Register(tapProgId);
    EXPECT_EQ(0, doc->m_erpSession.Connect(tapProgId.c_str()));
    doc->m_erpSession.SetCompany(100);
    doc->m_erpSession.SetDeadlineMargin(std::chrono::milliseconds(2000));

    doc->m_fontName = "Arial";
    doc->m_settings.obdc = "0";
    doc->m_settings.pbst = At(2024, 1, 1);
    doc->m_settings.pbet = At(2024, 12, 31);
    doc->m_timescale = 1;
    view->SetBoardFrame(&frame);
    frame.boardView = view.get();
    EXPECT_TRUE(view->Create(nullptr, 0, QRect(0, 0, 1200, 600)));
    view->SetDocument(doc.get());
    view->OnInitialUpdate();
    view->m_chart.SetClock([] { return At(2024, 1, 8, 10, 0, 0); });
    view->m_chart.SetCalendarReader(
        [](const CString &, CCalendarLineList &, const COleDateTime &, const COleDateTime &) { return 1; });
    view->m_changeProgress = [] { return nullptr; };
}

MoveBoard::~MoveBoard()
{
    view->SetDocument(nullptr);
    view.reset();
    doc->m_erpSession.Disconnect();
}

void MoveBoard::Reset(ViewMode viewMode)
{
    frame.viewMode = viewMode;
    doc->m_reloadPending = 1;
    view->ResetViewState();
    view->m_chart.ResetChart("Rows");
    doc->m_reloadPending = 0;
    doc->m_chartOrders.RemoveAll();
    doc->m_chartActivities.RemoveAll();
    doc->m_plannedActivities.RemoveAll();
    if (HasEngineerRows(viewMode)) {
        for (const char *code : {"E1", "E2", "E3"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            engineer.dsca = CString("Engineer ") + code;
            engineer.ccal = "CAL1";
            view->m_chart.AddEngineerRow(engineer);
        }
    } else if (HasConfigurationRows(viewMode)) {
        for (const char *code : {"CFG1", "CFG2"}) {
            CConfiguration configuration;
            configuration.ccfg = code;
            configuration.dsca = CString("Configuration ") + code;
            view->m_chart.AddConfigurationRow(configuration);
        }
    } else {
        for (int number : {1, 2}) {
            CServiceObject object;
            object.ccfg = "CFG1";
            object.crob = number == 1 ? "OBJ1" : "OBJ2";
            object.oseq = number;
            object.dsca = number == 1 ? "Object One" : "Object Two";
            view->m_chart.AddObjectRow(object);
        }
    }
    view->m_chart.SetScaleStart(0, ChartDateText::ToText(At(2024, 1, 8, 0, 0, 0)));
    view->m_chart.SetAutoRedraw(true);
    view->m_moveSaved = false;
    view->m_event44Seen = false;
    view->m_event48Seen = false;
}

int MoveBoard::Row(const CString &key) const
{
    for (int row = 0; row < view->m_chart.GetRowCount(); ++row) {
        if (view->m_chart.GetRowUser1(row) == key)
            return row;
    }
    return -1;
}

int MoveBoard::AddOrder(const char *number)
{
    CServiceOrder order;
    order.orno = number;
    EXPECT_EQ(1, doc->m_dataAccess.GetOrder(order)) << number;
    doc->m_chartOrders.AddOrder(order);
    const int row = frame.viewMode == ViewMode::OrdersByConfiguration ? Row(order.ccfg) : Row(order.emno);
    view->m_chart.AddOrderBarToRow(row, order);
    return view->m_chart.m_currentBar;
}

int MoveBoard::AddActivity(const char *number, int line, int assignment)
{
    CServiceActivity activity;
    activity.orno = number;
    activity.acln = line;
    EXPECT_EQ(1, doc->m_dataAccess.LoadActivity(&activity)) << number << " " << line;
    activity.asln = assignment;
    if (assignment > 0) {
        // The engineer's assignment line, as the engineer loaders read it.
        const std::string key = "FROM tssoc206 WHERE orno = '" + std::string(number)
            + "' AND asln = " + std::to_string(assignment);
        activity.emno = Value("SELECT emno " + key).c_str();
        activity.pstm = DateValue("SELECT pstm " + key);
        activity.pftm = DateValue("SELECT pftm " + key);
        activity.astm = DateValue("SELECT astm " + key);
        activity.aftm = DateValue("SELECT aftm " + key);
        activity.rjtm = DateValue("SELECT rjtm " + key);
    }
    doc->m_chartActivities.AddActivity(activity);
    if (frame.viewMode == ViewMode::ActivitiesByObject) {
        view->m_chart.m_currentRow = activity.oseq == 2 ? 1 : 0;
    } else {
        view->m_chart.m_currentRow = Row(activity.emno);
    }
    view->m_chart.AddActivityBar(activity);
    return view->m_chart.m_currentBar;
}

int MoveBoard::AddPlanned(const char *configuration, const char *code, int number)
{
    // The world's planned activities, as the loaders read them.
    CSpcPlan plan;
    plan.ccfg = configuration;
    plan.crac = code;
    plan.aseq = number;
    plan.crob = "OBJ1";
    plan.oseq = 1;
    plan.stat = number == 2 ? 15 : number == 3 ? 5 : 10;
    plan.adur = number == 3 ? 0.5 : number == 4 ? 2 : 0.25;
    plan.psct = number >= 3 ? At(2024, 1, 11, 8) : At(2024, 1, 10, 8);
    plan.pfct = number >= 3 ? At(2024, 1, 11, 20) : At(2024, 1, 10, 14);
    plan.esct.SetStatus(COleDateTime::null);
    plan.lfct.SetStatus(COleDateTime::null);
    doc->m_plannedActivities.AddPlan(plan);
    view->m_chart.m_currentRow = frame.viewMode == ViewMode::PlannedActivitiesByConfiguration ? Row(plan.ccfg) : 0;
    view->m_chart.AddPlannedBar(plan);
    return view->m_chart.m_currentBar;
}

void MoveBoard::Move(int bar, int row, const COleDateTime &start, const COleDateTime &end,
                     const COleDateTime *downStart)
{
    CPlandoraView &board = *view;
    board.m_downStartText = downStart ? ChartDateText::ToText(*downStart) : board.m_chart.GetBlockStart(bar);
    board.m_selectedBar = bar;
    board.OnBarMoveBegin(bar, board.m_chart.GetBlockRow(bar), 0);
    board.m_chart.SetBlockRow(bar, row);
    board.m_chart.SetBlockStart(bar, ChartDateText::ToText(start));
    board.m_chart.SetBlockEnd(bar, ChartDateText::ToText(end));
    board.OnBarMoved(bar);
}

std::string MoveBoard::Value(const std::string &sql) const
{
    return m_database.Value(sql);
}

COleDateTime MoveBoard::DateValue(const std::string &sql) const
{
    const std::string text = Value(sql);
    COleDateTime date;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3) {
        date.SetStatus(COleDateTime::null);
        return date;
    }
    return At(year, month, day, hour, minute, second);
}

int MoveBoard::FindBar(const CString &user1, const CString &user2) const
{
    for (int bar = 0; bar < view->m_chart.GetBlockCount(); ++bar) {
        if (view->m_chart.GetBlockUser1(bar) == user1
            && (user2.IsEmpty() || view->m_chart.GetBlockUser2(bar) == user2))
            return bar;
    }
    return -1;
}

COleDateTime MoveBoard::BarStart(int bar) const
{
    return ChartDateText::FromText(view->m_chart.GetBlockStart(bar));
}

COleDateTime MoveBoard::BarEnd(int bar) const
{
    return ChartDateText::FromText(view->m_chart.GetBlockEnd(bar));
}

// --- The world ------------------------------------------------------------------------------

MoveWorldTest::MoveWorldTest()
{
    PinBerlinTime();
}

void MoveWorldTest::SetUp()
{
    m_dir = std::make_unique<ScopedTempDir>();
    ASSERT_TRUE(SetUpWorld(GetParam()));
    m_database->ExecuteScript("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cleo', 'C1', "
                              "'A1', 'CAL1')");
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);
    m_board = std::make_unique<MoveBoard>(*m_database, "Test.ErpTapA");
}

void MoveWorldTest::TearDown()
{
    m_board.reset();
    CMessageBoxService::Install(nullptr);
    TearDownWorld();
    m_database.reset();
    m_dir.reset();
}

void MoveWorldTest::FreshWorld(ViewMode viewMode)
{
    for (const std::string &sql : DropRefusalSql(GetParam()))
        m_database->Execute(sql);
    ASSERT_TRUE(SetUpWorld(GetParam()));
    m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc210_audit; DELETE FROM tssoc206_audit; "
                              "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cleo', 'C1', "
                              "'A1', 'CAL1')");
    m_boxes->Clear();
    m_board->tap->ClearCalls();
    m_board->tap->afterCall = nullptr;
    m_board->Reset(viewMode);
}

std::vector<std::string> MoveWorldTest::Texts() const
{
    std::vector<std::string> texts;
    for (const auto &shown : m_boxes->Requests())
        texts.push_back(shown.request.text.Str());
    return texts;
}

std::string TimeText(const COleDateTime &time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
                  time.GetHour(), time.GetMinute(), time.GetSecond());
    return text;
}

std::string TimeValueText(const COleDateTime &time)
{
    return std::to_string(OleDateTimeToTime(time));
}

std::vector<std::string> RefuseOrderUpdateSql(const std::string &engine, const std::string &orderNumber)
{
    if (engine == "sqlite")
        return {"CREATE TRIGGER refuse_order_update BEFORE UPDATE ON tssoc200 WHEN OLD.orno = '" + orderNumber
                + "' BEGIN SELECT RAISE(ABORT, 'refused'); END"};
    return {"CREATE OR REPLACE FUNCTION refuse_order_update() RETURNS trigger AS $$ BEGIN "
            "RAISE EXCEPTION 'refused'; END; $$ LANGUAGE plpgsql",
            "CREATE TRIGGER refuse_order_update BEFORE UPDATE ON tssoc200 FOR EACH ROW WHEN (OLD.orno = '"
                + orderNumber + "') EXECUTE FUNCTION refuse_order_update()"};
}

std::vector<std::string> DropRefusalSql(const std::string &engine)
{
    if (engine == "sqlite")
        return {"DROP TRIGGER IF EXISTS refuse_order_update"};
    return {"DROP TRIGGER IF EXISTS refuse_order_update ON tssoc200"};
}
