// The overtime dialog's input: the checks of year, week and days, the proposed week, the
// digits-only fields with their lengths, and a refused input that asks the ERP nothing.

#include "DialogTestSupport.h"

#include "dialogs/COvertimeInfoDlg.h"
#include "dialogs/COvertimeSpentDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OvertimeInput, YearFrom1970WeekTo53DaysTo7)
{
    struct Case
    {
        long year, week, days;
        bool valid;
    };
    const Case cases[] = {
        {1969, 10, 5, false}, {1970, 53, 7, true}, {2024, 1, 1, true}, {2024, 0, 5, false},
        {2024, 54, 5, false}, {2024, 10, 0, false}, {2024, 10, 8, false}, {0, 0, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(COvertimeInfoDlg::IsValidInput(c.year, c.week, c.days), c.valid) << c.year << " " << c.week << " " << c.days;
}

TEST(OvertimeInput, ProposedWeekIsTheDayOfTheYearBySeven)
{
    EXPECT_EQ(COvertimeInfoDlg::DefaultWeek(COleDateTime(2024, 1, 1, 0, 0, 0)), 0);
    EXPECT_EQ(COvertimeInfoDlg::DefaultWeek(COleDateTime(2024, 1, 6, 0, 0, 0)), 0);
    EXPECT_EQ(COvertimeInfoDlg::DefaultWeek(COleDateTime(2024, 1, 7, 0, 0, 0)), 1);
    EXPECT_EQ(COvertimeInfoDlg::DefaultWeek(COleDateTime(2024, 12, 31, 0, 0, 0)), 52);
}

TEST(OvertimeInput, FieldsReadTheirDigits)
{
    EXPECT_EQ(COvertimeInfoDlg::ReadNumber(""), 0);
    EXPECT_EQ(COvertimeInfoDlg::ReadNumber("2024"), 2024);
    EXPECT_EQ(COvertimeInfoDlg::ReadNumber("-5x7"), 57);
}

TEST(OvertimeSpent, RowsShowTheCodeNameAndHoursWithTwoDecimals)
{
    COvertimeLine line;
    line.engineerCode = "E1";
    line.engineerName = "Anna";
    line.totalOvertime = 7.5;
    line.spentNormal = 38.126;
    line.spentOvertime = 0;
    const std::vector<CString> cells = COvertimeSpentDlg::RowTexts(line);
    EXPECT_EQ(cells, (std::vector<CString>{"[E1] - Anna", "38.13", "0.00", "7.50"}));
}

class OvertimeDialog : public ::testing::Test
{
protected:
    void SetUp() override { CMessageBoxService::Install(m_boxes); }
    void TearDown() override { CMessageBoxService::Install(nullptr); }
    std::shared_ptr<CScriptedMessageBox> m_boxes = std::make_shared<CScriptedMessageBox>();
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
};

TEST_F(OvertimeDialog, OpensOnThisYearAndFiveDaysWithDigitsOnlyFieldsOfTheirLengths)
{
    COvertimeInfoDlg dialog;
    dialog.m_pDoc = &m_doc;
    const COleDateTime today = COleDateTime::GetCurrentTime();
    RunModal<COvertimeInfoDlg>(dialog, [&](COvertimeInfoDlg &d) {
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_YEAR)->text(), QString::number(today.GetYear()));
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_WEEK)->text(), QString::number(COvertimeInfoDlg::DefaultWeek(today)));
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_DAYS)->text(), "5");
        // The limits count digits: what is typed beyond them is dropped.
        LineEdit(d, IDC_OVERTIME_YEAR)->setText("123456");
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_YEAR)->text(), "1234");
        LineEdit(d, IDC_OVERTIME_WEEK)->setText("123");
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_WEEK)->text(), "12");
        LineEdit(d, IDC_OVERTIME_DAYS)->setText("12");
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_DAYS)->text(), "1");
        LineEdit(d, IDC_OVERTIME_WEEK)->setText("x5");
        EXPECT_EQ(LineEdit(d, IDC_OVERTIME_WEEK)->text(), "5");
    });
}

TEST_F(OvertimeDialog, RefusedInputShowsTheMessageAndLeavesNoLines)
{
    // An engineer whose call would need an ERP session, which this document has not.
    CServiceEmployee engineer;
    engineer.emno = "E1";
    m_doc.m_engineers.AddEmployee(engineer);
    COvertimeInfoDlg dialog;
    dialog.m_pDoc = &m_doc;
    RunModal<COvertimeInfoDlg>(dialog, [&](COvertimeInfoDlg &d) {
        for (const auto &[year, week, days] : {std::tuple{"1969", "10", "5"}, {"2024", "0", "5"}, {"2024", "10", "0"}}) {
            m_boxes->Clear();
            LineEdit(d, IDC_OVERTIME_YEAR)->setText(year);
            LineEdit(d, IDC_OVERTIME_WEEK)->setText(week);
            LineEdit(d, IDC_OVERTIME_DAYS)->setText(days);
            Press(d, IDC_OVERTIME_CALCULATE);
            ASSERT_EQ(m_boxes->Count(), 1) << year << " " << week << " " << days;
            EXPECT_EQ(m_boxes->Last().request.text, "Please verify the data you have entered.");
            EXPECT_EQ(m_boxes->Last().request.Buttons(), unsigned(MB_OK));
            EXPECT_TRUE(d.GetLines().IsEmpty());
        }
        EXPECT_TRUE(d.IsWindow());
    });
}

} // namespace
