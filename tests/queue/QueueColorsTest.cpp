// Row colours and labels, recolouring, and the removal of rows by key.
#include "QueueTestSupport.h"

#include "platform/afx/COleDateTimeSpan.h"
#include "res/Resource.h"
#include "tests/support/LanguageStrings.h"

#include <map>
#include <optional>

namespace {

constexpr int kPriority24 = 0x0000FF;
constexpr int kPriority48 = 0x00FF00;
constexpr int kInstallColour = 0x123456;

COleDateTime HoursFromNow(double hours)
{
    return COleDateTime::GetCurrentTime() + COleDateTimeSpan(hours / 24.0);
}

struct ColorCase
{
    const char *name;
    int basis;         // crla
    int priorityBasis; // prsh
    int status;
    bool activity;
    std::optional<double> plannedStartHours; // from now; none: invalid
    std::optional<double> plannedFinishHours;
    std::optional<double> latestFinishHours;
    const char *serviceType;
    bool inQueue;
    bool thresholdInMap;
    int colour; // -1: the status colour of the settings
    const char *label;
};

class QueueColorTest : public QueueTest
{
protected:
    void SetUp() override
    {
        QueueTest::SetUp();
        for (double threshold : {24.0, 48.0}) {
            CPriorityTimeScale scale;
            scale.threshold = threshold;
            doc.m_priorityTimeScales.AddTail(scale);
        }
        doc.m_settings.cpts = ColorMap({{"24.00", kPriority24}, {"48.00", kPriority48}});
        doc.m_settings.csrp = ColorMap({{"INST", kInstallColour}});
    }

    int StatusColour(int status) const
    {
        const std::map<int, int> colours = {{5, doc.m_settings.cfro},  {10, doc.m_settings.cplo},
                                            {15, doc.m_settings.crlo}, {20, doc.m_settings.ccmo},
                                            {23, doc.m_settings.ccoo}, {25, doc.m_settings.cclo},
                                            {35, doc.m_settings.ccao}};
        const auto found = colours.find(status);
        return found == colours.end() ? 0xFFFFFF : found->second;
    }
};

COleDateTime Date(const std::optional<double> &hours)
{
    return hours ? HoursFromNow(*hours) : InvalidDate();
}

} // namespace

TEST_F(QueueColorTest, RowColourAndLabel)
{
    const ColorCase cases[] = {
            {"status basis", 0, 10, 5, false, 30.0, {}, {}, "", true, true, -1, " "},
            {"priority 30 hours ahead", 1, 10, 5, false, 30.0, {}, {}, "", true, true, kPriority48, "48.00"},
            {"priority 10 hours ahead", 1, 10, 10, false, 10.0, {}, {}, "", true, true, kPriority24, "24.00"},
            {"priority without start", 1, 10, 5, false, {}, {}, {}, "", true, true, -1, "NA"},
            {"completed order", 1, 10, 20, false, 30.0, {}, {}, "", true, true, -1, "NA"},
            {"costed order", 1, 10, 23, false, 30.0, {}, {}, "", true, true, -1, "NA"},
            {"threshold not in map", 1, 10, 5, false, 30.0, {}, {}, "", true, false, -1, "48.00"},
            {"latest minus planned finish", 1, 30, 15, false, {}, 10.0, 30.0, "", true, true, kPriority24, "24.00"},
            {"planned finish", 1, 20, 5, false, {}, 40.0, {}, "", true, true, kPriority48, "48.00"},
            {"service type of an order", 2, 10, 10, false, {}, {}, {}, "INST", true, true, -1, " "},
            {"service type of an activity", 2, 10, 10, true, {}, {}, {}, "INST", true, true, kInstallColour, " "},
            {"unknown service type", 2, 10, 10, true, {}, {}, {}, "REPR", true, true, -1, " "},
            {"activity priority", 1, 10, 5, true, 30.0, {}, {}, "", true, true, kPriority48, "48.00"},
            {"not in the queue", 0, 10, 5, false, {}, {}, {}, "", false, true, 0xFFFFFF, " "},
            {"unknown basis", 7, 10, 10, false, {}, {}, {}, "", true, true, -1, " "},
    };
    for (const ColorCase &c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_queueOrders.RemoveAll();
        doc.m_queueActivities.RemoveAll();
        doc.m_settings.crla = c.basis;
        doc.m_settings.prsh = c.priorityBasis;
        doc.m_settings.cpts = c.thresholdInMap ? ColorMap({{"24.00", kPriority24}, {"48.00", kPriority48}})
                                               : ColorMap({{"24.00", kPriority24}});
        if (c.activity) {
            CServiceActivity activity = MakeActivity("SO1", 10, c.status);
            activity.activityPstm = Date(c.plannedStartHours);
            activity.activityPftm = Date(c.plannedFinishHours);
            activity.lftm = Date(c.latestFinishHours);
            activity.cstp = c.serviceType;
            if (c.inQueue)
                doc.m_queueActivities.AddActivity(activity);
        } else {
            CServiceOrder order = MakeOrder("SO1", c.status);
            order.pstm = Date(c.plannedStartHours);
            order.pftm = Date(c.plannedFinishHours);
            order.lftm = Date(c.latestFinishHours);
            if (c.inQueue)
                doc.m_queueOrders.AddOrder(order);
        }
        // A row coloured before must leave nothing behind.
        view.m_priorityValue = 99.0;
        const int expected = c.colour == -1 ? StatusColour(c.status) : c.colour;
        EXPECT_EQ(expected, view.GetRowColor("SO1", c.activity ? 10 : 0));
        EXPECT_EQ(CString(c.label), view.ColorLabel());
    }
}

TEST_F(QueueColorTest, InsertedRowCarriesSwatchAndLabel)
{
    doc.m_settings.crla = 1;
    CServiceOrder order = MakeOrder("SO1", 5);
    order.pstm = HoursFromNow(30);
    doc.m_queueOrders.AddOrder(order);
    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, order);
    EXPECT_EQ(CString("48.00"), Text(0, 0));
    EXPECT_EQ(QColor(0, 0xFF, 0), List().GetItemSwatch(0));
}

TEST_F(QueueColorTest, RecolorRowsRetitlesAndRebuildsEverySwatch)
{
    CServiceOrder free = MakeOrder("SO1", 5);
    free.pstm = HoursFromNow(30);
    doc.m_queueOrders.AddOrder(free);
    doc.m_queueOrders.AddOrder(MakeOrder("SO2", 20));
    SetupMode(ViewMode::OrdersByEngineer);
    view.FillOrders();
    view.InsertOrderRow(-1, MakeOrder("SO3", 10)); // not in the queue list: white
    EXPECT_EQ(7, view.GetColorImageCount());
    EXPECT_EQ(CString(" "), Text(0, 0));

    doc.m_settings.crla = 1;
    view.RecolorRows(ViewMode::OrdersByEngineer);
    EXPECT_EQ(CString("Color - Priority"), List().GetColumnTitle(0));
    EXPECT_EQ((std::vector<CString>{"48.00", "NA", "NA"}), Column(0));
    EXPECT_EQ(7, view.GetColorImageCount());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(4 + row, List().GetItemImage(row, 0));
    EXPECT_EQ(QColor(0, 0xFF, 0), List().GetItemSwatch(0));
    EXPECT_EQ(QColor(0xFF, 0xFF, 0xFF), List().GetItemSwatch(2));
}

TEST_F(QueueColorTest, ActivityColoursByServiceTypeInTheActivityModes)
{
    doc.m_settings.crla = 2;
    CServiceActivity activity = MakeActivity("SO1", 10, 5);
    activity.cstp = "INST";
    doc.m_queueActivities.AddActivity(activity);
    for (ViewMode mode : {ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByOrder}) {
        SetupMode(mode);
        view.FillActivities();
        view.RecolorRows(mode);
        EXPECT_EQ(QColor(0x56, 0x34, 0x12), List().GetItemSwatch(0)) << mode;
        EXPECT_EQ(CString("Color - S.Type"), List().GetColumnTitle(0));
    }
}

// --- Removal by key -------------------------------------------------------------------------

TEST_F(QueueTest, RemoveOrderRowByNumber)
{
    SetupMode(ViewMode::OrdersByEngineer);
    for (const char *number : {"SO1", "SO2", "SO1"})
        view.InsertOrderRow(-1, MakeOrder(number));
    struct Case
    {
        ViewMode mode;
        const char *number;
        int result;
    };
    const Case cases[] = {{ViewMode::ActivitiesByEngineer, "SO1", 0}, {ViewMode::OrdersByEngineer, "", 0}, {ViewMode::OrdersByEngineer, "SO9", 0}, {ViewMode::OrdersByEngineer, "so2", 0}, {ViewMode::OrdersByEngineer, "SO1", 1}, {ViewMode::OrdersByEngineer, "SO1", 1},
                          {ViewMode::OrdersByEngineer, "SO1", 0}};
    for (const Case &c : cases) {
        frame.viewMode = c.mode;
        EXPECT_EQ(c.result, view.RemoveOrderRow(c.number)) << c.mode << " " << c.number;
    }
    EXPECT_EQ((std::vector<CString>{"SO2"}), Column(2));
}

TEST_F(QueueTest, RemoveActivityRowByOrderAndLineInBothActivityModes)
{
    for (ViewMode mode : {ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByOrder}) {
        SetupMode(mode);
        view.InsertActivityRow(-1, MakeActivity("SO1", 10));
        view.InsertActivityRow(-1, MakeActivity("SO1", 20));
        view.InsertActivityRow(-1, MakeActivity("SO2", 10));
        const CServiceActivity target = MakeActivity("SO1", 20);
        const CServiceActivity empty = MakeActivity("", 20);
        EXPECT_EQ(0, view.RemoveActivityRow(nullptr));
        EXPECT_EQ(0, view.RemoveActivityRow(&empty));
        EXPECT_EQ(1, view.RemoveActivityRow(&target));
        EXPECT_EQ(0, view.RemoveActivityRow(&target));
        EXPECT_EQ((std::vector<CString>{"10", "10"}), Column(3));
        frame.viewMode = ViewMode::OrdersByEngineer;
        const CServiceActivity other = MakeActivity("SO2", 10);
        EXPECT_EQ(0, view.RemoveActivityRow(&other));
    }
}

// The rows are found by their key columns, not by header texts: a language whose
// activity header differs from the order header still removes the row, and so does a
// user's column order.
TEST_F(QueueTest, RemovalDoesNotDependOnHeaderTextsOrColumnOrder)
{
    const LanguageStringsScope german({{IDS_ORDER_COLUMN_SERVICE_ORDER, "Auftrag"},
                                       {IDS_ACTIVITY_COLUMN_SERVICE_ORDER, "Serviceauftrag"},
                                       {IDS_ACTIVITY_COLUMN_ACTIVITY, "Position"}});
    CString acpo = "03";
    for (int i = 0; i < 39; ++i)
        if (i != 3)
            acpo += CString::Formatted("%02d", i);
    doc.m_settings.acpo = acpo;
    SetupMode(ViewMode::ActivitiesByEngineer);
    EXPECT_EQ(CString("Serviceauftrag"), List().GetColumnTitle(2));
    view.InsertActivityRow(-1, MakeActivity("SO1", 10));
    const CServiceActivity target = MakeActivity("SO1", 10);
    EXPECT_EQ(1, view.RemoveActivityRow(&target));
    EXPECT_EQ(0, view.GetItemCount());

    SetupMode(ViewMode::OrdersByEngineer);
    view.InsertOrderRow(-1, MakeOrder("SO1"));
    EXPECT_EQ(1, view.RemoveOrderRow("SO1"));
}
