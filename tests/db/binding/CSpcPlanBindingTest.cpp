#include "db/binding/CSpcPlanBinding.h"
#include "model/CSpcPlan.h"
#include "model/CSpcPlanList.h"
#include "model/ValueConversions.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bindingfill;

namespace {

// Built on demand: a namespace-scope date would be constructed before the
// date class's own tables are ready.
COleDateTime Earliest()
{
    return COleDateTime(2024, 6, 3, 8, 0, 0);
}
} // namespace

TEST(CSpcPlanTest, FromBindingMapsColumnsAndEmptiesOthers)
{
    CSpcPlanBinding row;
    FillByOrdinal(row);
    row.psct.status = BindStatus::Null;
    row.activityStatus.status = BindStatus::Null; // a plan without linked activity
    CSpcPlan plan;
    plan.psct = Earliest();
    plan.activityStatus = 99;
    plan.FromBinding(row);

    EXPECT_EQ(plan.ccfg, TextOf(1));
    EXPECT_EQ(plan.crac, TextOf(2));
    EXPECT_EQ(plan.aseq, 3);
    EXPECT_EQ(plan.cagr, TextOf(6));
    EXPECT_EQ(plan.crob, TextOf(10));
    EXPECT_EQ(plan.oseq, 11);
    EXPECT_TRUE(plan.esct == DateOf(12));
    EXPECT_EQ(plan.psct.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(plan.lfct == DateOf(15));
    EXPECT_DOUBLE_EQ(plan.trtm, DoubleOf(20));
    EXPECT_EQ(plan.sklc, TextOf(23));
    EXPECT_EQ(plan.orno, TextOf(34));
    EXPECT_EQ(plan.acln, 35);
    EXPECT_EQ(plan.stat, 26);
    EXPECT_EQ(plan.appo, FlagOf(25));
    EXPECT_EQ(plan.activityStatus, 0);
    EXPECT_EQ(row.Entries().size(), 23u);
}
