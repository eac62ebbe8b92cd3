// The texts the capacity functions of the ERP get: the skill condition in its three
// modes and the where-clauses of orders and planned activities.

#include "dialogs/CCapacityQuery.h"
#include "document/CPlandoraDoc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string L1 = "('S1')";
const std::string L2 = "('S1','S2')";
const std::string L3 = "('S1','S2','S3')";
const std::string L4 = "('S1','S2','S3','S4')";

std::string Any(const std::string &l)
{
    return " and (   ( skla in " + l + " )  or ( sklb in " + l + " )  or ( sklc in " + l + " ) )";
}

std::string Within(const std::string &l)
{
    return " and (    ( skla = '' or skla in " + l + " )  and ( sklb = '' or sklb in " + l
        + " )  and ( sklc = '' or sklc in " + l + " ) and (skla <> '' or sklb <> '' or sklc <> ''))";
}

const std::string Full1 = " and (((skla in ('','S1')) and (sklb in ('','S1')) and (sklc in ('','S1'))) "
                          "and (skla <> '' or sklb <> '' or sklc <> '') )";
const std::string Full2 =
    " and ((skla in ('S1','S2') and sklb in ('S1','S2') and sklc in ('','S1','S2') and skla <> sklb ) "
    " or (skla in ('S1','S2') and sklc in ('S1','S2') and sklb in ('','S1','S2') and skla <> sklc  ) "
    " or (sklb in ('S1','S2') and sklc in ('S1','S2') and skla in ('','S1','S2') and sklb <> sklc  ) )";
const std::string Full3 = " and (skla in ('S1','S2','S3') and sklb in ('S1','S2','S3') and sklc in ('S1','S2','S3') "
                          "and (skla <> sklb) and (skla <> sklc )and (sklb <> sklc ))";

struct QueryCase
{
    const char *skills;
    int mode;
    bool places; // centres C1, C2 and area A1 selected
    std::string condition;
    bool asksRequired;
};

const std::string Centres = "('C1','C2')";
const std::string Areas = "('A1')";

class CapacityQueryTable : public ::testing::TestWithParam<QueryCase>
{
protected:
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
};

TEST_P(CapacityQueryTable, SkillConditionAndWhereClausesAreTheExactTexts)
{
    const QueryCase &c = GetParam();
    CUserSettings settings;
    settings.skse = c.skills;
    settings.scse = c.places ? "^C1^C2" : "";
    settings.sase = c.places ? "^A1" : "";
    const CCapacityQuery query = CCapacityQuery::Build(settings, c.mode, m_doc.m_dataAccess);
    EXPECT_EQ(c.condition, query.skillCondition.Str());
    EXPECT_EQ(c.asksRequired, query.asksRequired);
    const std::string order = c.places ? " and tssoc200.cwoc in " + Centres + " and tssoc200.csar in " + Areas : "";
    EXPECT_EQ(order, query.orderClause.Str());
    const std::string plan = " where tscfg220._index1={tsspc200.ccfg} "
        + (c.places ? " and tscfg220.cwoc in " + Centres + " and tscfg220.csar in " + Areas : std::string())
        + " and tsspc200.orno = '' " + c.condition;
    EXPECT_EQ(plan, query.planClause.Str());
    EXPECT_FALSE(query.IsTooLong());
}

INSTANTIATE_TEST_SUITE_P(
    SkillsModesPlaces, CapacityQueryTable,
    ::testing::Values(
        QueryCase{"", CCapacityQuery::AnySkill, false, "", true},
        QueryCase{"", CCapacityQuery::FullSkillMatch, true, "", true},
        QueryCase{"", CCapacityQuery::WithinRange, false, "", true},
        QueryCase{"^S1", CCapacityQuery::AnySkill, true, Any(L1), true},
        QueryCase{"^S1", CCapacityQuery::FullSkillMatch, false, Full1, true},
        QueryCase{"^S1", CCapacityQuery::WithinRange, true, Within(L1), true},
        QueryCase{"^S1^S2", CCapacityQuery::AnySkill, false, Any(L2), true},
        QueryCase{"^S1^S2", CCapacityQuery::FullSkillMatch, true, Full2, true},
        QueryCase{"^S1^S2", CCapacityQuery::WithinRange, false, Within(L2), true},
        QueryCase{"^S1^S2^S3", CCapacityQuery::AnySkill, true, Any(L3), true},
        QueryCase{"^S1^S2^S3", CCapacityQuery::FullSkillMatch, false, Full3, true},
        QueryCase{"^S1^S2^S3", CCapacityQuery::WithinRange, true, Within(L3), true},
        QueryCase{"^S1^S2^S3^S4", CCapacityQuery::AnySkill, false, Any(L4), true},
        // More than three codes: no condition, and no required figures are asked for.
        QueryCase{"^S1^S2^S3^S4", CCapacityQuery::FullSkillMatch, true, "", false},
        QueryCase{"^S1^S2^S3^S4", CCapacityQuery::WithinRange, false, Within(L4), true},
        // Codes of the full match are trimmed on the right.
        QueryCase{"^S1  ^S2 ", CCapacityQuery::FullSkillMatch, false, Full2, true}));

TEST(CapacityQuery, AQuoteInASkillCodeIsDoubledInEveryMode)
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CUserSettings settings;
    settings.skse = "^O'B^S2";
    const std::string list = "('O''B','S2')";
    EXPECT_EQ(Any(list), CCapacityQuery::Build(settings, CCapacityQuery::AnySkill, doc.m_dataAccess).skillCondition.Str());
    EXPECT_EQ(Within(list),
              CCapacityQuery::Build(settings, CCapacityQuery::WithinRange, doc.m_dataAccess).skillCondition.Str());
    const std::string full = CCapacityQuery::Build(settings, CCapacityQuery::FullSkillMatch, doc.m_dataAccess)
                                 .skillCondition.Str();
    EXPECT_EQ(" and ((skla in ('O''B','S2') and sklb in ('O''B','S2') and sklc in ('','O''B','S2') and skla <> sklb ) "
              " or (skla in ('O''B','S2') and sklc in ('O''B','S2') and sklb in ('','O''B','S2') and skla <> sklc  ) "
              " or (sklb in ('O''B','S2') and sklc in ('O''B','S2') and skla in ('','O''B','S2') and sklb <> sklc  ) )",
              full);
    // Well-formed: every quoted literal closes, so the quotes pair up.
    std::size_t quotes = 0;
    for (char c : full)
        quotes += c == '\'';
    EXPECT_EQ(0u, quotes % 2);
}

TEST(CapacityQuery, TheSkillConditionAndTheOrderClauseMayHold4050Characters)
{
    CCapacityQuery query;
    query.skillCondition = CString('x', CCapacityQuery::MaxClauseLength);
    query.orderClause = CString('y', CCapacityQuery::MaxClauseLength);
    query.planClause = CString('z', 3 * CCapacityQuery::MaxClauseLength); // never checked
    EXPECT_FALSE(query.IsTooLong());
    query.skillCondition += "x";
    EXPECT_TRUE(query.IsTooLong());
    query.skillCondition = "";
    query.orderClause += "y";
    EXPECT_TRUE(query.IsTooLong());

    // From the settings: enough centres make the order clause too long.
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CUserSettings settings;
    CString centres;
    for (int i = 0; i < 700; ++i)
        centres += CString::Formatted("^C%04d", i);
    settings.scse = centres;
    EXPECT_TRUE(CCapacityQuery::Build(settings, CCapacityQuery::AnySkill, doc.m_dataAccess).IsTooLong());
}

} // namespace
