// Service-activity loaders: the unassigned queue of the activity views and the
// activities of one configuration, object by object.

#include "db/planning/CDataAccess.h"

#include "db/planning/IPlanningViewState.h"
#include "db/planning/PlanningSql.h"
#include "db/binding/CActivityByObjectBinding.h"
#include "db/binding/CActivityJoinedBinding.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivityList.h"
#include "model/CUserSettings.h"
#include "model/ViewMode.h"

using namespace PlanningSql;

namespace {

constexpr const char *LaodServiceActivitiesLog = " LaodServiceActivities: ";
constexpr const char *LoadServiceActivitiesByObjectsLog = " LoadServiceActivitiesByObjects: ";

} // namespace

CString CDataAccess::LaodServiceActivitiesSql(int mode, CUserSettings settings, const COleDateTime &from,
                                              const COleDateTime &to) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql;
    if (sqlServer) {
        sql = " SELECT tssoc210.*, tssoc200.blyn, tssoc200.emer, tssoc200.lcad, tssoc200.stna,"
              "tssoc200.ccfg,x.dsca,y.dsca,z.dsca,tsmdm140.dsca, ISNULL(tscfg220.dsca,''), "
              "ISNULL(tscfg200.dsca,''), a.nama, a.namc, a.hono, a.name, a.pstc, "
              "b.nama, b.namc, b.hono, b.name, b.pstc, c.nama, c.namc, c.hono, c.name, c.pstc "
              "FROM tssoc210 LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno "
              "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
              "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
              "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
              "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
              "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = tscfg200.crob "
              "AND tssoc210.oseq = tscfg200.oseq) "
              "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno "
              "LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel "
              "LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr "
              "LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad "
              "WHERE 1 = 1";
    } else {
        sql = " SELECT tssoc210.* FROM tssoc210, tssoc200 WHERE tssoc210.orno = tssoc200.orno ";
    }

    sql += CentreAreaTerms(settings, "tssoc200");
    sql += " AND (" + OrderStatusTerms(settings, "tssoc210.asta") + " )";

    const bool hasFrom = !IsZeroDate(from);
    const bool hasTo = !IsZeroDate(to);
    // This statement's own spacing: a tight literal on SQL Server, a padded column on Oracle.
    const CString lower = sqlServer ? " tssoc210.pstm >= " + DayEdgeLiteral(from, DayEdge::First, "'")
                                    : DayBound(" tssoc210.pstm ", from, DayEdge::First);
    if (mode == 30) {
        const CString upper = (sqlServer ? "  " : "") + DayBound("tssoc210.pstm", to, DayEdge::Last);
        sql += QueueStartWindow("tssoc210.pstm", lower, upper, hasFrom, hasTo, {"and", "or", "  "});
    } else if (hasFrom || hasTo) {
        sql += " AND ";
        if (hasFrom)
            sql += lower;
        if (hasTo && hasFrom) {
            sql += sqlServer ? " and tssoc210.pstm <= " + DayEdgeLiteral(to, DayEdge::Last, "'")
                             : " and " + m_sqlDate + "tssoc210.pstm " + m_sqlClose + "<= '" + DayText(to)
                    + " 23:59:59'";
        } else if (hasTo) {
            sql += sqlServer ? " tssoc210.pstm <= " + DayEdgeLiteral(to, DayEdge::Last, "'")
                             : DayBound(" tssoc210.pstm ", to, DayEdge::Last);
        }
    }

    if (mode == 30) {
        if (m_viewState && m_viewState->GetCurrentViewMode() == ViewMode::ActivitiesByOrder)
            sql += " AND tssoc210.orno = " + NationalLiteral(m_viewState->GetSelectedOrder());
        sql += " and ( tssoc210.pstm IS NULL  ";
        sql += " OR tssoc200.ityn = 1 OR NOT EXISTS(SELECT tssoc206.orno FROM tssoc206 WHERE tssoc206.orno ";
        sql += " = tssoc200.orno AND tssoc206.acln = tssoc210.acln )) ";
    } else if (mode == 20) {
        sql += " AND tssoc200.ityn = 0 ";
    }
    return sql;
}

int CDataAccess::LaodServiceActivities(int mode, CUserSettings settings, CServiceActivityList *activities,
                                       COleDateTime from, COleDateTime to)
{
    const CString sql = LaodServiceActivitiesSql(mode, settings, from, to);
    if (IsSqlServer()) {
        return LoadRecords(LaodServiceActivitiesLog, sql, &CServiceActivity::FromJoinedBinding,
                           [&](const CServiceActivity &activity) { activities->AddActivity(activity); });
    }
    return LoadRecords(LaodServiceActivitiesLog, sql, &CServiceActivity::FromTableBinding,
                       [&](CServiceActivity &activity) {
                           GetRemainingActyFields(&activity, 2);
                           if (!activities->FindPosition(activity))
                               activities->AddActivity(activity);
                       });
}

CString CDataAccess::LoadServiceActivitiesByObjectsSql(CUserSettings settings, const CConfiguration &configuration,
                                                       const COleDateTime &from, const COleDateTime &to) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql;
    if (sqlServer) {
        sql = " SELECT tssoc210.*,tssoc200.blyn,tssoc200.emer,tssoc200.lcad,tssoc200.stna,tssoc200.ccfg,"
              " tscfg220.cadr, "
              " tscfg200.cdel,a.nama,a.namc,a.hono,a.name,a.pstc,b.nama,b.namc,b.hono,b.name,b.pstc,"
              " c.nama,c.namc,c.hono,c.name,c.pstc FROM tssoc210 "
              " LEFT OUTER JOIN tssoc200 ON tssoc200.orno = tssoc210.orno"
              " LEFT OUTER JOIN tscfg220 ON tssoc210.ccfg = tscfg220.ccfg "
              " LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
              " tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
              " LEFT OUTER JOIN tccom130 a ON a.cadr = tscfg200.cdel "
              " LEFT OUTER JOIN tccom130 b ON b.cadr = tscfg220.cadr "
              " LEFT OUTER JOIN tccom130 c ON c.cadr = tssoc200.lcad "
              " WHERE 1 = 1";
    } else {
        sql = " SELECT tssoc210.* FROM tssoc210, tssoc200 WHERE tssoc210.orno = tssoc200.orno ";
    }
    sql += " AND tssoc210.ccfg = " + NationalLiteral(configuration.ccfg);

    sql += CentreAreaTerms(settings, "tssoc200");
    sql += " AND (" + OrderStatusTerms(settings, "tssoc210.asta") + " )";

    sql += DayWindow("tssoc210.pstm", from, to);
    sql += " ORDER BY tssoc210.crob, tssoc210.oseq, tssoc210.pstm";
    return sql;
}

int CDataAccess::LoadServiceActivitiesByObjects(CUserSettings settings, CConfiguration configuration,
                                                CServiceActivityList *activities, COleDateTime from, COleDateTime to)
{
    const CString sql = LoadServiceActivitiesByObjectsSql(settings, configuration, from, to);
    if (IsSqlServer()) {
        return LoadRecords(LoadServiceActivitiesByObjectsLog, sql, &CServiceActivity::FromByObjectBinding,
                           [&](const CServiceActivity &activity) { activities->AddActivity(activity); });
    }
    return LoadRecords(LoadServiceActivitiesByObjectsLog, sql, &CServiceActivity::FromTableBinding,
                       [&](CServiceActivity &activity) {
                           GetRemainingActyFields(&activity, 2);
                           activities->AddActivity(activity);
                       });
}
