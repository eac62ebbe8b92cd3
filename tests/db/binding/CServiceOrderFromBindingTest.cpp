#include "db/binding/CActivityJoinedBinding.h"
#include "db/binding/COrderColumnsBinding.h"
#include "db/binding/COrderJoinedBinding.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bindingfill;

namespace {

// Dates are built on demand: a namespace-scope date would be constructed
// before the date class's own tables are ready.
COleDateTime PlannedStart()
{
    return COleDateTime(2024, 3, 1, 8, 0, 0);
}
} // namespace

TEST(CServiceOrderTest, JoinedBindingMapsEveryColumnToItsField)
{
    COrderJoinedBinding row;
    FillByOrdinal(row);
    CServiceOrder order;
    order.FromJoinedBinding(row);

    const struct
    {
        int ordinal;
        CString CServiceOrder::*field;
    } texts[] = {
        {1, &CServiceOrder::orno},  {2, &CServiceOrder::ccfg},  {4, &CServiceOrder::project},
        {7, &CServiceOrder::cwoc},  {8, &CServiceOrder::csar},  {9, &CServiceOrder::emno},
        {13, &CServiceOrder::crit}, {41, &CServiceOrder::csco}, {42, &CServiceOrder::csqu},
        {55, &CServiceOrder::stbp}, {65, &CServiceOrder::stna}, {3, &CServiceOrder::lcad},
        {68, &CServiceOrder::nama}, {69, &CServiceOrder::namc}, {70, &CServiceOrder::hono},
        {71, &CServiceOrder::name}, {72, &CServiceOrder::pstc}, {74, &CServiceOrder::tecaName},
        {75, &CServiceOrder::tecbName}, {76, &CServiceOrder::tecrName},
        {77, &CServiceOrder::objectEngineerName}, {78, &CServiceOrder::configurationDescription},
    };
    for (const auto &t : texts)
        EXPECT_EQ(order.*t.field, TextOf(t.ordinal)) << "ordinal " << t.ordinal;

    const struct
    {
        int ordinal;
        COleDateTime CServiceOrder::*field;
    } dates[] = {
        {5, &CServiceOrder::ordt},  {16, &CServiceOrder::pstm}, {17, &CServiceOrder::pftm},
        {18, &CServiceOrder::estm}, {19, &CServiceOrder::lftm}, {63, &CServiceOrder::ract},
        {23, &CServiceOrder::tstm}, {24, &CServiceOrder::astm}, {25, &CServiceOrder::aftm},
    };
    for (const auto &d : dates)
        EXPECT_TRUE(order.*d.field == DateOf(d.ordinal)) << "ordinal " << d.ordinal;

    const struct
    {
        int ordinal;
        unsigned char CServiceOrder::*field;
    } flags[] = {
        {11, &CServiceOrder::blyn}, {61, &CServiceOrder::emer}, {12, &CServiceOrder::ityn},
        {20, &CServiceOrder::otim}, {21, &CServiceOrder::appo}, {22, &CServiceOrder::rsrp},
    };
    for (const auto &f : flags)
        EXPECT_EQ(order.*f.field, FlagOf(f.ordinal)) << "ordinal " << f.ordinal;

    EXPECT_EQ(order.osta, 6);
    EXPECT_DOUBLE_EQ(order.ordu, DoubleOf(14));
    EXPECT_DOUBLE_EQ(order.tvdu, DoubleOf(15));
    EXPECT_EQ(order.preferredEngineer, TextOf(77));
    EXPECT_EQ(row.Entries().size(), 40u);
}

TEST(CServiceOrderTest, JoinedBindingStatusesOtherThanOkGiveEmptyValues)
{
    COrderJoinedBinding row;
    FillByOrdinal(row);
    row.pstm.status = BindStatus::Null;
    row.osta.status = BindStatus::Null;
    row.ordu.status = BindStatus::CantConvert;
    row.blyn.status = BindStatus::Null;
    row.ccfg.status = BindStatus::Truncated;
    row.stna.value = "a sold-to name cut at its limit";
    row.stna.status = BindStatus::Truncated;

    CServiceOrder order;
    order.pstm = PlannedStart();
    order.FromJoinedBinding(row);

    EXPECT_EQ(order.pstm.GetStatus(), COleDateTime::null);
    EXPECT_DOUBLE_EQ(order.pstm.GetOleDate(), PlannedStart().GetOleDate()); // value kept
    EXPECT_EQ(order.osta, 0);
    EXPECT_DOUBLE_EQ(order.ordu, 0.0);
    EXPECT_EQ(order.blyn, 0);
    EXPECT_TRUE(order.ccfg.IsEmpty());                                    // a cut code is no code
    EXPECT_EQ(order.stna, CString("a sold-to name cut at its limit")); // a cut name still shows
}

TEST(CServiceOrderTest, PreferredEngineerIsFirstNonBlankName)
{
    struct Case
    {
        const char *objectEngineer, *teca, *tecb, *tecr, *expected;
    };
    const Case cases[] = {
        {"  Obj  ", "A", "B", "R", "Obj"},
        {"   ", "", "B", "R", "B"},
        {"", " A ", "B", "R", "A"},
        {"", "", "", "R", "R"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        COrderJoinedBinding row;
        FillByOrdinal(row);
        row.objectEngineerName.value = c.objectEngineer;
        row.tecaName.value = c.teca;
        row.tecbName.value = c.tecb;
        row.tecrName.value = c.tecr;
        CServiceOrder order;
        order.FromJoinedBinding(row);
        EXPECT_EQ(order.preferredEngineer, CString(c.expected)) << c.objectEngineer << "|" << c.teca;
    }
}

TEST(CServiceOrderTest, ColumnsBindingEmptiesWhatItDoesNotCarryButKeepsTheRest)
{
    COrderColumnsBinding row;
    FillByOrdinal(row);
    CServiceOrder order;
    order.project = "P";
    order.csco = "C";
    order.csqu = "Q";
    order.stbp = "S";
    order.namc = "street";
    order.hono = "12";
    order.configurationDescription = "config";
    order.preferredEngineer = "E1";
    order.FromColumnsBinding(row);

    EXPECT_TRUE(order.project.IsEmpty());
    EXPECT_TRUE(order.csco.IsEmpty());
    EXPECT_TRUE(order.csqu.IsEmpty());
    EXPECT_TRUE(order.stbp.IsEmpty());
    EXPECT_EQ(order.namc, CString("street"));
    EXPECT_EQ(order.hono, CString("12"));
    EXPECT_EQ(order.configurationDescription, CString("config"));
    EXPECT_EQ(order.preferredEngineer, CString("E1"));

    EXPECT_EQ(order.orno, TextOf(1));
    EXPECT_TRUE(order.ordt == DateOf(3));
    EXPECT_EQ(order.osta, 4);
    EXPECT_EQ(order.crit, TextOf(11));
    EXPECT_TRUE(order.aftm == DateOf(24));
    EXPECT_EQ(order.stna, TextOf(25));
    EXPECT_EQ(order.lcad, TextOf(26));
    EXPECT_EQ(order.nama, TextOf(27));
    EXPECT_EQ(order.name, TextOf(28));
    EXPECT_EQ(order.pstc, TextOf(29));
    EXPECT_EQ(row.Entries().size(), 29u);
}

TEST(CServiceOrderTest, AddressTextsHaveTheSameLimitsAsInActivityRows)
{
    const std::string street(36, 'S');
    const std::string tooLong(37, 'S');
    const auto setColumn = [](const CADORecordBinding &row, int ordinal, const std::string &text) {
        for (const BindingEntry &entry : row.Entries()) {
            if (entry.ordinal == ordinal)
                entry.SetText(text);
        }
    };
    for (const std::string &text : {street, tooLong}) {
        COrderJoinedBinding orderRow;
        FillByOrdinal(orderRow);
        setColumn(orderRow, 69, text);
        CServiceOrder order;
        order.FromJoinedBinding(orderRow);

        CActivityJoinedBinding activityRow;
        FillByOrdinal(activityRow);
        setColumn(activityRow, 66, text);
        CServiceActivity activity;
        activity.FromJoinedBinding(activityRow);

        const CString expected = text == street ? CString(street) : CString();
        EXPECT_EQ(order.namc, expected) << text.size();
        EXPECT_EQ(activity.objectAddress.namc, expected) << text.size();
    }
}
