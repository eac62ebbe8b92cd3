#include "CoreTestSupport.h"

#include "db/core/CTransactionScope.h"
#include "model/CFilterConditionCopyList.h"
#include "model/CFilterConditionList.h"
#include "model/CFilterList.h"
#include "model/CUserSettings.h"
#include "platform/afx/UiThreadCheck.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

CFilterCondition Condition(int sequence, int field, int op, const char *value)
{
    CFilterCondition condition;
    condition.seqn = sequence;
    condition.cfld = field;
    condition.oper = op;
    condition.valu = value;
    return condition;
}

class FilterStorageTest : public CoreEngineTest
{
protected:
    CFilter NewFilter(const char *code, int view, const char *name, int expected = 0)
    {
        CFilter filter;
        filter.fltr = name;
        EXPECT_EQ(expected, m_access.InsertUpdateFilter(code, view, &filter, 1));
        return filter;
    }

    Strings Filters(const char *code, int view)
    {
        CUserSettings settings;
        settings.seco = code;
        CFilterList list;
        EXPECT_EQ(1, m_access.LoadFilters(settings, &list, view));
        Strings names;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CFilter &filter = list.GetNext(pos);
            names.push_back(std::to_string(filter.cflt) + ":" + filter.fltr.Str());
        }
        return names;
    }

    Strings Conditions(const CFilter &filter)
    {
        CFilterConditionList list;
        EXPECT_EQ(1, m_access.LoadFilterConditions(filter, &list));
        Strings conditions;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CFilterCondition &c = list.GetNext(pos);
            conditions.push_back(std::to_string(c.seqn) + "/" + std::to_string(c.cfld) + "/"
                                 + std::to_string(c.oper) + "/" + c.valu.Str());
        }
        return conditions;
    }
};

TEST_P(FilterStorageTest, NewFilterGetsTheIdOfItsOwnRow)
{
    Exec("INSERT INTO Filters (seco, tviw, fltr) VALUES ('OTHER', 1, 'Urgent')");
    Exec("INSERT INTO Filters (seco, tviw, fltr) VALUES ('S''1', 2, 'Urgent')");

    const CFilter filter = NewFilter("S'1", 1, "  Urgent  ");
    EXPECT_STREQ("Urgent", filter.fltr);
    EXPECT_GT(filter.cflt, 0);
    EXPECT_EQ((Strings{std::to_string(filter.cflt) + ":Urgent"}), Filters("S'1", 1));

    const CFilter named = NewFilter("S'1", 1, "O'Brien \"ü\" filter, 30 chars!!");
    EXPECT_EQ(2u, Filters("S'1", 1).size());
    EXPECT_EQ(std::to_string(named.cflt) + ":O'Brien \"ü\" filter, 30 chars!!", Filters("S'1", 1).back());
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(FilterStorageTest, DuplicateNamesOfOneCodeAndViewAreRefused)
{
    const CFilter first = NewFilter("S1", 1, "Mine");
    NewFilter("S1", 1, " Mine ", -1);
    NewFilter("S1", 2, "Mine");
    NewFilter("S2", 1, "Mine");
    EXPECT_EQ(1u, Filters("S1", 1).size());

    CFilter other = NewFilter("S1", 1, "Other");
    other.fltr = "Mine";
    EXPECT_EQ(0, m_access.InsertUpdateFilter("S1", 1, &other, 0));
    EXPECT_EQ((Strings{std::to_string(first.cflt) + ":Mine", std::to_string(other.cflt) + ":Mine"}), Filters("S1", 1));
}

// A failing insert leaves no filter behind and reports the failure value.
TEST_P(FilterStorageTest, FailedInsertLeavesNoFilter)
{
    Exec("CREATE UNIQUE INDEX filters_unique_name ON Filters (fltr)");
    Exec("INSERT INTO Filters (seco, tviw, fltr) VALUES ('S2', 1, 'Taken')");
    CFilter filter;
    filter.cflt = 77;
    filter.fltr = "Taken";
    EXPECT_EQ(-2, m_access.InsertUpdateFilter("S1", 1, &filter, 1));
    EXPECT_EQ(77, filter.cflt);
    EXPECT_TRUE(Filters("S1", 1).empty());
    EXPECT_EQ(1, CountInErrorLog(" InsertUpdateFilter: "));
}

TEST_P(FilterStorageTest, ConditionsAreReplacedAllOrNothing)
{
    const CFilter filter = NewFilter("S1", 1, "F");
    CFilterConditionList conditions;
    conditions.Add(Condition(1, 4, 2, "O'Brien"));
    conditions.Add(Condition(2, 7, 1, "30 characters with ä and ö...."));
    EXPECT_EQ(1, m_access.UpdateFilterConditions(filter, CFilterConditionCopyList(conditions)));
    const Strings stored = {"1/4/2/O'Brien", "2/7/1/30 characters with ä and ö...."};
    EXPECT_EQ(stored, Conditions(filter));

    Exec("CREATE UNIQUE INDEX filterconditions_unique ON FilterConditions (cflt, seqn)");
    CFilterConditionList clashing;
    clashing.Add(Condition(5, 1, 1, "a"));
    clashing.Add(Condition(5, 1, 1, "b"));
    EXPECT_EQ(0, m_access.UpdateFilterConditions(filter, CFilterConditionCopyList(clashing)));
    EXPECT_EQ(1, CountInErrorLog(" UpdateFilterConditions: "));
    EXPECT_EQ(stored, Conditions(filter));

    EXPECT_EQ(1, m_access.UpdateFilterConditions(filter, CFilterConditionCopyList()));
    EXPECT_TRUE(Conditions(filter).empty());
}

TEST_P(FilterStorageTest, DeleteRemovesFilterWithItsConditions)
{
    const CFilter kept = NewFilter("S1", 1, "Kept");
    const CFilter gone = NewFilter("S1", 1, "Gone");
    CFilterConditionList conditions;
    conditions.Add(Condition(1, 1, 1, "x"));
    ASSERT_EQ(1, m_access.UpdateFilterConditions(gone, CFilterConditionCopyList(conditions)));
    ASSERT_EQ(1, m_access.UpdateFilterConditions(kept, CFilterConditionCopyList(conditions)));

    EXPECT_EQ(1, m_access.DeleteFilterAndConditions(gone));
    EXPECT_EQ(1, m_access.DeleteFilterAndConditions(gone));
    EXPECT_EQ((Strings{std::to_string(kept.cflt) + ":Kept"}), Filters("S1", 1));
    EXPECT_TRUE(Conditions(gone).empty());
    EXPECT_EQ(1u, Conditions(kept).size());

    BreakConnection();
    EXPECT_EQ(0, m_access.DeleteFilterAndConditions(kept));
    EXPECT_EQ(1, CountInErrorLog(" DeleteFilterAndConditions: "));
    CUserSettings settings;
    CFilterList list;
    list.Add(kept);
    EXPECT_EQ(0, m_access.LoadFilters(settings, &list, 1));
    EXPECT_TRUE(list.IsEmpty());
}

// A statement that fails leaves the stored filter as it was. The deletes go together, and a
// name that cannot be looked up counts as taken.
TEST_P(FilterStorageTest, FailedStatementsKeepTheStoredFilter)
{
    const CFilter filter = NewFilter("S1", 1, "Kept");
    CFilterConditionList conditions;
    conditions.Add(Condition(1, 1, 1, "x"));
    ASSERT_EQ(1, m_access.UpdateFilterConditions(filter, CFilterConditionCopyList(conditions)));

    Exec("ALTER TABLE Filters RENAME TO filters_away");
    EXPECT_EQ(0, m_access.DeleteFilterAndConditions(filter));
    CFilter another;
    another.fltr = "New";
    EXPECT_EQ(-1, m_access.InsertUpdateFilter("S1", 1, &another, 1));
    EXPECT_EQ(1, m_access.AnotherFilterWithSameNameExists("S1", 1, &another));
    EXPECT_EQ(1, CountInErrorLog(" DeleteFilterAndConditions: "));
    EXPECT_EQ(2, CountInErrorLog(" AnotherFilterWithSameNameExists: "));
    EXPECT_EQ(0, CountInErrorLog(" InsertUpdateFilter: "));
    EXPECT_EQ((Strings{"1/1/1/x"}), Conditions(filter));

    Exec("ALTER TABLE filters_away RENAME TO Filters");
    EXPECT_EQ((Strings{std::to_string(filter.cflt) + ":Kept"}), Filters("S1", 1));
}

// Names and values longer than their 30 characters are stored cut at a whole character,
// and each cut is logged.
TEST_P(FilterStorageTest, OverlongTextsAreCutToThirtyCharacters)
{
    const CFilter filter = NewFilter("S1", 1, "Lüdenscheid Störungsdienst Süd – Bereitschaft");
    EXPECT_STREQ("Lüdenscheid Störungsdienst Süd", filter.fltr);
    EXPECT_EQ((Strings{std::to_string(filter.cflt) + ":Lüdenscheid Störungsdienst Süd"}), Filters("S1", 1));
    EXPECT_EQ(1, CountInErrorLog(" InsertUpdateFilter: "));

    CFilterConditionList conditions;
    conditions.Add(Condition(1, 2, 3, "Straße 12 in Köln-Ehrenfeld, Hinterhaus links"));
    EXPECT_EQ(1, m_access.UpdateFilterConditions(filter, CFilterConditionCopyList(conditions)));
    EXPECT_EQ((Strings{"1/2/3/Straße 12 in Köln-Ehrenfeld, H"}), Conditions(filter));
    EXPECT_EQ(1, CountInErrorLog(" UpdateFilterConditions: "));
}

// A caller's transaction takes in the methods it calls; when it is not committed, none of
// their work stays.
TEST_P(FilterStorageTest, CallerTransactionJoinsTheMethodsWork)
{
    {
        CTransactionScope transaction(m_access);
        NewFilter("S1", 1, "Undone");
    }
    EXPECT_TRUE(Filters("S1", 1).empty());
    {
        CTransactionScope transaction(m_access);
        NewFilter("S1", 1, "Done");
        NewFilter("S1", 1, "Done", -1); // a refused name does not undo the caller's work
        NewFilter("S1", 1, "More");
        transaction.Commit();
    }
    EXPECT_EQ(2u, Filters("S1", 1).size());
}

// The document's access object belongs to the user-interface thread and takes no lock: a
// statement run on it from another thread is reported, one on the user-interface thread is not.
TEST_P(FilterStorageTest, TheBoundAccessObjectReportsAStatementFromAnotherThread)
{
    std::vector<std::string> violations;
    UiThreadCheck::SetViolationHandler([&](const char *what) { violations.emplace_back(what); });
    UiThreadCheck::MarkUiThread();
    UiThreadCheck::SetEnabled(true);
    m_access.BindToUiThread();
    NewFilter("U", 1, "on the user-interface thread");
    std::thread([&] { Filters("U", 1); }).join();
    UiThreadCheck::SetViolationHandler(nullptr);
    UiThreadCheck::Reset();
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ("database-access object", violations.front());
    EXPECT_EQ(1u, Filters("U", 1).size());
}

INSTANTIATE_TEST_SUITE_P(Engines, FilterStorageTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
