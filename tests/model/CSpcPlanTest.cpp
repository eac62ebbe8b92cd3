#include "model/CSpcPlan.h"
#include "model/CSpcPlanList.h"
#include "model/ValueConversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CString JoinPlanValues(const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            text += '\x01';
        text += values[i];
    }
    return CString(text);
}

// Built on demand: a namespace-scope date would be constructed before the
// date class's own tables are ready.
COleDateTime Earliest()
{
    return COleDateTime(2024, 6, 3, 8, 0, 0);
}

// ccfg crac aseq dsca cagr cstp cwoc crob oseq esct psct pfct lfct adur skla
// sklb sklc appo stat orno acln activityStatus
std::vector<std::string> FullPlanValues()
{
    return {"CFG1", "ACT", "2", "Inspect", "AG", "ST", "WC1", "OBJ", "4",
            std::to_string(OleDateTimeToTime(Earliest())), "0", "0", "0", "3.5", "S1", "S2", "S3",
            "2", "10", "SO1", "20", "15"};
}

CSpcPlan Plan(const char *ccfg, const char *crac, int aseq, const char *dsca = "")
{
    CSpcPlan plan;
    plan.ccfg = ccfg;
    plan.crac = crac;
    plan.aseq = aseq;
    plan.dsca = dsca;
    return plan;
}
} // namespace

TEST(CSpcPlanTest, FromStringReadsTheRecordAndKeepsTravelTime)
{
    CSpcPlan plan;
    plan.trtm = 1.25;
    plan.FromString(JoinPlanValues(FullPlanValues()));

    EXPECT_EQ(plan.ccfg, CString("CFG1"));
    EXPECT_EQ(plan.aseq, 2);
    EXPECT_EQ(plan.oseq, 4);
    EXPECT_TRUE(plan.esct == Earliest());
    EXPECT_EQ(plan.psct.GetStatus(), COleDateTime::invalid);
    EXPECT_DOUBLE_EQ(plan.adur, 3.5);
    EXPECT_EQ(plan.sklc, CString("S3"));
    EXPECT_EQ(plan.appo, 0);
    EXPECT_EQ(plan.stat, 10);
    EXPECT_EQ(plan.orno, CString("SO1"));
    EXPECT_EQ(plan.acln, 20);
    EXPECT_EQ(plan.activityStatus, 15);
    EXPECT_DOUBLE_EQ(plan.trtm, 1.25);
}

TEST(CSpcPlanTest, FromStringKeepsEmptyFieldsInPlace)
{
    const int emptyDescription = 3, emptyOrder = 19;
    std::vector<std::string> values = FullPlanValues();
    values[emptyDescription].clear();
    values[emptyOrder].clear();
    CSpcPlan plan;
    plan.FromString(JoinPlanValues(values));
    EXPECT_TRUE(plan.dsca.IsEmpty());
    EXPECT_EQ(plan.cagr, CString("AG"));
    EXPECT_TRUE(plan.orno.IsEmpty());
    EXPECT_EQ(plan.acln, 20);
}

TEST(CSpcPlanListTest, FindPlanIgnoresTrailingBlanksReplacePlanDoesNot)
{
    CSpcPlanList list;
    list.AddPlan(Plan("CFG1", "ACT", 1, "first"));
    list.AddPlan(Plan("CFG1", "ACT", 2, "second"));

    CSpcPlan probe = Plan("CFG1  ", "ACT ", 2);
    ASSERT_EQ(list.FindPlan(probe), 1);
    EXPECT_EQ(probe.dsca, CString("second"));
    EXPECT_EQ(probe.ccfg, CString("CFG1"));

    EXPECT_EQ(list.ReplacePlan(Plan("CFG1  ", "ACT ", 2), Plan("CFG1", "ACT", 2, "new")), 0);
    EXPECT_EQ(list.ReplacePlan(Plan("CFG1", "ACT", 1), Plan("CFG1", "ACT", 1, "new")), 1);

    CSpcPlan first;
    ASSERT_EQ(list.GetFirst(first), 1);
    EXPECT_EQ(first.dsca, CString("new"));
}
