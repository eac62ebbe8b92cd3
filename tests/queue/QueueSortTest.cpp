// Header clicks, the sort by the settings and the compare types of the columns.
#include "QueueTestSupport.h"

#include "model/ViewMode.h"
#include "platform/ui/CListCtrlWidget.h"

#include <QHeaderView>
#include <QTest>

#include <tuple>

namespace {

// Orders with configuration, city, status and planned start set from a table.
struct Row
{
    const char *number;
    const char *configuration;
    const char *city;
    int status;
    int day; // planned start in May 2024
};

const Row kRows[] = {
        {"SO3", "CB", "Essen", 15, 3},
        {"SO1", "CA", "aachen", 5, 20},
        {"SO4", "CD", "Bonn", 10, 1},
        {"SO2", "CC", "Celle", 5, 9},
};

class QueueSortTest : public QueueTest
{
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        for (const Row &row : kRows) {
            CServiceOrder order = MakeOrder(row.number, row.status);
            order.ccfg = row.configuration;
            order.name = row.city;
            order.pstm = At(2024, 5, row.day, 8, 0, 0);
            doc.m_queueOrders.AddOrder(order);
            CServiceActivity activity = MakeActivity(row.number, 10, row.status);
            activity.cstp = row.configuration;
            doc.m_queueActivities.AddActivity(activity);
        }
    }

    void Fill(ViewMode mode)
    {
        SetupMode(mode);
        if (mode == ViewMode::OrdersByEngineer)
            view.FillOrders();
        else
            view.FillActivities();
    }

    std::vector<CString> Numbers() { return Column(2); }
};

} // namespace

TEST_F(QueueSortTest, RepeatedAndAlternatingHeaderClicks)
{
    Fill(ViewMode::OrdersByEngineer);
    struct Click
    {
        int column;
        std::vector<CString> order;
    };
    const Click clicks[] = {
            {3, {"SO1", "SO3", "SO2", "SO4"}},  // configuration, ascending
            {3, {"SO4", "SO2", "SO3", "SO1"}},  // the same header: descending
            {3, {"SO1", "SO3", "SO2", "SO4"}},  // and ascending again
            {9, {"SO4", "SO2", "SO3", "SO1"}},  // another header: ascending (city, as code)
            {23, {"SO4", "SO3", "SO2", "SO1"}}, // planned start, as dates
            {10, {"SO4", "SO3", "SO2", "SO1"}}, // empty zip codes keep their order
    };
    for (const Click &click : clicks) {
        view.OnColumnClick(click.column);
        EXPECT_EQ(click.order, Numbers()) << click.column;
        EXPECT_EQ(click.column, CListCtrlView::CurrentSortColumn());
    }
    EXPECT_EQ(0, frame.busy.Get());
    EXPECT_GT(frame.busySets, 0);
}

TEST_F(QueueSortTest, ClickOnTheListsHeaderSorts)
{
    Fill(ViewMode::OrdersByEngineer);
    QHeaderView *header = List().GetListWidget()->horizontalHeader();
    emit header->sectionClicked(3);
    EXPECT_EQ((std::vector<CString>{"SO1", "SO3", "SO2", "SO4"}), Numbers());
    emit header->sectionClicked(3);
    EXPECT_EQ((std::vector<CString>{"SO4", "SO2", "SO3", "SO1"}), Numbers());
}

TEST_F(QueueSortTest, OnlyTheLeftButtonSorts)
{
    Fill(ViewMode::OrdersByEngineer);
    const std::vector<CString> before = Numbers();
    view.OnColumnClick(3, 1);
    EXPECT_EQ(before, Numbers());
}

TEST_F(QueueSortTest, ColourColumnSortsByWhatTheColoursShow)
{
    struct Case
    {
        ViewMode mode;
        int basis;
        int sortedColumn;
        int compareType;
        std::vector<CString> first;  // after the first click
        std::vector<CString> second; // after the second
    };
    const Case cases[] = {
            // Status in status order: Free 5, Planned 10, Released 15; the direction flips
            // from the view's ascending start. Equal statuses go by planned start (the
            // orders') or order number (the activities', which have none here).
            {ViewMode::OrdersByEngineer, 0, 13, 5, {"SO3", "SO4", "SO2", "SO1"}, {"SO2", "SO1", "SO4", "SO3"}},
            {ViewMode::OrdersByEngineer, 2, 13, 5, {"SO3", "SO4", "SO2", "SO1"}, {"SO2", "SO1", "SO4", "SO3"}},
            {ViewMode::ActivitiesByEngineer, 0, 5, 5, {"SO3", "SO4", "SO1", "SO2"}, {"SO1", "SO2", "SO4", "SO3"}},
            {ViewMode::ActivitiesByOrder, 0, 5, 5, {"SO3", "SO4", "SO1", "SO2"}, {"SO1", "SO2", "SO4", "SO3"}},
            // Service type (here the configuration code) as codes.
            {ViewMode::ActivitiesByEngineer, 2, 7, 4, {"SO4", "SO2", "SO3", "SO1"}, {"SO1", "SO3", "SO2", "SO4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " crla " << c.basis);
        doc.m_settings.crla = c.basis;
        view.m_sortAscending = 1;
        Fill(c.mode);
        view.OnColumnClick(0);
        EXPECT_EQ(c.first, Numbers());
        EXPECT_EQ(c.sortedColumn, CListCtrlView::CurrentSortColumn());
        EXPECT_EQ(c.compareType, view.m_sortCompareType);
        view.OnColumnClick(0);
        EXPECT_EQ(c.second, Numbers());
    }
}

TEST_F(QueueSortTest, StatusHeaderSortsInStatusOrder)
{
    const std::vector<CString> ascending{"SO1", "SO2", "SO4", "SO3"};
    const std::vector<CString> descending{"SO3", "SO4", "SO1", "SO2"};
    // Mode 6 clicks the same column as mode 2 did before it: the direction flips. The two
    // Free orders go by planned start, the two Free activities (no start) by order number.
    const std::tuple<ViewMode, int, std::vector<CString>> cases[] = {
            {ViewMode::OrdersByEngineer, 13, {"SO2", "SO1", "SO4", "SO3"}},
            {ViewMode::ActivitiesByEngineer, 5, ascending},
            {ViewMode::ActivitiesByOrder, 5, descending}};
    for (const auto &[mode, column, order] : cases) {
        Fill(mode);
        view.OnColumnClick(column);
        EXPECT_EQ(5, view.m_sortCompareType) << mode;
        EXPECT_EQ(order, Numbers()) << mode;
    }
}

TEST_F(QueueSortTest, ResortBySettingsFollowsFieldAndDirection)
{
    struct Case
    {
        ViewMode mode;
        const char *field;
        int direction;
        std::vector<CString> order;
    };
    const Case cases[] = {
            {ViewMode::OrdersByEngineer, "0", 0, {"SO3", "SO1", "SO4", "SO2"}}, // none: the list's order
            {ViewMode::OrdersByEngineer, "1", 1, {"SO1", "SO3", "SO2", "SO4"}}, // configuration ascending, as codes
            {ViewMode::OrdersByEngineer, "1", 2, {"SO4", "SO2", "SO3", "SO1"}}, // any other value: descending
            {ViewMode::OrdersByEngineer, "0", 1, {"SO1", "SO2", "SO3", "SO4"}}, // order number
            {ViewMode::ActivitiesByEngineer, "0", 2, {"SO4", "SO3", "SO2", "SO1"}}, // activities: dsua
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.direction);
        doc.m_settings.dsuo = c.mode == ViewMode::OrdersByEngineer ? c.field : "5";
        doc.m_settings.dsua = c.mode == ViewMode::OrdersByEngineer ? "5" : c.field;
        doc.m_settings.dspr = c.direction;
        Fill(c.mode);
        EXPECT_EQ(c.order, Numbers());
    }
}

TEST_F(QueueSortTest, HeaderChosenColumnSurvivesARefill)
{
    doc.m_settings.dsuo = "0";
    doc.m_settings.dspr = 2;
    Fill(ViewMode::OrdersByEngineer);
    EXPECT_EQ((std::vector<CString>{"SO4", "SO3", "SO2", "SO1"}), Numbers());
    view.OnColumnClick(9); // city
    Fill(ViewMode::OrdersByEngineer);
    // City again, in the settings' direction (descending, byte order).
    EXPECT_EQ((std::vector<CString>{"SO1", "SO3", "SO2", "SO4"}), Numbers());
    EXPECT_EQ(9, CListCtrlView::CurrentSortColumn());
    // A new field in the settings takes over.
    doc.m_settings.dsuo = "1";
    Fill(ViewMode::OrdersByEngineer);
    EXPECT_EQ((std::vector<CString>{"SO4", "SO2", "SO3", "SO1"}), Numbers());
}

TEST_F(QueueSortTest, CompareTypesOfTheColumns)
{
    struct Case
    {
        ViewMode mode;
        int column;
        int type;
    };
    const Case cases[] = {
            {ViewMode::OrdersByEngineer, 0, 1},  {ViewMode::OrdersByEngineer, 1, 1},  {ViewMode::OrdersByEngineer, 2, 4},  {ViewMode::OrdersByEngineer, 6, 6},  {ViewMode::OrdersByEngineer, 12, 2}, {ViewMode::OrdersByEngineer, 13, 3}, {ViewMode::OrdersByEngineer, 21, 1},
            {ViewMode::OrdersByEngineer, 37, 3}, {ViewMode::OrdersByEngineer, 36, 4}, {ViewMode::OrdersByEngineer, 40, 40}, {ViewMode::ActivitiesByEngineer, 3, 0},  {ViewMode::ActivitiesByEngineer, 1, 1},  {ViewMode::ActivitiesByEngineer, 5, 3},  {ViewMode::ActivitiesByEngineer, 25, 1},
            {ViewMode::ActivitiesByEngineer, 27, 2}, {ViewMode::ActivitiesByEngineer, 33, 4}, {ViewMode::ActivitiesByEngineer, 38, 3}, {ViewMode::ActivitiesByOrder, 17, 0}, {ViewMode::PlannedActivitiesByConfiguration, 3, 3},
    };
    for (const Case &c : cases) {
        frame.viewMode = c.mode;
        EXPECT_EQ(c.type, view.GetCompareType(c.column)) << c.mode << " " << c.column;
    }
}

TEST_F(QueueSortTest, HeaderClickRebuildsTheFlashListOnlyWhileFlashing)
{
    view.SetClock([] { return At(2024, 5, 2, 12, 0, 0); });
    doc.m_settings.ftna = 60 * 24; // SO4 (planned, 1 May) is due; SO3 is released
    for (int flashing : {0, 1}) {
        doc.m_settings.flyn = 1;
        frame.flashing = flashing;
        Fill(ViewMode::OrdersByEngineer);
        view.UpdateFlashingRows(ViewMode::OrdersByEngineer);
        view.OnColumnClick(2);
        // SO4 (planned, due) shows the arrow at its new place only when the list is rebuilt.
        const int row = List().FindItemByKey({"SO4"});
        ASSERT_GE(row, 0);
        EXPECT_EQ(flashing ? 2 : 0, List().GetItemImage(row, 1)) << flashing;
        EXPECT_EQ(1, view.GetFlashList().GetCount());
    }
}

// The header's arrow stands over the column the rows are sorted by, pointing the sort's
// way, after the settings' sort and after clicks on the header; without a sort there is
// none.
TEST_F(QueueSortTest, TheHeaderShowsTheSortArrow)
{
    doc.m_settings.dsuo = "1";
    doc.m_settings.dspr = 1;
    Fill(ViewMode::OrdersByEngineer);
    CListCtrl &list = List();
    EXPECT_EQ(3, list.GetSortIndicatorColumn());
    EXPECT_TRUE(list.IsSortIndicatorAscending());

    QHeaderView *header = list.GetListWidget()->horizontalHeader();
    list.GetListWidget()->resize(3000, 300);
    const auto clickHeader = [&](int column) {
        const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                           header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
    };
    clickHeader(9);
    EXPECT_EQ((std::vector<CString>{"SO4", "SO2", "SO3", "SO1"}), Numbers());
    EXPECT_EQ(9, list.GetSortIndicatorColumn());
    EXPECT_TRUE(list.IsSortIndicatorAscending());
    clickHeader(9);
    EXPECT_EQ((std::vector<CString>{"SO1", "SO3", "SO2", "SO4"}), Numbers());
    EXPECT_EQ(9, list.GetSortIndicatorColumn());
    EXPECT_FALSE(list.IsSortIndicatorAscending());
    EXPECT_GE(list.GetColumnWidth(9), list.TitleWidth(9)) << "the title and the arrow fit";

    doc.m_settings.dspr = 0;
    Fill(ViewMode::OrdersByEngineer);
    EXPECT_EQ(-1, list.GetSortIndicatorColumn());
}
