#include "queue/filters/ConditionRows.h"

#include "model/CFilterConditionList.h"
#include "queue/filters/FilterAttributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReadCase
{
    const char *what;
    int filterView;
    std::vector<CConditionRow> rows;
    int badRow;
    unsigned int message;
    std::vector<std::vector<int>> conditions; // seqn, cfld, oper
};

std::string Repeat(const char *text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(ConditionRowsTest, RowsGiveConditionsOrTheFirstBadRowWithItsMessage)
{
    const std::string umlauts30 = Repeat("\xC3\xA4", 30); // thirty a-umlauts: 60 bytes
    const std::string umlauts31 = Repeat("\xC3\xA4", 31);
    const std::vector<ReadCase> cases = {
        {"three good rows", kFilterViewOrders,
         {{"Status", "Is exactly", "planned"},
          {"Planned Start Time", "On or after", "2024/05/05 10:00:00"},
          {"Service Order", "Contains", "ABC"}},
         -1, 0, {{1, 9, 0}, {2, 19, 3}, {3, 0, 8}}},
        {"caption and condition found without regard to case, attribute by its beginning", kFilterViewOrders,
         {{"configuration d", "IS NOT", "x"}, {"City", "in", "Berlin, Hamburg"}},
         -1, 0, {{1, 35, 1}, {2, 5, 6}}},
        {"an empty value is kept for a text", kFilterViewOrders, {{"City", "Is exactly", ""}}, -1, 0, {{1, 5, 0}}},
        {"rows after an empty attribute are ignored", kFilterViewOrders,
         {{"City", "Is exactly", "Berlin"}, {"", "", ""}, {"Status", "Bogus", "bogus"}},
         -1, 0, {{1, 5, 0}}},
        {"an attribute of the other view ends the reading", kFilterViewOrders,
         {{"Activity", "Is exactly", "10"}}, -1, 0, {}},
        {"invalid status", kFilterViewOrders,
         {{"City", "Is exactly", "Berlin"}, {"Status", "Is exactly", "Planed"}}, 2, IDS_STATUS_NOT_VALID, {}},
        {"empty status", kFilterViewOrders, {{"Status", "Is exactly", ""}}, 1, IDS_STATUS_NOT_VALID, {}},
        {"status of the activity view", kFilterViewActivities,
         {{"Status", "Is not", "Released"}, {"Status", "Is not", "done"}}, 2, IDS_STATUS_NOT_VALID, {}},
        {"status before the condition", kFilterViewOrders, {{"Status", "Contains", "x"}}, 1, IDS_STATUS_NOT_VALID, {}},
        {"invalid date", kFilterViewOrders, {{"Order Date", "Is exactly", "31/31/2024"}}, 1, IDS_DATE_TIME_NOT_VALID,
         {}},
        {"empty date", kFilterViewOrders, {{"Order Date", "Is after", ""}}, 1, IDS_DATE_TIME_NOT_VALID, {}},
        {"date before the condition", kFilterViewOrders, {{"Order Date", "Contains", "x"}}, 1, IDS_DATE_TIME_NOT_VALID,
         {}},
        {"condition not offered by a date", kFilterViewOrders,
         {{"Order Date", "Contains", "2024/05/05 10:00:00"}}, 1, IDS_CONDITION_NOT_CORRECT, {}},
        {"condition not offered by a number", kFilterViewActivities,
         {{"Activity", "Does not Contain", "1"}}, 1, IDS_CONDITION_NOT_CORRECT, {}},
        {"empty condition", kFilterViewOrders, {{"City", "", "Berlin"}}, 1, IDS_CONDITION_NOT_CORRECT, {}},
        {"thirty characters with umlauts", kFilterViewActivities,
         {{"Description", "Is exactly", CString(umlauts30)}}, -1, 0, {{1, 2, 0}}},
        {"thirty-one characters", kFilterViewActivities,
         {{"Description", "Is exactly", "ok"}, {"Description", "Is exactly", CString(umlauts31)}}, 2,
         IDS_VALUE_TOO_LONG, {}},
    };
    for (const ReadCase &c : cases) {
        CFilterConditionList conditions;
        unsigned int message = 1;
        bool focus = false;
        EXPECT_EQ(ReadConditionRows(c.rows, c.filterView, conditions, message, focus), c.badRow) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        std::vector<std::vector<int>> read;
        for (POSITION pos = conditions.GetHeadPosition(); pos;) {
            const CFilterCondition &condition = conditions.GetNext(pos);
            read.push_back({condition.seqn, condition.cfld, condition.oper});
        }
        EXPECT_EQ(read, c.conditions) << c.what;
    }
}

TEST(ConditionRowsTest, ValueKeptAsEnteredAndFocusForValueMessages)
{
    CFilterConditionList conditions;
    unsigned int message = 0;
    bool focus = false;
    const std::vector<CConditionRow> rows = {{"Zip Code", "Not in", " 10115 , 20095"}};
    ASSERT_EQ(ReadConditionRows(rows, kFilterViewActivities, conditions, message, focus), -1);
    CFilterCondition condition;
    ASSERT_TRUE(conditions.GetFirst(condition));
    EXPECT_EQ(condition.cfld, 36);
    EXPECT_EQ(condition.oper, 7);
    EXPECT_EQ(condition.valu, CString(" 10115 , 20095"));

    ReadConditionRows({{"Status", "Is exactly", "x"}}, kFilterViewOrders, conditions, message, focus);
    EXPECT_TRUE(focus);
    ReadConditionRows({{"Order Date", "Is exactly", "x"}}, kFilterViewOrders, conditions, message, focus);
    EXPECT_FALSE(focus);
    EXPECT_EQ(CharacterCount(CString("Stra\xC3\x9F" "e")), 6);
    EXPECT_EQ(ConditionRowMessage(IDS_VALUE_TOO_LONG), CString("The value may hold at most 30 characters."));
}

} // namespace
