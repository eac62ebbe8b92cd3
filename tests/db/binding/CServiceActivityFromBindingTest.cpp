#include "db/binding/CActivityJoinedBinding.h"
#include "db/binding/CAssignedActivityBinding.h"
#include "model/CServiceActivity.h"
#include "model/ValueConversions.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bindingfill;

namespace {
COleDateTime LineStart()
{
    return COleDateTime(2024, 4, 2, 9, 30, 0);
}
} // namespace

TEST(CServiceActivityTest, AssignedBindingMapsEveryColumnToItsField)
{
    CAssignedActivityBinding row;
    FillByOrdinal(row);
    CServiceActivity activity;
    activity.FromAssignedBinding(row);

    const struct
    {
        int ordinal;
        CString CServiceActivity::*field;
    } texts[] = {
        {1, &CServiceActivity::orno},  {4, &CServiceActivity::dsca},  {3, &CServiceActivity::crac},
        {5, &CServiceActivity::cstp},  {7, &CServiceActivity::cagr},  {8, &CServiceActivity::ccfg},
        {9, &CServiceActivity::crob},  {14, &CServiceActivity::ccll}, {18, &CServiceActivity::crtc},
        {22, &CServiceActivity::cprl}, {23, &CServiceActivity::cstn}, {30, &CServiceActivity::skla},
        {31, &CServiceActivity::sklb}, {32, &CServiceActivity::sklc}, {56, &CServiceActivity::lcad},
        {57, &CServiceActivity::stna}, {58, &CServiceActivity::orderConfiguration},
        {59, &CServiceActivity::cadr}, {60, &CServiceActivity::cdel}, {79, &CServiceActivity::emno},
    };
    for (const auto &t : texts)
        EXPECT_EQ(activity.*t.field, TextOf(t.ordinal)) << "ordinal " << t.ordinal;

    const struct
    {
        int ordinal;
        int CServiceActivity::*field;
    } ints[] = {
        {2, &CServiceActivity::acln},  {29, &CServiceActivity::asta}, {10, &CServiceActivity::oseq},
        {19, &CServiceActivity::prpr}, {20, &CServiceActivity::cupr}, {21, &CServiceActivity::obpr},
        {77, &CServiceActivity::asln},
    };
    for (const auto &i : ints)
        EXPECT_EQ(activity.*i.field, i.ordinal);

    const struct
    {
        int ordinal;
        COleDateTime CServiceActivity::*field;
    } dates[] = {
        {47, &CServiceActivity::activityPstm}, {48, &CServiceActivity::activityPftm},
        {49, &CServiceActivity::estm},         {50, &CServiceActivity::lftm},
        {51, &CServiceActivity::activityAstm}, {52, &CServiceActivity::activityAftm},
        {80, &CServiceActivity::dltm},         {81, &CServiceActivity::actm},
        {82, &CServiceActivity::rjtm},         {83, &CServiceActivity::pstm},
        {84, &CServiceActivity::pftm},         {85, &CServiceActivity::astm},
        {86, &CServiceActivity::aftm},         {87, &CServiceActivity::jctm},
        {88, &CServiceActivity::ltct},
    };
    for (const auto &d : dates)
        EXPECT_TRUE(activity.*d.field == DateOf(d.ordinal)) << "ordinal " << d.ordinal;

    EXPECT_DOUBLE_EQ(activity.acdu, DoubleOf(45));
    EXPECT_EQ(activity.appo, FlagOf(46));
    EXPECT_EQ(activity.blyn, FlagOf(54));
    EXPECT_EQ(activity.emer, FlagOf(55));
    EXPECT_EQ(activity.objectAddress.nama, TextOf(61));
    EXPECT_EQ(activity.objectAddress.pstc, TextOf(65));
    EXPECT_EQ(activity.configurationAddress.nama, TextOf(66));
    EXPECT_EQ(activity.locationAddress.pstc, TextOf(75));
    EXPECT_EQ(activity.shownAddress.namc, TextOf(62));
    EXPECT_EQ(row.Entries().size(), 61u);
}

TEST(CServiceActivityTest, AssignedBindingNullLineDateIsZeroAndNull)
{
    CAssignedActivityBinding row;
    FillByOrdinal(row);
    row.pstm.status = BindStatus::Null;
    row.activityPstm.status = BindStatus::Null;
    row.emno.status = BindStatus::Truncated;

    CServiceActivity activity;
    activity.pstm = LineStart();
    activity.activityPstm = LineStart();
    activity.FromAssignedBinding(row);

    EXPECT_EQ(activity.pstm.GetStatus(), COleDateTime::null);
    EXPECT_DOUBLE_EQ(activity.pstm.GetOleDate(), 0.0);
    EXPECT_EQ(activity.activityPstm.GetStatus(), COleDateTime::null);
    EXPECT_DOUBLE_EQ(activity.activityPstm.GetOleDate(), LineStart().GetOleDate());
    EXPECT_TRUE(activity.emno.IsEmpty());
}

TEST(CServiceActivityTest, ShownAddressFallsBackFromObjectToConfigurationToLocation)
{
    struct Case
    {
        const char *what;
        bool objectBlank, configurationBlank;
        CString expectedCity;
    };
    const Case cases[] = {
        {"object address", false, false, TextOf(68)},
        {"object blank", true, false, TextOf(73)},
        {"both blank", true, true, TextOf(78)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CActivityJoinedBinding row;
        FillByOrdinal(row);
        for (auto *address : {&row.objectAddress, &row.configurationAddress}) {
            const bool blank = address == &row.objectAddress ? c.objectBlank : c.configurationBlank;
            if (!blank)
                continue;
            for (auto *column : {&address->nama, &address->namc, &address->hono, &address->name, &address->pstc})
                column->value = "   ";
        }
        CServiceActivity activity;
        activity.FromJoinedBinding(row);
        EXPECT_EQ(activity.shownAddress.name, c.expectedCity);
        EXPECT_TRUE(activity.objectAddress.IsEmpty() == c.objectBlank);
    }
}

TEST(CServiceActivityTest, JoinedBindingClearsTheAssignmentLine)
{
    CActivityJoinedBinding row;
    FillByOrdinal(row);
    row.configurationDescription.value = "a long description, cut";
    row.configurationDescription.status = BindStatus::Truncated;
    row.objectDescription.status = BindStatus::Truncated;

    CServiceActivity activity;
    activity.asln = 3;
    activity.emno = "EMP1";
    activity.pstm = LineStart();
    activity.jctm = LineStart();
    activity.ltct = LineStart();
    activity.FromJoinedBinding(row);

    EXPECT_EQ(activity.asln, 0);
    EXPECT_TRUE(activity.emno.IsEmpty());
    EXPECT_EQ(activity.pstm.GetStatus(), COleDateTime::null);
    EXPECT_EQ(activity.jctm.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(activity.ltct.IsValid());
    EXPECT_EQ(activity.configurationDescription, CString("a long description, cut"));
    EXPECT_TRUE(activity.objectDescription.IsEmpty());
    EXPECT_EQ(activity.tecaName, TextOf(59));
    EXPECT_EQ(activity.preferredEngineer, TextOf(62));
    EXPECT_EQ(row.Entries().size(), 54u);
}

TEST(CServiceActivityTest, ByObjectBindingLeavesLineNamesAndDescriptions)
{
    CActivityByObjectBinding row;
    FillByOrdinal(row);
    CServiceActivity activity;
    activity.asln = 3;
    activity.pstm = LineStart();
    activity.preferredEngineer = "PREF";
    activity.objectDescription = "object";
    activity.FromByObjectBinding(row);

    EXPECT_EQ(activity.asln, 3);
    EXPECT_TRUE(activity.pstm == LineStart());
    EXPECT_EQ(activity.preferredEngineer, CString("PREF"));
    EXPECT_EQ(activity.objectDescription, CString("object"));
    EXPECT_EQ(activity.cdel, TextOf(60));
    EXPECT_EQ(row.Entries().size(), 50u);
}
