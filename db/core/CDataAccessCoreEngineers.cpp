#include "db/core/CDataAccessCore.h"

#include "model/CCalendarLine.h"
#include "db/binding/CCalendarLineBinding.h"
#include "model/CCalendarLineList.h"
#include "model/CServiceEmployee.h"
#include "db/binding/CServiceEmployeeBinding.h"
#include "model/CServiceEmployeeList.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

namespace {

enum class SkillSelection { Skills, NoSkill, SkillsOrNoSkill };

// Whether the skill list asks for engineers with skills, for engineers without any skill
// (a blank code), or for either.
SkillSelection ClassifySkills(const CString &skills)
{
    bool blankCode = false;
    bool realCode = false;
    int start = 1;
    for (;;) {
        const int next = skills.Find('^', start);
        CString code = next < 0 ? skills.Mid(start) : skills.Mid(start, next - start);
        if (code.Trim().IsEmpty())
            blankCode = true;
        else
            realCode = true;
        if (next < 0)
            break;
        start = next + 1;
    }
    if (!blankCode)
        return SkillSelection::Skills;
    return realCode ? SkillSelection::SkillsOrNoSkill : SkillSelection::NoSkill;
}

const char *const NoSkillLine = " SELECT tsmdm135.emno FROM tsmdm135 WHERE tsmdm135.emno = tsmdm140.emno ";

} // namespace

CString CDataAccessCore::LaodServiceEmployeesSql(CUserSettings settings, const COleDateTime &from,
                                                 const COleDateTime &to) const
{
    settings.scse.Trim();
    settings.sase.Trim();
    settings.skse.Trim();
    settings.avse.Trim();

    const bool availability = !settings.avse.IsEmpty();
    CString sql = availability ? " SELECT tsmdm140.*,tsmdm100.ccal FROM tsmdm140,tsmdm100 "
                               : " SELECT tsmdm140.* FROM tsmdm140 ";
    if (settings.scse.IsEmpty() && settings.sase.IsEmpty() && settings.skse.IsEmpty() && !availability)
        return sql + " ORDER BY tsmdm140.dsca";

    const CString skills = InListTerm("tsmdm135.skll", settings.skse);
    const CString types = settings.avse.IsEmpty() ? CString() : MakeSqlInList(settings.avse);

    const CString selection = CentreAreaTerms(settings, "tsmdm140", " WHERE ");
    bool conditionWritten = !selection.IsEmpty();
    sql += selection;

    if (!skills.IsEmpty()) {
        const bool first = !conditionWritten;
        CString withSkills = " SELECT tsmdm135.emno FROM tsmdm135 WHERE tsmdm135.emno = tsmdm140.emno AND ";
        withSkills += " " + skills;
        if (settings.alsk)
            withSkills += " GROUP BY tsmdm135.emno HAVING COUNT(*) = " + CountListItems(settings.skse);
        else
            withSkills += " GROUP BY tsmdm135.emno ";

        switch (ClassifySkills(settings.skse)) {
        case SkillSelection::Skills:
            sql += first ? " WHERE EXISTS (" : " AND EXISTS  (";
            sql += withSkills + (first ? ")" : " )");
            break;
        case SkillSelection::NoSkill:
            sql += first ? " WHERE NOT EXISTS (" : " AND NOT EXISTS  (";
            sql += CString(NoSkillLine) + (first ? ")" : " )");
            break;
        case SkillSelection::SkillsOrNoSkill:
            // The blank code of the selection bar stands for "no skill at all": such an
            // engineer qualifies beside those with the chosen skills.
            sql += first ? " WHERE " : " AND ";
            sql += "( EXISTS (" + withSkills + ") OR NOT EXISTS (" + NoSkillLine + "))";
            break;
        }
        conditionWritten = true;
    }

    if (availability) {
        const bool first = !conditionWritten;
        if (first)
            sql += " WHERE EXISTS( SELECT tcccp030.ract FROM tcccp030 WHERE ( tcccp030.ccal = tsmdm140.ccal OR ";
        else
            sql += " AND EXISTS ( select tcccp030.ract from tcccp030 where ( tcccp030.ccal = tsmdm140.ccal or ";

        if (IsSqlServer()) {
            sql += " ( tsmdm100.ccal = tcccp030.ccal and tsmdm140.ccal = '' )) and tcccp030.ract in " + types;
            // After another condition this form has a blank before the literal's closing brace.
            sql += first ? " AND " + DayBound("tcccp030.stdt", to, DayEdge::Last)
                         : " AND tcccp030.stdt <= " + m_sqlTimestamp + " '" + DayText(to) + " 23:59:59' " + m_sqlClose;
            sql += " AND " + DayBound("tcccp030.endt", from, DayEdge::First) + (first ? ")" : " )");
        } else {
            sql += " ( tsmdm100.ccal = tcccp030.ccal AND (tsmdm140.ccal = " + m_sqlN + "' ' OR tsmdm140.ccal IS NULL)";
            sql += first ? ")) AND tcccp030.ract IN " : " )) and  tcccp030.ract in ";
            sql += types;
            sql += " AND " + DayBound("tcccp030.stdt", to, DayEdge::Last);
            sql += " AND " + DayBound(first ? "tcccp030.endt " : "tcccp030.endt", from, DayEdge::First)
                + (first ? ")" : " )");
        }
        sql += " and tsmdm100.cwoc = tsmdm140.cwoc";
    }

    return sql + " ORDER BY tsmdm140.dsca";
}

int CDataAccessCore::LaodServiceEmployees(CUserSettings settings, CServiceEmployeeList *list, COleDateTime from,
                                          COleDateTime to)
{
    return Guarded(" LaodServiceEmployees: ", [&] {
        CServiceEmployeeBinding binding;
        ForEachRow(LaodServiceEmployeesSql(settings, from, to), binding, [&] {
            CServiceEmployee record;
            record.FromBinding(binding);
            list->AddEmployee(record);
        });
    });
}

CString CDataAccessCore::GetSkillCountOfEngineerSql(const CUserSettings &settings,
                                                    const CServiceEmployee &engineer) const
{
    CString skills = settings.skse;
    skills.Trim();
    return "SELECT COUNT(*) FROM tsmdm135 WHERE tsmdm135.emno = " + NationalLiteral(engineer.emno)
        + " AND tsmdm135.skll IN " + MakeSqlInList(skills);
}

int CDataAccessCore::GetSkillCountOfEngineer(CUserSettings settings, CServiceEmployee engineer, int *count)
{
    *count = 0;
    CString skills = settings.skse;
    if (skills.Trim().IsEmpty())
        return 1;
    return Guarded(" GetSkillCountOfEngineer: ", [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetSkillCountOfEngineerSql(settings, engineer));
        const int value = rows->GetInt(0);
        rows->Close();
        *count = value;
    });
}

// The window of calendar lines runs from the first moment of From's day to the last second
// of To's day, so that a line starting on To's day after midnight counts as inside it. A
// side given as the zero date is left open.
CString CDataAccessCore::LoadCalendarLinesSql(const CString &calendar, const CUserSettings &settings,
                                              const COleDateTime &from, const COleDateTime &to) const
{
    return " SELECT ccal, ract, ustm, uftm, ahrs FROM tcccp030 WHERE tcccp030.ccal = " + NationalLiteral(calendar)
        + CalendarLinesWindowSql(settings, from, to) + " ORDER BY tcccp030.ccal, tcccp030.ract, tcccp030.ustm  ";
}

CString CDataAccessCore::CalendarLinesWindowSql(const CUserSettings &settings, const COleDateTime &from,
                                                const COleDateTime &to) const
{
    CString sql;
    const bool fromOpen = IsZeroDate(from);
    const bool toOpen = IsZeroDate(to);
    const CString start = DayEdgeLiteral(from, DayEdge::First);
    const CString end = DayEdgeLiteral(to, DayEdge::Last);
    if (!fromOpen && !toOpen) {
        sql += " AND ";
        sql += " ((tcccp030.ustm >= " + start + " AND " + " tcccp030.ustm <= " + end + ") OR (";
        sql += "tcccp030.uftm >= " + start + " AND " + "tcccp030.uftm <= " + end + ") OR ";
        sql += " ( tcccp030.ustm < " + start + " AND " + "tcccp030.uftm > " + end + "))";
    } else if (!fromOpen) {
        sql += " AND  (tcccp030.ustm >= " + start + " OR tcccp030.uftm >= " + start + ")";
    } else if (!toOpen) {
        sql += " AND  (tcccp030.ustm <= " + end + " OR tcccp030.uftm <= " + end + ")";
    }

    CString types = settings.avse;
    if (!types.Trim().IsEmpty())
        sql += " AND tcccp030.ract IN " + MakeSqlInList(types);
    return sql;
}

int CDataAccessCore::LoadCalendarLines(CString calendar, CUserSettings settings, CCalendarLineList *list,
                                       COleDateTime from, COleDateTime to)
{
    return Guarded(" LoadCalendarLines: ", [&] {
        CCalendarLineBinding binding;
        ForEachRow(LoadCalendarLinesSql(calendar, settings, from, to), binding, [&] {
            CCalendarLine record;
            record.FromBinding(binding);
            list->AddLine(record);
        });
    });
}
