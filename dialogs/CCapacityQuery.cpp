#include "dialogs/CCapacityQuery.h"

#include "db/core/CDataAccessCore.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

#include <vector>

namespace {

// The codes of a "^" list, in order (the text before the first "^" is not a code).
std::vector<CString> Codes(const CString &list)
{
    std::vector<CString> codes;
    int start = list.Find('^');
    if (start < 0)
        return codes;
    ++start;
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

// A code of the full-match texts: trimmed on the right, its quotes doubled like the
// codes of the SQL lists, so the text stays well-formed whatever the code holds.
CString FullMatchCode(CString code)
{
    code.TrimRight();
    return EscapeQuotes(code);
}

CString FullMatchCondition(const std::vector<CString> &codes, bool *asksRequired)
{
    if (codes.size() > 3) {
        if (asksRequired)
            *asksRequired = false;
        return CString();
    }
    const CString a = FullMatchCode(codes[0]);
    if (codes.size() == 1) {
        return " and (((skla in ('','" + a + "')) and (sklb in ('','" + a + "')) and (sklc in ('','" + a
            + "'))) and (skla <> '' or sklb <> '' or sklc <> '') )";
    }
    const CString b = FullMatchCode(codes[1]);
    if (codes.size() == 2) {
        const CString ab = "'" + a + "','" + b + "'";
        return " and ((skla in (" + ab + ") and sklb in (" + ab + ") and sklc in (''," + ab + ") and skla <> sklb ) "
            + " or (skla in (" + ab + ") and sklc in (" + ab + ") and sklb in (''," + ab + ") and skla <> sklc  ) "
            + " or (sklb in (" + ab + ") and sklc in (" + ab + ") and skla in (''," + ab + ") and sklb <> sklc  ) )";
    }
    const CString abc = "'" + a + "','" + b + "','" + FullMatchCode(codes[2]) + "'";
    return " and (skla in (" + abc + ") and sklb in (" + abc + ") and sklc in (" + abc
        + ") and (skla <> sklb) and (skla <> sklc )and (sklb <> sklc ))";
}

} // namespace

CString CCapacityQuery::SkillCondition(const CString &skillCodes, const CString &quotedList, int skillMode,
                                       bool *asksRequired)
{
    if (asksRequired)
        *asksRequired = true;
    if (quotedList.IsEmpty())
        return CString();
    const CString &l = quotedList;
    switch (skillMode) {
    case AnySkill:
        return " and (   ( skla in " + l + " ) " + " or ( sklb in " + l + " ) " + " or ( sklc in " + l + " ) )";
    case WithinRange:
        return " and (    ( skla = '' or skla in " + l + " ) " + " and ( sklb = '' or sklb in " + l + " ) "
            + " and ( sklc = '' or sklc in " + l + " ) and (skla <> '' or sklb <> '' or sklc <> ''))";
    case FullSkillMatch: {
        const std::vector<CString> codes = Codes(skillCodes);
        return codes.empty() ? CString() : FullMatchCondition(codes, asksRequired);
    }
    default:
        return CString();
    }
}

CString CCapacityQuery::OrderWhereClause(const CString &centres, const CString &areas)
{
    CString clause;
    if (!centres.IsEmpty())
        clause += " and tssoc200.cwoc in " + centres;
    if (!areas.IsEmpty())
        clause += " and tssoc200.csar in " + areas;
    return clause;
}

CString CCapacityQuery::PlanWhereClause(const CString &centres, const CString &areas, const CString &skillCondition)
{
    CString clause = " where tscfg220._index1={tsspc200.ccfg} ";
    if (!centres.IsEmpty())
        clause += " and tscfg220.cwoc in " + centres;
    if (!areas.IsEmpty())
        clause += " and tscfg220.csar in " + areas;
    return clause + " and tsspc200.orno = '' " + skillCondition;
}

CCapacityQuery CCapacityQuery::Build(const CUserSettings &settings, int skillMode, const CDataAccessCore &access)
{
    CCapacityQuery query;
    query.skillCondition =
        SkillCondition(settings.skse, access.MakeQuotedInList(settings.skse), skillMode, &query.asksRequired);
    const CString centres = access.MakeQuotedInList(settings.scse);
    const CString areas = access.MakeQuotedInList(settings.sase);
    query.orderClause = OrderWhereClause(centres, areas);
    query.planClause = PlanWhereClause(centres, areas, query.skillCondition);
    return query;
}

bool CCapacityQuery::IsTooLong() const
{
    return skillCondition.GetLength() > MaxClauseLength || orderClause.GetLength() > MaxClauseLength;
}
