#include "db/planning/PlanningSql.h"

namespace PlanningSql {

bool AnyOrderStatus(const CUserSettings &settings)
{
    return settings.vfro || settings.vplo || settings.vrlo || settings.vcmo || settings.vcoo || settings.vcao
        || settings.vclo;
}

CString OrderStatusTerms(const CUserSettings &settings, const char *column)
{
    const struct {
        unsigned char flag;
        const char *status;
    } terms[] = {
        {settings.vfro, "5"},  {settings.vplo, "10"}, {settings.vrlo, "15"}, {settings.vcmo, "20"},
        {settings.vcoo, "23"}, {settings.vcao, "35"}, {settings.vclo, "25"},
    };
    CString text;
    bool first = true;
    for (const auto &term : terms) {
        if (!term.flag)
            continue;
        if (!first)
            text += " OR ";
        first = false;
        text += CString(" ") + column + " = " + term.status + " ";
    }
    return text;
}

CString QueueStartWindow(const char *column, const CString &lower, const CString &upper, bool hasFrom, bool hasTo,
                         const QueueWindowSpelling &spelling)
{
    if (!hasFrom && !hasTo)
        return CString();
    const CString firstTerm = " ( " + CString(column) + " IS NULL " + spelling.orWord + " ";
    CString sql = (hasFrom && hasTo) ? " AND (( " : " AND ( ";
    if (hasFrom)
        sql += firstTerm + lower + ") " + (hasTo ? "" : ") ");
    if (hasTo) {
        sql += hasFrom ? " " + CString(spelling.andWord) + " ( " + column + " IS NULL" + spelling.secondGap
                + spelling.orWord + " "
                       : firstTerm;
        sql += upper + "))";
    }
    if (hasFrom && hasTo)
        sql += " ) ";
    return sql;
}

CString StartWindow(const CString &lower, const CString &upper, bool hasFrom, bool hasTo, const char *bothGlue,
                    const char *toOnlyGlue)
{
    if (!hasFrom && !hasTo)
        return CString();
    CString sql = " AND ";
    if (hasFrom)
        sql += lower;
    if (hasTo)
        sql += (hasFrom ? bothGlue : toOnlyGlue) + upper;
    return sql;
}

CString TextOrEmpty(const CAdoRecordset &rows, int index)
{
    return rows.IsNull(index) ? CString() : rows.GetText(index);
}

CString TextOrEmpty(const CAdoRecordset &rows, const char *name)
{
    return rows.IsNull(name) ? CString() : rows.GetText(name);
}

COleDateTime DateOrNull(const CAdoRecordset &rows, int index)
{
    if (rows.IsNull(index) || rows.GetText(index).IsEmpty())
        return COleDateTime::Null();
    return rows.GetDate(index);
}

CString FirstNonEmpty(const CString &a, const CString &b, const CString &c, const CString &d)
{
    if (!a.IsEmpty())
        return a;
    if (!b.IsEmpty())
        return b;
    if (!c.IsEmpty())
        return c;
    return d;
}

} // namespace PlanningSql
