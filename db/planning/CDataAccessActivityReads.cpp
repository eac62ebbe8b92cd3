// Activities of one engineer, single activities and single values of an activity.

#include "db/planning/CDataAccess.h"

#include "db/planning/PlanningSql.h"
#include "db/binding/CActivityJoinedBinding.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrder.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace PlanningSql;

namespace {

constexpr const char *LoadAssignedServiceActivitiesLog = " LoadAssignedServiceActivities: ";
constexpr const char *LoadActivityLog = " LoadActivity: ";
constexpr const char *GetActivitiesForOrderLog = " GetActivitiesForOrder: ";
constexpr const char *GetActivitySpecificEngineerLog = " GetActivitySpecificEngineer: ";
constexpr const char *LoadAssignmentLineLog = " LoadAssignmentLine: ";
constexpr const char *GetEngineerAssignentLog = " GetEngineerAssignent: ";

// Position (0-based) of tssoc206.asln in the Oracle row of one engineer's activities.
constexpr int OracleLineColumn = 53;

// The activity row stands for the activity itself: the engineer's line part is emptied,
// its line number kept.
void ClearLineFields(CServiceActivity &activity)
{
    activity.emno.Empty();
    for (COleDateTime *date : {&activity.pstm, &activity.pftm, &activity.astm, &activity.aftm, &activity.dltm,
                               &activity.actm, &activity.rjtm, &activity.jctm, &activity.ltct})
        date->SetStatus(COleDateTime::null);
}

} // namespace

CString CDataAccess::LoadAssignedServiceActivitiesSql(const CServiceEmployee &engineer, const CUserSettings &settings,
                                                      const COleDateTime &from, const COleDateTime &to) const
{
    return AssignedServiceActivitiesSql("tssoc206.emno = " + NationalLiteral(engineer.emno), settings, from, to,
                                        "tssoc210.pstm");
}

// The single-engineer statement with the engineer condition widened to the list; the further
// sort keys only fix the order of lines the single statement leaves tied.
CString CDataAccess::LoadAssignedServiceActivitiesOfEngineersSql(const std::vector<CString> &engineers,
                                                                 const CUserSettings &settings,
                                                                 const COleDateTime &from, const COleDateTime &to) const
{
    return AssignedServiceActivitiesSql("tssoc206.emno IN " + NationalInList(engineers), settings, from, to,
                                        "tssoc210.pstm, tssoc210.orno, tssoc210.acln, tssoc206.asln");
}

CString CDataAccess::AssignedServiceActivitiesSql(const CString &engineerTest, const CUserSettings &settings,
                                                  const COleDateTime &from, const COleDateTime &to,
                                                  const char *orderBy) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql;
    if (sqlServer) {
        sql = CString(" SELECT tssoc210.*,tssoc200.blyn,tssoc200.emer,tssoc200.lcad,tssoc200.stna,tssoc200.ccfg,")
            + "\ttscfg220.cadr, "
            + " tscfg200.cdel,a.nama,a.namc,a.hono,a.name,a.pstc,b.nama,b.namc,b.hono,b.name,b.pstc, "
            + " c.nama,c.namc,c.hono,c.name,c.pstc,tssoc206.* FROM tssoc206 "
            + " LEFT OUTER JOIN tssoc210 ON (tssoc206.orno = tssoc210.orno AND tssoc206.acln = tssoc210.acln) "
            + " LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno "
            + " LEFT OUTER JOIN tscfg220 ON tssoc210.ccfg = tscfg220.ccfg "
            + " LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = tscfg200.crob"
            + " AND tssoc210.oseq = tscfg200.oseq) " + " LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel "
            + " LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr "
            + " LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad " + " WHERE 1 = 1"
            + " AND " + engineerTest + " AND tssoc200.orno = tssoc206.orno "
            + " AND tssoc200.ityn = 0 ";
    } else {
        // The line number comes with the row, so that two lines of the engineer on one
        // activity each complete with their own line; interrupted orders stay off the
        // engineer's row as in the joined form.
        sql = CString(" SELECT tssoc210.*, tssoc206.asln")
            + " FROM tssoc210, tssoc200, tssoc206 WHERE tssoc210.orno = tssoc200.orno "
            + " AND tssoc206.orno = tssoc200.orno AND tssoc206.acln = tssoc210.acln "
            + " AND " + engineerTest + " AND tssoc200.ityn = 0 ";
    }
    sql += " AND (" + OrderStatusTerms(settings, "tssoc210.asta") + " )";

    const bool hasFrom = !IsZeroDate(from);
    const bool hasTo = !IsZeroDate(to);
    if (hasFrom || hasTo)
        sql += " AND ";
    if (hasFrom) {
        sql += sqlServer ? " tssoc206.pstm >=" + DayEdgeLiteral(from, DayEdge::First)
                         : DayBound("tssoc206.pstm", from, DayEdge::First);
    }
    if (hasTo) {
        if (sqlServer)
            sql += (hasFrom ? " AND tssoc206.pstm <= " : " tssoc206.pstm <= ") + DayEdgeLiteral(to, DayEdge::Last, "'");
        else
            sql += (hasFrom ? " AND " : "") + DayBound("tssoc206.pstm", to, DayEdge::Last);
    }
    sql += " AND tssoc206.pstm IS NOT NULL  ";
    sql += " ORDER BY " + CString(orderBy) + " ";
    return sql;
}

int CDataAccess::LoadAssignedServiceActivities(CServiceEmployee engineer, CUserSettings settings,
                                               CServiceActivityList *activities, COleDateTime from, COleDateTime to)
{
    const CString sql = LoadAssignedServiceActivitiesSql(engineer, settings, from, to);
    if (sql.IsEmpty())
        return 1;
    return Guarded(LoadAssignedServiceActivitiesLog, [&] {
        if (IsSqlServer()) {
            CAssignedActivityBinding row;
            ForEachRow(sql, row, [&] {
                CServiceActivity activity;
                activity.FromAssignedBinding(row);
                activities->AddActivity(activity);
            });
            return;
        }
        CAdoRecordsetPtr rows = OpenQuery(sql);
        CActivityTableBinding row;
        rows->Bind(row);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            CServiceActivity activity;
            activity.FromTableBinding(row);
            activity.emno = engineer.emno;
            activity.asln = StringToInt(TextOrEmpty(*rows, OracleLineColumn));
            GetRemainingActyFields(&activity, 1);
            activities->AddActivity(activity);
        }
        rows->Close();
    });
}

int CDataAccess::LoadAssignedServiceActivitiesOfEngineers(const std::vector<CString> &engineers,
                                                          const CUserSettings &settings, const COleDateTime &from,
                                                          const COleDateTime &to,
                                                          BatchedKeyAnswers::RowAnswers<CServiceActivity> *answers)
{
    // The other dialect completes each row with further reads of its own: no batch there.
    if (!BatchesKeyLookups() || !IsSqlServer() || !AnyOrderStatus(settings))
        return 1;
    int ok = 1;
    for (const std::vector<CString> &batch : KeyBatches(engineers)) {
        ok &= Guarded(LoadAssignedServiceActivitiesLog, [&] {
            std::vector<std::pair<CString, CServiceActivity>> rows;
            CAssignedActivityBinding row;
            CAdoRecordsetPtr result = OpenQuery(LoadAssignedServiceActivitiesOfEngineersSql(batch, settings, from, to));
            // An activity is large: made room for once, not moved again each time the rows
            // outgrow their vector.
            rows.reserve(static_cast<std::size_t>(result->GetRecordCount()));
            result->Bind(row);
            for (; !result->IsEOF(); result->MoveNext()) {
                CServiceActivity activity;
                activity.FromAssignedBinding(row);
                CString engineer = activity.emno;
                rows.emplace_back(std::move(engineer), std::move(activity));
            }
            result->Close();
            BatchedKeyAnswers::AnswerRows(batch, rows, *answers);
        });
    }
    return ok;
}

namespace {

// The joined activity statement's select list and joins (SQL Server dialect), up to its
// WHERE; extra columns come after the ones the joined binding reads.
CString JoinedActivitySelect(const char *extraColumns)
{
    return CString(" SELECT tssoc210.*, tssoc200.blyn, tssoc200.emer, tssoc200.lcad, tssoc200.stna,")
        + "tssoc200.ccfg, x.dsca, y.dsca, z.dsca, tsmdm140.dsca, ISNULL(tscfg220.dsca,''), "
        + "ISNULL(tscfg200.dsca,''), a.nama, a.namc, a.hono, a.name, a.pstc, "
        + "b.nama, b.namc, b.hono, b.name, b.pstc, c.nama, c.namc, c.hono, c.name, c.pstc" + extraColumns + " "
        + "FROM tssoc210 LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno "
        + "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
        + "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
        + "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
        + "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
        + "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
        + "tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
        + "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno "
        + "LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel "
        + "LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr "
        + "LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad ";
}

// Position (0-based) of tssoc210.acln in the joined row.
constexpr int JoinedLineColumn = 1;

} // namespace

CString CDataAccess::LoadActivitySql(const CServiceActivity &activity) const
{
    if (!IsSqlServer()) {
        return "SELECT tssoc210.* FROM tssoc210 WHERE tssoc210.orno = " + NationalLiteral(activity.orno)
            + " AND tssoc210.acln = " + IntToString(activity.acln);
    }
    return JoinedActivitySelect("") + "WHERE 1 = 1 AND tssoc210.acln = " + IntToString(activity.acln) + " "
        + "AND tssoc200.orno = " + NationalLiteral(activity.orno) + " ";
}

CString CDataAccess::LoadActivitiesOfOrdersSql(const std::vector<CString> &orderNumbers) const
{
    return JoinedActivitySelect(", tssoc200.orno") + "WHERE tssoc200.orno IN " + NationalInList(orderNumbers) + " ";
}

void CDataAccess::LoadActivities(const std::vector<CServiceActivity *> &activities)
{
    std::vector<CServiceActivity *> alone;
    if (!BatchesKeyLookups() || !IsSqlServer()) {
        alone = activities;
    } else {
        std::vector<CString> orderNumbers;
        for (const CServiceActivity *activity : activities)
            orderNumbers.push_back(activity->orno);
        // The activities that the batches answered for sure (with a row of theirs, or with
        // none where their order has no such line).
        std::set<std::string> answered;
        for (const std::vector<CString> &batch : KeyBatches(orderNumbers)) {
            // What a failed batch did not answer is read alone below.
            Guarded(LoadActivityLog, [&] {
                CAdoRecordsetPtr rows = OpenQuery(LoadActivitiesOfOrdersSql(batch));
                const int keyColumn = rows->GetFieldCount() - 1;
                // The order number and line of every row, then which orders they answer.
                std::vector<std::pair<CString, std::size_t>> keyed;
                std::vector<int> lines;
                for (; !rows->IsEOF(); rows->MoveNext()) {
                    keyed.emplace_back(rows->GetText(keyColumn), keyed.size());
                    lines.push_back(rows->IsNull(JoinedLineColumn) ? 0 : rows->GetInt(JoinedLineColumn));
                }
                BatchedKeyAnswers::RowAnswers<std::size_t> answers;
                BatchedKeyAnswers::AnswerRows(batch, keyed, answers);
                // The row that each asked activity of an answered order takes; an activity
                // that two rows name is read alone.
                std::map<std::size_t, std::vector<CServiceActivity *>> takers;
                for (CServiceActivity *activity : activities) {
                    const auto answer = answers.find(activity->orno.Str());
                    if (answer == answers.end())
                        continue;
                    std::vector<std::size_t> matching;
                    for (const std::size_t row : answer->second) {
                        if (lines[row] == activity->acln)
                            matching.push_back(row);
                    }
                    if (matching.size() > 1)
                        continue;
                    answered.insert(activity->orno.Str() + '\x01' + std::to_string(activity->acln));
                    if (matching.size() == 1)
                        takers[matching.front()].push_back(activity);
                }
                rows->MoveFirst();
                CActivityJoinedBinding row;
                for (std::size_t index = 0; !rows->IsEOF(); rows->MoveNext(), ++index) {
                    const auto taker = takers.find(index);
                    if (taker == takers.end())
                        continue;
                    rows->Fill(row);
                    for (CServiceActivity *activity : taker->second) {
                        const int line = activity->asln;
                        activity->FromJoinedBinding(row);
                        activity->asln = line;
                    }
                }
            });
        }
        for (CServiceActivity *activity : activities) {
            if (!answered.count(activity->orno.Str() + '\x01' + std::to_string(activity->acln)))
                alone.push_back(activity);
        }
    }
    for (CServiceActivity *activity : alone)
        LoadActivity(activity);
}

// Both dialects read the activity's row: a missing activity or a failed completion
// answers 0.
int CDataAccess::LoadActivity(CServiceActivity *activity)
{
    int found = 0;
    const int ok = Guarded(LoadActivityLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(LoadActivitySql(*activity));
        if (rows->IsEOF())
            return;
        const int line = activity->asln;
        if (IsSqlServer()) {
            CActivityJoinedBinding row;
            rows->Fill(row);
            activity->FromJoinedBinding(row);
            activity->asln = line;
            found = 1;
            return;
        }
        CActivityTableBinding row;
        rows->Fill(row);
        rows->Close();
        CServiceActivity read = *activity;
        read.FromTableBinding(row);
        ClearLineFields(read);
        read.asln = line;
        found = GetRemainingActyFields(&read, 2);
        *activity = read;
    });
    return ok ? found : 0;
}

int CDataAccess::GetActivitiesForOrder(CServiceOrder order, CString *lines)
{
    lines->Empty();
    return Guarded(GetActivitiesForOrderLog, [&] {
        CAdoRecordsetPtr rows =
            OpenQuery(" SELECT tssoc210.acln FROM tssoc210 WHERE tssoc210.orno = " + NationalLiteral(order.orno));
        for (; !rows->IsEOF(); rows->MoveNext())
            *lines += IntToString(StringToInt(rows->GetText(0))) + '\x01';
    });
}

int CDataAccess::GetActivitySpecificEngineer(CServiceActivity activity, CString *engineer)
{
    return Guarded(GetActivitySpecificEngineerLog, [&] {
        CString sql = CString(" SELECT tsmdm140.dsca FROM tsmdm140, tssoc206") + " WHERE tssoc206.orno = " + m_sqlN
            + "'" + EscapeQuotes(activity.orno) + "' AND " + " tssoc206.acln = " + IntToString(activity.acln)
            + "AND tssoc206.emno = tsmdm140.emno";
        // An activity of several engineers is named by its own line; one without a line by
        // its first line, which the statement must name: the database's first row is
        // whichever it reads first.
        if (activity.asln > 0)
            sql += " AND tssoc206.asln = " + IntToString(activity.asln);
        else
            sql += " ORDER BY tssoc206.asln";
        CAdoRecordsetPtr rows = OpenQuery(sql);
        if (!rows->IsEOF())
            *engineer = TextOrEmpty(*rows, 0);
    });
}

int CDataAccess::LoadAssignmentLine(CServiceActivity *activity)
{
    int found = 0;
    const int ok = Guarded(LoadAssignmentLineLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT tssoc206.asln FROM tssoc206 WHERE tssoc206.orno = " + m_sqlN + "'"
                                          + EscapeQuotes(activity->orno) + "' AND " + " tssoc206.acln = "
                                          + IntToString(activity->acln) + " ORDER BY tssoc206.asln");
        if (rows->IsEOF())
            return;
        // The first line by number: without an order the database answers in whatever order
        // it reads, which changes with its updates.
        activity->asln = StringToInt(rows->GetText("asln"));
        found = 1;
    });
    return ok ? found : 0;
}

int CDataAccess::GetEngineerAssignent(CServiceActivity activity, CString engineer, int *line)
{
    int found = 0;
    const int ok = Guarded(GetEngineerAssignentLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT tssoc206.asln FROM tssoc206 WHERE tssoc206.orno = " + m_sqlN + "'"
                                          + EscapeQuotes(activity.orno) + "' AND " + " tssoc206.acln = "
                                          + IntToString(activity.acln)
                                          + " AND tssoc206.emno = " + NationalLiteral(engineer)
                                          + " ORDER BY tssoc206.asln");
        if (rows->IsEOF())
            return;
        // The engineer's first line by number, whatever order the database reads them in.
        *line = StringToInt(rows->GetText("asln"));
        found = 1;
    });
    return ok ? found : 0;
}
