#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CString Join(const std::vector<std::string> &values, char separator = '\x01')
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            text += separator;
        text += values[i];
    }
    return CString(text);
}

// Dates are built on demand: a namespace-scope date would be constructed
// before the date class's own tables are ready.
COleDateTime PlannedStart()
{
    return COleDateTime(2024, 3, 1, 8, 0, 0);
}

std::string TimeText(const COleDateTime &date)
{
    return std::to_string(OleDateTimeToTime(date));
}

// ccfg osta cwoc csar emno blyn ityn emer ordu tvdu pstm pftm estm lftm otim
// appo rsrp ract tstm astm aftm crit
std::vector<std::string> FullOrderValues()
{
    return {"CFG1", "10", "WC1", "AR1", "EMP1", "1", "2", "1", "2.5", "0.75", TimeText(PlannedStart()),
            "0", "0", "0", "2", "1", "2", "0", "0", "0", "0", "INT"};
}
} // namespace

TEST(CServiceOrderTest, FromStringReadsEveryFieldAndKeepsOrderNumber)
{
    CServiceOrder order;
    order.orno = "SO1";
    order.FromString(Join(FullOrderValues()));

    EXPECT_EQ(order.orno, CString("SO1"));
    EXPECT_EQ(order.ccfg, CString("CFG1"));
    EXPECT_EQ(order.osta, 10);
    EXPECT_EQ(order.csar, CString("AR1"));
    EXPECT_EQ(order.emno, CString("EMP1"));
    EXPECT_EQ(order.blyn, 1);
    EXPECT_EQ(order.ityn, 0); // 2 is "no"
    EXPECT_EQ(order.emer, 1);
    EXPECT_DOUBLE_EQ(order.ordu, 2.5);
    EXPECT_DOUBLE_EQ(order.tvdu, 0.75);
    EXPECT_TRUE(order.pstm == PlannedStart());
    EXPECT_EQ(order.pftm.GetStatus(), COleDateTime::invalid); // 0 is no date
    EXPECT_EQ(order.appo, 1);
    EXPECT_EQ(order.rsrp, 0);
    EXPECT_EQ(order.crit, CString("INT"));
}

TEST(CServiceOrderTest, EmptyFieldsKeepTheirPlace)
{
    struct Case
    {
        const char *what;
        int emptyIndex;
    };
    const Case cases[] = {
        {"first field (configuration)", 0},
        {"middle field (service area)", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> values = FullOrderValues();
        values[c.emptyIndex].clear();
        CServiceOrder order;
        order.FromString(Join(values));
        EXPECT_EQ(order.ccfg, CString(values[0]));
        EXPECT_EQ(order.csar, CString(values[3]));
        EXPECT_EQ(order.emno, CString("EMP1"));
        EXPECT_EQ(order.blyn, 1);
        EXPECT_EQ(order.crit, CString("INT"));
    }
}

TEST(CServiceOrderTest, AlternateSeparatorSplitsToo)
{
    CServiceOrder order;
    order.FromString(Join(FullOrderValues(), '\x02'));
    EXPECT_EQ(order.cwoc, CString("WC1"));
    EXPECT_EQ(order.crit, CString("INT"));
}

TEST(CServiceOrderTest, ShortRecordLeavesTheRestEmpty)
{
    CServiceOrder order;
    order.crit = "OLD";
    order.tvdu = 4.0;
    order.FromString(Join({"CFG1", "10", "WC1"}));
    EXPECT_EQ(order.cwoc, CString("WC1"));
    EXPECT_TRUE(order.csar.IsEmpty());
    EXPECT_DOUBLE_EQ(order.tvdu, 0.0);
    EXPECT_EQ(order.pstm.GetStatus(), COleDateTime::invalid);
    EXPECT_TRUE(order.crit.IsEmpty());
}

TEST(CServiceOrderTest, BlankTextLeavesOrderUnchanged)
{
    CServiceOrder order;
    order.ccfg = "KEEP";
    order.FromString(" \t\r\n");
    EXPECT_EQ(order.ccfg, CString("KEEP"));
}
