#include "CoreTestSupport.h"

#include "model/CCursorStringList.h"
#include "model/CUserSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Strings = std::vector<std::string>;

CUserSettings Record(const char *code)
{
    CUserSettings settings;
    settings.seco = code;
    settings.dsca = "O'Brien's \"board\" ";
    settings.pbst = COleDateTime(2024, 3, 1, 0, 0, 0);
    settings.pbet = COleDateTime(2024, 3, 31, 23, 59, 59);
    settings.tost.SetTime(7, 30, 0);
    settings.toet.SetTime(18, 0, 0);
    settings.cvst = COleDateTime(2024, 3, 4, 9, 5, 0);
    settings.scse = "^C1^C'2";
    settings.cavb = "\x01WORK\x02" "255\x01";
    settings.vxpa = "/erp/Zef Müller.vxc";
    settings.tobe = "0102";
    settings.alsk = 0;
    settings.crla = 2;
    return settings;
}

class SettingsStorageTest : public CoreEngineTest
{
protected:
    CUserSettings Load(const char *code)
    {
        CUserSettings settings;
        settings.dsca = "untouched";
        EXPECT_EQ(1, m_access.LoadSettingCodeDetails(code, &settings));
        return settings;
    }

    int Rows(const char *table, const char *code)
    {
        auto rows = m_database->Query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE seco = '" + code + "'");
        return rows->GetInt(0);
    }
};

TEST_P(SettingsStorageTest, InsertedCodeReadsBack)
{
    const CUserSettings written = Record("U'1");
    ASSERT_TRUE(m_access.Insert(written));
    const CUserSettings read = Load("U'1");
    EXPECT_STREQ("U'1", read.seco);
    EXPECT_STREQ("O'Brien's \"board\"", read.dsca);
    EXPECT_STREQ("^C1^C'2", read.scse);
    EXPECT_STREQ("", read.sase);
    EXPECT_STREQ("", read.cfse);
    EXPECT_STREQ(written.cavb, read.cavb);
    EXPECT_STREQ("/erp/Zef Müller.vxc", read.vxpa);
    EXPECT_STREQ("0102", read.tobe);
    EXPECT_STREQ(written.acpo, read.acpo);
    EXPECT_EQ(0, read.alsk);
    EXPECT_NE(0, read.vfro);
    EXPECT_EQ(2, read.crla);
    EXPECT_EQ(COleDateTime(2024, 3, 31, 23, 59, 59), read.pbet);
    EXPECT_STREQ("07:30:00", read.tost.Format("%H:%M:%S"));
    EXPECT_EQ(written.cvst, read.cvst);

    CCursorStringList codes;
    codes.AddTail(CString("kept"));
    ASSERT_EQ(1, m_access.LoadSettingCodeList(&codes));
    EXPECT_EQ(2, codes.GetCount());
    EXPECT_STREQ("U'1", codes.GetTail());
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(SettingsStorageTest, UpdateRewritesTheWholeRecord)
{
    ASSERT_TRUE(m_access.Insert(Record("U1")));
    CUserSettings changed = Load("U1");
    changed.dsca = "Night shift   ";
    changed.vxpa = "   ";
    changed.cfse = "";
    changed.rein = 15;
    changed.cpts = "\x01" "2\x02" "65280\x01";
    ASSERT_TRUE(m_access.Update(changed));
    EXPECT_EQ(120, m_access.Connection().GetCommandTimeout());

    const CUserSettings read = Load("U1");
    EXPECT_STREQ("Night shift", read.dsca);
    EXPECT_STREQ("", read.vxpa);
    EXPECT_STREQ("", read.cfse);
    EXPECT_EQ(15, read.rein);
    EXPECT_STREQ(changed.cpts, read.cpts);

    changed.tobe = "11";
    changed.tpbo = "";
    ASSERT_EQ(1, m_access.UpdateToolTipFields(changed));
    EXPECT_STREQ("11", Load("U1").tobe);
    EXPECT_STREQ("", Load("U1").tpbo);
    // A quote in a column of digits is stored as it is, and later saves of the code go on.
    changed.tabe = "0'1";
    ASSERT_EQ(1, m_access.UpdateToolTipFields(changed));
    changed.dsuo = "2'";
    ASSERT_TRUE(m_access.Update(changed));
    EXPECT_STREQ("0'1", Load("U1").tabe);
    EXPECT_STREQ("2'", Load("U1").dsuo);
    EXPECT_EQ(120, m_access.Connection().GetCommandTimeout());
}

// A code without its rows, or with a row missing in one table, is not saved: the answer
// is false and no table takes the record.
TEST_P(SettingsStorageTest, UpdateOfACodeWithoutItsRowsAnswersFalse)
{
    EXPECT_FALSE(m_access.Update(Record("NO_ROWS")));
    EXPECT_EQ(120, m_access.Connection().GetCommandTimeout());
    EXPECT_EQ(1, CountInErrorLog(" Update: "));

    ASSERT_TRUE(m_access.Insert(Record("U1")));
    Exec("DELETE FROM tslmt003 WHERE seco = 'U1'");
    CUserSettings changed = Record("U1");
    changed.dsca = "changed";
    changed.rein = 42;
    EXPECT_FALSE(m_access.Update(changed));
    EXPECT_EQ(0, Rows("tslmt003", "U1"));
    Exec("INSERT INTO tslmt003 (seco) VALUES ('U1')");
    const CUserSettings read = Load("U1");
    EXPECT_STREQ("O'Brien's \"board\"", read.dsca) << "the earlier tables were rolled back";
    EXPECT_EQ(0, read.rein);
    EXPECT_TRUE(m_access.Update(changed));
    EXPECT_STREQ("changed", Load("U1").dsca);
}

TEST_P(SettingsStorageTest, MissingCodeLeavesTheRecord)
{
    Exec("INSERT INTO tslmt001 (seco, dsca) VALUES ('HALF', 'only one table')");
    EXPECT_STREQ("untouched", Load("HALF").dsca);
    EXPECT_STREQ("untouched", Load("NONE").dsca);
}

// The three rows of a code are written together or not at all.
TEST_P(SettingsStorageTest, RefusedRowsUndoTheWholeWrite)
{
    ASSERT_TRUE(m_access.Insert(Record("U1")));
    CUserSettings again = Record("U1");
    again.dsca = "second";
    EXPECT_FALSE(m_access.Insert(again));
    EXPECT_STREQ("O'Brien's \"board\"", Load("U1").dsca);

    Exec("INSERT INTO tslmt002 (seco) VALUES ('U2')");
    EXPECT_FALSE(m_access.Insert(Record("U2")));
    EXPECT_EQ(0, Rows("tslmt001", "U2"));
    EXPECT_EQ(1, Rows("tslmt002", "U2"));
    EXPECT_EQ(2, CountInErrorLog(" Insert: "));

    CUserSettings second = Record("U3");
    second.cfse = "CF1";
    ASSERT_TRUE(m_access.Insert(second));
    Exec("CREATE UNIQUE INDEX tslmt003_unique_cfse ON tslmt003 (cfse)");
    CUserSettings clash = Load("U1");
    clash.dsca = "changed";
    clash.cfse = "CF1";
    EXPECT_FALSE(m_access.Update(clash));
    EXPECT_STREQ("O'Brien's \"board\"", Load("U1").dsca);
    EXPECT_EQ(1, CountInErrorLog(" Update: "));
    EXPECT_EQ(120, m_access.Connection().GetCommandTimeout());
}

TEST_P(SettingsStorageTest, DeletesTakeAllThreeRows)
{
    ASSERT_TRUE(m_access.Insert(Record("U1")));
    ASSERT_TRUE(m_access.Insert(Record("U2")));
    EXPECT_TRUE(m_access.Delete("U1"));
    EXPECT_TRUE(m_access.DeleteSettingRows(Record("U2")));
    EXPECT_TRUE(m_access.Delete("NONE"));
    for (const char *table : {"tslmt001", "tslmt002", "tslmt003"}) {
        EXPECT_EQ(0, Rows(table, "U1"));
        EXPECT_EQ(0, Rows(table, "U2"));
    }

    // A table whose delete fails keeps the code in all three.
    ASSERT_TRUE(m_access.Insert(Record("U3")));
    Exec("ALTER TABLE tslmt003 RENAME TO tslmt003_away");
    EXPECT_FALSE(m_access.Delete("U3"));
    EXPECT_FALSE(m_access.DeleteSettingRows(Record("U3")));
    Exec("ALTER TABLE tslmt003_away RENAME TO tslmt003");
    for (const char *table : {"tslmt001", "tslmt002", "tslmt003"})
        EXPECT_EQ(1, Rows(table, "U3"));
    EXPECT_EQ(1, CountInErrorLog(" DeleteSettingRows: "));
    EXPECT_EQ(1, CountInErrorLog(" Delete: "));

    BreakConnection();
    EXPECT_FALSE(m_access.DeleteSettingRows(Record("U1")));
    EXPECT_FALSE(m_access.Delete("U1"));
    EXPECT_EQ(2, CountInErrorLog(" DeleteSettingRows: "));
    EXPECT_EQ(2, CountInErrorLog(" Delete: "));
}

// Code lists and colour maps longer than their columns keep their whole entries only.
TEST_P(SettingsStorageTest, OverlongListsAreCutToWholeEntries)
{
    CUserSettings settings = Record("LONG");
    settings.scse.Empty();
    settings.cpts.Empty();
    for (int i = 0; i < 300; ++i) {
        settings.scse += CString::Formatted("^C%03d", i);
        settings.cpts += CString::Formatted("\x01K%03d\x02%d", i, 16777215);
    }
    settings.cpts += "\x01";
    settings.dsca = "Lüdenscheid Störungsdienst Süd – Bereitschaft";
    ASSERT_TRUE(m_access.Insert(settings));
    EXPECT_EQ(1, CountInErrorLog(" Insert: dsca cut from 45 to 30 characters"));
    EXPECT_EQ(1, CountInErrorLog(" Insert: scse cut from 1500 to 1200 characters"));
    EXPECT_EQ(1, CountInErrorLog(" Insert: cpts cut from 4201 to 1191 characters"));

    const CUserSettings read = Load("LONG");
    EXPECT_STREQ(settings.scse.Left(1200), read.scse);
    EXPECT_STREQ(settings.cpts.Left(1191), read.cpts);
    EXPECT_STREQ("Lüdenscheid Störungsdienst Süd", read.dsca);
}

TEST_P(SettingsStorageTest, ReaderDropsACutOffLastEntry)
{
    if (GetParam() != "sqlite")
        GTEST_SKIP() << "only SQLite stores a text longer than its column";
    ASSERT_TRUE(m_access.Insert(Record("LONG")));
    std::string codes;
    std::string colours;
    for (int i = 0; i < 300; ++i) {
        codes += "^AB" + std::to_string(1000 + i); // 7 characters: the 1200th is the "^" of a code
        colours += "\x01K" + std::to_string(1000 + i) + "\x02" "123";
    }
    Exec("UPDATE tslmt001 SET skse = '^X" + codes + "' WHERE seco = 'LONG'");
    Exec("UPDATE tslmt003 SET csrp = '" + colours + "' WHERE seco = 'LONG'");

    const CUserSettings read = Load("LONG");
    EXPECT_STREQ(("^X" + codes.substr(0, 1197)).c_str(), read.skse);
    EXPECT_EQ('\x01', read.csrp[read.csrp.GetLength() - 1]);
    EXPECT_EQ(0u, colours.find(read.csrp.Str()));
}

INSTANTIATE_TEST_SUITE_P(Engines, SettingsStorageTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
