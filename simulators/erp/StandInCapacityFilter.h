#pragma once

// Reads the where-clauses and the skill condition that the capacity
// calculator sends with the cumulative-duration functions. They are never
// run as SQL: only the forms the calculator writes are recognised, their
// codes are taken out, and the rows are tested against those codes here.
// Any other text is refused.

#include <optional>
#include <string>
#include <vector>

class StandInCapacityFilter
{
public:
    // " and tssoc200.cwoc in (...)" and " and tssoc200.csar in (...)", each optional.
    static std::optional<StandInCapacityFilter> FromOrderClause(const std::string &clause,
                                                               const std::string &skillCondition);
    // " where tscfg220._index1={tsspc200.ccfg} ", the optional centre and area
    // lists of tscfg220, " and tsspc200.orno = '' " and the skill condition.
    static std::optional<StandInCapacityFilter> FromPlanClause(const std::string &clause);

    bool MatchesPlace(const std::string &centre, const std::string &area) const;
    bool MatchesSkills(const std::string &a, const std::string &b, const std::string &c) const;
    bool HasSkillCondition() const { return m_skillForm != SkillForm::None; }

private:
    enum class SkillForm { None, Any, WithinRange, FullMatch };

    static std::optional<StandInCapacityFilter> ParseLists(const std::string &clause, std::size_t &position,
                                                           const std::string &table);
    bool ParseSkillCondition(const std::string &condition);

    std::optional<std::vector<std::string>> m_centres;
    std::optional<std::vector<std::string>> m_areas;
    SkillForm m_skillForm = SkillForm::None;
    std::vector<std::string> m_skills;
};
