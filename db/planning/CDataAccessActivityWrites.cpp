// Writes of service activities and their audit rows.

#include "db/planning/CDataAccess.h"

#include "db/planning/AuditTime.h"
#include "db/planning/ColumnTexts.h"
#include "db/binding/CActivityTableBinding.h"
#include "model/CServiceActivity.h"
#include "model/ValueConversions.h"

namespace {

constexpr const char *UpdateLog = " Update: ";
constexpr const char *GetAndUpdateLog = " GetAndUpdate: ";
constexpr const char *SetActivityAuditLog = " SetActivityAudit: ";

// The texts of the activity's planning statement (order number and line are its key).
const ColumnTexts::Column<CServiceActivity> ActivityTexts[] = {
    {"tssoc210.dsca", 30, &CServiceActivity::dsca}, {"tssoc210.crac", 8, &CServiceActivity::crac},
    {"tssoc210.cstp", 3, &CServiceActivity::cstp},  {"tssoc210.cagr", 3, &CServiceActivity::cagr},
    {"tssoc210.ccfg", 8, &CServiceActivity::ccfg},  {"tssoc210.crob", 50, &CServiceActivity::crob},
    {"tssoc210.ccll", 9, &CServiceActivity::ccll},  {"tssoc210.crtc", 3, &CServiceActivity::crtc},
    {"tssoc210.cprl", 10, &CServiceActivity::cprl}, {"tssoc210.cstn", 10, &CServiceActivity::cstn},
    {"tssoc210.skla", 4, &CServiceActivity::skla},  {"tssoc210.sklb", 4, &CServiceActivity::sklb},
    {"tssoc210.sklc", 4, &CServiceActivity::sklc},
};

} // namespace

CString CDataAccess::UpdateActivitySql(CServiceActivity a) const
{
    a.dsca.TrimRight();
    auto text = [&](const char *fragment, const CString &value) { return fragment + NationalLiteral(value) + ","; };
    auto number = [&](const char *fragment, int value) { return fragment + IntToString(value) + ","; };
    auto date = [&](const char *fragment, const COleDateTime &value) {
        return fragment + TimestampLiteral(value) + ",";
    };
    return CString(" UPDATE tssoc210 SET ") + number(" tssoc210.asta = ", a.asta) + text(" tssoc210.dsca = ", a.dsca)
        + text(" tssoc210.crac = ", a.crac) + text(" tssoc210.cstp = ", a.cstp) + text(" tssoc210.cagr = ", a.cagr)
        + text(" tssoc210.ccfg = ", a.ccfg) + text(" tssoc210.crob = ", a.crob) + number(" tssoc210.oseq = ", a.oseq)
        + text(" tssoc210.ccll = ", a.ccll) + text(" tssoc210.crtc = ", a.crtc) + number(" tssoc210.prpr = ", a.prpr)
        + number(" tssoc210.cupr = ", a.cupr) + number(" tssoc210.obpr = ", a.obpr)
        + text(" tssoc210.cprl = ", a.cprl) + text(" tssoc210.cstn = ", a.cstn) + text(" tssoc210.skla = ", a.skla)
        + text(" tssoc210.sklb = ", a.sklb) + text(" tssoc210.sklc = ", a.sklc)
        + " tssoc210.acdu = " + DurationToString(a.acdu) + ","
        + " tssoc210.appo = " + FlagText(a.appo) + "," + date(" tssoc210.estm = ", a.estm)
        + date(" tssoc210.pstm = ", a.activityPstm) + date(" tssoc210.pftm = ", a.activityPftm)
        + date(" tssoc210.lftm = ", a.lftm) + date(" tssoc210.astm = ", a.activityAstm)
        + " tssoc210.aftm = " + TimestampLiteral(a.activityAftm) + " WHERE tssoc210.orno = " + NationalLiteral(a.orno)
        + " AND tssoc210.acln = " + IntToString(a.acln);
}

int CDataAccess::Update(CServiceActivity activity, ActivityLines lines)
{
    // The description is stored without trailing blanks; only what is left counts.
    activity.dsca.TrimRight();
    ColumnTexts::FitAll(activity, ActivityTexts, [&](const CString &message) { LogMessage(UpdateLog, message); });
    return Transacted(UpdateLog, [&] {
        ExecuteCommand(UpdateActivitySql(activity));
        UpsertActivityAudit(activity.orno, activity.acln, AuditTimeLiteralNow());
        if (lines == ActivityLines::Kept)
            return;

        // The activity's planned times go to every assignment line it has.
        CServiceActivity allLines;
        allLines.orno = activity.orno;
        allLines.acln = activity.acln;
        allLines.pstm = activity.activityPstm;
        allLines.pftm = activity.activityPftm;
        LoadAssignmentLine(&allLines);
        if (allLines.asln > 0)
            RequireWritten(UpdateActivityAssignmentsTimes(allLines));
    });
}

int CDataAccess::GetAndUpdate(CServiceActivity activity, ActivityLines lines)
{
    bool found = false;
    const int ok = Transacted(GetAndUpdateLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT * FROM tssoc210 WHERE tssoc210.orno = " + NationalLiteral(activity.orno)
                                          + " AND tssoc210.acln = " + IntToString(activity.acln));
        if (rows->IsEOF())
            return;
        found = true;
        CActivityTableBinding row;
        rows->Fill(row);
        rows->Close();
        CServiceActivity stored;
        stored.FromTableBinding(row);
        stored.asta = activity.asta;
        stored.estm = activity.estm;
        stored.lftm = activity.lftm;
        stored.activityPstm = activity.activityPstm;
        stored.activityPftm = activity.activityPftm;
        RequireWritten(Update(stored, lines));
    });
    return ok && found ? 1 : 0;
}

int CDataAccess::SetActivityAudit(CString orderNumber, int activityLine, COleDateTime time)
{
    if (!time.IsValid()) {
        // A stamp of no time would hide the activity from every other board's change list.
        LogMessage(SetActivityAuditLog, "The audit time is not a valid date and time");
        return 0;
    }
    return Transacted(SetActivityAuditLog, [&] {
        const CString auditTime = AuditTimeLiteral(AuditTime::LocalToUtcSeconds(time));
        const CString key = NationalLiteral(orderNumber);
        const CString line = IntToString(activityLine);
        CAdoRecordsetPtr rows = OpenQuery("SELECT tssoc210_audit.* FROM tssoc210_audit WHERE tssoc210_audit.orno = "
                                          + key + " AND tssoc210_audit.acln = " + line);
        if (rows->IsEOF()) {
            ExecuteCommand("INSERT INTO tssoc210_audit (orno, acln, time, action) VALUES (" + key + ", " + line + ", "
                           + auditTime + ", " + m_sqlN + "'U')");
        } else {
            ExecuteCommand("UPDATE tssoc210_audit SET time = " + auditTime + ", action = " + m_sqlN + "'U' WHERE "
                           + "orno = " + key + " AND acln = " + line);
        }
        rows->Close();
    });
}
