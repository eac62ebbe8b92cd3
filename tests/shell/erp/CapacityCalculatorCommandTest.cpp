// Capacity Calculator from the frame's menu on the demo company, with the ERP stand-in in
// its own process: the dialog runs under the busy count and shows the stand-in's figures.

#include "ErpCommandsFixture.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CCapacityQuery.h"
#include "model/ValueConversions.h"
#include "res/Resource.h"

#include <QAbstractButton>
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
    EXPECT_EQ((std::vector<std::string>{DoubleToString(available).Str(), DoubleToString(orderWork).Str(),
                                        DoubleToString(orderTravel).Str(), DoubleToString(planWork).Str(),
                                        DoubleToString(planTravel).Str(),
                                        DoubleToString(orderWork + orderTravel + planWork + planTravel).Str()}),
              shown);
    EXPECT_TRUE(weeklyFilled);
    EXPECT_TRUE(m_messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, CapacityCalculatorCommand, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
