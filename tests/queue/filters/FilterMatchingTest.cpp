#include "queue/filters/FilterAttributes.h"
#include "queue/filters/FilterMatching.h"

#include "model/CFilterConditionList.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Condition
{
    int cfld;
    int oper;
    const char *valu;
};

CFilterConditionList Conditions(const std::vector<Condition> &rows)
{
    CFilterConditionList list;
    int seqn = 1;
    for (const Condition &row : rows) {
        CFilterCondition condition;
        condition.seqn = seqn++;
        condition.cfld = row.cfld;
        condition.oper = row.oper;
        condition.valu = row.valu;
        list.Add(condition);
    }
    return list;
}

struct OrderCase
{
    const char *what;
    std::function<void(CServiceOrder &)> make;
    std::vector<Condition> conditions;
    bool matches;
};

TEST(FilterMatchingTest, Orders)
{
    const std::vector<OrderCase> cases = {
        {"status name in any case", [](CServiceOrder &o) { o.osta = 10; }, {{9, 0, "planned"}}, true},
        {"status of another code", [](CServiceOrder &o) { o.osta = 5; }, {{9, 0, "PLANNED"}}, false},
        {"unknown status name is code 0", [](CServiceOrder &o) { o.osta = 10; }, {{9, 0, "bogus"}}, false},
        {"unknown status name, Is not", [](CServiceOrder &o) { o.osta = 10; }, {{9, 1, "bogus"}}, true},
        {"planned start not set passes", [](CServiceOrder &o) { o.pstm = COleDateTime::Null(); },
         {{19, 0, "2024/05/05 10:00:00"}}, true},
        {"planned start before", [](CServiceOrder &o) { o.pstm = COleDateTime(2024, 5, 4, 9, 0, 0); },
         {{19, 2, "2024/05/05 10:00:00"}}, true},
        {"planned start after", [](CServiceOrder &o) { o.pstm = COleDateTime(2024, 5, 6, 9, 0, 0); },
         {{19, 2, "2024/05/05 10:00:00"}}, false},
        {"empty date value passes", [](CServiceOrder &o) { o.pstm = COleDateTime(2024, 5, 6, 9, 0, 0); },
         {{19, 5, ""}}, true},
        {"blocked Yes", [](CServiceOrder &o) { o.blyn = 1; }, {{13, 0, "Yes"}}, true},
        {"not blocked", [](CServiceOrder &o) { o.blyn = 0; }, {{13, 0, "Yes"}}, false},
        {"duration 2.00 at least 2", [](CServiceOrder &o) { o.ordu = 2.0; }, {{17, 2, "2"}}, true},
        {"duration 3.50 at least 2", [](CServiceOrder &o) { o.ordu = 3.5; }, {{17, 2, "2"}}, true},
        {"duration 1.75 at least 2", [](CServiceOrder &o) { o.ordu = 1.75; }, {{17, 2, "2"}}, false},
        {"duration 1.75 at most 2", [](CServiceOrder &o) { o.ordu = 1.75; }, {{17, 3, "2"}}, true},
        {"city and zip", [](CServiceOrder &o) { o.name = "Berlin"; o.pstc = "10115"; },
         {{5, 0, "Berlin"}, {6, 6, "10115, 10117"}}, true},
        {"first failing condition ends", [](CServiceOrder &o) { o.name = "Berlin"; o.pstc = "20095"; },
         {{5, 0, "Berlin"}, {6, 6, "10115, 10117"}}, false},
        {"preferred engineer and configuration description",
         [](CServiceOrder &o) { o.preferredEngineer = "Meier"; o.configurationDescription = "Boiler"; },
         {{34, 0, "Meier"}, {35, 8, "oil"}}, true},
        {"no conditions", [](CServiceOrder &) {}, {}, true},
    };
    for (const OrderCase &c : cases) {
        CServiceOrder order;
        c.make(order);
        EXPECT_EQ(MatchesOrderFilter(Conditions(c.conditions), order), c.matches) << c.what;
        // Made ready once and used for two records: the same answer each time.
        CPreparedFilter prepared(Conditions(c.conditions));
        EXPECT_EQ(prepared.Matches(order), c.matches) << c.what << " (prepared)";
        EXPECT_EQ(prepared.Matches(order), c.matches) << c.what << " (prepared, again)";
    }
}

struct ActivityCase
{
    const char *what;
    std::function<void(CServiceActivity &)> make;
    std::vector<Condition> conditions;
    bool matches;
};

TEST(FilterMatchingTest, Activities)
{
    const std::vector<ActivityCase> cases = {
        {"line 10 in 10, 20", [](CServiceActivity &a) { a.acln = 10; }, {{1, 6, "10, 20"}}, true},
        {"line 20 in 10, 20", [](CServiceActivity &a) { a.acln = 20; }, {{1, 6, "10, 20"}}, true},
        {"line 30 in 10, 20", [](CServiceActivity &a) { a.acln = 30; }, {{1, 6, "10, 20"}}, false},
        {"line 30 not in 10, 20", [](CServiceActivity &a) { a.acln = 30; }, {{1, 7, "10, 20"}}, true},
        {"line 10 not in 10, 20", [](CServiceActivity &a) { a.acln = 10; }, {{1, 7, "10, 20"}}, false},
        {"service type contains", [](CServiceActivity &a) { a.cstp = "XABY"; }, {{5, 8, "AB"}}, true},
        {"service type contains, case", [](CServiceActivity &a) { a.cstp = "xaby"; }, {{5, 8, "AB"}}, false},
        {"status released", [](CServiceActivity &a) { a.asta = 15; }, {{3, 0, "Released"}}, true},
        {"shown address location", [](CServiceActivity &a) { a.shownAddress.nama = "Depot"; },
         {{28, 0, "Depot"}, {36, 0, ""}}, true},
        {"duration two decimals in a list", [](CServiceActivity &a) { a.acdu = 2.5; }, {{20, 6, "2.5"}}, false},
        {"own planned start, not the line's",
         [](CServiceActivity &a) {
             a.activityPstm = COleDateTime(2024, 5, 5, 11, 0, 0);
             a.pstm = COleDateTime(2024, 5, 1, 8, 0, 0);
         },
         {{22, 4, "2024/05/05 10:00:00"}}, true},
        {"attribute out of the table holds nothing", [](CServiceActivity &) {}, {{37, 0, ""}}, false},
    };
    for (const ActivityCase &c : cases) {
        CServiceActivity activity;
        c.make(activity);
        EXPECT_EQ(MatchesActivityFilter(Conditions(c.conditions), activity), c.matches) << c.what;
        CPreparedFilter prepared(Conditions(c.conditions));
        EXPECT_EQ(prepared.Matches(activity), c.matches) << c.what << " (prepared)";
        EXPECT_EQ(prepared.Matches(activity), c.matches) << c.what << " (prepared, again)";
    }
}

TEST(FilterAttributesTest, CaptionsTypesAndConditionNames)
{
    CString caption;
    int type = -1;
    GetOrderAttributeCaption(9, caption, type);
    EXPECT_EQ(caption, CString("Status"));
    EXPECT_EQ(type, FilterTypeInteger);
    GetOrderAttributeCaption(36, caption, type); // outside the table: unchanged
    EXPECT_EQ(caption, CString("Status"));
    GetOrderAttributeCaption(35, caption, type);
    EXPECT_EQ(caption, CString("Configuration Description"));
    GetActivityAttributeCaption(28, caption, type);
    EXPECT_EQ(caption, CString("Object Location"));
    EXPECT_EQ(type, FilterTypeCode);
    GetActivityAttributeCaption(36, caption, type);
    EXPECT_EQ(caption, CString("Zip Code"));
    GetActivityAttributeCaption(-1, caption, type);
    EXPECT_EQ(caption, CString("Zip Code"));

    EXPECT_EQ(GetConditionName(0, 2), CString("Is at least"));
    EXPECT_EQ(GetConditionName(1, 7), CString("Not in"));
    EXPECT_EQ(GetConditionName(2, 2), CString("On or before"));
    EXPECT_EQ(GetConditionName(2, 6), CString());
    EXPECT_EQ(GetConditionName(3, 2), CString("Equals or before"));
    EXPECT_EQ(GetConditionName(4, 9), CString("Does not Contain"));
    EXPECT_EQ(GetConditionName(0, 8), CString());
    EXPECT_EQ(GetConditionName(5, 0), CString());
    EXPECT_EQ(GetConditionCount(0), 8);
    EXPECT_EQ(GetConditionCount(2), 6);
    EXPECT_EQ(GetConditionCount(4), 10);

    CServiceOrder order;
    order.ordu = 2.5;
    CString value;
    GetOrderAttributeValue(17, order, value, type);
    EXPECT_EQ(value, CString("2.50"));
    EXPECT_EQ(type, FilterTypeDecimal);
    order.ordt = COleDateTime::Null();
    GetOrderAttributeValue(8, order, value, type);
    EXPECT_EQ(value, CString());
    EXPECT_EQ(type, FilterTypeDate);
    GetOrderAttributeValue(99, order, value, type);
    EXPECT_EQ(type, FilterTypeDate);
}

} // namespace

namespace {

// The date readers that matching takes for date attributes cover exactly the attributes of
// type date, and give the date the attribute's text is formed from.
TEST(FilterAttributesTest, DateReadersCoverTheDateAttributes)
{
    CServiceOrder order;
    order.pstm = COleDateTime(2024, 5, 5, 10, 0, 0);
    for (int index = 0; index < kOrderAttributeCount; ++index) {
        CString text;
        int type = -1;
        GetOrderAttributeValue(index, order, text, type);
        COleDateTime date;
        EXPECT_EQ(type == FilterTypeDate, GetOrderAttributeDate(index, order, date)) << "order " << index;
    }
    COleDateTime date;
    ASSERT_TRUE(GetOrderAttributeDate(19, order, date));
    EXPECT_EQ(order.pstm, date);
    CServiceActivity activity;
    activity.activityPstm = COleDateTime(2024, 5, 5, 10, 0, 0);
    for (int index = 0; index < kActivityAttributeCount; ++index) {
        CString text;
        int type = -1;
        GetActivityAttributeValue(index, activity, text, type);
        EXPECT_EQ(type == FilterTypeDate, GetActivityAttributeDate(index, activity, date)) << "activity " << index;
    }
    ASSERT_TRUE(GetActivityAttributeDate(22, activity, date));
    EXPECT_EQ(activity.activityPstm, date);
}

} // namespace
