#include "simulators/erp/StandInCapacityFilter.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string> &codes, const std::string &code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string Quoted(const std::string &code)
{
    std::string text = "'";
    for (char c : code) {
        if (c == '\'')
            text += '\'';
        text += c;
    }
    return text + "'";
}

// "('a','b')" as the calculator writes a list.
std::string List(const std::vector<std::string> &codes)
{
    std::string text = "(";
    for (std::size_t i = 0; i < codes.size(); ++i)
        text += (i ? "," : "") + Quoted(codes[i]);
    return text + ")";
}

// Reads "('a','b',...)" at the position; quotes inside a code are doubled.
bool ReadList(const std::string &text, std::size_t &position, std::vector<std::string> &codes)
{
    codes.clear();
    if (position >= text.size() || text[position] != '(')
        return false;
    ++position;
    for (;;) {
        if (position >= text.size() || text[position] != '\'')
            return false;
        std::string code;
        ++position;
        for (;;) {
            if (position >= text.size())
                return false;
            if (text[position] == '\'') {
                if (position + 1 < text.size() && text[position + 1] == '\'') {
                    code += '\'';
                    position += 2;
                    continue;
                }
                ++position;
                break;
            }
            code += text[position++];
        }
        codes.push_back(code);
        if (position < text.size() && text[position] == ',') {
            ++position;
            continue;
        }
        if (position < text.size() && text[position] == ')') {
            ++position;
            return true;
        }
        return false;
    }
}

bool Skip(const std::string &text, std::size_t &position, const std::string &expected)
{
    if (text.compare(position, expected.size(), expected) != 0)
        return false;
    position += expected.size();
    return true;
}

std::string AnySkill(const std::string &l)
{
    return " and (   ( skla in " + l + " ) " + " or ( sklb in " + l + " ) " + " or ( sklc in " + l + " ) )";
}

std::string WithinRange(const std::string &l)
{
    return " and (    ( skla = '' or skla in " + l + " ) " + " and ( sklb = '' or sklb in " + l + " ) "
        + " and ( sklc = '' or sklc in " + l + " ) and (skla <> '' or sklb <> '' or sklc <> ''))";
}

std::string FullMatch(const std::vector<std::string> &codes)
{
    // Codes are quoted as in the lists: a quote inside a code is doubled.
    if (codes.size() == 1) {
        const std::string a = Quoted(codes[0]);
        return " and (((skla in (''," + a + ")) and (sklb in (''," + a + ")) and (sklc in (''," + a
            + "))) and (skla <> '' or sklb <> '' or sklc <> '') )";
    }
    if (codes.size() == 2) {
        const std::string ab = Quoted(codes[0]) + "," + Quoted(codes[1]);
        return " and ((skla in (" + ab + ") and sklb in (" + ab + ") and sklc in (''," + ab + ") and skla <> sklb ) "
            + " or (skla in (" + ab + ") and sklc in (" + ab + ") and sklb in (''," + ab + ") and skla <> sklc  ) "
            + " or (sklb in (" + ab + ") and sklc in (" + ab + ") and skla in (''," + ab + ") and sklb <> sklc  ) )";
    }
    const std::string abc = Quoted(codes[0]) + "," + Quoted(codes[1]) + "," + Quoted(codes[2]);
    return " and (skla in (" + abc + ") and sklb in (" + abc + ") and sklc in (" + abc
        + ") and (skla <> sklb) and (skla <> sklc )and (sklb <> sklc ))";
}

// The codes quoted in the text (a doubled quote inside a code is one quote), in order,
// empty ones left out, each once.
std::vector<std::string> QuotedCodes(const std::string &text)
{
    std::vector<std::string> codes;
    std::size_t position = 0;
    while ((position = text.find('\'', position)) != std::string::npos) {
        std::string code;
        ++position;
        bool closed = false;
        while (position < text.size()) {
            if (text[position] == '\'') {
                if (position + 1 < text.size() && text[position + 1] == '\'') {
                    code += '\'';
                    position += 2;
                    continue;
                }
                ++position;
                closed = true;
                break;
            }
            code += text[position++];
        }
        if (!closed)
            break;
        if (!code.empty() && !Contains(codes, code))
            codes.push_back(code);
    }
    return codes;
}

} // namespace

std::optional<StandInCapacityFilter> StandInCapacityFilter::ParseLists(const std::string &clause,
                                                                       std::size_t &position,
                                                                       const std::string &table)
{
    StandInCapacityFilter filter;
    std::vector<std::string> codes;
    if (Skip(clause, position, " and " + table + ".cwoc in ")) {
        if (!ReadList(clause, position, codes))
            return std::nullopt;
        filter.m_centres = codes;
    }
    if (Skip(clause, position, " and " + table + ".csar in ")) {
        if (!ReadList(clause, position, codes))
            return std::nullopt;
        filter.m_areas = codes;
    }
    return filter;
}

bool StandInCapacityFilter::ParseSkillCondition(const std::string &condition)
{
    if (condition.empty())
        return true;
    const std::size_t start = condition.find("skla in ");
    if (start != std::string::npos) {
        std::size_t position = start + 8;
        std::vector<std::string> codes;
        if (ReadList(condition, position, codes)) {
            const std::string l = List(codes);
            if (condition == AnySkill(l)) {
                m_skillForm = SkillForm::Any;
                m_skills = codes;
                return true;
            }
            if (condition == WithinRange(l)) {
                m_skillForm = SkillForm::WithinRange;
                m_skills = codes;
                return true;
            }
        }
    }
    const std::vector<std::string> codes = QuotedCodes(condition);
    if (codes.size() >= 1 && codes.size() <= 3 && condition == FullMatch(codes)) {
        m_skillForm = SkillForm::FullMatch;
        m_skills = codes;
        return true;
    }
    return false;
}

std::optional<StandInCapacityFilter> StandInCapacityFilter::FromOrderClause(const std::string &clause,
                                                                           const std::string &skillCondition)
{
    std::size_t position = 0;
    auto filter = ParseLists(clause, position, "tssoc200");
    if (!filter || position != clause.size() || !filter->ParseSkillCondition(skillCondition))
        return std::nullopt;
    return filter;
}

std::optional<StandInCapacityFilter> StandInCapacityFilter::FromPlanClause(const std::string &clause)
{
    std::size_t position = 0;
    if (!Skip(clause, position, " where tscfg220._index1={tsspc200.ccfg} "))
        return std::nullopt;
    auto filter = ParseLists(clause, position, "tscfg220");
    if (!filter || !Skip(clause, position, " and tsspc200.orno = '' ")
        || !filter->ParseSkillCondition(clause.substr(position)))
        return std::nullopt;
    return filter;
}

bool StandInCapacityFilter::MatchesPlace(const std::string &centre, const std::string &area) const
{
    return (!m_centres || Contains(*m_centres, centre)) && (!m_areas || Contains(*m_areas, area));
}

bool StandInCapacityFilter::MatchesSkills(const std::string &a, const std::string &b, const std::string &c) const
{
    const auto in = [this](const std::string &code) { return Contains(m_skills, code); };
    const bool anySet = !a.empty() || !b.empty() || !c.empty();
    switch (m_skillForm) {
    case SkillForm::None:
        return true;
    case SkillForm::Any:
        return in(a) || in(b) || in(c);
    case SkillForm::WithinRange:
        return (a.empty() || in(a)) && (b.empty() || in(b)) && (c.empty() || in(c)) && anySet;
    case SkillForm::FullMatch: {
        // Every requested code is among the skills and every skill is requested.
        for (const std::string &code : m_skills) {
            if (code != a && code != b && code != c)
                return false;
        }
        return (a.empty() || in(a)) && (b.empty() || in(b)) && (c.empty() || in(c)) && anySet;
    }
    }
    return false;
}
