#include "ChartTestSupport.h"

#include "model/CUserSettings.h"
#include "platform/gantt/GanttControl.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Setup = void (CGanttChart::*)();

struct BarColumnExpect
{
    int field;       // -1: design-time binding kept
    const char *title;
    bool visible;
    const char *format; // null: not checked
};

struct SetupCase
{
    const char *name;
    Setup setup;
    const char *rowTitles[5]; // columns 1 to 5; "" hidden
    BarColumnExpect bars[7];
    bool stopsFlashing;
};

const SetupCase Cases[] = {
    {"engineer orders",
     &CGanttChart::SetupEngineerOrderView,
     {"Service\nEngineer", "Employee\nCode", "Service\nCenter", "Service\nArea", "Calendar"},
     {{-1, "Service Order", true, nullptr},
      {-1, "Service Engineer", true, nullptr},
      {11, "Sold-to BP Name", true, nullptr},
      {12, "Order Duration ( Hours ) ", true, nullptr},
      {4, "Planned Start Time", true, "INTLSHORTDATE %H:%M:%S"},
      {5, "Planned Finish Time", true, "INTLSHORTDATE %H:%M:%S"},
      {-1, nullptr, false, nullptr}},
     true},
    {"configuration orders",
     &CGanttChart::SetupConfigurationOrderView,
     {"Configuration\nDescription", "Configuration", "", "", ""},
     {{-1, "Service Order", true, nullptr},
      {-1, "Service Engineer", true, nullptr},
      {11, "Sold-to BP Name", true, nullptr},
      {12, "Order Duration ( Hours ) ", true, nullptr},
      {4, "Planned Start Time", true, nullptr},
      {5, "Planned Finish Time", true, nullptr},
      {-1, nullptr, false, nullptr}},
     true},
    {"engineer activities",
     &CGanttChart::SetupEngineerActivityView,
     {"Service\nEngineer", "Employee\nCode", "Service\nCenter", "Service\nArea", "Calendar"},
     {{-1, "Service Order", true, nullptr},
      {-1, "Activity", true, nullptr},
      {12, "Assignment Line", true, nullptr},
      {11, "Description", true, nullptr},
      {6, "Activity Duration ( Hours ) ", true, "%h"},
      {4, "Start Time", true, "INTLSHORTDATE %H:%M:%S"},
      {5, "Finish Time", true, "INTLSHORTDATE %H:%M:%S"}},
     true},
    {"object activities",
     &CGanttChart::SetupObjectActivityView,
     {"Object", "Configuration", "Object", "Object Number", ""},
     {{-1, "Service Order", true, nullptr},
      {-1, "Activity", true, nullptr},
      {12, "Assignment Line", true, nullptr},
      {11, "Description", true, nullptr},
      {6, "Activity Duration ( Hours ) ", true, "%h"},
      {4, "Start Time", true, nullptr},
      {5, "Finish Time", true, nullptr}},
     true},
    {"configuration planned",
     &CGanttChart::SetupConfigurationPlannedView,
     {"Configuration\nDescription", "Configuration", "", "", ""},
     {{-1, "Configuration", true, nullptr},
      {-1, "Activity", true, nullptr},
      {11, "Activity Number", true, nullptr},
      {12, "Activity Duration ( Hours ) ", true, nullptr},
      {4, "Planned Start Time", true, nullptr},
      {5, "Planned Finish Time", true, nullptr},
      {-1, nullptr, false, nullptr}},
     false},
    {"object planned",
     &CGanttChart::SetupObjectPlannedView,
     {"Object", "Configuration", "Object", "Object Number", ""},
     {{-1, "Configuration", true, nullptr},
      {-1, "Activity", true, nullptr},
      {11, "Activity Number", true, nullptr},
      {12, "Activity Duration ( Hours ) ", true, nullptr},
      {4, "Planned Start Time", true, nullptr},
      {5, "Planned Finish Time", true, nullptr},
      {-1, nullptr, false, nullptr}},
     false},
};

class ChartSetupsTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_durationUnit = "Hours";
        doc.m_settings.obdc = "2";
        doc.m_settings.abdc = "10";
        doc.m_settings.pbst = At(2024, 1, 1);
        doc.m_settings.pbet = At(2024, 12, 31);
        doc.m_settings.bcna = 0x112233;
        doc.m_settings.bcrs = 0x223344;
        doc.m_settings.bcrv = 0x334455;
        doc.m_weekStartDay = 1;
        doc.m_weekStartRule = 2;
        doc.m_timescale = 2;
    }
    GanttControl &Control() { return *chart.GetControl(); }
};

TEST_F(ChartSetupsTest, ColumnsPerSetup)
{
    for (const SetupCase &c : Cases) {
        chart.StartFlashing(0);
        (chart.*c.setup)();
        const GanttModel &model = Model();
        for (int column = 1; column <= 5; ++column) {
            const std::string title = c.rowTitles[column - 1];
            EXPECT_EQ(title, model.rowColumn(column).title.toStdString()) << c.name << " row column " << column;
            if (column >= 2) {
                EXPECT_EQ(!title.empty(), model.rowColumn(column).visible) << c.name << " row column " << column;
            }
        }
        for (int column = 0; column < 7; ++column) {
            const BarColumnExpect &expect = c.bars[column];
            const GanttBarColumn &actual = model.barColumn(column);
            EXPECT_EQ(expect.visible, actual.visible) << c.name << " bar column " << column;
            if (expect.field != -1) {
                EXPECT_EQ(expect.field, actual.field) << c.name << " bar column " << column;
            }
            if (expect.title) {
                EXPECT_EQ(std::string(expect.title), actual.title.toStdString()) << c.name << " bar column " << column;
            }
            if (expect.format) {
                EXPECT_EQ(std::string(expect.format), actual.format.toStdString()) << c.name << " bar column " << column;
            }
        }
        EXPECT_EQ(c.stopsFlashing, !chart.IsFlashing(0)) << c.name;
        chart.StopAllFlashing();
        EXPECT_EQ("INTLSHORTDATE %H:%M:%S", Control().properties().dateFormat.toStdString());
        EXPECT_EQ(Control().properties().dateFormat, Control().properties().altDateFormat);
        EXPECT_EQ(1, Control().properties().weekStartDay);
        EXPECT_EQ(2, Control().properties().weekStartRule);
        EXPECT_TRUE(Control().autoRedraw()) << c.name;
        EXPECT_EQ(0, chart.GetBlockCount());
    }
}

TEST_F(ChartSetupsTest, LabelTitles)
{
    struct Case
    {
        const char *obdc;
        const char *orderTitle;
        const char *abdc;
        const char *activityTitle;
    } cases[] = {{"0", "City", "0", "Description"},
                 {"1", "Configuration\nDescription", "3", "Configuration\nDescription"},
                 {"2", "Sold-to BP Name", "8", "Preferred Engineer"},
                 {"5", "Zip Code", "9", "Zip Code"},
                 {"6", "Sold-to BP Name", "10", "Description"},
                 {"42", "Sold-to BP Name", "x", "Description"}};
    for (const Case &c : cases) {
        doc.m_settings.obdc = c.obdc;
        doc.m_settings.abdc = c.abdc;
        chart.SetupEngineerOrderView();
        EXPECT_EQ(std::string(c.orderTitle), Model().barColumn(2).title.toStdString()) << "obdc " << c.obdc;
        chart.SetupObjectActivityView();
        EXPECT_EQ(std::string(c.activityTitle), Model().barColumn(3).title.toStdString()) << "abdc " << c.abdc;
    }
}

// The snap interval is set in the Today timescale only.
TEST_F(ChartSetupsTest, SnapOnlyInToday)
{
    doc.m_settings.grid = 5; // 30 minutes
    Control().setSnapMinutes(7);
    doc.m_timescale = 1;
    chart.SetupEngineerOrderView();
    EXPECT_EQ(7, Control().snapMinutes());
    doc.m_timescale = 0;
    chart.SetupConfigurationPlannedView();
    EXPECT_EQ(30, Control().snapMinutes());
}

} // namespace
