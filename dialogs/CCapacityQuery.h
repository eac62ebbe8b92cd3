#pragma once

#include "platform/afx/CString.h"

class CDataAccessCore;
class CUserSettings;

// The texts that the capacity functions of the ERP apply: the skill condition, the
// where-clause of service orders and that of planned activities, built from the current
// settings' selected skills, service centres and service areas. The ERP reads them; this
// program never runs them as SQL itself.
class CCapacityQuery
{
public:
    // The skill condition list's items, by position.
    enum SkillMode { AnySkill = 0, FullSkillMatch = 1, WithinRange = 2 };
    // The longest skill condition or order where-clause the ERP function takes.
    static constexpr int MaxClauseLength = 4050;

    // All three texts from the settings (skse, scse, sase), the codes quoted as the
    // database layer quotes IN lists.
    static CCapacityQuery Build(const CUserSettings &settings, int skillMode, const CDataAccessCore &access);

    // The skill condition of the "^" code list skillCodes, quotedList being the same codes
    // as an SQL list ("('a','b')"); empty when no skill is selected. "Full Skill Match"
    // with more than three codes has no condition and clears asksRequired (the required
    // figures are then not asked for).
    static CString SkillCondition(const CString &skillCodes, const CString &quotedList, int skillMode,
                                  bool *asksRequired = nullptr);
    // " and tssoc200.cwoc in " centres, " and tssoc200.csar in " areas, each when its
    // SQL list is not empty.
    static CString OrderWhereClause(const CString &centres, const CString &areas);
    // " where tscfg220._index1={tsspc200.ccfg} ", the centre and area lists of tscfg220,
    // " and tsspc200.orno = '' " and the skill condition.
    static CString PlanWhereClause(const CString &centres, const CString &areas, const CString &skillCondition);

    // The skill condition or the order where-clause is longer than the ERP takes.
    bool IsTooLong() const;

    CString skillCondition;
    CString orderClause;
    CString planClause;
    bool asksRequired = true;
};
