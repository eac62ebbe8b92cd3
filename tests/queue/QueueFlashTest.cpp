// Which rows flash, the blink steps and the flash list.
#include "QueueTestSupport.h"

#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "tests/support/TestDatabase.h"

#include <optional>

namespace {

const COleDateTime kNoon = At(2024, 5, 15, 12, 0, 0);

struct FlashCase
{
    const char *name;
    ViewMode mode;
    int status;
    int interrupted;
    std::optional<COleDateTime> plannedStart;
    std::optional<COleDateTime> plannedFinish;
    int assignMinutes;    // ftna
    int interruptMinutes; // fint
    double maxInterruption;
    COleDateTime now;
    int image;
};

COleDateTime Or(const std::optional<COleDateTime> &date)
{
    return date ? *date : InvalidDate();
}

} // namespace

TEST_F(QueueTest, FlashImageOfARow)
{
    const COleDateTime ten = At(2024, 5, 15, 10, 0, 0);
    const FlashCase cases[] = {
            {"free, start within a day", ViewMode::OrdersByEngineer, 5, 0, At(2024, 5, 16, 11, 0, 0), {}, 1440, 30, 0, kNoon, 2},
            {"free, start already past", ViewMode::OrdersByEngineer, 5, 0, At(2024, 5, 15, 7, 0, 0), {}, 1440, 30, 0, kNoon, 2},
            {"planned, start beyond a day", ViewMode::OrdersByEngineer, 10, 0, At(2024, 5, 16, 13, 0, 0), {}, 1440, 30, 0, kNoon, 0},
            {"released, start near", ViewMode::OrdersByEngineer, 15, 0, At(2024, 5, 15, 12, 30, 0), {}, 1440, 30, 0, kNoon, 0},
            {"interrupted, 11:31", ViewMode::OrdersByEngineer, 15, 1, {}, ten, 60, 30, 2.5, At(2024, 5, 15, 11, 31, 0), 3},
            {"interrupted, 11:30", ViewMode::OrdersByEngineer, 15, 1, {}, ten, 60, 30, 2.5, At(2024, 5, 15, 11, 30, 0), 0},
            {"interrupted, 11:29", ViewMode::OrdersByEngineer, 15, 1, {}, ten, 60, 30, 2.5, At(2024, 5, 15, 11, 29, 0), 0},
            {"free with a start far off, interrupted", ViewMode::OrdersByEngineer, 5, 1, At(2024, 6, 1), ten, 60, 30, 0, kNoon, 0},
            {"free without start, interrupted", ViewMode::OrdersByEngineer, 5, 1, {}, ten, 60, 30, 0, kNoon, 3},
            {"interrupted without finish", ViewMode::OrdersByEngineer, 15, 1, {}, {}, 60, 30, 0, kNoon, 0},
            {"activity free, own start near", ViewMode::ActivitiesByEngineer, 5, 0, At(2024, 5, 15, 12, 50, 0), {}, 60, 30, 0, kNoon, 2},
            {"activity in mode 6", ViewMode::ActivitiesByOrder, 10, 0, At(2024, 5, 15, 12, 50, 0), {}, 60, 30, 0, kNoon, 2},
            {"activity released, order interrupted", ViewMode::ActivitiesByEngineer, 15, 1, {}, ten, 60, 30, 2.5, At(2024, 5, 15, 11, 31, 0), 3},
            {"activity planned, order interrupted", ViewMode::ActivitiesByEngineer, 10, 1, {}, ten, 60, 30, 2.5, At(2024, 5, 15, 11, 31, 0), 0},
            {"activity released, order not interrupted", ViewMode::ActivitiesByEngineer, 15, 0, {}, ten, 60, 30, 0, kNoon, 0},
    };
    for (const FlashCase &c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_queueOrders.RemoveAll();
        doc.m_queueActivities.RemoveAll();
        doc.m_settings.ftna = c.assignMinutes;
        doc.m_settings.fint = c.interruptMinutes;
        doc.m_maxInterruption = c.maxInterruption;
        view.SetClock([&c] { return c.now; });
        CServiceOrder order = MakeOrder("SO1", c.status);
        order.ityn = static_cast<unsigned char>(c.interrupted);
        SetupMode(c.mode);
        if (c.mode == ViewMode::OrdersByEngineer) {
            order.pstm = Or(c.plannedStart);
            order.pftm = Or(c.plannedFinish);
            doc.m_queueOrders.AddOrder(order);
            view.FillOrders();
        } else {
            doc.m_queueOrders.AddOrder(order);
            CServiceActivity activity = MakeActivity("SO1", 10, c.status);
            activity.activityPstm = Or(c.plannedStart);
            activity.activityPftm = Or(c.plannedFinish);
            // The assignment line's times never count.
            activity.pstm = c.now;
            activity.pftm = At(2000, 1, 1);
            doc.m_queueActivities.AddActivity(activity);
            view.FillActivities();
        }
        view.UpdateFlashingRows(c.mode);
        EXPECT_EQ(c.image == 0 ? 0 : 1, view.GetFlashList().GetCount());
        EXPECT_EQ(c.image == 0 ? -1 : c.image, List().GetItemImage(0, 1));
    }
}

TEST_F(QueueTest, NoFlashingOutsideTheQueueModes)
{
    view.SetClock([] { return kNoon; });
    doc.m_settings.ftna = 1440;
    CServiceOrder order = MakeOrder("SO1", 5);
    order.pstm = kNoon;
    doc.m_queueOrders.AddOrder(order);
    SetupMode(ViewMode::OrdersByEngineer);
    view.FillOrders();
    view.UpdateFlashingRows(ViewMode::PlannedActivitiesByConfiguration);
    EXPECT_TRUE(view.GetFlashList().IsEmpty());
}

TEST_F(QueueTest, BlinkAlternatesAndResetBlanksEveryRow)
{
    view.SetClock([] { return kNoon; });
    doc.m_settings.ftna = 60;
    SetupMode(ViewMode::OrdersByEngineer);
    for (const char *number : {"A", "B", "C"}) {
        CServiceOrder order = MakeOrder(number, 5);
        order.pstm = std::string(number) == "B" ? At(2024, 6, 1) : kNoon;
        doc.m_queueOrders.AddOrder(order);
    }
    view.FillOrders();
    view.UpdateFlashingRows(ViewMode::OrdersByEngineer);
    ASSERT_EQ(2, view.GetFlashList().GetCount());
    auto images = [this] {
        return std::vector<int>{List().GetItemImage(0, 1), List().GetItemImage(1, 1), List().GetItemImage(2, 1)};
    };
    view.m_flashPhase = 0;
    view.ToggleFlashImages();
    EXPECT_EQ((std::vector<int>{2, -1, 2}), images());
    EXPECT_EQ(1, view.m_flashPhase);
    view.ToggleFlashImages();
    EXPECT_EQ((std::vector<int>{0, -1, 0}), images());
    EXPECT_EQ(0, view.m_flashPhase);
    view.ToggleFlashImages();
    view.ResetFlashImages();
    EXPECT_EQ((std::vector<int>{0, 0, 0}), images());
}

// The flash list keeps the indexes of its cycle; rows removed meanwhile are passed over
// instead of being addressed past the end.
TEST_F(QueueTest, BlinkAfterTheLastRowsWereRemovedTouchesOnlyRemainingRows)
{
    view.SetClock([] { return kNoon; });
    doc.m_settings.ftna = 60;
    SetupMode(ViewMode::OrdersByEngineer);
    for (const char *number : {"A", "B", "C", "D", "E"}) {
        CServiceOrder order = MakeOrder(number, 5);
        order.pstm = kNoon;
        doc.m_queueOrders.AddOrder(order);
    }
    view.FillOrders();
    view.UpdateFlashingRows(ViewMode::OrdersByEngineer);
    ASSERT_EQ(5, view.GetFlashList().GetCount());
    EXPECT_EQ(1, view.RemoveOrderRow("E"));
    EXPECT_EQ(1, view.RemoveOrderRow("D"));
    for (int step = 0; step < 3; ++step)
        view.ToggleFlashImages();
    ASSERT_EQ(3, view.GetItemCount());
    EXPECT_EQ((std::vector<CString>{"A", "B", "C"}), Column(2));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(2, List().GetItemImage(row, 1)) << row;
}

TEST(QueueFlashList, KeepsPairsInRowOrderAndWalksWithItsCursor)
{
    CQueueFlashList list;
    for (CQueueFlashItem item : {CQueueFlashItem{5, 2}, CQueueFlashItem{1, 3}, CQueueFlashItem{9, 2},
                                 CQueueFlashItem{5, 3}})
        list.Insert(item);
    std::vector<std::pair<int, int>> walked;
    CQueueFlashItem item;
    for (int more = list.GetFirst(item); more; more = list.GetNext(item))
        walked.emplace_back(item.row, item.image);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 3}, {5, 2}, {5, 3}, {9, 2}}), walked);
    EXPECT_TRUE(CQueueFlashList::IsRowLess({1, 2}, {2, 2}));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetFirst(item));
}

// An activity whose order is not among the queue orders is judged with the order read
// from the database.
TEST_F(QueueTest, ActivityOrderIsReadFromTheDatabaseWhenNotInTheQueue)
{
    ConnectDemo();
    LoadQueueActivities();
    ASSERT_FALSE(doc.m_queueActivities.IsEmpty());
    CServiceActivity &activity = doc.m_queueActivities.GetHead();
    activity.asta = 15;
    activity.activityPftm = At(2024, 5, 15, 10, 0, 0);
    doc.m_queueOrders.RemoveAll();
    database->Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + activity.orno.Str() + "'");
    doc.m_settings.fint = 30;
    doc.m_settings.ftna = 0;
    doc.m_maxInterruption = 0.0;
    view.SetClock([] { return kNoon; });
    SetupMode(ViewMode::ActivitiesByEngineer);
    view.FillActivities();
    view.UpdateFlashingRows(ViewMode::ActivitiesByEngineer);
    const int row = List().FindItemByKey({activity.orno, IntToString(activity.acln)});
    ASSERT_GE(row, 0);
    EXPECT_EQ(3, List().GetItemImage(row, 1));

    database->Execute("UPDATE tssoc200 SET ityn = 0 WHERE orno = '" + activity.orno.Str() + "'");
    view.ResetFlashImages();
    view.UpdateFlashingRows(ViewMode::ActivitiesByEngineer);
    EXPECT_EQ(0, List().GetItemImage(row, 1));
}
