#include "model/CServiceActivityList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CServiceActivity Activity(const char *orno, int acln, int asln = 0, const char *emno = "")
{
    CServiceActivity activity;
    activity.orno = orno;
    activity.acln = acln;
    activity.asln = asln;
    activity.emno = emno;
    return activity;
}

// "orno/acln/asln" of every element, in list order.
std::string Contents(CServiceActivityList &list)
{
    std::string text;
    CServiceActivity a;
    for (int more = list.GetFirst(a); more; more = list.GetNext(a))
        text += std::string(a.orno.GetString()) + "/" + std::to_string(a.acln) + "/" + std::to_string(a.asln) + " ";
    return text;
}

} // namespace

TEST(CServiceActivityListTest, FindActivityMatchesTheLineOnlyWhenGiven)
{
    CServiceActivityList list;
    list.AddActivity(Activity("SO1", 10, 2, "E2"));
    list.AddActivity(Activity("SO1", 10, 3, "E3"));
    list.AddActivity(Activity("SO1", 10, 0, "E0"));

    struct Case
    {
        int probeAsln;
        bool exact;
        int found;
        const char *engineer;
    };
    const Case cases[] = {
        {0, false, 1, "E2"}, {3, false, 1, "E3"}, {4, false, 0, "none"},
        {0, true, 1, "E0"},  {3, true, 1, "E3"},
    };
    for (const Case &c : cases) {
        CServiceActivity probe = Activity("SO1", 10, c.probeAsln, "none");
        const int found = c.exact ? list.FindActivityExact(probe) : list.FindActivity(probe);
        EXPECT_EQ(found, c.found) << c.probeAsln << (c.exact ? " exact" : "");
        EXPECT_EQ(probe.emno, CString(c.engineer)) << c.probeAsln << (c.exact ? " exact" : "");
    }
}

TEST(CServiceActivityListTest, RemoveAndReplaceKeepOrder)
{
    CServiceActivityList list;
    list.AddActivity(Activity("SO1", 10, 2));
    list.AddActivity(Activity("SO1", 20, 0));
    list.AddActivity(Activity("SO1", 10, 3));

    EXPECT_TRUE(list.ReplaceActivity(Activity("SO1", 20, 0), Activity("SO1", 20, 7)));
    EXPECT_FALSE(list.ReplaceActivity(Activity("SO1", 20, 0), Activity("SO1", 20, 8)));
    EXPECT_EQ(Contents(list), "SO1/10/2 SO1/20/7 SO1/10/3 ");

    list.RemoveActivity(Activity("SO1", 10, 3)); // whatever its line: the first one goes
    EXPECT_EQ(Contents(list), "SO1/20/7 SO1/10/3 ");
}

TEST(CServiceActivityListTest, CollectOrderActivitiesReplacesTheOutput)
{
    CServiceActivityList list;
    list.AddActivity(Activity("SO1", 10));
    list.AddActivity(Activity("SO2", 10));
    list.AddActivity(Activity("SO1", 20));

    CServiceActivityList output;
    output.AddActivity(Activity("OLD", 1));
    list.CollectOrderActivities(Activity("SO1", 0), output);
    EXPECT_EQ(Contents(output), "SO1/10/0 SO1/20/0 ");

    list.CollectOrderActivities(Activity("SO9", 0), output);
    EXPECT_TRUE(output.IsEmpty());

    list.CollectOrderActivities(Activity("SO2", 0), list); // into itself: nothing is lost
    EXPECT_EQ(Contents(list), "SO1/10/0 SO2/10/0 SO1/20/0 ");
}
