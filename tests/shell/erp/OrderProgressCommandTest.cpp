// Order Progress and Overtime Info from the frame on the demo company, through the ERP
// stand-in in its own process: which order opens for the selection of each view, the
// figures the stand-in computes, and the busy count around the dialogs.

#include "ErpCommandsFixture.h"

#include "dialogs/COrderProgressDlg.h"
#include "dialogs/COvertimeInfoDlg.h"
#include "model/ValueConversions.h"
#include "platform/ui/CDialog.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class FrameProgress : public ErpCommandsFixture
{
protected:
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        ErpCommandsFixture::TearDown();
    }

    // Runs the command; whileOpen acts on the dialog of type Dialog it opens, which is then
    // closed. Answers how many dialogs opened.
    template<typename Dialog>
    int RunWithDialog(const std::function<void()> &command, const std::function<void(Dialog &)> &whileOpen)
    {
        int opened = 0;
        CDialog::SetModalHook([&](CDialog &shown) {
            ++opened;
            auto *dialog = dynamic_cast<Dialog *>(&shown);
            QTimer::singleShot(0, [&shown, dialog, &whileOpen] {
                if (dialog)
                    whileOpen(*dialog);
                shown.EndDialog(IDCANCEL);
            });
        });
        command();
        CDialog::SetModalHook(nullptr);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        return opened;
    }
    static QString Text(CDialog &dialog, int id)
    {
        return qobject_cast<QLineEdit *>(dialog.GetDlgItemWidget(id))->text();
    }
    static void Press(CDialog &dialog, int id)
    {
        qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(id))->click();
    }
};

TEST_P(FrameProgress, OrderProgressShowsTheSelectedActivitysOrderWithTheStandInsFigures)
{
    Mode(ViewMode::ActivitiesByEngineer);
    const int bar = FindBar([&](int b) {
        CServiceActivity activity;
        Gantt().GetActivityFromBar(b, activity);
        return activity.acln > 0;
    });
    ASSERT_GE(bar, 0);
    CServiceActivity activity;
    Gantt().GetActivityFromBar(bar, activity);
    SelectBar(bar);
    // The stand-in's figures for that line, asked directly.
    double planned = 0.1;
    double actual = 0.1;
    ASSERT_EQ(m_doc.m_erpSession.GetActivityProgress(activity, &planned, &actual), "0");
    const int opened = RunWithDialog<COrderProgressDlg>([&] { Run(ID_ORDER_PROGRESS); }, [&](COrderProgressDlg &dialog) {
        EXPECT_GT(m_frame->m_busy.Get(), 0);
        EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_ORDER).toStdString(), activity.orno.Str());
        auto *combo = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_ORDER_PROGRESS_ACTIVITY));
        combo->setCurrentIndex(combo->findText(QString::number(activity.acln)));
        Press(dialog, IDC_ORDER_PROGRESS_SHOW);
        EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_PLANNED).toStdString(), FloatToString(static_cast<float>(planned)).Str());
        EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_ACTUAL).toStdString(), FloatToString(static_cast<float>(actual)).Str());
        EXPECT_EQ(dialog.GetBarPositions(), COrderProgressDlg::ScaleBars(planned, actual));
    });
    EXPECT_EQ(opened, 1);
    // The board's action code and the bar menu take the same way.
    EXPECT_EQ(RunWithDialog<COrderProgressDlg>([&] { m_frame->ExecuteAction(190); }, [](COrderProgressDlg &) {}), 1);
    SelectBar(-1);
    EXPECT_EQ(RunWithDialog<COrderProgressDlg>([&] { Run(ID_ORDER_PROGRESS); }, [](COrderProgressDlg &) {}), 0);
}

// The figures are in the unit the labels name, the ERP's duration unit, hours: an activity of
// one planned line shows its planned hours, which are that line's length, and an order as a
// whole (line 0, the entry the dialog opens with) shows the hours planned for it, whether or
// not an engineer holds the order itself. Nothing of either has been worked yet.
TEST_P(FrameProgress, OrderProgressShowsThePlannedHoursOfAnActivityAndOfAWholeOrder)
{
    const auto stored = [&](const std::string &sql) {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        std::sscanf(Value(sql).c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
        return COleDateTime(year, month, day, hour, minute, second);
    };
    struct Case
    {
        const char *what;
        ViewMode mode;
    };
    for (const Case &c : {Case{"an activity", ViewMode::ActivitiesByEngineer}, Case{"an order", ViewMode::OrdersByEngineer}}) {
        SCOPED_TRACE(c.what);
        Mode(c.mode);
        const bool activity = c.mode == ViewMode::ActivitiesByEngineer;
        std::string orno;
        int acln = 0;
        const int bar = FindBar([&](int b) {
            orno = Trimmed(Gantt().GetBlockUser1(b));
            acln = activity ? std::atoi(Trimmed(Gantt().GetBlockUser2(b)).c_str()) : 0;
            const std::string lines = "SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + orno + "'";
            if (activity)
                return acln > 0 && Count(lines + " AND acln = " + std::to_string(acln)) == 1
                    && Count(lines + " AND astm IS NOT NULL") == 0;
            // A planned order whose engineers hold its activities, not the order itself.
            return Count("SELECT COUNT(*) FROM tssoc200 WHERE osta = 10 AND orno = '" + orno + "'") == 1
                && Count(lines + " AND acln = 0") == 0 && Count(lines) > 0 && Count(lines + " AND astm IS NOT NULL") == 0;
        });
        ASSERT_GE(bar, 0);
        double planned = 0;
        if (activity) {
            const std::string line = " FROM tssoc206 WHERE orno = '" + orno + "' AND acln = " + std::to_string(acln);
            planned = (stored("SELECT pftm" + line) - stored("SELECT pstm" + line)).GetTotalHours();
        } else {
            planned = std::stod(Value("SELECT ordu FROM tssoc200 WHERE orno = '" + orno + "'"));
        }
        ASSERT_GT(planned, 0.0);
        SelectBar(bar);
        const int opened = RunWithDialog<COrderProgressDlg>([&] { Run(ID_ORDER_PROGRESS); }, [&](COrderProgressDlg &dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ORDER_PROGRESS_PLANNED_LABEL), CString("Planned ( Hours ) "));
            auto *combo = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_ORDER_PROGRESS_ACTIVITY));
            if (activity)
                combo->setCurrentIndex(combo->findText(QString::number(acln)));
            EXPECT_EQ(combo->currentText(), QString::number(acln));
            QTest::mouseClick(dialog.GetDlgItemWidget(IDC_ORDER_PROGRESS_SHOW), Qt::LeftButton);
            EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_PLANNED).toStdString(), FloatToString(static_cast<float>(planned)).Str());
            EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_ACTUAL).toStdString(), "0.00");
            EXPECT_EQ(dialog.GetBarPositions(), (COrderProgressDlg::BarPositions{100, 0}));
        });
        EXPECT_EQ(opened, 1);
    }
}

TEST_P(FrameProgress, OrderProgressFromTheQueueTakesTheRowsOrder)
{
    Mode(ViewMode::OrdersByEngineer);
    ASSERT_GT(Queue().GetItemCount(), 0);
    SelectRow(0);
    const std::string orno = Queue().GetListCtrl().GetItemText(0, 2).Str();
    const int opened = RunWithDialog<COrderProgressDlg>([&] { Run(ID_ORDER_PROGRESS); }, [&](COrderProgressDlg &dialog) {
        EXPECT_EQ(Text(dialog, IDC_ORDER_PROGRESS_ORDER).toStdString(), orno);
    });
    EXPECT_EQ(opened, 1);
}

TEST_P(FrameProgress, OvertimeInfoCalculatesEveryEngineerOfTheBoardWithoutTheBusyCount)
{
    Mode(ViewMode::OrdersByEngineer);
    ASSERT_GT(m_doc.m_engineers.GetCount(), 0);
    const QDate worked = QDate::fromString(
        QString::fromStdString(Value("SELECT MAX(astm) FROM tssoc206 WHERE astm IS NOT NULL").substr(0, 10)), "yyyy-MM-dd");
    ASSERT_TRUE(worked.isValid());
    // The week as the ERP numbers it.
    int year = 0;
    int week = 0;
    ASSERT_EQ(m_doc.m_erpSession.GetWeekNumbers(
                  static_cast<long>(COleDateTime(worked.year(), worked.month(), worked.day(), 12, 0, 0).GetAsTimeValue()),
                  &week, &year),
              CString("0"));
    const int opened = RunWithDialog<COvertimeInfoDlg>([&] { Run(ID_OVERTIME_INFO); }, [&](COvertimeInfoDlg &dialog) {
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        qobject_cast<QLineEdit *>(dialog.GetDlgItemWidget(IDC_OVERTIME_YEAR))->setText(QString::number(year));
        qobject_cast<QLineEdit *>(dialog.GetDlgItemWidget(IDC_OVERTIME_WEEK))->setText(QString::number(week));
        Press(dialog, IDC_OVERTIME_CALCULATE);
        EXPECT_EQ(dialog.GetLines().GetCount(), m_doc.m_engineers.GetCount());
        double spent = 0;
        for (POSITION pos = dialog.GetLines().GetHeadPosition(); pos;)
            spent += dialog.GetLines().GetNext(pos).spentNormal;
        EXPECT_GT(spent, 0);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(m_boxes->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameProgress, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
