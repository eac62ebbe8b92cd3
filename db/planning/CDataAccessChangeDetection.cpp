// Whether the board's data is still complete, and which orders, activities and
// assignment lines changed since the last load.

#include "db/planning/CDataAccess.h"

#include "db/planning/AuditTime.h"
#include "db/planning/PlanningSql.h"
#include "model/ValueConversions.h"

#include <ctime>
#include <optional>

using namespace PlanningSql;

namespace {

constexpr const char *CheckInUseLog = " CheckInUse: ";
constexpr const char *CheckLogTableLog = " CheckLogTableForChangedData: ";
constexpr const char *GetOrderAuditListLog = " GetOrderAuditList: ";
constexpr const char *GetActivityAuditListLog = " GetActivityAuditList: ";

// A date-time the synchronisation server wrote in UTC, as seconds since 1970; none when
// it is NULL, empty or unreadable.
std::optional<std::int64_t> UtcColumn(const CAdoRecordset &rows, int index)
{
    if (rows.IsNull(index))
        return std::nullopt;
    COleDateTime value;
    if (!COleDateTime::ParseIsoDateTime(rows.GetText(index).Str(), value))
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!value.GetDateTimeParts(year, month, day, hour, minute, second))
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&parts));
}

} // namespace

int CDataAccess::CheckInUse(CString table)
{
    int inUse = 0;
    const int ok = Guarded(CheckInUseLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(" SELECT tstables.in_use FROM tstables WHERE tstables.tablename = "
                                          + NationalLiteral(table));
        inUse = StringToInt(rows->GetText("in_use")) == 1 ? 1 : 0;
    });
    return ok ? inUse : 0;
}

CString CDataAccess::CheckLogTableSql(int mode) const
{
    CString sql = "SELECT tsfullsyncs.starttime, tsfullsyncs.finishtime FROM tsfullsyncs ";
    if (mode == 1)
        sql += "WHERE tsfullsyncs.tablename = " + m_sqlN + "'tssoc200'";
    return sql;
}

// Every synchronisation that has started counts: one still running, or one that finished
// after the last load, makes the changed data not applicable.
int CDataAccess::CheckLogTableForChangedData(int mode, COleDateTime since)
{
    int valid = 1;
    const int ok = Guarded(CheckLogTableLog, [&] {
        const std::int64_t sinceUtc = AuditTime::LocalToUtcSeconds(since);
        const std::int64_t now = NowUtc();
        CAdoRecordsetPtr rows = OpenQuery(CheckLogTableSql(mode));
        for (; !rows->IsEOF() && valid; rows->MoveNext()) {
            const std::optional<std::int64_t> start = UtcColumn(*rows, 0);
            if (!start || *start > now)
                continue;
            const std::optional<std::int64_t> finish = UtcColumn(*rows, 1);
            if (!finish || *finish > sinceUtc)
                valid = 0;
        }
    });
    return ok ? valid : 0;
}

CString CDataAccess::AuditListSql(const char *table, const COleDateTime &since) const
{
    const CString column = CString(table) + ".time";
    return CString("SELECT ") + table + ".* FROM " + table + " WHERE " + column + " >= " + m_sqlTimestamp + "'"
        + SinceUtcText(since) + "'" + m_sqlClose + " ORDER BY " + column;
}

int CDataAccess::GetOrderAuditList(CChangeKeyList *keys, COleDateTime since)
{
    return Guarded(GetOrderAuditListLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(AuditListSql("tssoc200_audit", since));
        for (; !rows->IsEOF(); rows->MoveNext()) {
            CChangeKey key;
            key.orno = rows->GetText("orno");
            key.action = rows->GetText("action");
            keys->AddKey(key);
        }
    });
}

int CDataAccess::GetActivityAuditList(CChangeKeyList *keys, COleDateTime since)
{
    return Guarded(GetActivityAuditListLog, [&] {
        for (const char *table : {"tssoc210_audit", "tssoc206_audit"}) {
            const bool lines = CString(table) == "tssoc206_audit";
            CAdoRecordsetPtr rows = OpenQuery(AuditListSql(table, since));
            for (; !rows->IsEOF(); rows->MoveNext()) {
                CChangeKey key;
                key.orno = rows->GetText("orno");
                key.acln = StringToInt(rows->GetText("acln"));
                key.asln = lines ? StringToInt(rows->GetText("asln")) : 0;
                key.action = rows->GetText("action");
                keys->AddKey(key);
            }
            rows->Close();
        }
    });
}
