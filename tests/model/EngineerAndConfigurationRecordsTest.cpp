#include "model/CAddressList.h"
#include "model/CCalendarLineList.h"
#include "model/CConfigurationList.h"
#include "model/CServiceEmployeeList.h"
#include "model/CServiceObjectList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

CServiceEmployee Engineer(const char *emno, const char *ccal)
{
    CServiceEmployee engineer;
    engineer.emno = emno;
    engineer.ccal = ccal;
    return engineer;
}

std::vector<std::string> Codes(CServiceEmployeeList &list)
{
    std::vector<std::string> codes;
    CServiceEmployee engineer;
    for (int more = list.GetFirst(engineer); more; more = list.GetNext(engineer))
        codes.push_back(engineer.emno.Str());
    return codes;
}

CConfiguration Configuration(const char *ccfg)
{
    CConfiguration configuration;
    configuration.ccfg = ccfg;
    return configuration;
}
} // namespace

TEST(CServiceEmployeeList, CollectByCalendarIgnoresTrailingBlanksAndAppends)
{
    CServiceEmployeeList engineers;
    engineers.AddEmployee(Engineer("E1", "CAL1"));
    engineers.AddEmployee(Engineer("E2", "CAL2"));
    engineers.AddEmployee(Engineer("E3", "CAL1   "));
    engineers.AddEmployee(Engineer("E4", " CAL1"));

    CServiceEmployeeList collected;
    collected.AddEmployee(Engineer("E0", "X"));
    engineers.CollectByCalendar("CAL1  ", collected);
    EXPECT_EQ(Codes(collected), (std::vector<std::string>{"E0", "E1", "E3"}));

    engineers.CollectByCalendar("CAL2", engineers); // into itself
    EXPECT_EQ(Codes(engineers), (std::vector<std::string>{"E1", "E2", "E3", "E4", "E2"}));
}

TEST(CServiceEmployeeList, FindEmployeeByExactCode)
{
    CServiceEmployeeList engineers;
    engineers.AddEmployee(Engineer("E1", "CAL1"));
    CServiceEmployee probe = Engineer("E1 ", "");
    EXPECT_EQ(engineers.FindEmployee(probe), 0);
    probe.emno = "E1";
    EXPECT_EQ(engineers.FindEmployee(probe), 1);
    EXPECT_EQ(probe.ccal, CString("CAL1"));
}

TEST(CConfigurationList, GetAtAndIndexOf)
{
    CConfigurationList list;
    for (const char *code : {"CFG1", "CFG2", "CFG3"})
        list.AddConfiguration(Configuration(code));

    struct Case
    {
        int index;
        int found;
        const char *ccfg;
    };
    const Case cases[] = {{0, 1, "CFG1"}, {2, 1, "CFG3"}, {3, 0, "kept"}, {-1, 0, "kept"}};
    for (const Case &c : cases) {
        CConfiguration out = Configuration("kept");
        EXPECT_EQ(list.GetAt(c.index, out), c.found) << c.index;
        EXPECT_EQ(out.ccfg, CString(c.ccfg)) << c.index;
    }

    EXPECT_EQ(list.IndexOf(Configuration("CFG1")), 0);
    EXPECT_EQ(list.IndexOf(Configuration("CFG3")), 2);
    EXPECT_EQ(list.IndexOf(Configuration("CFG9")), -1);
}

TEST(CAddressList, FindAddressCopiesTheTexts)
{
    CAddressList cache;
    CAddress address;
    address.cadr = "A100";
    address.name = "Utrecht";
    cache.AddAddress(address);
    CAddress probe;
    probe.cadr = "A100";
    EXPECT_EQ(cache.FindAddress(probe), 1);
    EXPECT_EQ(probe.name, CString("Utrecht"));
    probe.cadr = "A101";
    EXPECT_EQ(cache.FindAddress(probe), 0);
}
