#include "db/binding/CUserSettingsBinding.h"
#include "model/CUserSettings.h"
#include "model/CUserSettingsList.h"

#include "RecordBindingFill.h"

#include <gtest/gtest.h>

using namespace bindingfill;

TEST(CUserSettingsTest, FromBindingTakesEachColumnByItsRule)
{
    CUserSettingsBinding row;
    FillByOrdinal(row);
    row.pbst.value = COleDateTime(2005, 3, 1, 17, 30, 0);
    row.pbet.value = COleDateTime(2005, 3, 10, 8, 0, 0);
    row.scse.value = "^C1^C2   ";
    row.dsuo.value = "2 ";
    row.dsca.value = "Planner  ";

    CUserSettings s;
    s.FromBinding(row);

    EXPECT_TRUE(s.pbst == COleDateTime(2005, 3, 1, 0, 0, 0));
    EXPECT_TRUE(s.pbet == COleDateTime(2005, 3, 10, 23, 59, 59));
    EXPECT_TRUE(s.tost == DateOf(6));
    EXPECT_TRUE(s.cvst == DateOf(73));
    EXPECT_EQ(s.scse, CString("^C1^C2"));
    EXPECT_EQ(s.dsuo, CString("2 "));
    EXPECT_EQ(s.dsca, CString("Planner"));
    EXPECT_EQ(s.seco, TextOf(1));
    EXPECT_EQ(s.vers, 3);
    EXPECT_EQ(s.uset, FlagOf(8));
    EXPECT_EQ(s.rlen, 22);
    EXPECT_EQ(s.vfro, FlagOf(24));
    EXPECT_EQ(s.orpo, TextOf(50));
    EXPECT_EQ(s.acpo, TextOf(51));
    EXPECT_EQ(s.cavb, TextOf(53));
    EXPECT_EQ(s.tpbo, TextOf(60));
    EXPECT_EQ(s.cvmc, 72);
    EXPECT_EQ(s.cfse, TextOf(75));
    EXPECT_EQ(s.prsh, 93);
    EXPECT_EQ(s.zefpath, TextOf(94));
    EXPECT_EQ(s.zefEngineMachine, TextOf(95));
    EXPECT_EQ(s.vxpa, TextOf(96));
    EXPECT_EQ(row.Entries().size(), 94u);
    EXPECT_EQ(Ordinals(row).count(23) + Ordinals(row).count(74), 0u);
}

TEST(CUserSettingsTest, NullColumnsGiveEmptyValues)
{
    CUserSettingsBinding row;
    SetAllNull(row);
    CUserSettings s;
    s.FromBinding(row);

    EXPECT_TRUE(s.acpo.IsEmpty());
    EXPECT_TRUE(s.tobe.IsEmpty());
    EXPECT_EQ(s.vfro, 0);
    EXPECT_EQ(s.cvmc, 0);
    EXPECT_EQ(s.pbst.GetStatus(), COleDateTime::null);
    EXPECT_EQ(s.pbet.GetStatus(), COleDateTime::null);
    EXPECT_EQ(s.cvst.GetStatus(), COleDateTime::null);
}

TEST(CUserSettingsTest, OverlongListsKeepOnlyWholeEntries)
{
    CUserSettingsBinding row;
    FillByOrdinal(row);
    row.sase.value = "^AR1^AR2^A";
    row.sase.status = BindStatus::Truncated;
    row.cpts.value = "\x01" "1\x02" "255\x01" "2\x02" "12";
    row.cpts.status = BindStatus::Truncated;
    row.vxpa.value = "C:/erp/config/cut";
    row.vxpa.status = BindStatus::Truncated;

    CUserSettings s;
    s.FromBinding(row);
    EXPECT_EQ(s.sase, CString("^AR1^AR2"));
    EXPECT_EQ(s.cpts, CString("\x01" "1\x02" "255\x01"));
    EXPECT_EQ(s.vxpa, CString("C:/erp/config/cut"));
}

// A map cut by the database when it was written reads back without any sign of the cut.
TEST(CUserSettingsTest, ColourMapsKeepOnlyWholeEntriesWhateverTheReadSays)
{
    const struct
    {
        const char *stored;
        const char *read;
    } cases[] = {
        {"\x01" "1\x02" "255\x01" "2\x02" "12", "\x01" "1\x02" "255\x01"},
        {"\x01" "1\x02" "255\x01" "2\x02" "128\x01", "\x01" "1\x02" "255\x01" "2\x02" "128\x01"},
        {"\x01" "1\x02" "255\x01   ", "\x01" "1\x02" "255\x01"},
        {"\x01" "1\x02" "25", "\x01"},
        {" ", ""},
        {"no map", "no map"},
    };
    for (const auto &c : cases) {
        CUserSettingsBinding row;
        FillByOrdinal(row);
        row.cavb.value = c.stored;
        row.cavb.status = BindStatus::Ok;
        CUserSettings s;
        s.FromBinding(row);
        EXPECT_EQ(s.cavb, CString(c.read)) << c.stored;
    }
}
