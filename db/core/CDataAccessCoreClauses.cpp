// Clauses that many statements share: the day window on a date-time column and the
// selection of work centres and service areas. Their texts are the statements' own, byte
// for byte; the ERP's administrators compare logged statements with them.

#include "db/core/CDataAccessCore.h"

#include "model/CUserSettings.h"

namespace {

const char *EdgeTime(bool firstSecond)
{
    return firstSecond ? " 00:00:00'" : " 23:59:59'";
}

const char *EdgeComparison(bool firstSecond)
{
    return firstSecond ? " >= " : " <= ";
}

} // namespace

CString CDataAccessCore::DayEdgeLiteral(const COleDateTime &day, DayEdge edge, const char *open) const
{
    return m_sqlTimestamp + open + DayText(day) + EdgeTime(edge == DayEdge::First) + m_sqlClose;
}

CString CDataAccessCore::DayBound(const CString &column, const COleDateTime &day, DayEdge edge) const
{
    if (IsSqlServer())
        return column + EdgeComparison(edge == DayEdge::First) + DayEdgeLiteral(day, edge);
    return m_sqlDate + column + m_sqlClose + EdgeComparison(edge == DayEdge::First) + "'" + DayText(day) + EdgeTime(edge == DayEdge::First);
}

CString CDataAccessCore::DayWindow(const CString &column, const COleDateTime &from, const COleDateTime &to) const
{
    CString clause;
    if (!IsZeroDate(from))
        clause += " AND " + DayBound(column, from, DayEdge::First);
    if (!IsZeroDate(to))
        clause += " AND " + DayBound(column, to, DayEdge::Last);
    return clause;
}

CString CDataAccessCore::InListTerm(const CString &column, CString codes) const
{
    const CString list = MakeSqlInList(codes.Trim());
    if (list.IsEmpty())
        return CString();
    return column + " IN " + list;
}

CString CDataAccessCore::CentreAreaTerms(const CUserSettings &settings, const char *table,
                                         const char *firstLead) const
{
    const CString centres = InListTerm(CString(table) + ".cwoc", settings.scse);
    const CString areas = InListTerm(CString(table) + ".csar", settings.sase);
    CString terms;
    if (!centres.IsEmpty())
        terms += firstLead + centres;
    if (!areas.IsEmpty())
        terms += (terms.IsEmpty() ? firstLead : " AND ") + areas;
    return terms;
}
