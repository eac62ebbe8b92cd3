#include "model/CUserSettings.h"
#include "model/CUserSettingsList.h"

#include <gtest/gtest.h>

TEST(CUserSettingsTest, DefaultsOfANewCode)
{
    const COleDateTime before = COleDateTime::GetCurrentTime();
    const CUserSettings s;
    const COleDateTime after = COleDateTime::GetCurrentTime();

    const struct
    {
        const char *field;
        int actual, expected;
    } numbers[] = {
        {"vers", s.vers, 1},          {"vidt", s.vidt, 0},          {"vitt", s.vitt, 0},
        {"uset", s.uset, 0},          {"vfro", s.vfro, 1},          {"vplo", s.vplo, 1},
        {"vrlo", s.vrlo, 1},          {"vcmo", s.vcmo, 1},          {"vcoo", s.vcoo, 1},
        {"vcao", s.vcao, 1},          {"vclo", s.vclo, 1},          {"vfrp", s.vfrp, 1},
        {"vrlp", s.vrlp, 1},          {"vfip", s.vfip, 1},          {"vtrp", s.vtrp, 1},
        {"vcmp", s.vcmp, 1},          {"dspr", s.dspr, 1},          {"aurf", s.aurf, 0},
        {"rein", s.rein, 0},          {"grid", s.grid, 0},          {"plmd", s.plmd, 0},
        {"flyn", s.flyn, 0},          {"fint", s.fint, 0},          {"bcna", s.bcna, 0x808080},
        {"cfro", s.cfro, 0xC08000},   {"cplo", s.cplo, 0x86BFF9},   {"crlo", s.crlo, 0x3FA63C},
        {"ccmo", s.ccmo, 0x726758},   {"ccoo", s.ccoo, 0x800040},   {"ccao", s.ccao, 0x80FFFF},
        {"cclo", s.cclo, 0x008080},   {"crla", s.crla, 0},          {"cfrp", s.cfrp, 0xC08000},
        {"crlp", s.crlp, 0x57A7B5},   {"cflp", s.cflp, 0x008000},   {"ctrp", s.ctrp, 0x008000},
        {"ccmp", s.ccmp, 0x008000},   {"bcrs", s.bcrs, 0xC0C0C0},   {"bcrv", s.bcrv, 0xC0C0C0},
        {"bctv", s.bctv, 0xC0C0C0},   {"bcsa", s.bcsa, 0xC0C0C0},   {"sybl", s.sybl, 0},
        {"prsh", s.prsh, 10},         {"catm", s.catm, 0x57A7B5},   {"cdtm", s.cdtm, 0x008000},
        {"cctm", s.cctm, 0x008080},   {"cjtm", s.cjtm, 0x800040},   {"crtm", s.crtm, 0x726758},
        {"alsk", s.alsk, 1},          {"cvma", s.cvma, 0},          {"cvmt", s.cvmt, 0},
        {"cvmc", s.cvmc, 1},          {"rlst", s.rlst, 0},          {"rlen", s.rlen, 0},
        {"flin", s.flin, 0},          {"ftna", s.ftna, 0},          {"fonr", s.fonr, 0},
        {"fonc", s.fonc, 0},          {"syem", s.syem, 0},          {"syap", s.syap, 0},
        {"syaa", s.syaa, 0},          {"vmaf", s.vmaf, 0},          {"cvmi", s.cvmi, 0},
        {"vmif", s.vmif, 0},
    };
    for (const auto &n : numbers)
        EXPECT_EQ(n.actual, n.expected) << n.field;

    const struct
    {
        const char *field;
        const CString &actual;
        const char *expected;
    } texts[] = {
        {"acpo", s.acpo, "000102030405060708091011121314151617181920212223242526272829303132333435363738"},
        {"orpo", s.orpo, "0001020304050607080910111213141516171819202122232425262728293031323334353637"},
        {"seco", s.seco, ""}, {"scse", s.scse, ""}, {"cpts", s.cpts, ""},
        {"zefEngineMachine", s.zefEngineMachine, ""}, {"zefpath", s.zefpath, ""}, {"dsca", s.dsca, ""},
        {"vxpa", s.vxpa, ""}, {"sase", s.sase, ""}, {"skse", s.skse, ""}, {"avse", s.avse, ""},
        {"cfse", s.cfse, ""}, {"csrp", s.csrp, ""}, {"cavb", s.cavb, ""},
        {"dsuo", s.dsuo, "1"}, {"dsua", s.dsua, "1"}, {"obdc", s.obdc, "1"}, {"abdc", s.abdc, "1"},
        {"tobe", s.tobe, "00"}, {"tobc", s.tobc, "00"}, {"tabe", s.tabe, "00"},
        {"tabo", s.tabo, "00"}, {"tpbc", s.tpbc, "00"}, {"tpbo", s.tpbo, "00"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(t.actual, CString(t.expected)) << t.field;

    const COleDateTime today(before.GetYear(), before.GetMonth(), before.GetDay(), 0, 0, 0);
    EXPECT_TRUE(s.pbst == today);
    EXPECT_TRUE(s.pbet == today);
    EXPECT_EQ(s.tost.GetYear(), 1899);
    EXPECT_EQ(s.tost.GetDay(), 30);
    EXPECT_TRUE(s.toet == s.tost);
    const auto secondsOfDay = [](const COleDateTime &t) { return t.GetHour() * 3600 + t.GetMinute() * 60 + t.GetSecond(); };
    if (before.GetDay() == after.GetDay()) {
        EXPECT_GE(secondsOfDay(s.tost), secondsOfDay(before));
        EXPECT_LE(secondsOfDay(s.tost), secondsOfDay(after));
    }
    EXPECT_TRUE(before <= s.cvst && s.cvst <= after);
}

TEST(CUserSettingsListTest, CodesMatchExactlyAndFirstWins)
{
    CUserSettings a, b, c;
    a.seco = "ABC";
    a.dsca = "first";
    b.seco = "ABC";
    b.dsca = "second";
    c.seco = "abc";
    EXPECT_FALSE(a.IsSameCode(c));

    CUserSettingsList list;
    CUserSettings probe;
    probe.seco = "ABC";
    probe.dsca = "probe";
    EXPECT_EQ(list.FindSettings(probe), 0);
    EXPECT_EQ(probe.dsca, CString("probe"));

    list.AddSettings(a);
    list.AddSettings(b);
    list.AddSettings(c);
    list.RemoveSettings(a);
    ASSERT_EQ(list.FindSettings(probe), 1);
    EXPECT_EQ(probe.dsca, CString("second"));
    EXPECT_EQ(list.GetCount(), 2);
}
