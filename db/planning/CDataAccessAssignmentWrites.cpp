// Writes and deletes of assignment lines (tssoc206) and their audit rows.

#include "db/planning/CDataAccess.h"

#include "db/planning/ColumnTexts.h"
#include "db/planning/PlanningSql.h"
#include "model/CAssignmentLine.h"
#include "model/CServiceActivity.h"
#include "model/ValueConversions.h"

using namespace PlanningSql;

namespace {

constexpr const char *UpdateActivityAssignmentsTimesLog = " UpdateActivityAssignmentsTimes: ";
constexpr const char *GetAndUpdateAssignmentsLog = " GetAndUpdateAssignments: ";
constexpr const char *GetAndUpdateLog = " GetAndUpdate: ";
constexpr const char *DeleteLog = " Delete: ";
constexpr const char *DeleteAllAssignmentsLog = " DeleteAllAssignments: ";
constexpr const char *DeleteEngineerLog = " DeleteEngineer: ";

// The one text of a line that is not part of its key.
constexpr const char *LineEngineerColumn = "tssoc206.emno";
constexpr int LineEngineerLimit = 6;

} // namespace

int CDataAccess::UpdateActivityAssignmentsTimes(CServiceActivity activity)
{
    return Transacted(UpdateActivityAssignmentsTimesLog, [&] {
        const CString condition =
            NationalLiteral(activity.orno) + " AND tssoc206.acln = " + IntToString(activity.acln);
        ExecuteCommand("UPDATE tssoc206 SET  tssoc206.pstm = " + TimestampLiteral(activity.pstm)
                       + ", tssoc206.pftm = " + TimestampLiteral(activity.pftm) + " WHERE tssoc206.orno = " + condition);
        CChangeKeyList keys;
        CAdoRecordsetPtr rows = OpenQuery(" SELECT tssoc206.orno, tssoc206.acln, tssoc206.asln FROM tssoc206 WHERE "
                                          "tssoc206.orno = "
                                          + NationalLiteral(activity.orno) + "  AND tssoc206.acln = "
                                          + IntToString(activity.acln));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            CChangeKey key;
            key.orno = rows->GetText("orno");
            key.asln = StringToInt(rows->GetText("asln"));
            key.acln = StringToInt(rows->GetText("acln"));
            keys.AddKey(key);
        }
        const CString auditTime = AuditTimeLiteralNow();
        for (POSITION pos = keys.GetHeadPosition(); pos;) {
            const CChangeKey &key = keys.GetNext(pos);
            UpsertLineAudit(key.orno, key.asln, key.acln, "U", auditTime);
        }
    });
}

CString CDataAccess::AssignmentLineUpdateSql(const CServiceActivity &a) const
{
    return " UPDATE tssoc206 SET  tssoc206.emno = " + NationalLiteral(a.emno) + "," + " tssoc206.dltm = "
        + TimestampLiteral(a.dltm) + "," + " tssoc206.actm = " + TimestampLiteral(a.actm) + ","
        + " tssoc206.rjtm = " + TimestampLiteral(a.rjtm) + "," + " tssoc206.pstm = " + TimestampLiteral(a.pstm) + ","
        + " tssoc206.pftm = " + TimestampLiteral(a.pftm) + "," + " tssoc206.astm = " + TimestampLiteral(a.astm) + ","
        + " tssoc206.aftm = " + TimestampLiteral(a.aftm) + "," + " tssoc206.jctm = " + TimestampLiteral(a.jctm) + ","
        + " tssoc206.ltct = " + TimestampLiteral(a.ltct) + " WHERE tssoc206.orno = " + NationalLiteral(a.orno)
        + " AND tssoc206.acln = " + IntToString(a.acln) + " AND tssoc206.asln = " + IntToString(a.asln);
}

CString CDataAccess::AssignmentLineInsertSql(const CServiceActivity &a) const
{
    CString sql = "INSERT INTO tssoc206 (orno,asln,acln,emno,dltm,actm,rjtm,pstm,pftm,astm,aftm,jctm,ltct) VALUES ("
        + NationalLiteral(a.orno) + "," + IntToString(a.asln) + "," + IntToString(a.acln) + ","
        + NationalLiteral(a.emno) + ",";
    const COleDateTime *dates[] = {&a.dltm, &a.actm, &a.rjtm, &a.pstm, &a.pftm, &a.astm, &a.aftm, &a.jctm, &a.ltct};
    for (int i = 0; i < 9; ++i) {
        if (!dates[i]->IsValid())
            sql += " NULL";
        else
            sql += (i == 0 ? "" : " ") + TimestampLiteral(*dates[i]);
        if (i < 8)
            sql += ",";
    }
    return sql + ")";
}

int CDataAccess::GetAndUpdateAssignments(CServiceActivity activity)
{
    ColumnTexts::Fit(activity.emno, LineEngineerColumn, LineEngineerLimit,
                     [&](const CString &message) { LogMessage(GetAndUpdateAssignmentsLog, message); });
    return Transacted(GetAndUpdateAssignmentsLog, [&] {
        const bool exists = !OpenQuery("SELECT * FROM tssoc206 WHERE tssoc206.orno = " + NationalLiteral(activity.orno)
                                       + " AND tssoc206.acln = " + IntToString(activity.acln)
                                       + " AND tssoc206.asln = " + IntToString(activity.asln))
                                 ->IsEOF();
        if (exists) {
            ExecuteCommand(AssignmentLineUpdateSql(activity));
            UpsertLineAudit(activity.orno, activity.asln, activity.acln, "U", AuditTimeLiteralNow());
            return;
        }
        ExecuteCommand(AssignmentLineInsertSql(activity));
        InsertLineAudit(activity.orno, activity.asln, activity.acln, "I", AuditTimeLiteralNow());
    });
}

int CDataAccess::GetAndUpdate(CAssignmentLine line)
{
    ColumnTexts::Fit(line.emno, LineEngineerColumn, LineEngineerLimit,
                     [&](const CString &message) { LogMessage(GetAndUpdateLog, message); });
    return Transacted(GetAndUpdateLog, [&] {
        CServiceActivity activity;
        activity.orno = line.orno;
        activity.acln = line.acln;
        // A line of an activity that cannot be read gets no planned times, never the zero
        // date of an empty record.
        if (!LoadActivity(&activity)) {
            activity.activityPstm = COleDateTime::Null();
            activity.activityPftm = COleDateTime::Null();
        }
        const CString key = NationalLiteral(line.orno);
        const CString asln = IntToString(line.asln);
        const bool exists =
            !OpenQuery("SELECT * FROM tssoc206 WHERE tssoc206.orno = " + key + " AND tssoc206.asln = " + asln)->IsEOF();
        if (exists) {
            ExecuteCommand(CString("UPDATE tssoc206 SET ") + " tssoc206.emno = " + NationalLiteral(line.emno) + ","
                           + " tssoc206.acln = " + IntToString(line.acln) + " WHERE tssoc206.orno = " + key
                           + " AND tssoc206.asln = " + asln);
            UpsertLineAudit(line.orno, line.asln, line.acln, "U", AuditTimeLiteralNow(), false);
            return;
        }
        auto value = [&](const COleDateTime &date) { return date.IsValid() ? TimestampLiteral(date) : CString("NULL"); };
        ExecuteCommand("INSERT INTO tssoc206 (orno,asln,acln,emno,pstm,pftm) VALUES (" + key + "," + asln + ","
                       + IntToString(line.acln) + "," + NationalLiteral(line.emno) + "," + value(activity.activityPstm)
                       + "," + value(activity.activityPftm) + ")");
        InsertLineAudit(line.orno, line.asln, line.acln, "I", AuditTimeLiteralNow());
    });
}

bool CDataAccess::Delete(CServiceActivity activity)
{
    return Transacted(DeleteLog, [&] {
        ExecuteCommand("DELETE FROM tssoc206 WHERE tssoc206.orno = " + NationalLiteral(activity.orno)
                       + " AND tssoc206.acln = " + IntToString(activity.acln) + " AND tssoc206.asln = "
                       + IntToString(activity.asln));
        UpsertLineAudit(activity.orno, activity.asln, activity.acln, "D", AuditTimeLiteralNow());
    }) != 0;
}

bool CDataAccess::DeleteAllAssignments(CString orderNumber, int activityLine)
{
    return Transacted(DeleteAllAssignmentsLog, [&] {
        CString ending = m_sqlN + "'" + EscapeQuotes(orderNumber);
        ending += activityLine > 0 ? "' AND tssoc206.acln = " + IntToString(activityLine) : CString("'");
        CChangeKeyList keys;
        CAdoRecordsetPtr rows = OpenQuery("SELECT * FROM tssoc206 WHERE tssoc206.orno = " + ending);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            CChangeKey key;
            key.orno = rows->GetText("orno");
            key.acln = StringToInt(rows->GetText("acln"));
            key.asln = StringToInt(rows->GetText("asln"));
            keys.AddKey(key);
        }
        ExecuteCommand("DELETE FROM tssoc206 WHERE tssoc206.orno = " + ending);
        const CString auditTime = AuditTimeLiteralNow();
        for (POSITION pos = keys.GetHeadPosition(); pos;) {
            const CChangeKey &key = keys.GetNext(pos);
            UpsertLineAudit(key.orno, key.asln, key.acln, "D", auditTime);
        }
    }) != 0;
}

int CDataAccess::DeleteEngineer(CString orderNumber, int activityLine, CString engineer)
{
    return Transacted(DeleteEngineerLog, [&] {
        CString condition = NationalLiteral(orderNumber) + " AND tssoc206.emno = " + NationalLiteral(engineer);
        if (activityLine > 0)
            condition += " AND tssoc206.acln = " + IntToString(activityLine);
        CChangeKeyList keys;
        CAdoRecordsetPtr rows =
            OpenQuery("SELECT tssoc206.orno, tssoc206.asln, tssoc206.acln FROM tssoc206 WHERE tssoc206.orno = " + condition);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            CChangeKey key;
            key.orno = rows->GetText(0);
            key.asln = StringToInt(rows->GetText(1));
            key.acln = StringToInt(rows->GetText(2));
            keys.AddKey(key);
        }
        ExecuteCommand("DELETE FROM tssoc206 WHERE tssoc206.orno = " + condition);
        for (POSITION pos = keys.GetHeadPosition(); pos;) {
            const CChangeKey &key = keys.GetNext(pos);
            UpsertLineAudit(key.orno, key.asln, key.acln, "D", AuditTimeLiteralNow());
        }
    });
}
