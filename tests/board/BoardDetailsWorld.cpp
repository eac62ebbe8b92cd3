#include "BoardDetailsWorld.h"

#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/ViewMode.h"
#include "platform/ui/CMessageBoxService.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::string Minutes(const COleDateTime &time)
{
    if (time.GetStatus() != COleDateTime::valid)
        return "invalid";
    return time.Format("%Y-%m-%d %H:%M").Str();
}

} // namespace

BoardDetailsWorld::BoardDetailsWorld()
{
    PinBerlinTime();
}

BoardDetailsWorld::~BoardDetailsWorld()
{
    view.SetDocument(nullptr);
}

void BoardDetailsWorld::SetUp()
{
    ASSERT_TRUE(SetUpWorld(GetParam()));
    boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(boxes);

    const std::string connection = m_database->ConnectionString();
    CDataAccess &access = doc.m_dataAccess;
    ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                          ConnectionValue(connection, "pwd").c_str(), m_database->Dsn().c_str(), "",
                                          "1"));
    access.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, access.ChangeSettingsForDatabase(""));
    doc.m_erpSession.SetDeadlineMargin(std::chrono::milliseconds(2000));
    ASSERT_EQ(0, doc.m_erpSession.Connect("Vorn.Application"));
    doc.m_erpSession.SetCompany(100);

    doc.m_fontName = "Arial";
    doc.m_settings.obdc = "0";
    doc.m_settings.abdc = "0";
    doc.m_settings.pbst = At(2024, 1, 1);
    doc.m_settings.pbet = At(2024, 12, 31);
    doc.m_timescale = 1;
    view.SetBoardFrame(&frame);
    ASSERT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    ASSERT_NE(view.m_chart.GetControl(), nullptr);
    view.m_chart.SetClock([] { return At(2024, 1, 8, 7, 0, 0); });
    view.m_chart.SetCalendarReader([](const CString &, CCalendarLineList &, const COleDateTime &,
                                      const COleDateTime &) { return 1; });
}

void BoardDetailsWorld::TearDown()
{
    doc.m_erpSession.Disconnect();
    CMessageBoxService::Install(nullptr);
    TearDownWorld();
}

void BoardDetailsWorld::Fresh(ViewMode viewMode)
{
    m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc210_audit; DELETE FROM tssoc206_audit");
    ASSERT_TRUE(SetUpWorld(GetParam()));
    ClearScreenLog();
    doc.m_chartOrders.RemoveAll();
    doc.m_queueOrders.RemoveAll();
    doc.m_chartActivities.RemoveAll();
    doc.m_plannedActivities.RemoveAll();
    frame.queue.rows.clear();

    frame.viewMode = viewMode;
    doc.m_reloadPending = 1;
    view.ResetViewState();
    view.m_chart.ResetChart("Rows");
    doc.m_reloadPending = 0;
    if (HasEngineerRows(viewMode)) {
        for (const char *code : {"E1", "E2", "E3"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            engineer.dsca = CString("Engineer ") + code;
            view.m_chart.AddEngineerRow(engineer);
        }
    } else if (HasConfigurationRows(viewMode)) {
        CConfiguration configuration;
        configuration.ccfg = "CFG1";
        configuration.dsca = "Config One";
        view.m_chart.AddConfigurationRow(configuration);
    } else {
        CServiceObject object;
        object.ccfg = "CFG1";
        object.crob = "OBJ1";
        object.oseq = 1;
        view.m_chart.AddObjectRow(object);
    }
    view.m_chart.SetScaleStart(0, ChartDateText::ToText(At(2024, 1, 8, 0, 0, 0)));
    view.m_chart.SetAutoRedraw(true);
}

int BoardDetailsWorld::AddOrderBar(const char *orderNumber, int row)
{
    CServiceOrder order;
    order.orno = orderNumber;
    EXPECT_EQ(1, doc.m_dataAccess.GetOrder(order)) << orderNumber;
    CServiceOrder listed = order;
    if (!doc.m_chartOrders.FindOrder(listed))
        doc.m_chartOrders.AddOrder(order);
    view.m_chart.AddOrderBarToRow(row, order);
    return view.m_chart.m_currentBar;
}

int BoardDetailsWorld::AddActivityBar(const char *orderNumber, int line, int assignmentLine, int row)
{
    CServiceActivity activity;
    activity.orno = orderNumber;
    activity.acln = line;
    activity.asln = assignmentLine;
    CString text;
    EXPECT_EQ(CString("0"), m_session.GetFullActivityDetails(activity, &text));
    activity.FromString(text);
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.AddActivityBarToRow(row, activity);
    return view.m_chart.m_currentBar;
}

int BoardDetailsWorld::AddPlannedBar(const char *configuration, const char *activity, int number, int row)
{
    CSpcPlan plan;
    plan.ccfg = configuration;
    plan.crac = activity;
    plan.aseq = number;
    CString text;
    m_session.ShowPlannedActivityDetails(plan, &text);
    ClearScreenLog();
    plan.FromString(text);
    EXPECT_EQ(CString(configuration), plan.ccfg);
    doc.m_plannedActivities.AddPlan(plan);
    view.m_chart.m_currentRow = row;
    view.m_chart.AddPlannedBar(plan);
    return view.m_chart.m_currentBar;
}

void BoardDetailsWorld::Select(int bar)
{
    view.OnBarSelected(15, bar);
}

int BoardDetailsWorld::BarRow(int bar) const
{
    return view.m_chart.GetBlockRow(bar);
}

std::string BoardDetailsWorld::BarStart(int bar) const
{
    return Minutes(ChartDateText::FromText(view.m_chart.GetBlockStart(bar)));
}

std::string BoardDetailsWorld::BarEnd(int bar) const
{
    return Minutes(ChartDateText::FromText(view.m_chart.GetBlockEnd(bar)));
}

std::vector<int> BoardDetailsWorld::BarsOf(const char *orderNumber) const
{
    std::vector<int> bars;
    for (int bar = 0; bar < view.m_chart.GetBlockCount(); ++bar) {
        if (view.m_chart.GetBlockUser1(bar) == CString(orderNumber))
            bars.push_back(bar);
    }
    return bars;
}

int BoardDetailsWorld::OrderAuditRows(const char *orderNumber)
{
    return std::stoi(Value(std::string("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '") + orderNumber + "'"));
}

int BoardDetailsWorld::ActivityAuditRows(const char *orderNumber, int line)
{
    return std::stoi(Value(std::string("SELECT COUNT(*) FROM tssoc210_audit WHERE orno = '") + orderNumber
                           + "' AND acln = " + std::to_string(line)));
}

std::string BoardDetailsWorld::StoredTime(const std::string &sql)
{
    return Value(sql).substr(0, 16);
}
