// Service-order loaders: the unassigned queue, the configuration chart, one engineer's
// row, and single orders.

#include "db/planning/CDataAccess.h"

#include "db/planning/PlanningSql.h"
#include "db/binding/COrderColumnsBinding.h"
#include "db/binding/COrderJoinedBinding.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"

#include <utility>
#include <vector>

using namespace PlanningSql;

namespace {

constexpr const char *LoadServiceOrdersLog = " LoadServiceOrders: ";
constexpr const char *LoadServiceOrdersByConfigurationLog = " LoadServiceOrdersByConfiguration: ";
constexpr const char *LoadAssignedServiceOrdersLog = " LoadAssignedServiceOrders: ";
constexpr const char *GetOrderLog = " GetOrder: ";
constexpr const char *LoadAssignedOrderLog = " LoadAssignedOrder: ";
constexpr const char *ReadQueueOrderLog = " ReadQueueOrder: ";

// Position (0-based) of tssoc200.emno in the engineer-row statement.
constexpr int EngineerColumn = 6;

// The explicit column list of the chart and single-order reads (COrderColumnsBinding).
constexpr const char *OrderColumnsHead = "tssoc200.emno, tssoc200.blyn, tssoc200.emer, tssoc200.ityn, "
                                         "tssoc200.crit, tssoc200.ordu, ";

} // namespace

CString CDataAccess::LoadServiceOrdersSql(int mode, CUserSettings settings, const COleDateTime &from,
                                          const COleDateTime &to) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql;
    if (sqlServer) {
        sql = " SELECT tssoc200.*,tccom130.*,ISNULL(x.dsca,''),ISNULL(y.dsca,''),ISNULL(z.dsca,''),"
              "ISNULL(tsmdm140.dsca,''), ISNULL(tscfg220.dsca,'') "
              "FROM tssoc200 LEFT JOIN tccom130 ON tccom130.cadr = tssoc200.lcad "
              "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
              "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
              "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
              "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
              "LEFT OUTER JOIN tssoc210 ON "
              "(tssoc210.orno = tssoc200.orno AND tssoc210.acln = (SELECT MIN(tssoc210.acln) FROM "
              "tssoc210 WHERE tssoc210.orno = tssoc200.orno)) "
              "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
              "tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
              "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno WHERE 1 = 1 ";
    } else {
        sql = "SELECT tssoc200.* FROM tssoc200 WHERE ";
    }

    // The Oracle form has written its WHERE already: its first term stands without AND.
    const CString selection = CentreAreaTerms(settings, "tssoc200", sqlServer ? " AND " : "");
    const bool condition = !selection.IsEmpty();
    sql += selection;

    sql += (sqlServer || condition) ? " AND (" : " (";
    sql += OrderStatusTerms(settings, "tssoc200.osta") + " )";

    // Date-only window. The upper bound holds the whole To day in both dialects: SQL Server
    // compares with the day's last second, Oracle compares the date texts.
    const bool hasFrom = !IsZeroDate(from);
    const bool hasTo = !IsZeroDate(to);
    const CString lower = sqlServer ? " tssoc200.pstm >= " + m_sqlDate + " '" + DayText(from) + "'" + m_sqlClose
                                    : m_sqlDate + " tssoc200.pstm, 'yyyy-mm-dd') >= '" + DayText(from) + "'";
    const CString upper = sqlServer ? " " + DayBound("tssoc200.pstm", to, DayEdge::Last)
                                    : m_sqlDate + " tssoc200.pstm, 'yyyy-mm-dd') <= '" + DayText(to) + "'";
    sql += mode == 30 ? QueueStartWindow("tssoc200.pstm", lower, upper, hasFrom, hasTo, {"AND", "OR", " "})
                      : StartWindow(lower, upper, hasFrom, hasTo, sqlServer ? " AND" : " AND ", "");

    if (mode == 30) {
        sql += " AND (tssoc200.pstm IS NULL";
        if (sqlServer)
            sql += " OR tssoc200.ityn = 1 OR tssoc200.emno = '')";
        else
            sql += " OR tssoc200.ityn = 1 OR (tssoc200.emno = " + m_sqlN + "' ' OR tssoc200.emno IS NULL) )";
    } else if (mode == 20) {
        sql += " AND tssoc200.pstm IS NOT NULL  ";
        sql += " AND tssoc200.ityn = 0 ";
    }
    sql += " ORDER BY tssoc200.pstm ";
    return sql;
}

int CDataAccess::LoadServiceOrders(int mode, CUserSettings settings, CServiceOrderList *orders, COleDateTime from,
                                   COleDateTime to)
{
    const CString sql = LoadServiceOrdersSql(mode, settings, from, to);
    if (IsSqlServer()) {
        return LoadRecords(LoadServiceOrdersLog, sql, &CServiceOrder::FromJoinedBinding,
                           [&](const CServiceOrder &order) { orders->AddOrder(order); });
    }
    return LoadRecords(LoadServiceOrdersLog, sql, &CServiceOrder::FromTableBinding, [&](CServiceOrder &order) {
        GetRemainingOrderFields(order, 1);
        orders->AddOrder(order);
    });
}

CString CDataAccess::LoadServiceOrdersByConfigurationSql(int mode, CUserSettings settings, const COleDateTime &from,
                                                         const COleDateTime &to) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    const bool sqlServer = IsSqlServer();
    CString sql = CString(" SELECT tssoc200.orno,tssoc200.ccfg, tssoc200.ordt, tssoc200.osta, tssoc200.cwoc, ")
        + "tssoc200.csar," + OrderColumnsHead + "tssoc200.tvdu, tssoc200.pstm, "
        + "tssoc200.pftm, tssoc200.estm, tssoc200.lftm, tssoc200.otim, tssoc200.appo, tssoc200.rsrp, "
        + "tssoc200.ract, " + "tssoc200.tstm,tssoc200.astm, tssoc200.aftm, tssoc200.stna, tssoc200.lcad ,"
        + "tccom130.nama, tccom130.name, tccom130.pstc ";
    // An order without location address is loaded in both dialects (outer join).
    sql += sqlServer ? "FROM tssoc200 LEFT JOIN tccom130 ON tccom130.cadr = tssoc200.lcad WHERE 1=1 "
                     : "FROM tssoc200, tccom130 WHERE tssoc200.lcad = tccom130.cadr(+) ";

    sql += CentreAreaTerms(settings, "tssoc200");
    sql += " AND (" + OrderStatusTerms(settings, "tssoc200.osta") + " )";

    const bool hasFrom = !IsZeroDate(from);
    const bool hasTo = !IsZeroDate(to);
    const CString lower = (sqlServer ? " " : "") + DayBound("tssoc200.pstm", from, DayEdge::First);
    const CString upper = DayBound("tssoc200.pstm", to, DayEdge::Last);
    sql += mode == 30 ? QueueStartWindow("tssoc200.pstm", lower, upper, hasFrom, hasTo, {"AND", "OR", "  "})
                      : StartWindow(lower, upper, hasFrom, hasTo, " AND ", sqlServer ? " " : "");

    if (mode == 30) {
        sql += " AND ( tssoc200.pstm IS NULL  ";
        sql += " OR tssoc200.ityn = 1 OR NOT EXISTS (SELECT tssoc206.orno FROM tssoc206 WHERE tssoc206.orno = "
               "tssoc200.orno )  )";
    } else if (mode == 20) {
        sql += " AND tssoc200.pstm IS NOT NULL  ";
        sql += " AND tssoc200.ityn = 0 ";
        sql += " AND EXISTS (SELECT tssoc206.orno FROM tssoc206 WHERE tssoc206.orno = tssoc200.orno ) ";
    }
    sql += " ORDER BY tssoc200.ccfg, tssoc200.pstm ";
    return sql;
}

int CDataAccess::LoadServiceOrdersByConfiguration(int mode, CUserSettings settings, CServiceOrderList *orders,
                                                  COleDateTime from, COleDateTime to)
{
    const CString sql = LoadServiceOrdersByConfigurationSql(mode, settings, from, to);
    return LoadRecords(LoadServiceOrdersByConfigurationLog, sql, &CServiceOrder::FromColumnsBinding,
                       [&](const CServiceOrder &order) { orders->AddOrder(order); });
}

CString CDataAccess::LoadAssignedServiceOrdersSql(const CServiceEmployee &engineer, const CUserSettings &settings,
                                                  const COleDateTime &from, const COleDateTime &to) const
{
    return AssignedServiceOrdersSql(" tssoc200.emno = " + NationalLiteral(engineer.emno), settings, from, to,
                                    "tssoc200.pstm");
}

// The single-engineer statement with the engineer condition widened to the list; the further
// sort key only fixes the order of orders the single statement leaves tied.
CString CDataAccess::LoadAssignedServiceOrdersOfEngineersSql(const std::vector<CString> &engineers,
                                                             const CUserSettings &settings, const COleDateTime &from,
                                                             const COleDateTime &to) const
{
    return AssignedServiceOrdersSql(" tssoc200.emno IN " + NationalInList(engineers), settings, from, to,
                                    "tssoc200.pstm, tssoc200.orno");
}

CString CDataAccess::AssignedServiceOrdersSql(const CString &engineerTest, const CUserSettings &settings,
                                              const COleDateTime &from, const COleDateTime &to,
                                              const char *orderBy) const
{
    if (!AnyOrderStatus(settings))
        return CString();
    CString sql = CString("SELECT tssoc200.orno,tssoc200.ccfg, tssoc200.ordt, tssoc200.osta, tssoc200.cwoc, "
                          "tssoc200.csar,")
        + OrderColumnsHead;
    if (IsSqlServer()) {
        sql += "tssoc200.tvdu, tssoc200.pstm, tssoc200.pftm, tssoc200.estm, tssoc200.lftm, tssoc200.otim, "
               "tssoc200.appo, tssoc200.rsrp, tssoc200.ract, "
               "tssoc200.tstm,tssoc200.astm, tssoc200.aftm, tssoc200.stna, tssoc200.lcad, "
               "tccom130.nama, tccom130.name, tccom130.pstc FROM tssoc200 LEFT OUTER JOIN tccom130 ON "
               "tssoc200.lcad = tccom130.cadr WHERE ";
    } else {
        sql += "tssoc200.tvdu, TO_CHAR(tssoc200.pstm" + m_sqlClose + ", TO_CHAR(tssoc200.pftm" + m_sqlClose
            + ", TO_CHAR(tssoc200.estm" + m_sqlClose + ", TO_CHAR(tssoc200.lftm" + m_sqlClose + ", tssoc200.otim, "
            + "tssoc200.appo, tssoc200.rsrp, tssoc200.ract, " + "TO_CHAR(tssoc200.tstm" + m_sqlClose
            + ", TO_CHAR(tssoc200.astm" + m_sqlClose + ", TO_CHAR(tssoc200.aftm" + m_sqlClose
            + ", tssoc200.stna, tssoc200.lcad, " + "tccom130.nama, tccom130.name, tccom130.pstc FROM tssoc200, tccom130 "
            + "WHERE tssoc200.lcad = tccom130.cadr(+) AND ";
    }
    sql += engineerTest;
    sql += " AND (" + OrderStatusTerms(settings, "tssoc200.osta") + " )";

    const bool hasFrom = !IsZeroDate(from);
    const bool hasTo = !IsZeroDate(to);
    if (hasFrom || hasTo)
        sql += " AND ";
    // Both dialects compare with the timestamp literal here.
    if (hasFrom)
        sql += " tssoc200.pstm >= " + DayEdgeLiteral(from, DayEdge::First);
    if (hasTo)
        sql += (hasFrom ? " AND tssoc200.pstm <= " : " tssoc200.pstm <= ") + DayEdgeLiteral(to, DayEdge::Last);
    sql += " AND tssoc200.pstm IS NOT NULL  ";
    sql += " AND tssoc200.ityn = 0 ";
    sql += " ORDER BY " + CString(orderBy) + " ";
    return sql;
}

int CDataAccess::LoadAssignedServiceOrders(CServiceEmployee engineer, CUserSettings settings,
                                           CServiceOrderList *orders, COleDateTime from, COleDateTime to)
{
    const CString sql = LoadAssignedServiceOrdersSql(engineer, settings, from, to);
    return LoadRecords(LoadAssignedServiceOrdersLog, sql, &CServiceOrder::FromColumnsBinding,
                       [&](const CServiceOrder &order) { orders->AddOrder(order); });
}

int CDataAccess::LoadAssignedServiceOrdersOfEngineers(const std::vector<CString> &engineers,
                                                      const CUserSettings &settings, const COleDateTime &from,
                                                      const COleDateTime &to,
                                                      BatchedKeyAnswers::RowAnswers<CServiceOrder> *answers)
{
    // The other dialect reads the dates as text of its own: the single read stays there.
    if (!BatchesKeyLookups() || !IsSqlServer() || !AnyOrderStatus(settings))
        return 1;
    int ok = 1;
    // All engineers in one statement: an engine may well read the window's orders by their
    // planned start and take the engineers' list as a filter (SQLite does), so that every
    // further batch would read all of the window's orders again and the reads would grow
    // with the square of the company.
    for (const std::vector<CString> &batch : KeyBatches(engineers, engineers.size())) {
        ok &= Guarded(LoadAssignedServiceOrdersLog, [&] {
            std::vector<std::pair<CString, CServiceOrder>> rows;
            COrderColumnsBinding binding;
            CAdoRecordsetPtr result = OpenQuery(LoadAssignedServiceOrdersOfEngineersSql(batch, settings, from, to));
            rows.reserve(static_cast<std::size_t>(result->GetRecordCount()));
            result->Bind(binding);
            // The engineer as stored, not as the binding's width keeps it.
            for (; !result->IsEOF(); result->MoveNext()) {
                CServiceOrder order;
                order.FromColumnsBinding(binding);
                rows.emplace_back(result->GetText(EngineerColumn), std::move(order));
            }
            result->Close();
            BatchedKeyAnswers::AnswerRows(batch, rows, *answers);
        });
    }
    return ok;
}

// GetOrder's statement up to its key term: the columns, the tables and the join.
CString CDataAccess::GetOrderHeadSql() const
{
    CString sql = CString("SELECT tssoc200.orno,tssoc200.ccfg, tssoc200.ordt, tssoc200.osta, tssoc200.cwoc, "
                          "tssoc200.csar,")
        + OrderColumnsHead + "tssoc200.tvdu, tssoc200.pstm, "
        + "tssoc200.pftm, tssoc200.estm, tssoc200.lftm, tssoc200.otim, tssoc200.appo, tssoc200.rsrp, "
        + "tssoc200.ract, " + "tssoc200.tstm,tssoc200.astm, tssoc200.aftm, tssoc200.stna, tssoc200.lcad, tccom130.nama, "
        + "tccom130.name, ";
    if (IsSqlServer())
        sql += "tccom130.pstc FROM tssoc200 LEFT JOIN tccom130 ON tccom130.cadr = tssoc200.lcad WHERE ";
    else
        sql += CString("tccom130.pstc FROM tssoc200, tccom130 ") + "WHERE tssoc200.lcad = tccom130.cadr(+) AND ";
    return sql;
}

CString CDataAccess::GetOrderSql(const CString &orderNumber) const
{
    return GetOrderHeadSql() + "tssoc200.orno = " + NationalLiteral(orderNumber);
}

int CDataAccess::GetOrder(CServiceOrder &order)
{
    int found = 0;
    const int ok = Guarded(GetOrderLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetOrderSql(order.orno));
        if (rows->IsEOF())
            return;
        COrderColumnsBinding row;
        rows->Fill(row);
        order.FromColumnsBinding(row);
        found = 1;
    });
    return ok ? found : 0;
}

CString CDataAccess::GetOrdersSql(const std::vector<CString> &orderNumbers) const
{
    return GetOrderHeadSql() + "tssoc200.orno IN " + NationalInList(orderNumbers);
}

int CDataAccess::GetOrders(const std::vector<CString> &orderNumbers, BatchedKeyAnswers::Answers<CServiceOrder> *answers)
{
    if (!BatchesKeyLookups())
        return 1;
    int ok = 1;
    for (const std::vector<CString> &batch : KeyBatches(orderNumbers)) {
        ok &= Guarded(" GetOrders: ", [&] {
            std::vector<std::pair<CString, CServiceOrder>> rows;
            CAdoRecordsetPtr result = OpenQuery(GetOrdersSql(batch));
            for (; !result->IsEOF(); result->MoveNext()) {
                COrderColumnsBinding row;
                result->Fill(row);
                CServiceOrder order;
                order.FromColumnsBinding(row);
                rows.emplace_back(result->GetText(0), order);
            }
            result->Close();
            BatchedKeyAnswers::Answer(batch, rows, *answers);
        });
    }
    return ok;
}

CString CDataAccess::LoadAssignedOrderSql(const CString &orderNumber) const
{
    if (!IsSqlServer()) {
        return CString("SELECT tssoc200.csco, tssoc200.csqu, tssoc200.stbp ") + "FROM tssoc200 WHERE tssoc200.orno = "
            + NationalLiteral(orderNumber);
    }
    return CString("SELECT tssoc200.csco, tssoc200.csqu, tssoc200.stbp, tccom130.nama, tccom130.namc, ")
        + "tccom130.hono, ISNULL(tscfg220.dsca,''), "
        + "tccom130.name, tccom130.pstc, ISNULL(tsmdm140.dsca, ''), ISNULL(x.dsca,''), ISNULL(y.dsca,''), "
        + "ISNULL(z.dsca,'') " + "FROM tssoc200 " + "LEFT JOIN tccom130 ON tccom130.cadr = tssoc200.lcad "
        + "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
        + "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
        + "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
        + "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
        + "LEFT OUTER JOIN tssoc210 ON (tssoc210.orno = tssoc200.orno AND tssoc210.acln = "
        + "(SELECT MIN(tssoc210.acln) FROM tssoc210 WHERE tssoc210.orno = tssoc200.orno)) "
        + "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
        + "tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
        + "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno " + "WHERE tssoc200.orno = "
        + NationalLiteral(orderNumber);
}

int CDataAccess::ReadQueueOrder(CServiceOrder &order)
{
    if (GetOrder(order) != 1 || !LoadAssignedOrder(order))
        return 0;
    return Guarded(ReadQueueOrderLog, [&] {
        CAdoRecordsetPtr rows =
            OpenQuery("SELECT tssoc200.cprj FROM tssoc200 WHERE tssoc200.orno = " + NationalLiteral(order.orno));
        order.project = rows->IsEOF() ? CString() : TextOrEmpty(*rows, 0);
    });
}

int CDataAccess::LoadAssignedOrder(CServiceOrder &order)
{
    return Guarded(LoadAssignedOrderLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(LoadAssignedOrderSql(order.orno));
        if (rows->IsEOF())
            return;
        const CAdoRecordset &row = *rows;
        order.csco = TextOrEmpty(row, 0);
        order.csqu = TextOrEmpty(row, 1);
        order.stbp = TextOrEmpty(row, 2);
        if (!IsSqlServer()) {
            rows->Close();
            GetRemainingOrderFields(order, 1);
            return;
        }
        order.lcad.TrimRight();
        // An order without location address shows none, as in the other dialect.
        const bool hasAddress = !order.lcad.IsEmpty();
        order.nama = hasAddress ? TextOrEmpty(row, 3) : CString();
        order.namc = hasAddress ? TextOrEmpty(row, 4) : CString();
        order.hono = hasAddress ? TextOrEmpty(row, 5) : CString();
        order.configurationDescription = TextOrEmpty(row, 6);
        order.name = hasAddress ? TextOrEmpty(row, 7) : CString();
        order.pstc = hasAddress ? TextOrEmpty(row, 8) : CString();
        order.objectEngineerName = TextOrEmpty(row, 9);
        order.tecaName = TextOrEmpty(row, 10);
        order.tecbName = TextOrEmpty(row, 11);
        order.tecrName = TextOrEmpty(row, 12);
        order.preferredEngineer =
            FirstNonEmpty(order.objectEngineerName, order.tecaName, order.tecbName, order.tecrName);
    });
}
