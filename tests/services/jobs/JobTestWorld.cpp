#include "JobTestWorld.h"

#include "model/CServiceEmployee.h"
#include "platform/afx/CString.h"
#include "tests/support/TestEnvironment.h"

// --- World ------------------------------------------------------------------------------------

bool JobTestWorld::Open(const std::string &engine)
{
    PinBerlinTime();
    if (!SetUpWorld(engine))
        return false;
    // SO6: a free order in the queue, without engineer or planned times; its activity 1
    // is free as well.
    m_database->ExecuteScript(
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES "
        "('SO6', 'CFG1', 5, 'C1', 'A1', '', 0, 1, 0, NULL, NULL);"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES "
        "('SO6', 1, 'ACT', 'Install', 'CFG1', 'OBJ1', 1, 5, '', 1, NULL, NULL)");
    const std::string connection = m_database->ConnectionString();
    EXPECT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                                     ConnectionValue(connection, "pwd").c_str(),
                                                     m_database->Dsn().c_str(), "", "1"));
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    doc.m_dataAccess.ChangeSettingsForDatabase("");
    doc.m_fontName = "Arial";
    doc.m_settings.obdc = "0";
    EXPECT_EQ(0, doc.m_erpSession.Connect("Vorn.Application"));
    doc.m_erpSession.SetCompany(100);
    frame.board = &view;
    view.SetBoardFrame(&frame);
    EXPECT_TRUE(view.Create(nullptr, 0, QRect(0, 0, 1200, 600)));
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.m_chart.SetClock([] { return COleDateTime(2024, 1, 8, 7, 0, 0); });
    return !::testing::Test::HasFailure();
}

void JobTestWorld::Close()
{
    view.SetDocument(nullptr);
    doc.m_erpSession.Disconnect();
    TearDownWorld();
}

void JobTestWorld::Reset(ViewMode mode)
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

int JobTestWorld::PlaceOrder(const char *orno, int row)
{
    CServiceOrder order;
    order.orno = orno;
    doc.m_dataAccess.GetOrder(order);
    doc.m_chartOrders.AddOrder(order);
    view.m_chart.AddOrderBarToRow(row, order);
    return view.m_chart.m_currentBar;
}

int JobTestWorld::PlaceActivity(const char *orno, int acln, int asln, const char *engineer, int row)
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
    doc.m_chartActivities.AddActivity(activity);
    view.m_chart.AddActivityBarToRow(row, activity);
    return view.m_chart.m_currentBar;
}

void JobTestWorld::QueueOrder(const char *orno)
{
    CServiceOrder order;
    order.orno = orno;
    doc.m_dataAccess.GetOrder(order);
    doc.m_queueOrders.AddOrder(order);
    queue.PlaceOrderRow(order);
}

void JobTestWorld::QueueActivity(const char *orno, int acln)
{
    CServiceActivity activity;
    activity.orno = orno;
    activity.acln = acln;
    doc.m_dataAccess.LoadActivity(&activity);
    activity.asln = 0;
    activity.emno = "";
    doc.m_queueActivities.AddActivity(activity);
    queue.PlaceActivityRow(activity);
}

int JobTestWorld::Bars(const char *orno, int row)
{
    int n = 0;
    for (int bar = 0; bar < view.m_chart.GetBlockCount(); ++bar) {
        if (view.m_chart.GetBlockUser1(bar) == orno && (row < 0 || view.m_chart.GetBlockRow(bar) == row))
            ++n;
    }
    return n;
}

std::map<std::string, std::string> JobTestWorld::Row(const std::string &sql)
{
    std::map<std::string, std::string> row;
    CAdoRecordsetPtr rows = m_database->Query(sql);
    if (rows->IsEOF())
        return row;
    for (int column = 0; column < rows->GetFieldCount(); ++column)
        row[rows->GetFieldName(column).Str()] = rows->IsNull(column) ? std::string() : rows->GetText(column).Str();
    return row;
}

AssistantJob JobTestWorld::Job(int code, const char *orno, int acln, int asln, const char *engineer) const
{
    AssistantJob job;
    job.code = code;
    job.viewMode = frame.viewMode;
    job.kind = AssistantKindForJob(code, frame.viewMode);
    job.orderNumber = orno;
    job.activityLine = acln;
    job.assignmentLine = asln;
    job.engineer = engineer;
    job.windowStart = COleDateTime(2024, 1, 8, 7, 0, 0);
    return job;
}

AssistantProposal JobTestWorld::Proposal(const char *engineer, const char *orno, int acln)
{
    AssistantProposal proposal;
    proposal.engineer = engineer;
    proposal.orderNumber = orno;
    proposal.activityLine = acln;
    proposal.plannedStart = COleDateTime(2024, 1, 8, 10, 0, 0);
    proposal.plannedFinish = COleDateTime(2024, 1, 8, 12, 0, 0);
    return proposal;
}

CAssistantJobApply::Outcome JobTestWorld::Apply(const AssistantJob &job, const AssistantProposal &proposal,
                                                int cancelAt)
{
    CDocumentJobData data(doc);
    CAssistantJobApply apply(doc, data, frame.busy);
    apply.SetChart(&view.m_chart);
    apply.SetQueue(&queue);
    apply.SetViewModeSource([this] { return frame.viewMode; });
    apply.SetProgressFactory([this, cancelAt] { return std::make_unique<JobProgress>(steps, cancelAt); });
    apply.SetMessageShower([this](int id) {
        messages.push_back(id);
        busyDuringMessage = frame.busy.Get();
    });
    apply.SetStatusShower([this](const CString &text) { statuses.push_back(text.Str()); });
    return apply.Apply(job, proposal);
}
