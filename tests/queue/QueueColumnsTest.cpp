// The queue's column sets, column orders, row texts, fills and the model's row signals.
#include "QueueTestSupport.h"

#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CListCtrlWidget.h"
#include "platform/ui/QtText.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>

#include <algorithm>

namespace {

struct ColumnCase
{
    ViewMode viewMode;
    int column;
    const char *title;
    int width;
};

} // namespace

TEST_F(QueueTest, InitialUpdateAppliesTheSettingsOnce)
{
    EXPECT_EQ(1, frame.applications);
    EXPECT_EQ(1, view.m_initialised);
    EXPECT_EQ(CListCtrlView::FixedImageCount, view.GetColorImageCount());
    ASSERT_NE(nullptr, List().GetImageList());
    EXPECT_EQ(4, List().GetImageList()->GetImageCount());
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("SO1"));
    CListCtrlModel *model = List().GetModel();
    EXPECT_EQ(QColor(0, 0, 255), model->data(model->index(0, 2), Qt::ForegroundRole).value<QColor>());
}

TEST_F(QueueTest, ColumnSetsHaveTheirTitlesAndWidths)
{
    const ColumnCase cases[] = {
            {ViewMode::OrdersByEngineer, 0, "Color - Status", 80},
            {ViewMode::OrdersByEngineer, 1, "Flash", 40},
            {ViewMode::OrdersByEngineer, 2, "Service Order", 120},
            {ViewMode::OrdersByEngineer, 6, "Location", 210},
            {ViewMode::OrdersByEngineer, 13, "Status", 80},
            {ViewMode::OrdersByEngineer, 21, "Order Duration(h)", 100},
            {ViewMode::OrdersByEngineer, 22, "Travel Duration(h)", 100},
            {ViewMode::OrdersByEngineer, 37, "Sold-to BP Name", 180},
            {ViewMode::ActivitiesByEngineer, 2, "Service Order", 120},
            {ViewMode::ActivitiesByEngineer, 3, "Activity", 60},
            {ViewMode::ActivitiesByEngineer, 25, "Activity Duration(h)", 100},
            {ViewMode::ActivitiesByEngineer, 33, "Object Location", 210},
            {ViewMode::ActivitiesByEngineer, 38, "Zip Code", 80},
            {ViewMode::ActivitiesByOrder, 5, "Status", 80},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.viewMode << " column " << c.column);
        SetupMode(c.viewMode);
        EXPECT_EQ(c.viewMode == ViewMode::OrdersByEngineer ? 38 : 39, view.GetColumnCount());
        EXPECT_EQ(CString(c.title), List().GetColumnTitle(c.column));
        // The width asked for, or wider where the title needs more at the header's font.
        EXPECT_EQ(std::max(c.width, List().TitleWidth(c.column)), List().GetColumnWidth(c.column));
    }
}

// No title and no date-time is cut: "Color - Status", "House Number" or "Service Center"
// at 80 pixels were.
TEST_F(QueueTest, EveryTitleAndDateTimeShowsWholeAtTheCurrentFonts)
{
    QHeaderView *header = List().GetListWidget()->horizontalHeader();
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString dateTime = ToQString(OleDateTimeToDisplayString(COleDateTime(2026, 12, 28, 23, 58, 58)));
    const int dateTimeWidth = List().GetListWidget()->fontMetrics().horizontalAdvance(dateTime);
    struct Case
    {
        ViewMode viewMode;
        std::vector<int> dateColumns;
    };
    const Case cases[] = {{ViewMode::OrdersByEngineer, {12, 23, 24, 25, 26, 30, 31, 32, 33}}, {ViewMode::ActivitiesByEngineer, {27, 28, 29, 30, 31, 32}}};
    for (const Case &c : cases) {
        SetupMode(c.viewMode);
        for (int column = 0; column < view.GetColumnCount(); ++column) {
            const QString title = ToQString(List().GetColumnTitle(column));
            EXPECT_GE(List().GetColumnWidth(column), header->fontMetrics().horizontalAdvance(title) + 2 * headerMargin)
                << c.viewMode << " " << title.toStdString();
        }
        for (int column : c.dateColumns)
            EXPECT_GT(List().GetColumnWidth(column), dateTimeWidth) << c.viewMode << " " << column;
    }
}

TEST_F(QueueTest, ColourColumnTitleFollowsTheColourBasis)
{
    const std::pair<int, const char *> cases[] = {
            {0, "Color - Status"}, {1, "Color - Priority"}, {2, "Color - S.Type"}, {7, ""}};
    for (const auto &[basis, title] : cases) {
        doc.m_settings.crla = basis;
        SetupMode(ViewMode::OrdersByEngineer);
        EXPECT_EQ(CString(title), List().GetColumnTitle(0)) << basis;
    }
}

TEST_F(QueueTest, EmptyDurationUnitGivesEmptyBrackets)
{
    view.SetDurationUnitSource([] { return CString(); });
    SetupMode(ViewMode::OrdersByEngineer);
    EXPECT_EQ(CString("Order Duration()"), List().GetColumnTitle(21));
}

TEST_F(QueueTest, ClearListRemovesRowsAndColumns)
{
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("SO1"));
    view.ClearList();
    EXPECT_EQ(0, view.GetItemCount());
    EXPECT_EQ(0, view.GetColumnCount());
}

TEST_F(QueueTest, SubItemMaskMarksTheImageColumnsOfTheSet)
{
    constexpr unsigned textOnly = 0x1;
    constexpr unsigned textAndImage = 0x3;
    SetupMode(ViewMode::OrdersByEngineer);
    for (int column = 1; column < 38; ++column) {
        const bool image = column == 1 || column == 17 || column == 18 || column == 20 || column == 27
                           || column == 28 || column == 29;
        EXPECT_EQ(image ? textAndImage : textOnly, view.GetSubItemMask(column - 1)) << column;
    }
    SetupMode(ViewMode::ActivitiesByEngineer);
    for (int column = 1; column < 39; ++column)
        EXPECT_EQ(column == 1 || column == 26 ? textAndImage : textOnly, view.GetSubItemMask(column - 1)) << column;
}

// --- Column orders --------------------------------------------------------------------------

TEST_F(QueueTest, StoredColumnOrderIsUsedOnlyWhenItIsAPermutation)
{
    CString identity38;
    for (int i = 0; i < 38; ++i)
        identity38 += CString::Formatted("%02d", i);
    CString fiveFirst = "05";
    for (int i = 0; i < 38; ++i)
        if (i != 5)
            fiveFirst += CString::Formatted("%02d", i);
    CString duplicate = identity38;
    duplicate.SetAt(2, '0'); // "00" twice
    duplicate.SetAt(3, '0');
    CString beyond = identity38.Left(74) + "99";
    CString letters = identity38.Left(74) + "3x";

    const std::pair<CString, CString> cases[] = {
            {fiveFirst, fiveFirst},  {identity38, identity38}, {CString(), identity38},
            {"0501", identity38},    {duplicate, identity38},  {"99", identity38},
            {beyond, identity38},    {letters, identity38},    {fiveFirst + "38", identity38},
    };
    for (const auto &[stored, shown] : cases) {
        SCOPED_TRACE(stored.GetString());
        doc.m_settings.orpo = stored;
        SetupMode(ViewMode::OrdersByEngineer);
        EXPECT_EQ(shown, view.GetOrderColumnOrder());
    }
}

TEST_F(QueueTest, HeaderDragSavedAsTextComesBackAtTheNextSetup)
{
    SetupMode(ViewMode::OrdersByEngineer);
    std::vector<int> order = List().GetColumnOrderArray();
    order.erase(order.begin() + 5);
    order.insert(order.begin(), 5);
    ASSERT_TRUE(List().SetColumnOrderArray(order));
    const CString saved = view.GetOrderColumnOrder();
    EXPECT_EQ(CString("0500010203"), saved.Left(10));
    EXPECT_EQ(76, saved.GetLength());

    doc.m_settings.orpo = saved;
    SetupMode(ViewMode::ActivitiesByEngineer); // another set in between
    EXPECT_EQ(78, view.GetActivityColumnOrder().GetLength());
    SetupMode(ViewMode::OrdersByEngineer);
    EXPECT_EQ(order, List().GetColumnOrderArray());
}

TEST_F(QueueTest, ActivityColumnOrderUsesAcpo)
{
    CString acpo = "38";
    for (int i = 0; i < 38; ++i)
        acpo += CString::Formatted("%02d", i);
    doc.m_settings.acpo = acpo;
    SetupMode(ViewMode::ActivitiesByOrder);
    EXPECT_EQ(acpo, view.GetActivityColumnOrder());
    EXPECT_EQ(38, List().GetColumnOrderArray().front());
}

// --- Rows -------------------------------------------------------------------------------------

TEST_F(QueueTest, OrderRowTexts)
{
    SetupMode(ViewMode::OrdersByEngineer);
    CServiceOrder order = MakeOrder("SO100", 10);
    order.ccfg = "CFG";
    order.nama = "Depot North";
    order.ordt = At(2024, 3, 4, 0, 0, 0);
    order.pstm = At(2024, 3, 5, 9, 30, 0);
    order.blyn = 1;
    order.ityn = 0xFF;
    order.emer = 0;
    order.ordu = 2.5;
    order.tvdu = 0.126;
    order.crit = "IC";
    order.stna = "Buyer";
    view.InsertOrderRow(-1, order);
    view.InsertOrderRow(-1, MakeOrder("SO101"));

    struct Cell
    {
        int row;
        int column;
        CString text;
        int image; // -2: not checked
    };
    const Cell cells[] = {
            {0, 1, "", -2},
            {0, 2, "SO100", -2},
            {0, 3, "CFG", -2},
            {0, 6, "Depot North", -2},
            {0, 12, At(2024, 3, 4).FormatLocale(), -2}, // midnight: the date alone
            {0, 13, "Planned", -2},
            {0, 17, "Yes", 1},
            {0, 18, "Yes", 1},
            {0, 19, "IC", -2},
            {0, 20, "No", 0},
            {0, 21, "2.50", -2},
            {0, 22, "0.13", -2},
            {0, 23, At(2024, 3, 5, 9, 30, 0).FormatLocale(), -2},
            {0, 24, "", -2}, // invalid date
            {0, 37, "Buyer", -2},
            {1, 12, "", -2},
            {1, 13, "Free", -2},
            {1, 27, "No", 0},
    };
    for (const Cell &cell : cells) {
        SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
        EXPECT_EQ(cell.text, Text(cell.row, cell.column));
        if (cell.image != -2) {
            EXPECT_EQ(cell.image, List().GetItemImage(cell.row, cell.column));
        }
    }
    EXPECT_EQ(-1, Text(0, 12).Find(':'));
}

TEST_F(QueueTest, ActivityRowShowsItsOwnTimesNotTheAssignmentLines)
{
    SetupMode(ViewMode::ActivitiesByEngineer);
    CServiceActivity activity = MakeActivity("SO7", 20, 5);
    activity.activityPstm = At(2024, 3, 6, 8, 0, 0);
    activity.pstm = At(2024, 3, 9, 14, 0, 0); // the assignment line's
    activity.activityPftm = At(2024, 3, 6, 10, 0, 0);
    activity.pftm = At(2024, 3, 9, 16, 0, 0);
    activity.acdu = 1.0 / 3.0;
    activity.prpr = 3;
    activity.appo = 1;
    activity.shownAddress.nama = "Site";
    activity.shownAddress.pstc = "12345";
    view.InsertActivityRow(-1, activity);
    EXPECT_EQ(CString("SO7"), Text(0, 2));
    EXPECT_EQ(CString("20"), Text(0, 3));
    EXPECT_EQ(CString("Free"), Text(0, 5));
    EXPECT_EQ(CString("3"), Text(0, 17));
    EXPECT_EQ(CString("0.33"), Text(0, 25));
    EXPECT_EQ(CString("Yes"), Text(0, 26));
    EXPECT_EQ(1, List().GetItemImage(0, 26));
    EXPECT_EQ(At(2024, 3, 6, 8, 0, 0).FormatLocale(), Text(0, 27));
    EXPECT_EQ(At(2024, 3, 6, 10, 0, 0).FormatLocale(), Text(0, 28));
    EXPECT_EQ(CString("Site"), Text(0, 33));
    EXPECT_EQ(CString("12345"), Text(0, 38));
}

TEST_F(QueueTest, InsertAtMinusOneAppendsAndResetsTheDurationWidths)
{
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("A"));
    view.InsertOrderRow(-1, MakeOrder("B"));
    List().SetColumnWidth(21, 300);
    List().SetColumnWidth(22, 10);
    EXPECT_EQ(2, view.InsertOrderRow(-1, MakeOrder("C")));
    EXPECT_EQ(0, view.InsertOrderRow(0, MakeOrder("D")));
    EXPECT_EQ((std::vector<CString>{"D", "A", "B", "C"}), Column(2));
    EXPECT_EQ(std::max(105, List().TitleWidth(21)), List().GetColumnWidth(21));
    EXPECT_EQ(std::max(105, List().TitleWidth(22)), List().GetColumnWidth(22));

    // A fill of the list resets them as its rows go in.
    doc.m_queueOrders.AddOrder(MakeOrder("E"));
    List().SetColumnWidth(21, 300);
    view.FillOrders();
    EXPECT_EQ(std::max(105, List().TitleWidth(21)), List().GetColumnWidth(21));

    SetupMode(ViewMode::ActivitiesByEngineer);
    List().SetColumnWidth(25, 40);
    view.InsertActivityRow(-1, MakeActivity("A", 10));
    EXPECT_EQ(std::max(115, List().TitleWidth(25)), List().GetColumnWidth(25));
    doc.m_queueActivities.AddActivity(MakeActivity("E", 10));
    List().SetColumnWidth(25, 40);
    view.FillActivities();
    EXPECT_EQ(std::max(115, List().TitleWidth(25)), List().GetColumnWidth(25));
}

TEST_F(QueueTest, EachInsertedRowGetsTheNextSwatch)
{
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("A"));
    view.InsertOrderRow(0, MakeOrder("B"));
    EXPECT_EQ(5, List().GetItemImage(0, 0));
    EXPECT_EQ(4, List().GetItemImage(1, 0));
    EXPECT_EQ(6, view.GetColorImageCount());
    EXPECT_TRUE(List().GetItemSwatch(0).isValid());
}

TEST_F(QueueTest, RowInsertsAndRemovalsAreRowSignalsNeverAReset)
{
    SetupMode(ViewMode::OrdersByEngineer);
    doc.m_queueOrders.AddOrder(MakeOrder("A"));
    doc.m_queueOrders.AddOrder(MakeOrder("B"));
    view.FillOrders();
    CListCtrlModel *model = List().GetModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    view.InsertOrderRow(1, MakeOrder("C"));
    EXPECT_EQ(1, view.RemoveOrderRow("A"));
    EXPECT_EQ(1, inserted.count());
    EXPECT_EQ(1, removed.count());
    EXPECT_EQ(0, resets.count());
    EXPECT_EQ((std::vector<CString>{"C", "B"}), Column(2));
}

// --- Fills on the demo company ---------------------------------------------------------------

TEST_F(QueueTest, FillsShowTheQueueListsOfTheDemoCompanyInListOrder)
{
    ConnectDemo();
    LoadQueueOrders();
    ASSERT_GT(doc.m_queueOrders.GetCount(), 1);
    SetupMode(ViewMode::OrdersByEngineer);
    view.m_queueOnlyRefresh = 1;
    view.FillOrders();
    EXPECT_EQ(0, view.m_queueOnlyRefresh);
    ASSERT_EQ(doc.m_queueOrders.GetCount(), view.GetItemCount());
    int row = 0;
    for (POSITION pos = doc.m_queueOrders.GetHeadPosition(); pos; ++row)
        EXPECT_EQ(doc.m_queueOrders.GetNext(pos).orno, Text(row, 2));

    LoadQueueActivities();
    ASSERT_GT(doc.m_queueActivities.GetCount(), 1);
    SetupMode(ViewMode::ActivitiesByEngineer);
    view.m_queueOnlyRefresh = 1;
    view.FillActivities();
    EXPECT_EQ(0, view.m_queueOnlyRefresh);
    ASSERT_EQ(doc.m_queueActivities.GetCount(), view.GetItemCount());
    const CServiceActivity &first = doc.m_queueActivities.GetHead();
    EXPECT_EQ(first.orno, Text(0, 2));
    EXPECT_EQ(IntToString(first.acln), Text(0, 3));
    EXPECT_EQ(OrderStatusToName(first.asta), Text(0, 5));
}

TEST_F(QueueTest, EmptyQueueKeepsItsColumns)
{
    SetupMode(ViewMode::OrdersByEngineer);
    doc.m_settings.dspr = 1;
    view.FillOrders();
    EXPECT_EQ(0, view.GetItemCount());
    EXPECT_EQ(38, view.GetColumnCount());
}
