// The order-progress dialog against the ERP stand-in: the activity lines of the order in
// text order, the figures and bars of get.activity.progress, and nothing left of an
// earlier call when a call fails.

#include "ProgressWorld.h"

#include "dialogs/COrderProgressDlg.h"
#include "res/Resource.h"

#include <vector>

namespace {

class OrderProgressErp : public ProgressWorld
{
protected:
    void Open(const char *orderNumber, const std::function<void(COrderProgressDlg &)> &whileOpen)
    {
        COrderProgressDlg dialog;
        dialog.m_pDoc = m_doc.get();
        CServiceOrder order;
        order.orno = orderNumber;
        dialog.SetOrder(order);
        WhileOpen<COrderProgressDlg>(dialog, whileOpen);
    }
    void PickLine(COrderProgressDlg &dialog, const QString &line)
    {
        QComboBox *combo = Combo(dialog, IDC_ORDER_PROGRESS_ACTIVITY);
        combo->setCurrentIndex(combo->findText(line));
        ASSERT_EQ(combo->currentText(), line);
    }
    struct Shown
    {
        QString planned;
        QString actual;
        COrderProgressDlg::BarPositions bars;
    };
    Shown Figures(COrderProgressDlg &dialog)
    {
        return {Edit(dialog, IDC_ORDER_PROGRESS_PLANNED)->text(), Edit(dialog, IDC_ORDER_PROGRESS_ACTUAL)->text(),
                dialog.GetBarPositions()};
    }
};

TEST_P(OrderProgressErp, ListsTheOrdersActivityLinesAsTextsWithZeroFirst)
{
    m_database->ExecuteScript(
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu) VALUES ('SO7', 20, 'ACT', 'A', 'CFG1', 'OBJ1', 1, 5, '', 1);"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu) VALUES ('SO7', 100, 'ACT', 'B', 'CFG1', 'OBJ1', 1, 5, '', 1);"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu) VALUES ('SO7', 10, 'ACT', 'C', 'CFG1', 'OBJ1', 1, 5, '', 1)");
    Open("SO7", [&](COrderProgressDlg &dialog) {
        QComboBox *combo = Combo(dialog, IDC_ORDER_PROGRESS_ACTIVITY);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        EXPECT_EQ(entries, QStringList({"0", "10", "100", "20"}));
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(Edit(dialog, IDC_ORDER_PROGRESS_ORDER)->text(), "SO7");
        EXPECT_TRUE(Edit(dialog, IDC_ORDER_PROGRESS_ORDER)->isReadOnly());
        // The unit is the first field of the parameter record; the labels end in a blank.
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ORDER_PROGRESS_PLANNED_LABEL), "Planned ( Hours ) ");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ORDER_PROGRESS_ACTUAL_LABEL), "Actual ( Hours ) ");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ORDER_PROGRESS_ORDER_LABEL), "Service Order");
        EXPECT_EQ(Figures(dialog).planned, "");
    });
    Open("NONE", [&](COrderProgressDlg &dialog) { EXPECT_EQ(Combo(dialog, IDC_ORDER_PROGRESS_ACTIVITY)->count(), 1); });
}

TEST_P(OrderProgressErp, ShowsTheStandInsFiguresAndScalesTheBarsAgainstEachOther)
{
    // Activity 1 of SO1: a duration of 12 hours, worked 08:00 to 10:30 on its one line. The
    // order as a whole (line 0): its duration of 12 hours, and the same 2.5 hours worked, the
    // only ones on any of its lines. The figures are in the ERP's duration unit, hours.
    Open("SO1", [&](COrderProgressDlg &dialog) {
        PickLine(dialog, "1");
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        Shown shown = Figures(dialog);
        EXPECT_EQ(shown.planned, "12.00");
        EXPECT_EQ(shown.actual, "2.50");
        EXPECT_EQ(shown.bars, (COrderProgressDlg::BarPositions{100, 20}));
        PickLine(dialog, "0");
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        shown = Figures(dialog);
        EXPECT_EQ(shown.planned, "12.00");
        EXPECT_EQ(shown.actual, "2.50");
        EXPECT_EQ(shown.bars, (COrderProgressDlg::BarPositions{100, 20}));
    });
}

TEST_P(OrderProgressErp, AFailedCallClearsFiguresAndBarsAndTheNextCallFillsThemAgain)
{
    struct Failure
    {
        const char *action;
        const char *parameter;
    };
    // Refused; session lost; timed out; a code with the previous call's answer left behind.
    const Failure failures[] = {{"return", "1"}, {"return", "-20"}, {"return", "-10"}, {"code", "5"}};
    Open("SO1", [&](COrderProgressDlg &dialog) {
        PickLine(dialog, "1");
        for (const Failure &failure : failures) {
            SCOPED_TRACE(std::string(failure.action) + " " + failure.parameter);
            Press(dialog, IDC_ORDER_PROGRESS_SHOW);
            ASSERT_EQ(Figures(dialog).planned, "12.00");
            Script("get.activity.progress", failure.action, failure.parameter);
            Press(dialog, IDC_ORDER_PROGRESS_SHOW);
            const Shown shown = Figures(dialog);
            EXPECT_EQ(shown.planned, "");
            EXPECT_EQ(shown.actual, "");
            EXPECT_EQ(shown.bars, (COrderProgressDlg::BarPositions{0, 0}));
        }
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        EXPECT_EQ(Figures(dialog).actual, "2.50");
        EXPECT_EQ(Figures(dialog).bars, (COrderProgressDlg::BarPositions{100, 20}));
    });
}

TEST_P(OrderProgressErp, AnUnknownActivityLineIsRefusedAndShowsNothing)
{
    m_database->ExecuteScript("INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu) "
                              "VALUES ('SO1', 7, 'ACT', 'Gone', 'CFG1', 'OBJ1', 1, 5, '', 1)");
    Open("SO1", [&](COrderProgressDlg &dialog) {
        PickLine(dialog, "1");
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        // The line goes from the ERP while the dialog is open.
        m_database->ExecuteScript("DELETE FROM tssoc210 WHERE orno = 'SO1' AND acln = 7");
        PickLine(dialog, "7");
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        EXPECT_EQ(Figures(dialog).planned, "");
        EXPECT_EQ(Figures(dialog).bars, (COrderProgressDlg::BarPositions{0, 0}));
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderProgressErp, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
