#include "platform/afx/COleDateTime.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CSortClass.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Column 0 holds the row's original position, column 1 the text sorted on.
class SortClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(nullptr, 1004, QRect(0, 0, 300, 200), false));
        m_list.InsertColumn(0, "Position");
        m_list.InsertColumn(1, "Value");
    }

    void Fill(const std::vector<std::string> &texts)
    {
        m_list.DeleteAllItems();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int row = m_list.InsertItem(-1, CString(std::to_string(i)));
            m_list.SetItemText(row, 1, CString(texts[i]));
        }
    }

    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            order.push_back(std::stoi(m_list.GetItemText(row, 0).Str()));
        return order;
    }

    CListCtrl m_list;
};

std::string DateText(int year, int month, int day, int hour, int minute)
{
    return COleDateTime(year, month, day, hour, minute, 0).FormatLocale().Str();
}

TEST_F(SortClassTest, CompareTypesOrderTheirTexts)
{
    struct Case
    {
        const char *name;
        int type;
        std::vector<std::string> texts;
        std::vector<int> ascending; // original positions, top to bottom
        std::vector<int> descending;
    };
    const std::vector<Case> cases = {
        {"integer", CompareInteger, {"10", "9", "", "-3", "x7", "9", " 100 "}, {2, 4, 3, 1, 5, 0, 6}, {6, 0, 1, 5, 3, 2, 4}},
        {"decimal", CompareDecimal, {"48.00", "NA", "2.50", "", "-1.25", "2.5", "10.00"}, {1, 3, 4, 2, 5, 6, 0}, {0, 6, 2, 5, 4, 1, 3}},
        {"date", CompareDateTime,
         {DateText(2024, 3, 1, 9, 30), "", DateText(2023, 12, 31, 23, 0), "not a date", DateText(2024, 3, 1, 0, 0),
          DateText(2024, 2, 29, 12, 0)},
         {1, 3, 2, 5, 4, 0}, {0, 4, 5, 2, 1, 3}},
        {"text", CompareText, {"beta", "Alpha", "", "alpha", "Gamma", "b"}, {2, 1, 3, 5, 0, 4}, {4, 0, 5, 1, 3, 2}},
        {"code", CompareCode, {"SO200", "SO1000", " SO100", "", "so100", "SO100"}, {3, 2, 5, 1, 0, 4}, {4, 0, 1, 2, 5, 3}},
        {"status", CompareStatus, {"Closed", "Free", "Released", "Unknown", "planned", "Canceled", "Completed", "Costed"},
         {3, 1, 4, 2, 6, 7, 0, 5}, {5, 0, 7, 6, 2, 4, 1, 3}},
        {"other type as text", 6, {"b", "A", "", "a"}, {2, 1, 3, 0}, {0, 1, 3, 2}},
    };
    for (const Case &c : cases) {
        Fill(c.texts);
        CSortClass(&m_list, 1).Sort(true, static_cast<ListCompareType>(c.type));
        EXPECT_EQ(Order(), c.ascending) << c.name << " ascending";
        // Equal keys (and all empty or unreadable texts) keep their order in both directions.
        Fill(c.texts);
        CSortClass(&m_list, 1).Sort(false, static_cast<ListCompareType>(c.type));
        EXPECT_EQ(Order(), c.descending) << c.name << " descending";
    }
}

TEST_F(SortClassTest, EqualKeysKeepTheirOrderInBothDirections)
{
    Fill({"2", "1", "2", "", "1", "2", "x"});
    CSortClass(&m_list, 1).Sort(true, CompareInteger);
    EXPECT_EQ(Order(), (std::vector<int>{3, 6, 1, 4, 0, 2, 5}));
    Fill({"2", "1", "2", "", "1", "2", "x"});
    CSortClass(&m_list, 1).Sort(false, CompareInteger);
    EXPECT_EQ(Order(), (std::vector<int>{0, 2, 5, 1, 4, 3, 6}));
}

TEST_F(SortClassTest, StatusNamesFollowTheLanguageLayer)
{
    {
        const LanguageStringsScope german({{59276, "Frei"}, {59281, "Abgeschlossen"}});
        Fill({"Abgeschlossen", "Free", "Frei", "Released"});
        CSortClass(&m_list, 1).Sort(true, CompareStatus);
    }
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 0}));
}

// A sort keeps each row's number, date or status key for the next sort of that column; a
// key is read again when its text changes or when the reading itself would differ.
TEST_F(SortClassTest, KeptKeysAreReadAgainWhenTheTextOrItsReadingChanges)
{
    ScopedLocale locale("en_US.utf8");
    ASSERT_TRUE(locale.ok());
    struct Case
    {
        const char *name;
        int type;
        std::vector<std::string> texts;
        std::vector<int> first; // original positions after the first sort
        std::function<void(CListCtrl &)> change;
        std::map<int, CString> secondLanguage; // the language layer of the second sort
        int secondType;
        std::vector<int> second; // after the change and a second sort
    };
    const std::vector<Case> cases = {
        {"a changed text", CompareInteger, {"3", "1", "2"}, {1, 2, 0},
         [](CListCtrl &list) { list.SetItemText(0, 1, "9"); }, {}, CompareInteger, {2, 0, 1}},
        {"the same text again", CompareDecimal, {"2.5", "1.5"}, {1, 0},
         [](CListCtrl &list) { list.SetItemText(0, 1, "1.5"); }, {}, CompareDecimal, {1, 0}},
        {"another compare type", CompareDecimal, {"1.5", "1"}, {1, 0}, [](CListCtrl &) {}, {}, CompareInteger, {0, 1}},
        {"dates read in another locale", CompareDateTime, {DateText(2024, 3, 1, 0, 0), DateText(2024, 2, 2, 0, 0)},
         {1, 0}, [](CListCtrl &) { std::setlocale(LC_ALL, "en_GB.utf8"); }, {}, CompareDateTime, {0, 1}},
        {"status names of a language layer", CompareStatus, {"Frei", "Free"}, {0, 1}, [](CListCtrl &) {},
         {{59276, "Frei"}}, CompareStatus, {1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::setlocale(LC_ALL, "en_US.utf8");
        Fill(c.texts);
        CSortClass(&m_list, 1).Sort(true, static_cast<ListCompareType>(c.type));
        EXPECT_EQ(Order(), c.first);
        c.change(m_list);
        {
            const LanguageStringsScope language(c.secondLanguage);
            CSortClass(&m_list, 1).Sort(true, static_cast<ListCompareType>(c.secondType));
        }
        EXPECT_EQ(Order(), c.second);
    }
}

TEST_F(SortClassTest, RowsMoveWholeWithOneLayoutChange)
{
    Fill({"c", "a", "b"});
    m_list.SetItemImage(0, 1, 2);
    m_list.SetItemSwatch(0, QColor(1, 2, 3));
    m_list.SetItemData(0, 42);
    m_list.SetKeyColumns({1});
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    CSortClass(&m_list, 1).Sort(true, CompareText);

    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(m_list.GetItemImage(2, 1), 2);
    EXPECT_EQ(m_list.GetItemSwatch(2), QColor(1, 2, 3));
    EXPECT_EQ(m_list.GetItemData(2), 42u);
    EXPECT_EQ(m_list.FindItemByKey({"c"}), 2);
    EXPECT_EQ(m_list.FindItemByKey({"a"}), 0);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(inserted.count(), 0);

    // Already in order, a bad column, or a null list: nothing moves.
    CSortClass(&m_list, 1).Sort(true, CompareText);
    CSortClass(&m_list, 7).Sort(true, CompareText);
    CSortClass(nullptr, 1).Sort(true, CompareText);
    EXPECT_EQ(layout.count(), 1);
}

// Rows the column finds equal go by the ties; one row placed later stands where a sort of
// all rows would put it, the others keeping their places.
TEST_F(SortClassTest, TiesOrderEqualRowsAndAPlacedRowStandsWhereTheSortPutsIt)
{
    m_list.InsertColumn(2, "Tie");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"b", "2"}, {"a", "9"}, {"b", "1"}, {"a", "3"}, {"", "5"}};
    auto fill = [&] {
        m_list.DeleteAllItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = m_list.InsertItem(-1, CString(std::to_string(i)));
            m_list.SetItemText(row, 1, CString(rows[i].first));
            m_list.SetItemText(row, 2, CString(rows[i].second));
        }
    };
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        CSortClass sort(&m_list, 1);
        sort.SetTies({{2, true, CompareInteger}});
        fill();
        sort.Sort(ascending, CompareCode);
        const std::vector<int> sorted = Order();
        EXPECT_EQ(sorted, ascending ? (std::vector<int>{4, 3, 1, 2, 0}) : (std::vector<int>{2, 0, 3, 1, 4}));
        // Every row in turn is taken out of the sorted rows, put last and placed again.
        for (std::size_t taken = 0; taken < rows.size(); ++taken) {
            fill();
            sort.Sort(ascending, CompareCode);
            int row = 0;
            while (std::stoi(m_list.GetItemText(row, 0).Str()) != static_cast<int>(taken))
                ++row;
            const int lastRow = static_cast<int>(rows.size()) - 1;
            m_list.MoveItem(row, lastRow);
            EXPECT_EQ(sort.Place(lastRow, ascending, CompareCode), row) << "row " << taken;
            EXPECT_EQ(Order(), sorted) << "row " << taken;
        }
    }
    // No column: the ties alone.
    CSortClass byTies(&m_list, -1);
    byTies.SetTies({{2, true, CompareInteger}});
    fill();
    byTies.Sort(true, CompareText);
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 3, 4, 1}));

    // The ties' keys kept from that sort are read again where their texts change, and a
    // tie repeating the sort column the same way leaves the order as it is.
    CSortClass again(&m_list, 1);
    again.SetTies({{1, false, CompareCode}, {2, true, CompareInteger}});
    again.Sort(true, CompareCode);
    EXPECT_EQ(Order(), (std::vector<int>{4, 3, 1, 2, 0}));
    m_list.SetItemText(3, 2, "8"); // original row 2: "b", 1 becomes "b", 8
    again.Sort(true, CompareCode);
    EXPECT_EQ(Order(), (std::vector<int>{4, 3, 1, 0, 2}));
}

} // namespace
