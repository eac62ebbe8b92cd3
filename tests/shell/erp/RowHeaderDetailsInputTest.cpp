// A double click on a chart row's header, by the mouse on the real frame, opens the ERP's
// details screen of the row's engineer, configuration or object in every view mode. The
// screen only shows what the ERP holds: the board calls nothing else, reads nothing back,
// writes nothing and tells nothing. Each view mode is a test of its own (the engine and
// the view).

#include "FrameInputFixture.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <QKeySequence>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct RowHeaderCase
{
    const char *name;
    ViewMode mode;
};

const RowHeaderCase kRowHeaderCases[] = {
    {"orders by engineer", ViewMode::OrdersByEngineer},
    {"orders by configuration", ViewMode::OrdersByConfiguration},
    {"activities by engineer", ViewMode::ActivitiesByEngineer},
    {"activities by object", ViewMode::ActivitiesByObject},
    {"planned activities by configuration", ViewMode::PlannedActivitiesByConfiguration},
    {"planned activities by object", ViewMode::PlannedActivitiesByObject},
    {"activities by order", ViewMode::ActivitiesByOrder},
};

std::vector<std::string> RowHeaderCaseNames()
{
    std::vector<std::string> names;
    for (const RowHeaderCase &c : kRowHeaderCases)
        names.push_back(c.name);
    return names;
}

std::string SqlText(const std::string &text)
{
    std::string quoted;
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return "'" + quoted + "'";
}

class RowHeaderDetails : public FrameInput
{
protected:
    // The view mode as the planner enters it: its View menu item; activities by order from
    // a selected order's bar with Ctrl+O.
    void Enter(ViewMode mode)
    {
        if (mode != ViewMode::ActivitiesByOrder) {
            SwitchTo(mode);
            return;
        }
        const int bar = VisibleBar([](const CServiceOrder &) { return true; });
        ASSERT_GE(bar, 0);
        Input().ClickBar(bar);
        Input().Keys(QKeySequence("Ctrl+O"));
        ASSERT_EQ(m_frame->m_viewMode, ViewMode::ActivitiesByOrder);
        ClearScreenLog();
    }

    // The screen call the row's header is to open: the key of the engineer, configuration
    // or object that the database holds under the name the header shows; "" when the
    // database holds none (the header and its key do not belong together).
    std::string ExpectedCall(int row, ViewMode mode)
    {
        CGanttChart &chart = Gantt();
        const std::string name = Trimmed(chart.GetRowName(row));
        const std::string key = Trimmed(chart.GetRowUser1(row));
        if (HasEngineerRows(mode)) {
            if (Count("SELECT COUNT(*) FROM tsmdm140 WHERE emno = " + SqlText(key) + " AND dsca = " + SqlText(name)) != 1)
                return {};
            return "vodeveve400021.show.engineer.details(100,\"" + key + "\")";
        }
        if (HasConfigurationRows(mode)) {
            if (Count("SELECT COUNT(*) FROM tscfg220 WHERE ccfg = " + SqlText(key) + " AND dsca = " + SqlText(name)) != 1)
                return {};
            return "vodeveve400021.show.configuration.details(100,\"" + key + "\")";
        }
        const std::string object = Trimmed(chart.GetRowUser2(row));
        const std::string number = Trimmed(chart.GetRowUser3(row));
        if (number.empty()
            || Count("SELECT COUNT(*) FROM tscfg200 WHERE ccfg = " + SqlText(key) + " AND crob = " + SqlText(object)
                     + " AND oseq = " + number + " AND dsca = " + SqlText(name))
                != 1)
            return {};
        return "vodeveve400021.show.tscfg2100(100,\"" + key + "\",\"" + object + "\"," + number + ")";
    }

    // The rows whose header is on the screen.
    std::vector<int> RowsOnScreen()
    {
        std::vector<int> rows;
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (Input().RowHeaderPoint(row))
                rows.push_back(row);
        }
        return rows;
    }

    long AuditRows()
    {
        return Count("SELECT COUNT(*) FROM tssoc200_audit") + Count("SELECT COUNT(*) FROM tssoc210_audit")
            + Count("SELECT COUNT(*) FROM tssoc206_audit");
    }
};

} // namespace

TEST_P(RowHeaderDetails, ADoubleClickOnTheHeaderOpensTheRowsDetailsAndChangesNothing)
{
    const auto found = std::find_if(std::begin(kRowHeaderCases), std::end(kRowHeaderCases),
                                    [&](const RowHeaderCase &c) { return c.name == Case(); });
    ASSERT_NE(found, std::end(kRowHeaderCases)) << "no case " << Case();
    const ViewMode mode = found->mode;
    GiveTheChartRoom();
    ASSERT_NO_FATAL_FAILURE(Enter(mode));
    // A row below the first on the screen, so that the header's own row is meant.
    const std::vector<int> rows = RowsOnScreen();
    ASSERT_GE(rows.size(), 2u) << "the view shows fewer than two rows";
    const int row = rows[1];
    const std::string call = ExpectedCall(row, mode);
    ASSERT_NE(call, "") << "the row's header names no " << (HasEngineerRows(mode) ? "engineer" : "configuration or object")
                        << " of the database";
    const long audits = AuditRows();
    const int boxes = m_boxes->Count();
    ClearScreenLog();

    Input().DoubleClickRowHeader(row);

    EXPECT_EQ(ScreenLines(), std::vector<std::string>{call});
    EXPECT_EQ(CallLines(), std::vector<std::string>{call}) << "a details screen reads nothing back";
    EXPECT_EQ(AuditRows(), audits);
    EXPECT_EQ(m_boxes->Count(), boxes);
    EXPECT_EQ(m_frame->m_viewMode, mode);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, RowHeaderDetails, ::testing::ValuesIn(EngineCases(RowHeaderCaseNames())),
                         EngineCaseName());
