// Capacity Calculator from the frame's menu on the demo company, with the ERP stand-in in
// its own process: the dialog runs under the busy count and shows the stand-in's figures.

#include "ErpCommandsFixture.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CCapacityQuery.h"
#include "dialogs/CCapacityTable.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

class CapacityCalculatorCommand : public ErpCommandsFixture
{
};

TEST_P(CapacityCalculatorCommand, TheCommandOpensTheCalculatorBusyAndCalculateGivesTheStandInsFigures)
{
    CErpServiceSession &erp = m_doc.m_erpSession;
    const COleDateTime today = COleDateTime::GetCurrentTime();
    COleDateTime start;
    start.SetDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0);
    const COleDateTime end = start + COleDateTimeSpan(13, 23, 59, 59);
    ASSERT_GT(m_doc.m_engineers.GetCount(), 1);

    // The figures the stand-in gives for the same calls made directly.
    double available = 0;
    POSITION position = m_doc.m_engineers.GetHeadPosition();
    while (position) {
        CString text;
        ASSERT_EQ("0", erp.GetActualCapacity(m_doc.m_engineers.GetNext(position).emno, OleDateTimeToTime(start),
                                             OleDateTimeToTime(end), &text).Str());
        // Records "type 0x02 hours", separated by 0x01.
        int start = 0;
        while (start < text.GetLength()) {
            int end = text.Find('\x01', start);
            if (end < 0)
                end = text.GetLength();
            CAvailabilityLine line;
            available += line.FromString(text.Mid(start, end - start)).hours;
            start = end + 1;
        }
    }
    const CCapacityQuery query = CCapacityQuery::Build(m_doc.m_settings, CCapacityQuery::AnySkill, m_doc.m_dataAccess);
    CString orderClause = query.orderClause;
    CString planClause = query.planClause;
    double orderWork = 0, orderTravel = 0, planWork = 0, planTravel = 0;
    ASSERT_EQ("0", erp.GetCumulativeOrderDurationByWeek(orderClause, query.skillCondition, OleDateTimeToTime(start),
                                                        OleDateTimeToTime(end), &orderWork, &orderTravel).Str());
    ASSERT_EQ("0", erp.GetCumulativePlansDurationByWeek(planClause, OleDateTimeToTime(start), OleDateTimeToTime(end),
                                                        &planWork, &planTravel).Str());
    ASSERT_GT(available, 0);
    ASSERT_GT(orderWork + planWork, 0) << "the demo window holds work";

    std::vector<std::string> shown;
    bool busy = false;
    bool weeklyFilled = false;
    CDialog::SetModalHook([&](CDialog &dialog) {
        auto *calculator = dynamic_cast<CCapacityCalculatorDlg *>(&dialog);
        if (!calculator)
            return;
        busy = m_frame->GetBusyCount().IsBusy();
        calculator->SetWindow(start, end);
        qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_CAPACITY_CALCULATE))->click();
        for (int id : {IDC_CAPACITY_AVAILABLE, IDC_CAPACITY_ORDER_WORK, IDC_CAPACITY_ORDER_TRAVEL,
                       IDC_CAPACITY_PLAN_WORK, IDC_CAPACITY_PLAN_TRAVEL, IDC_CAPACITY_REQUIRED_TOTAL})
            shown.push_back(dialog.GetDlgItemText(id).Str());
        qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_CAPACITY_CALCULATE_WEEKLY))->click();
        weeklyFilled = !calculator->GetCalculation().GetWeekNumbers().IsEmpty()
                       && !calculator->GetCalculation().GetOrderWorkByWeek().IsEmpty();
        QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
    });
    Run(ID_CAPACITY_CALCULATOR);
    CDialog::SetModalHook(nullptr);

    EXPECT_TRUE(busy);
    EXPECT_FALSE(m_frame->GetBusyCount().IsBusy());
    // The calculator shows the stand-in's durations as they come, in its duration unit.
    const double required = orderWork + orderTravel + planWork + planTravel;
    EXPECT_EQ((std::vector<std::string>{DoubleToString(available).Str(), DoubleToString(orderWork).Str(),
                                        DoubleToString(orderTravel).Str(), DoubleToString(planWork).Str(),
                                        DoubleToString(planTravel).Str(), DoubleToString(required).Str()}),
              shown);
    EXPECT_TRUE(weeklyFilled);
    EXPECT_TRUE(m_messages.empty());
}

// The demo ERP keeps durations in hours (its parameter data names the unit), as it gives
// capacity: the calculator shows the required capacity in hours, and each week's gap in the
// Weekly View is the available hours less the hours the week's orders and planned
// activities require, as the demo company stores them.
TEST_P(CapacityCalculatorCommand, TheWeeklyGapIsAvailableHoursLessRequiredHours)
{
    CErpServiceSession &erp = m_doc.m_erpSession;
    CString parameters;
    ASSERT_EQ("0", erp.GetParameterData(&parameters).Str());
    ASSERT_EQ(parameters.Left(parameters.Find('\x01')).Str(), "Hours");

    // Three whole weeks from this week's Monday.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    COleDateTime monday;
    monday.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    monday -= COleDateTimeSpan((now.GetDayOfWeek() + 5) % 7, 0, 0, 0);
    const COleDateTime end = monday + COleDateTimeSpan(20, 23, 59, 59);
    // The hours a week requires: the stored durations of the orders and free planned
    // activities that start in it.
    const auto requiredHours = [&](int week) {
        const COleDateTime from = monday + COleDateTimeSpan(7 * week, 0, 0, 0);
        const std::string window = " >= '" + DateText(from) + "' AND {} <= '"
                                   + DateText(from + COleDateTimeSpan(6, 23, 59, 59)) + "'";
        const auto within = [&](const std::string &column) {
            std::string text = window;
            text.replace(text.find("{}"), 2, column);
            return column + text;
        };
        const auto sum = [&](const std::string &sql) {
            const std::string value = Value(sql);
            return value.empty() ? 0.0 : std::stod(value);
        };
        return sum("SELECT SUM(ordu + tvdu) FROM tssoc200 WHERE " + within("pstm"))
               + sum("SELECT SUM(adur + trtm) FROM tsspc200 WHERE COALESCE(TRIM(orno), '') = '' AND " + within("psct"));
    };

    std::string orderLabel, planLabel, orderWork;
    CCapacityTable::Row titles;
    std::vector<CCapacityTable::Row> rows;
    CDialog::SetModalHook([&](CDialog &dialog) {
        if (auto *weekly = dynamic_cast<CWeeklyAnalysisDlg *>(&dialog)) {
            for (const CCapacityTable::Column &column : weekly->GetTable().GetColumns())
                titles.push_back(column.title);
            rows = weekly->GetTable().GetRows();
            QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
            return;
        }
        auto *calculator = dynamic_cast<CCapacityCalculatorDlg *>(&dialog);
        if (!calculator)
            return;
        calculator->SetWindow(monday, end);
        const auto press = [&dialog](int id) { qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(id))->click(); };
        press(IDC_CAPACITY_CALCULATE);
        orderLabel = dialog.GetDlgItemText(IDC_CAPACITY_ORDER_LABEL).Str();
        planLabel = dialog.GetDlgItemText(IDC_CAPACITY_PLAN_LABEL).Str();
        orderWork = dialog.GetDlgItemText(IDC_CAPACITY_ORDER_WORK).Str();
        press(IDC_CAPACITY_CALCULATE_WEEKLY);
        press(IDC_CAPACITY_WEEKLY_VIEW);
        QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
    });
    Run(ID_CAPACITY_CALCULATOR);
    CDialog::SetModalHook(nullptr);

    EXPECT_EQ(orderLabel, "Required Capacity for Service Order ( Hours )");
    EXPECT_EQ(planLabel, "Required Capacity for Planned Activity ( Hours )");
    double orderHours = 0, travelHours = 0;
    const CCapacityQuery query = CCapacityQuery::Build(m_doc.m_settings, CCapacityQuery::AnySkill, m_doc.m_dataAccess);
    CString orderClause = query.orderClause;
    ASSERT_EQ("0", erp.GetCumulativeOrderDurationByWeek(orderClause, query.skillCondition, OleDateTimeToTime(monday),
                                                        OleDateTimeToTime(end), &orderHours, &travelHours).Str());
    EXPECT_EQ(orderWork, DoubleToString(orderHours).Str());

    // The table: engineers, the available total, the requirements with their total, the gap.
    ASSERT_EQ(titles.size(), 5u) << "three weeks";
    std::vector<const CCapacityTable::Row *> totals;
    const CCapacityTable::Row *gap = nullptr;
    for (const CCapacityTable::Row &row : rows) {
        if (row[0] == "[ TOTAL ]")
            totals.push_back(&row);
        if (row[0] == "[ GAP ]")
            gap = &row;
    }
    ASSERT_EQ(totals.size(), 2u);
    ASSERT_TRUE(gap);
    double required = 0;
    for (std::size_t column = 2; column < titles.size(); ++column) {
        SCOPED_TRACE("week " + titles[column].Str());
        const double available = std::stod((*totals[0])[column].Str());
        const double expected = requiredHours(static_cast<int>(column) - 2);
        required += expected;
        EXPECT_NEAR(std::stod((*totals[1])[column].Str()), expected, 0.02);
        EXPECT_NEAR(std::stod((*gap)[column].Str()), available - expected, 0.02);
    }
    EXPECT_GT(required, 0) << "the demo weeks hold work";
}

// The window as the calculator opens (today to the horizon's end) starts and ends inside a
// week. The Weekly View's weeks cover that window and no more: summed over the weeks, its
// available hours, each requirement row and the required total are the calculator's figures
// (each week's figure rounded to two decimals).
TEST_P(CapacityCalculatorCommand, TheWeeksOfTheWindowAddUpToTheCalculatorsFigures)
{
    const int fields[] = {IDC_CAPACITY_AVAILABLE,   IDC_CAPACITY_ORDER_WORK,  IDC_CAPACITY_ORDER_TRAVEL,
                          IDC_CAPACITY_PLAN_WORK,   IDC_CAPACITY_PLAN_TRAVEL, IDC_CAPACITY_REQUIRED_TOTAL};
    const char *const rows[] = {"[ TOTAL ]", "Order", "Order Travel", "Planned Activity", "Planned Activity Travel",
                                "[ TOTAL ]"};
    std::vector<double> shown;
    std::vector<CCapacityTable::Row> table;
    std::size_t columns = 0;
    COleDateTime start, end;
    CDialog::SetModalHook([&](CDialog &dialog) {
        if (auto *weekly = dynamic_cast<CWeeklyAnalysisDlg *>(&dialog)) {
            columns = weekly->GetTable().GetColumns().size();
            table = weekly->GetTable().GetRows();
            QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
            return;
        }
        auto *calculator = dynamic_cast<CCapacityCalculatorDlg *>(&dialog);
        if (!calculator)
            return;
        start = calculator->GetStart();
        end = calculator->GetEnd();
        const auto press = [&dialog](int id) { QTest::mouseClick(dialog.GetDlgItemWidget(id), Qt::LeftButton); };
        press(IDC_CAPACITY_CALCULATE);
        for (int id : fields)
            shown.push_back(std::stod(dialog.GetDlgItemText(id).Str()));
        press(IDC_CAPACITY_CALCULATE_WEEKLY);
        press(IDC_CAPACITY_WEEKLY_VIEW);
        QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
    });
    Run(ID_CAPACITY_CALCULATOR);
    CDialog::SetModalHook(nullptr);

    ASSERT_EQ(shown.size(), std::size(fields));
    ASSERT_TRUE(start.GetDayOfWeek() != 2 || end.GetDayOfWeek() != 1) << "whole weeks only: nothing reaches past them";
    ASSERT_GT(columns, 3u) << "at least two weeks";
    const std::size_t weeks = columns - 2;
    // Each row by its title, in table order: the second "[ TOTAL ]" is the required total.
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(std::string(rows[i]) + " from " + DateText(start) + " to " + DateText(end));
        while (next < table.size() && table[next][0] != rows[i])
            ++next;
        ASSERT_LT(next, table.size());
        double sum = 0;
        for (std::size_t column = 2; column < columns; ++column)
            sum += std::stod(table[next][column].Str());
        EXPECT_NEAR(sum, shown[i], 0.005 * static_cast<double>(weeks) + 1e-9);
        ++next;
    }
    EXPECT_GT(shown[5], 0) << "the demo window holds work";
}

INSTANTIATE_TEST_SUITE_P(Engines, CapacityCalculatorCommand, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
