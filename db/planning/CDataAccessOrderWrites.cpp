// Audit rows and the writes of service orders.

#include "db/planning/CDataAccess.h"

#include "db/planning/ColumnTexts.h"
#include "db/planning/PlanningSql.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"

using namespace PlanningSql;

namespace {

constexpr const char *UpdateLog = " Update: ";
constexpr const char *UpdateInterruptLog = " UpdateInterrupt: ";

// The texts of the order's planning statement (the order number is its key).
const ColumnTexts::Column<CServiceOrder> OrderTexts[] = {
    {"tssoc200.ccfg", 8, &CServiceOrder::ccfg}, {"tssoc200.cwoc", 6, &CServiceOrder::cwoc},
    {"tssoc200.csar", 3, &CServiceOrder::csar}, {"tssoc200.emno", 6, &CServiceOrder::emno},
    {"tssoc200.crit", 6, &CServiceOrder::crit},
};

// An audit look-up found its row when the first row's order number is not empty.
bool AuditRowPresent(const CAdoRecordset &rows)
{
    return !rows.IsEOF() && !TextOrEmpty(rows, "orno").IsEmpty();
}

} // namespace

void CDataAccess::RequireWritten(int result)
{
    if (!result)
        throw CAdoException("HY000", "A write of this change failed; the change is rolled back");
}

CString CDataAccess::FlagText(unsigned char flag)
{
    return flag ? "1" : "0";
}

void CDataAccess::UpsertOrderAudit(const CString &orderNumber, const CString &auditTime)
{
    const CString key = NationalLiteral(orderNumber);
    const bool present =
        AuditRowPresent(*OpenQuery(" SELECT tssoc200_audit.orno FROM tssoc200_audit WHERE tssoc200_audit.orno = " + key));
    if (present) {
        ExecuteCommand("UPDATE tssoc200_audit SET orno = " + key + ", time = " + auditTime + ", action = " + m_sqlN
                       + "'U' WHERE tssoc200_audit.orno = " + key);
    } else {
        ExecuteCommand("INSERT INTO tssoc200_audit (orno, time, action) VALUES (" + key + ", " + auditTime + ", "
                       + m_sqlN + "'U')");
    }
}

void CDataAccess::UpsertActivityAudit(const CString &orderNumber, int activityLine, const CString &auditTime)
{
    const CString key = NationalLiteral(orderNumber);
    const CString line = IntToString(activityLine);
    const bool present = AuditRowPresent(*OpenQuery(
        " SELECT tssoc210_audit.orno FROM tssoc210_audit WHERE tssoc210_audit.orno = " + key
        + " AND tssoc210_audit.acln = " + line));
    if (present) {
        ExecuteCommand("UPDATE tssoc210_audit SET orno = " + key + ", acln = " + line + ", time = " + auditTime
                       + ", action = " + m_sqlN + "'U'" + " WHERE tssoc210_audit.orno = " + key + " AND "
                       + " tssoc210_audit.acln = " + line);
    } else {
        ExecuteCommand("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES (" + key + ", " + line + ", "
                       + auditTime + ", " + m_sqlN + "'U')");
    }
}

void CDataAccess::UpsertLineAudit(const CString &orderNumber, int line, int activityLine, const char *action,
                                  const CString &auditTime, bool fullKey)
{
    const CString key = NationalLiteral(orderNumber);
    const CString asln = IntToString(line);
    const CString acln = IntToString(activityLine);
    CString lookUp = " SELECT tssoc206_audit.orno FROM tssoc206_audit WHERE tssoc206_audit.orno = " + key
        + " AND tssoc206_audit.asln = " + asln;
    if (fullKey)
        lookUp += " AND tssoc206_audit.acln = " + acln;
    if (!AuditRowPresent(*OpenQuery(lookUp))) {
        InsertLineAudit(orderNumber, line, activityLine, action, auditTime);
        return;
    }
    CString update = "UPDATE tssoc206_audit SET orno = " + key + ", asln = " + asln + ", acln = " + acln
        + ", time = " + auditTime + ", action = " + m_sqlN + "'" + action + "' WHERE tssoc206_audit.orno = " + key
        + " AND ";
    update += fullKey ? " tssoc206_audit.acln = " + acln + " AND tssoc206_audit.asln = " + asln
                      : " tssoc206_audit.asln = " + asln;
    ExecuteCommand(update);
}

void CDataAccess::InsertLineAudit(const CString &orderNumber, int line, int activityLine, const char *action,
                                  const CString &auditTime)
{
    ExecuteCommand("INSERT INTO tssoc206_audit (orno, asln, acln, time, action) VALUES (" + NationalLiteral(orderNumber)
                   + ", " + IntToString(line) + ", " + IntToString(activityLine) + ", " + auditTime + ", " + m_sqlN
                   + "'" + action + "')");
}

CString CDataAccess::UpdateOrderSql(const CServiceOrder &o) const
{
    auto text = [&](const char *fragment, const CString &value) { return fragment + NationalLiteral(value) + ","; };
    auto number = [&](const char *fragment, const CString &value) { return fragment + value + ","; };
    auto date = [&](const char *fragment, const COleDateTime &value) {
        return fragment + TimestampLiteral(value) + ",";
    };
    auto duration = [](double value) { return DurationToString(value); };
    return CString(" UPDATE tssoc200 SET ") + text("tssoc200.ccfg = ", o.ccfg)
        + number(" tssoc200.osta = ", IntToString(o.osta)) + text(" tssoc200.cwoc = ", o.cwoc)
        + text(" tssoc200.csar = ", o.csar) + text(" tssoc200.emno = ", o.emno)
        + number(" tssoc200.blyn = ", FlagText(o.blyn)) + number(" tssoc200.ityn = ", FlagText(o.ityn))
        + text(" tssoc200.crit = ", o.crit) + number(" tssoc200.emer = ", FlagText(o.emer))
        + number(" tssoc200.ordu = ", duration(o.ordu)) + number(" tssoc200.tvdu = ", duration(o.tvdu))
        + date(" tssoc200.pstm = ", o.pstm) + date(" tssoc200.pftm = ", o.pftm) + date(" tssoc200.estm = ", o.estm)
        + date(" tssoc200.lftm = ", o.lftm) + number(" tssoc200.otim = ", FlagText(o.otim))
        + number(" tssoc200.appo = ", FlagText(o.appo)) + number(" tssoc200.rsrp = ", FlagText(o.rsrp))
        + date(" tssoc200.ract = ", o.ract) + date(" tssoc200.tstm = ", o.tstm) + date(" tssoc200.astm = ", o.astm)
        + " tssoc200.aftm = " + TimestampLiteral(o.aftm) + " WHERE tssoc200.orno = " + NationalLiteral(o.orno);
}

int CDataAccess::Update(CServiceOrder order)
{
    ColumnTexts::FitAll(order, OrderTexts, [&](const CString &message) { LogMessage(UpdateLog, message); });
    return Transacted(UpdateLog, [&] {
        ExecuteCommand(UpdateOrderSql(order));
        UpsertOrderAudit(order.orno, AuditTimeLiteralNow());
    });
}

int CDataAccess::UpdateInterrupt(CServiceOrder order, int interrupted)
{
    return Transacted(UpdateInterruptLog, [&] {
        ExecuteCommand(" UPDATE tssoc200 SET tssoc200.ityn = " + IntToString(interrupted)
                       + " WHERE tssoc200.orno = " + NationalLiteral(order.orno));
        UpsertOrderAudit(order.orno, AuditTimeLiteralNow());
    });
}
