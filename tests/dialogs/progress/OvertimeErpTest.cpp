// The overtime dialogs against the ERP stand-in: one call per engineer, the lines of the
// engineers the ERP answered, and nothing of an earlier engineer or run after a failure.

#include "ProgressWorld.h"

#include "dialogs/COvertimeInfoDlg.h"
#include "dialogs/COvertimeSpentDlg.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CListCtrlWidget.h"
#include "res/Resource.h"

#include <QHeaderView>
#include <QTimer>

#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

class OvertimeErp : public ProgressWorld
{
protected:
    void SetUp() override
    {
        ProgressWorld::SetUp();
        // Week 2 of 2024 (8 to 14 January): E1 worked 2.5 hours; E2 worked 24 hours in
        // one go against 20 calendar hours; E3 nothing. E9 is not known to the ERP.
        m_database->ExecuteScript(
            "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cleo', 'C1', 'A1', 'CAL1');"
            "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm, astm, aftm) VALUES ('SO5', 5, 1, 'E2', "
            "'2024-01-08 06:00:00', '2024-01-09 06:00:00', '2024-01-08 06:00:00', '2024-01-09 06:00:00')");
        for (const auto &[code, name] : {std::pair{"E1", "Anna"}, {"E2", "Ben"}, {"E9", "Nobody"}, {"E3", "Cleo"}}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            engineer.dsca = name;
            m_doc->m_engineers.AddEmployee(engineer);
        }
    }

    // Enters year, week and days and presses Calculate; answers the lines' rows as the
    // spent list shows them.
    Rows Calculate(COvertimeInfoDlg &dialog, const char *year = "2024", const char *week = "2", const char *days = "5")
    {
        Edit(dialog, IDC_OVERTIME_YEAR)->setText(year);
        Edit(dialog, IDC_OVERTIME_WEEK)->setText(week);
        Edit(dialog, IDC_OVERTIME_DAYS)->setText(days);
        Press(dialog, IDC_OVERTIME_CALCULATE);
        Rows rows;
        for (POSITION pos = dialog.GetLines().GetHeadPosition(); pos;) {
            std::vector<std::string> row;
            for (const CString &cell : COvertimeSpentDlg::RowTexts(dialog.GetLines().GetNext(pos)))
                row.push_back(cell.Str());
            rows.push_back(row);
        }
        return rows;
    }
    void Open(const std::function<void(COvertimeInfoDlg &)> &whileOpen)
    {
        COvertimeInfoDlg dialog;
        dialog.m_pDoc = m_doc.get();
        WhileOpen<COvertimeInfoDlg>(dialog, whileOpen);
    }

    const Rows m_week2 = {{"[E1] - Anna", "2.50", "0.00", "0.00"},
                          {"[E2] - Ben", "20.00", "4.00", "20.00"},
                          {"[E3] - Cleo", "0.00", "0.00", "0.00"}};
};

TEST_P(OvertimeErp, AnEngineerTheErpRefusesHasNoLineAndTheOthersKeepTheirOwnFigures)
{
    Open([&](COvertimeInfoDlg &dialog) { EXPECT_EQ(Calculate(dialog), m_week2); });
    EXPECT_EQ(m_boxes->Count(), 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST_P(OvertimeErp, TotalOvertimeIsTheDaysTimesTheOvertimePerDay)
{
    Open([&](COvertimeInfoDlg &dialog) {
        Script("get.overtime.actual.time", "output", "6=1.5");
        EXPECT_EQ(Calculate(dialog).at(0), (std::vector<std::string>{"[E1] - Anna", "2.50", "0.00", "7.50"}));
    });
}

TEST_P(OvertimeErp, ALostSessionStopsTheRunAndClearsEveryLineUntilARunSucceeds)
{
    // The ERP answers a lost session or a time-out for the second engineer.
    for (const char *failure : {"-20", "-10"}) {
        SCOPED_TRACE(failure);
        Open([&](COvertimeInfoDlg &dialog) {
            ASSERT_EQ(Calculate(dialog), m_week2);
            Script("get.overtime.actual.time", "output", "4=1"); // E1 answers
            Script("get.overtime.actual.time", "return", failure);
            EXPECT_EQ(Calculate(dialog), Rows());
            EXPECT_EQ(Calculate(dialog), m_week2);
        });
    }
}

TEST_P(OvertimeErp, AnErpClientThatDiesForGoodLeavesAnEmptyListAndTheSessionsMessage)
{
    Open([&](COvertimeInfoDlg &dialog) {
        ASSERT_EQ(Calculate(dialog), m_week2);
        Script("get.overtime.actual.time", "die");
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", "/nonexistent/erp-client");
        EXPECT_EQ(Calculate(dialog), Rows());
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], "Lost connection with server. Can not perform operation.");
        // The client is back: the next run fills the list again.
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
        m_doc->m_erpSession.Disconnect();
        ConnectDocument();
        EXPECT_EQ(Calculate(dialog), m_week2);
    });
}

TEST_P(OvertimeErp, ShowListsTheLinesUnderTheirHeadersAndIsEmptyBeforeCalculate)
{
    struct Seen
    {
        std::vector<std::string> headers;
        Rows rows;
    };
    std::vector<Seen> seen;
    Open([&](COvertimeInfoDlg &dialog) {
        CDialog::SetModalHook([&](CDialog &shown) {
            auto *spent = dynamic_cast<COvertimeSpentDlg *>(&shown);
            ASSERT_TRUE(spent);
            const CListCtrl &list = spent->GetList();
            Seen one;
            for (int column = 0; column < list.GetColumnCount(); ++column)
                one.headers.push_back(list.GetColumnTitle(column).Str());
            for (int row = 0; row < list.GetItemCount(); ++row) {
                one.rows.emplace_back();
                for (int column = 0; column < list.GetColumnCount(); ++column)
                    one.rows.back().push_back(list.GetItemText(row, column).Str());
            }
            seen.push_back(one);
            // Every column shows whole: nothing of the last title is cut off.
            QTimer::singleShot(0, [&shown, &list] {
                const QTableView *view = list.GetListWidget();
                EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
                shown.EndDialog(IDCANCEL);
            });
        });
        Press(dialog, IDC_OVERTIME_SHOW);
        Calculate(dialog);
        Press(dialog, IDC_OVERTIME_SHOW);
    });
    ASSERT_EQ(seen.size(), 2u);
    const std::vector<std::string> headers = {"Engineer", "Spent Normal(Hour)", "Spent Overtime (Hour)",
                                              "Total Overtime(Hours)"};
    EXPECT_EQ(seen[0].headers, headers);
    EXPECT_TRUE(seen[0].rows.empty());
    EXPECT_EQ(seen[1].headers, headers);
    EXPECT_EQ(seen[1].rows, m_week2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvertimeErp, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
