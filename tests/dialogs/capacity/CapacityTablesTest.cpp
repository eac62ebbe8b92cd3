// The capacity details and weekly analysis tables built from given lines, and their
// copies through the clipboard, byte for byte.

#include "dialogs/CCapacityDetailsDlg.h"
#include "dialogs/CCapacityTable.h"
#include "dialogs/CWeeklyAnalysisDlg.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlWidget.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CAvailabilityLine Line(const char *code, const char *name, const char *type, double hours, const char *weeks = "")
{
    CAvailabilityLine line;
    line.text1 = weeks;
    line.text2 = code;
    line.text3 = name;
    line.text4 = type;
    line.hours = hours;
    return line;
}

// Two types for Anna, a line without type and one with Ben's AV (the type trimmed on the left).
CAvailabilityLineList DetailLines()
{
    CAvailabilityLineList lines;
    lines.AddLine(Line("E1", "Anna", "AV", 16));
    lines.AddLine(Line("E1", "Anna", "TR", 4));
    lines.AddLine(Line("E2", "Ben", "", 8));
    lines.AddLine(Line("E2", "Ben", "  AV", 10));
    return lines;
}

const std::string DetailsText = "Engineer\tAV\tTR\t[BLANK]\n"
                                "[ TOTAL ]\t26.00\t4.00\t8.00\n"
                                "\t\t\t\n"
                                "[E1] - Anna\t16.00\t4.00\t\n"
                                "[E2] - Ben\t10.00\t\t8.00\n";
const std::string DetailsTotalsText = "Engineer\tAV\tTR\t[BLANK]\n"
                                      "[ TOTAL ]\t26.00\t4.00\t8.00\n";

CWeeklyAnalysisDlg &FillWeekly(CWeeklyAnalysisDlg &dialog)
{
    dialog.m_weekNumbers = "51\x01\x01" "52\x02";
    dialog.m_weeklyLines.AddLine(Line("E1", "Anna", "AV", 24, "8.00\x01" "16.00"));
    dialog.m_weeklyLines.AddLine(Line("E1", "Anna", "TR", 4, "4\x01" "0"));
    dialog.m_weeklyLines.AddLine(Line("E2", "Ben", "", 4, "2.00\x01" "2.00\x01"));
    // Week 51 requires more than is available: its gap is negative.
    dialog.m_orderWork = "20.00\x01" "5.00\x01";
    dialog.m_orderTravel = "1.00\x01" "0.50\x01";
    dialog.m_planWork = "2.00\x01" "0.00\x01";
    dialog.m_planTravel = "0.50\x01" "0.00\x01";
    return dialog;
}

const std::string WeeklyTotalsText = "Engineer\tAvailability Types\t51\t52\n"
                                     "[ TOTAL ]\t\t14.00\t18.00\n"
                                     "\t\t\t\n"
                                     "\t\t\t\n"
                                     "Order\t\t20.00\t5.00\n"
                                     "Order Travel\t\t1.00\t0.50\n"
                                     "Planned Activity\t\t2.00\t0.00\n"
                                     "Planned Activity Travel\t\t0.50\t0.00\n"
                                     "[ TOTAL ]\t\t23.50\t5.50\n"
                                     "\t\t\t\n"
                                     "[ GAP ]\t\t-9.50\t12.50\n"
                                     "\t\t\t\n";
const std::string WeeklyText = WeeklyTotalsText + "[E1] - Anna\tAV\t8.00\t16.00\n"
                                                  "[E1] - Anna\tTR\t4.00\t0.00\n"
                                                  "[E2] - Ben\t[BLANK]\t2.00\t2.00\n";

std::string ClipboardText()
{
    const std::optional<CString> text = CClipboard::GetText();
    return text ? text->Str() : std::string("<nothing>");
}

// What the report list shows, as copy text (all rows).
std::string ListText(const CListCtrl &list)
{
    std::string text;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        text += (column ? "\t" : "") + list.GetColumnTitle(column).Str();
    text += "\n";
    for (int row = 0; row < list.GetItemCount(); ++row) {
        for (int column = 0; column < list.GetColumnCount(); ++column)
            text += (column ? "\t" : "") + list.GetItemText(row, column).Str();
        text += "\n";
    }
    return text;
}

TEST(CapacityTables, DetailsTableLeadsWithItsTotalsAndCopiesAllRowsOrTheTotal)
{
    const CCapacityTable table = CCapacityTable::Details(DetailLines());
    EXPECT_EQ(DetailsText, table.CopyText(false).Str());
    EXPECT_EQ(DetailsTotalsText, table.CopyText(true).Str());
    ASSERT_EQ(4u, table.GetColumns().size());
    EXPECT_EQ(250, table.GetColumns()[0].width);
    EXPECT_EQ(100, table.GetColumns()[3].width);

    // Without lines: only the engineer column, nothing to copy.
    const CCapacityTable empty = CCapacityTable::Details(CAvailabilityLineList());
    EXPECT_FALSE(empty.HasValueColumns());
    EXPECT_TRUE(empty.GetRows().empty());
    EXPECT_EQ("", empty.CopyText(false).Str());
}

TEST(CapacityTables, WeeklyTableRotatesTheAvailableTotalFirstAndShowsTheGap)
{
    CWeeklyAnalysisDlg dialog;
    FillWeekly(dialog);
    const CCapacityTable table = CCapacityTable::Weekly(dialog.m_weekNumbers, dialog.m_weeklyLines, dialog.m_orderWork,
                                                        dialog.m_orderTravel, dialog.m_planWork, dialog.m_planTravel);
    EXPECT_EQ(WeeklyText, table.CopyText(false).Str());
    EXPECT_EQ(WeeklyTotalsText, table.CopyText(true).Str());
    EXPECT_EQ(60, table.GetColumns()[2].width);

    // Without weeks nothing rotates: the engineer rows stay first.
    const CCapacityTable noWeeks = CCapacityTable::Weekly("", dialog.m_weeklyLines, "", "", "", "");
    ASSERT_EQ(2u, noWeeks.GetColumns().size());
    EXPECT_EQ("[E1] - Anna", noWeeks.GetRows().front()[0].Str());
    EXPECT_EQ("[ GAP ]", noWeeks.GetRows().back()[0].Str());
}

TEST(CapacityTables, TheDetailsDialogCopiesWithCtrlCAndTheButtonAsPlainTextWithItsTitleLine)
{
    CCapacityDetailsDlg dialog;
    dialog.m_lines = DetailLines();
    ASSERT_TRUE(dialog.Create(IDD_CAPACITY_DETAILS));
    auto *list = dynamic_cast<CListCtrl *>(dialog.GetDlgItem(IDC_CAPACITY_DETAILS_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(DetailsText, ListText(*list)) << "the list shows the table";

    QApplication::clipboard()->setText("earlier");
    QWidget *listWidget = dialog.GetDlgItemWidget(IDC_CAPACITY_DETAILS_LIST);
    listWidget->setFocus();
    QTest::keyClick(listWidget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(DetailsText, ClipboardText());

    auto *totalsOnly = qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_COPY_TOTALS_ONLY));
    ASSERT_EQ("Copy Totals Only", totalsOnly->text().toStdString());
    totalsOnly->click();
    EXPECT_EQ(1, dialog.m_copyTotalsOnly);
    qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_CAPACITY_DETAILS_COPY))->click();
    EXPECT_EQ(DetailsTotalsText, ClipboardText());
    dialog.DestroyWindow();

    // Nothing to copy: the clipboard is emptied and nothing put on it.
    CCapacityDetailsDlg empty;
    ASSERT_TRUE(empty.Create(IDD_CAPACITY_DETAILS));
    empty.OnCopy();
    EXPECT_FALSE(CClipboard::GetText());
    empty.DestroyWindow();
}

TEST(CapacityTables, TheWeeklyDialogCopiesAllRowsOrTheTotalsThroughTheClipboard)
{
    CWeeklyAnalysisDlg dialog;
    FillWeekly(dialog);
    ASSERT_TRUE(dialog.Create(IDD_WEEKLY_ANALYSIS));
    auto *list = dynamic_cast<CListCtrl *>(dialog.GetDlgItem(IDC_WEEKLY_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(WeeklyText, ListText(*list));

    QWidget *listWidget = dialog.GetDlgItemWidget(IDC_WEEKLY_LIST);
    listWidget->setFocus();
    QTest::keyClick(listWidget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(WeeklyText, ClipboardText());

    auto *totalsOnly = qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_COPY_TOTALS_ONLY));
    EXPECT_EQ("Copy only Totals", totalsOnly->text().toStdString());
    totalsOnly->click();
    QTest::keyClick(listWidget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(WeeklyTotalsText, ClipboardText());
    totalsOnly->click();
    qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(IDC_WEEKLY_COPY))->click();
    EXPECT_EQ(WeeklyText, ClipboardText());
    dialog.DestroyWindow();
}

// Every title and every cell of the list shows whole at the list's fonts.
void ExpectEveryColumnShowsWhole(const CListCtrl &list)
{
    QHeaderView *header = list.GetListWidget()->horizontalHeader();
    const QFontMetrics titles = header->fontMetrics();
    const int titleMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics cells = list.GetListWidget()->fontMetrics();
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        SCOPED_TRACE(list.GetColumnTitle(column).Str());
        const int width = list.GetColumnWidth(column);
        EXPECT_GE(width, titles.horizontalAdvance(QString::fromStdString(list.GetColumnTitle(column).Str())) + titleMargins);
        for (int row = 0; row < list.GetItemCount(); ++row)
            EXPECT_GE(width, cells.horizontalAdvance(QString::fromStdString(list.GetItemText(row, column).Str())) + 6)
                << list.GetItemText(row, column).Str();
    }
}

// Long figures (a large gap) and a long availability type widen their columns beyond the
// widths the tables ask for.
TEST(CapacityTables, LongFiguresAndTypesWidenTheirColumnsInBothDialogs)
{
    CCapacityDetailsDlg details;
    details.m_lines = DetailLines();
    details.m_lines.AddLine(Line("E3", "Carla", "Standby on public holidays", 13930.5));
    ASSERT_TRUE(details.Create(IDD_CAPACITY_DETAILS));
    {
        SCOPED_TRACE("details");
        ExpectEveryColumnShowsWhole(*dynamic_cast<CListCtrl *>(details.GetDlgItem(IDC_CAPACITY_DETAILS_LIST)));
    }
    details.DestroyWindow();

    CWeeklyAnalysisDlg weekly;
    FillWeekly(weekly);
    weekly.m_orderWork = "13930.50\x01" "5.00\x01";
    ASSERT_TRUE(weekly.Create(IDD_WEEKLY_ANALYSIS));
    auto *list = dynamic_cast<CListCtrl *>(weekly.GetDlgItem(IDC_WEEKLY_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_NE(ListText(*list).find("-13920.00"), std::string::npos) << "the gap of week 51";
    {
        SCOPED_TRACE("weekly");
        ExpectEveryColumnShowsWhole(*list);
    }
    weekly.DestroyWindow();
}

} // namespace
