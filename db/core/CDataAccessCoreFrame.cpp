#include "db/core/CDataAccessCore.h"

#include "model/ValueConversions.h"

#include <vector>

namespace {

// The codes of a "^" list, split as the IN-list builders read it: from the character after
// the leading "^", at every further "^"; a list ending in "^" has a last, empty code.
std::vector<CString> SplitCodeList(const CString &list)
{
    std::vector<CString> codes;
    int start = 1;
    for (;;) {
        const int next = list.Find('^', start);
        if (next < 0) {
            codes.push_back(list.Mid(start));
            return codes;
        }
        codes.push_back(list.Mid(start, next - start));
        start = next + 1;
    }
}

// The IN list of a "^" code list, each code quote-doubled between prefix "'" and "'"; an
// empty code is written as one blank under Oracle. Empty text for a list without "^".
CString InList(const CString &list, const CString &prefix, bool oracle)
{
    if (list.Find('^') < 0)
        return CString();
    CString result = "(";
    bool first = true;
    for (CString code : SplitCodeList(list)) {
        if (!first)
            result += ",";
        first = false;
        if (oracle && code.IsEmpty())
            code = " ";
        result += prefix + "'" + EscapeQuotes(code) + "'";
    }
    return result + ")";
}

} // namespace

// --- Statement frame -------------------------------------------------------------------

void CDataAccessCore::LogFailure(const char *logName, const CAdoException &error, bool lineFeed) const
{
    LogMessage(logName, error.Description(), lineFeed);
}

void CDataAccessCore::LogMessage(const char *logName, const CString &message, bool lineFeed) const
{
    CString text = message;
    text.TrimRight("\r\n");
    m_errorLog.Write(logName, text, lineFeed);
}

CAdoConnection &CDataAccessCore::Connection()
{
    if (!m_pConnection)
        throw CAdoException("08003", "No connection object");
    return *m_pConnection;
}

CAdoRecordsetPtr CDataAccessCore::OpenQuery(const CString &sql)
{
    m_uiThread.Check("database-access object");
    if (m_queryMemo) {
        const auto kept = m_queryMemo->find(sql.Str());
        if (kept != m_queryMemo->end())
            return kept->second->Clone();
    }
    CAdoRecordsetPtr rows = Connection().Execute(sql);
    if (!rows)
        throw CAdoException("HY000", "The statement returned no recordset");
    if (m_queryMemo)
        m_queryMemo->emplace(sql.Str(), rows->Clone());
    return rows;
}

CDataAccessCore::QueryMemoScope::QueryMemoScope(CDataAccessCore &access) : m_access(access)
{
    if (m_access.m_queryMemo)
        return;
    m_access.m_queryMemo = std::make_unique<std::unordered_map<std::string, CAdoRecordsetPtr>>();
    m_outermost = true;
}

CDataAccessCore::QueryMemoScope::~QueryMemoScope()
{
    if (m_outermost)
        m_access.m_queryMemo.reset();
}

void CDataAccessCore::ExecuteCommand(const CString &sql)
{
    m_uiThread.Check("database-access object");
    Connection().Execute(sql);
}

// --- Literals --------------------------------------------------------------------------

CString CDataAccessCore::NationalLiteral(const CString &text) const
{
    return m_sqlN + "'" + EscapeQuotes(text) + "'";
}

CString CDataAccessCore::TimestampLiteral(const COleDateTime &value) const
{
    if (!value.IsValid())
        return "NULL";
    return m_sqlTimestamp + " '" + value.Format(m_sqlTimestampFormat) + "'" + m_sqlClose;
}

CString CDataAccessCore::DateLiteral(const COleDateTime &day) const
{
    if (!day.IsValid())
        return "NULL";
    return m_sqlDate + " '" + DayText(day) + "'" + m_sqlClose;
}

CString CDataAccessCore::DayText(const COleDateTime &day) const
{
    return day.Format(m_sqlDateFormat);
}

bool CDataAccessCore::IsZeroDate(const COleDateTime &value)
{
    return value.GetOleDate() == 0.0;
}

// --- Code lists ------------------------------------------------------------------------

CString CDataAccessCore::MakeSqlInList(CString list) const
{
    return InList(list, m_sqlN, m_dialect == Oracle);
}

CString CDataAccessCore::MakeQuotedInList(CString list) const
{
    return InList(list, CString(), m_dialect == Oracle);
}

CString CDataAccessCore::CountListItems(CString list)
{
    if (list.IsEmpty())
        return CString();
    int count = 0;
    for (CString code : SplitCodeList(list)) {
        if (!code.TrimRight().IsEmpty())
            ++count;
    }
    return IntToString(count);
}
