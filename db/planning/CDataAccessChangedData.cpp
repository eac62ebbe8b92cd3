// Loading the orders and activities that changed since the last load.

#include "db/planning/CDataAccess.h"

#include "db/planning/IPlanningViewState.h"
#include "db/planning/PlanningSql.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "db/binding/COrderJoinedBinding.h"
#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"

#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace PlanningSql;

namespace {

constexpr const char *GetLatestOrdersLog = " GetLatestOrders: ";
constexpr const char *GetLatestActivitiesLog = " GetLatestActivities: ";


} // namespace

namespace {

// The engineer test of one column: the IN list, or, without engineers, a test that no row
// passes ("IN ()" is not SQL).
CString EngineerTest(const char *column, const CString &engineers)
{
    if (engineers.IsEmpty())
        return "1 = 0";
    return CString(column) + " IN (" + engineers + ")";
}

} // namespace

CString CDataAccess::GetLatestOrdersSql(const CUserSettings &settings, const COleDateTime &since,
                                        const CString &engineers, const std::vector<CString> *candidates) const
{
    if (!IsSqlServer()) {
        return CString(" SELECT tssoc200_audit.orno from tssoc200_audit WHERE ") + " tssoc200_audit.action IN ("
            + m_sqlN + "'U'," + m_sqlN + "'I') AND " + " tssoc200_audit.time >= " + m_sqlTimestamp + "'"
            + SinceUtcText(since) + "'" + m_sqlClose;
    }
    if (!AnyOrderStatus(settings))
        return CString();
    const CString timeLiteral = SinceLiteral(since);
    // The configuration view has no engineer rows: its orders are not restricted by engineer.
    const bool noEngineerRows = m_viewState && m_viewState->GetCurrentViewMode() == ViewMode::OrdersByConfiguration;
    // One row per order, however many audit rows name it.
    CString sql = " SELECT DISTINCT tssoc200.*, tccom130.*,ISNULL(x.dsca,''),ISNULL(y.dsca,''),ISNULL(z.dsca,''),"
                  " ISNULL(tsmdm140.dsca,''), ISNULL(tscfg220.dsca,'')"
                  " FROM tssoc200 LEFT JOIN tccom130 ON tccom130.cadr = tssoc200.lcad"
                  " LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
                  " LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
                  " LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
                  " LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
                  " LEFT OUTER JOIN tssoc210 ON "
                  " (tssoc210.orno = tssoc200.orno AND tssoc210.acln = (SELECT MIN(tssoc210.acln) FROM "
                  "tssoc210 WHERE tssoc210.orno = tssoc200.orno)) "
                  " LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob ="
                  " tscfg200.crob AND tssoc210.oseq = tscfg200.oseq)"
                  " LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno"
                  " LEFT OUTER JOIN tssoc200_audit ON tssoc200_audit.orno = tssoc200.orno ";
    CString where = "1 = 1 AND (tssoc200_audit.action IN (" + m_sqlN + "'U'," + m_sqlN + "'I')";
    where += " AND tssoc200_audit.time >= " + timeLiteral;
    where += ") AND (tssoc200.emno = " + m_sqlN + "'' OR "
        + (noEngineerRows ? CString("1 = 1") : EngineerTest("tssoc200.emno", engineers));
    where += " AND (" + OrderStatusTerms(settings, "tssoc200.osta") + " )";
    const bool hasStart = !IsZeroDate(settings.pbst);
    const bool hasEnd = !IsZeroDate(settings.pbet);
    const CString start = " tssoc200.pstm IS NULL OR tssoc200.pstm >=" + DayEdgeLiteral(settings.pbst, DayEdge::First);
    const CString end = DayEdgeLiteral(settings.pbet, DayEdge::Last, "'");
    if (hasStart && hasEnd)
        where += " AND ((" + start + " AND tssoc200.pstm <= " + end + ")))";
    else if (hasStart)
        where += " AND ((" + start + ")))";
    else if (hasEnd)
        where += " AND (( tssoc200.pstm IS NULL OR tssoc200.pstm <= " + end + ")))";
    else
        where += ")";
    if (!candidates)
        return sql + " WHERE " + where + " ORDER BY tssoc200.pstm ";
    // The same conditions on the candidates alone (see GetLatestActivitiesSql).
    return sql + " WHERE tssoc200.orno IN " + NationalInList(*candidates) + " AND (" + where
        + ") ORDER BY tssoc200.pstm, tssoc200.orno ";
}

int CDataAccess::GetLatestOrders(CServiceOrderList *orders, CChangeKeyList, CUserSettings settings,
                                 COleDateTime since, CString engineers)
{
    CString sql = GetLatestOrdersSql(settings, since, engineers);
    if (sql.IsEmpty())
        return 1;
    return Guarded(GetLatestOrdersLog, [&] {
        if (IsSqlServer()) {
            if (BatchesKeyLookups()) {
                const std::vector<CString> candidates = ChangedOrderNumbers({"tssoc200_audit"}, since, {});
                if (candidates.empty())
                    return;
                sql = GetLatestOrdersSql(settings, since, engineers, &candidates);
            }
            COrderJoinedBinding row;
            ForEachRow(sql, row, [&] {
                CServiceOrder order;
                order.FromJoinedBinding(row);
                orders->AddOrder(order);
            });
            return;
        }
        std::vector<CString> numbers;
        std::set<std::string> seen;
        CAdoRecordsetPtr audit = OpenQuery(sql);
        for (; !audit->IsEOF(); audit->MoveNext()) {
            const CString orno = audit->GetText(0);
            if (seen.insert(orno.Str()).second)
                numbers.push_back(orno);
        }
        audit->Close();
        for (const CString &orno : numbers) {
            CAdoRecordsetPtr rows = OpenQuery(" SELECT tssoc200.* FROM tssoc200 WHERE tssoc200.orno = " + NationalLiteral(orno));
            if (rows->IsEOF())
                continue;
            COrderTableBinding row;
            rows->Fill(row);
            rows->Close();
            CServiceOrder order;
            order.FromTableBinding(row);
            GetRemainingOrderFields(order, 1);
            orders->AddOrder(order);
        }
    });
}

CString CDataAccess::GetLatestActivitiesSql(const CChangeKeyList &keys, const CUserSettings &settings,
                                            const COleDateTime &since, const CString &engineers,
                                            const std::vector<CString> *candidates) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const CString timeLiteral = SinceLiteral(since);
    // The object view has no engineer rows: the line's engineer does not restrict there.
    const bool noEngineerRows = m_viewState && m_viewState->GetCurrentViewMode() == ViewMode::ActivitiesByObject;
    CString sql = " SELECT DISTINCT tssoc210.*, tssoc200.blyn, tssoc200.emer, tssoc200.lcad, tssoc200.stna,"
                  " tssoc200.ccfg, tscfg220.cadr, tscfg200.cdel, a.nama, a.namc, a.hono, a.name, a.pstc,"
                  " b.nama,b.namc,b.hono,b.name,b.pstc, c.nama, c.namc, c.hono, c.name, c.pstc, tssoc206.*"
                  " FROM tssoc210"
                  " LEFT OUTER JOIN tssoc206 ON (tssoc206.orno = tssoc210.orno AND tssoc206.acln = tssoc210.acln) "
                  " LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno "
                  " LEFT OUTER JOIN tscfg220 ON tssoc210.ccfg = tscfg220.ccfg "
                  " LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = tscfg200.crob"
                  " AND tssoc210.oseq = tscfg200.oseq) "
                  " LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel "
                  " LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr "
                  " LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad "
                  " LEFT OUTER JOIN tssoc210_audit ON (tssoc210_audit.orno = tssoc210.orno "
                  " AND tssoc210_audit.acln = tssoc210.acln) "
                  " LEFT OUTER JOIN tssoc206_audit ON (tssoc206_audit.orno = tssoc210.orno "
                  " AND tssoc206_audit.acln = tssoc210.acln) ";
    CString where = "1 = 1 AND (tssoc210_audit.action IN (" + m_sqlN + "'U'," + m_sqlN + "'I') ";
    where += " AND tssoc210_audit.time >= " + timeLiteral + ")";
    where += " OR (tssoc206_audit.action IN (" + m_sqlN + "'U'," + m_sqlN + "'I') AND  tssoc206_audit.time >= "
        + timeLiteral;
    where += ") AND (" + (noEngineerRows ? CString("1 = 0") : EngineerTest("tssoc200.emno", engineers)) + " OR "
        + (noEngineerRows ? CString("1 = 1") : EngineerTest("tssoc206.emno", engineers)) + " ";
    where += " AND (" + OrderStatusTerms(settings, "tssoc210.asta") + " )";

    const bool hasStart = !IsZeroDate(settings.pbst);
    const bool hasEnd = !IsZeroDate(settings.pbet);
    const CString start = "tssoc210.pstm >=" + DayEdgeLiteral(settings.pbst, DayEdge::First);
    const CString end = " tssoc206.pstm <= " + DayEdgeLiteral(settings.pbet, DayEdge::Last, "'");
    const CString queue = " OR (tssoc210.pstm IS NULL OR NOT EXISTS(SELECT tssoc206.orno FROM tssoc206 WHERE "
                          " tssoc206.orno = tssoc200.orno AND tssoc206.acln = tssoc210.acln ))))";
    if (hasStart && hasEnd)
        where += " AND (( tssoc210.pstm IS NULL OR (" + start + " AND" + end + "))" + queue;
    else if (hasStart)
        where += " AND (( tssoc210.pstm IS NULL OR (" + start + "))" + queue;
    else if (hasEnd)
        where += " AND (( tssoc210.pstm IS NULL OR" + end + ")" + queue;
    else
        where += ")";

    // Every activity whose key the caller took off the board comes back, with the lines it
    // still has; a deleted line's activity included, a deleted activity entry not.
    std::set<std::pair<std::string, int>> listed;
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CChangeKey &key = keys.GetNext(pos);
        if (key.action == "D" && key.asln <= 0)
            continue;
        if (!listed.insert({key.orno.Str(), key.acln}).second)
            continue;
        where += " OR (tssoc210.orno = " + NationalLiteral(key.orno) + " AND tssoc210.acln = " + IntToString(key.acln)
            + ")";
    }
    if (!candidates)
        return sql + " WHERE " + where + " ORDER BY tssoc210.pstm ";
    // The same conditions on the candidates' rows alone, so that the engine reads the
    // changed activities by their keys instead of joining every activity to the audit
    // tables; the further sort keys only fix the order of rows the plain form leaves tied.
    return sql + " WHERE tssoc210.orno IN " + NationalInList(*candidates) + " AND (" + where
        + ") ORDER BY tssoc210.pstm, tssoc210.orno, tssoc210.acln, tssoc206.asln ";
}

// The order numbers whose audit rows of these tables can qualify: 'U' and 'I' rows from the
// time on, read by the tables' time index.
CString CDataAccess::ChangedOrderNumbersSql(std::initializer_list<const char *> tables, const COleDateTime &since) const
{
    const CString timeLiteral = SinceLiteral(since);
    CString sql;
    for (const char *table : tables) {
        sql += CString(sql.IsEmpty() ? "SELECT " : " UNION SELECT ") + table + ".orno FROM " + table + " WHERE " + table
            + ".action IN (" + m_sqlN + "'U'," + m_sqlN + "'I') AND " + table + ".time >= " + timeLiteral;
    }
    return sql;
}

std::vector<CString> CDataAccess::ChangedOrderNumbers(std::initializer_list<const char *> tables,
                                                      const COleDateTime &since, const CChangeKeyList &keys)
{
    std::vector<CString> numbers;
    std::set<std::string> seen;
    auto add = [&](const CString &orno) {
        if (seen.insert(orno.Str()).second)
            numbers.push_back(orno);
    };
    CAdoRecordsetPtr changed = OpenQuery(ChangedOrderNumbersSql(tables, since));
    for (; !changed->IsEOF(); changed->MoveNext())
        add(TextOrEmpty(*changed, 0));
    changed->Close();
    // The listed keys that bring their activity back (see GetLatestActivitiesSql).
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CChangeKey &key = keys.GetNext(pos);
        if (key.action != "D" || key.asln > 0)
            add(key.orno);
    }
    return numbers;
}

int CDataAccess::GetLatestActivities(CServiceActivityList *activities, CChangeKeyList keys, CUserSettings settings,
                                     COleDateTime since, CString engineers)
{
    if (IsSqlServer()) {
        if (!AnyOrderStatus(settings))
            return 1;
        return Guarded(GetLatestActivitiesLog, [&] {
            CString sql;
            if (BatchesKeyLookups()) {
                // Only the activities of these orders can qualify: the changed ones and the
                // listed ones.
                const std::vector<CString> candidates =
                    ChangedOrderNumbers({"tssoc210_audit", "tssoc206_audit"}, since, keys);
                if (candidates.empty())
                    return;
                sql = GetLatestActivitiesSql(keys, settings, since, engineers, &candidates);
            } else {
                sql = GetLatestActivitiesSql(keys, settings, since, engineers);
            }
            CAssignedActivityBinding row;
            ForEachRow(sql, row, [&] {
                CServiceActivity activity;
                activity.FromAssignedBinding(row);
                activities->AddActivity(activity);
            });
        });
    }

    return Guarded(GetLatestActivitiesLog, [&] {
        // Many changed lines share their order, configuration and engineers: each of
        // those look-ups reaches the database once in this read.
        const QueryMemoScope memo(*this);
        // Each (order, activity line, assignment line) comes back once.
        std::set<std::tuple<std::string, int, int>> loaded;
        auto add = [&](const CActivityTableBinding &row, int line) {
            CServiceActivity activity;
            activity.FromTableBinding(row);
            if (!loaded.insert({activity.orno.Str(), activity.acln, line}).second)
                return;
            activity.asln = line;
            GetRemainingActyFields(&activity, line > 0 ? 1 : 2);
            activities->AddActivity(activity);
        };
        for (POSITION pos = keys.GetHeadPosition(); pos;) {
            const CChangeKey key = keys.GetNext(pos);
            const bool deleted = key.action == "D";
            if (deleted && key.asln <= 0)
                continue;
            CAdoRecordsetPtr rows = OpenQuery(" SELECT tssoc210.* FROM tssoc210 WHERE tssoc210.orno = "
                                              + NationalLiteral(key.orno) + " AND tssoc210.acln = "
                                              + IntToString(key.acln));
            if (rows->IsEOF())
                continue;
            CActivityTableBinding row;
            rows->Fill(row);
            rows->Close();
            if (!deleted) {
                add(row, key.asln > 0 ? key.asln : 0);
                continue;
            }
            // A deleted line: the activity comes back with each line it still has, or
            // once without a line when none is left.
            std::vector<int> remaining;
            CAdoRecordsetPtr lines = OpenQuery("SELECT tssoc206.asln FROM tssoc206 WHERE tssoc206.orno = "
                                               + NationalLiteral(key.orno) + " AND tssoc206.acln = "
                                               + IntToString(key.acln));
            for (; !lines->IsEOF(); lines->MoveNext())
                remaining.push_back(StringToInt(lines->GetText(0)));
            lines->Close();
            if (remaining.empty())
                add(row, 0);
            for (int line : remaining)
                add(row, line);
        }
    });
}
