#include "erp/CErpSession.h"
#include "erp/CRecordTakeOver.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A record text of the given fields, 0x01 between them.
CString Record(const std::vector<std::string> &fields)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "\x01" : "") + fields[i];
    return CString(text);
}

std::vector<std::string> OrderFields()
{
    std::vector<std::string> fields(22, "0");
    fields[0] = "CFG1"; // ccfg
    fields[1] = "15";   // osta
    fields[4] = "E2";   // emno
    fields[21] = "";    // crit, empty but in place
    return fields;
}

std::vector<std::string> ActivityFields(const std::string &orno, int acln, int asln)
{
    std::vector<std::string> fields(43, "0");
    fields[0] = orno;
    fields[1] = std::to_string(acln);
    fields[2] = "15"; // asta
    fields[3] = "Check";
    fields[28] = std::to_string(asln);
    fields[29] = "E2";
    return fields;
}

std::vector<std::string> PlanFields(const std::string &crac, int aseq)
{
    std::vector<std::string> fields(22, "0");
    fields[0] = "CFG1";
    fields[1] = crac;
    fields[2] = std::to_string(aseq);
    fields[3] = "Service";
    fields[18] = "10"; // stat
    fields[19] = "";   // orno
    return fields;
}

// The fields with one replaced.
std::vector<std::string> Setting(std::vector<std::string> fields, std::size_t index, const std::string &value)
{
    fields.at(index) = value;
    return fields;
}

// Positions of the durations in the record texts.
constexpr std::size_t OrderDuration = 8;
constexpr std::size_t OrderTravel = 9;
constexpr std::size_t ActivityDuration = 20;
constexpr std::size_t PlanDuration = 13;

template <typename T>
std::vector<T> Without(std::vector<T> fields, std::size_t count)
{
    fields.resize(fields.size() - count);
    return fields;
}

template <typename T>
std::vector<T> With(std::vector<T> fields, const T &extra)
{
    fields.push_back(extra);
    return fields;
}

} // namespace

TEST(RecordTakeOverTest, OrderOnlyFromAWholeRecordText)
{
    CServiceOrder asked;
    asked.orno = "SO1";
    asked.emno = "E1";
    asked.osta = 10;
    const std::string blanks(199, ' ');
    struct Case
    {
        const char *name;
        CString text;
        bool taken;
    };
    const Case cases[] = {
        {"whole record", Record(OrderFields()), true},
        {"whole record with the rest of the placeholder", Record(OrderFields()) + CString("      "), true},
        {"empty", CString(), false},
        {"blank placeholder", CString(blanks), false},
        {"field missing", Record(Without(OrderFields(), 1)), false},
        {"field too many", Record(With(OrderFields(), std::string("x"))), false},
        {"stray second separator", Record(OrderFields()) + CString("\x02"), false},
        {"decimal duration", Record(Setting(OrderFields(), OrderDuration, "2.5")), true},
        {"infinite duration", Record(Setting(OrderFields(), OrderDuration, "inf")), false},
        {"duration beyond a double", Record(Setting(OrderFields(), OrderDuration, "1e999")), false},
        {"hexadecimal travel time", Record(Setting(OrderFields(), OrderTravel, "0x10")), false},
    };
    for (const Case &c : cases) {
        const auto order = CRecordTakeOver::Order(c.text, asked);
        ASSERT_EQ(order.has_value(), c.taken) << c.name;
        if (!order)
            continue;
        EXPECT_EQ(order->orno, "SO1") << c.name; // the text carries no order number
        EXPECT_EQ(order->emno, "E2") << c.name;
        EXPECT_EQ(order->osta, 15) << c.name;
    }
}

TEST(RecordTakeOverTest, ActivityOnlyForTheKeysAsked)
{
    CServiceActivity asked;
    asked.orno = "SO1";
    asked.acln = 1;
    asked.asln = 2;
    struct Case
    {
        const char *name;
        CString text;
        bool taken;
    };
    const Case cases[] = {
        {"record of the activity asked", Record(ActivityFields("SO1", 1, 2)), true},
        {"record for another order", Record(ActivityFields("SO2", 1, 2)), false},
        {"record for another activity line", Record(ActivityFields("SO1", 2, 2)), false},
        {"record for another assignment line", Record(ActivityFields("SO1", 1, 3)), false},
        {"short record", Record(Without(ActivityFields("SO1", 1, 2), 1)), false},
        {"blank", CString("   "), false},
        // Activity texts are split at 0x01 only: 0x02 belongs to a value.
        {"value holding 0x02", Record(ActivityFields("SO1", 1, 2)) + CString("\x02x"), true},
        {"duration not a number", Record(Setting(ActivityFields("SO1", 1, 2), ActivityDuration, "nan")), false},
    };
    for (const Case &c : cases) {
        const auto activity = CRecordTakeOver::Activity(c.text, asked);
        ASSERT_EQ(activity.has_value(), c.taken) << c.name;
        if (activity) {
            EXPECT_EQ(activity->asta, 15) << c.name;
            EXPECT_EQ(activity->emno, "E2") << c.name;
        }
    }
}

TEST(RecordTakeOverTest, PlanOnlyForTheKeysAsked)
{
    CSpcPlan asked;
    asked.ccfg = "CFG1";
    asked.crac = "PM";
    asked.aseq = 1;
    asked.trtm = 0.5;
    EXPECT_FALSE(CRecordTakeOver::Plan(Record(PlanFields("PM", 2)), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Plan(Record(PlanFields("PX", 1)), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Plan(Record(Without(PlanFields("PM", 1), 2)), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Plan(CString(std::string(399, ' ')), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Plan(Record(Setting(PlanFields("PM", 1), PlanDuration, "0x10")), asked).has_value());
    const auto plan = CRecordTakeOver::Plan(Record(PlanFields("PM", 1)), asked);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->stat, 10);
    EXPECT_EQ(plan->dsca, "Service");
    EXPECT_DOUBLE_EQ(plan->trtm, 0.5); // not in the text: kept
}

TEST(RecordTakeOverTest, EveryRefusalWritesOneLogLine)
{
    std::vector<CString> lines;
    CErpSession::SetLogHandler([&lines](const CString &line) { lines.push_back(line); });
    CServiceActivity asked;
    asked.orno = "SO1";
    asked.acln = 1;
    asked.asln = 2;
    EXPECT_FALSE(CRecordTakeOver::Activity(Record(ActivityFields("SO2", 1, 2)), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Activity(CString(), asked).has_value());
    EXPECT_FALSE(CRecordTakeOver::Order(Record(Without(OrderFields(), 3)), CServiceOrder()).has_value());
    EXPECT_TRUE(CRecordTakeOver::Activity(Record(ActivityFields("SO1", 1, 2)), asked).has_value());
    CErpSession::SetLogHandler(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].Find("SO2/1/2"), -1);
    EXPECT_NE(lines[2].Find("19 fields, not 22"), -1);
}
