#include "dialogs/CPageFlashingBackGround.h"
#include "platform/grid/GridControl.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CPropertySheet.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Page = CPageFlashingBackGround;

class RefreshPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_colors = std::make_shared<CScriptedColorDialog>();
        CColorDialogService::Install(m_colors);
        m_page.SetData(1, 15, 0, 2, 30, 45, 60, 90, 0x808080, 0xC0C0C0, 0xC0C0C1, 0xC0C0C2, 0xC0C0C3);
    }
    void TearDown() override { CColorDialogService::Install(nullptr); }

    int Run(const std::function<void(CPropertySheet &)> &whileOpen)
    {
        CPropertySheet sheet("User Settings");
        sheet.AddPage(&m_page);
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            whileOpen(sheet);
            if (sheet.IsWindow())
                qobject_cast<QAbstractButton *>(sheet.GetDlgItemWidget(IDOK))->click();
        });
        return sheet.DoModal();
    }
    QLineEdit *Edit(int id) { return qobject_cast<QLineEdit *>(m_page.GetDlgItemWidget(id)); }
    GridControl *Grid() { return qobject_cast<GridControl *>(m_page.GetDlgItemWidget(IDC_REFRESH_GRID)); }
    QColor CellColor(int row)
    {
        return Grid()->Model()->data(Grid()->Model()->index(row, 1), Qt::BackgroundRole).value<QColor>();
    }
    void GoTo(int row, int col)
    {
        Grid()->SetRow(row);
        Grid()->SetCol(col);
    }

    std::shared_ptr<CScriptedColorDialog> m_colors;
    Page m_page;
};

TEST_F(RefreshPage, ShowsTheValuesOnTheGridAndCountsAsModified)
{
    Run([this](CPropertySheet &) {
        EXPECT_EQ("15", Edit(IDC_REFRESH_INTERVAL)->text().toStdString());
        EXPECT_EQ("90", Edit(IDC_REFRESH_FLASH_INTERRUPT)->text().toStdString());
        EXPECT_TRUE(qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(IDC_REFRESH_AUTO))->isChecked());
        EXPECT_FALSE(qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(IDC_REFRESH_FLASH))->isChecked());
        EXPECT_EQ("Flash to be Released  (Min)", Grid()->TextMatrix(5, 0).toStdString());
        EXPECT_EQ(QColor(0x80, 0x80, 0x80), CellColor(Page::NonAvailabilityColor));
        EXPECT_EQ(QColor(0xC2, 0xC0, 0xC0), CellColor(Page::TimescaleColor)) << "0x00BBGGRR";
        // The edit of row 1 lies over the value cell of row 1.
        EXPECT_EQ(Grid()->geometry().top() + TwipsToPixels(350), Edit(IDC_REFRESH_INTERVAL)->geometry().top());
        EXPECT_TRUE(m_page.IsModified());
    });
}

// The caption column holds its longest caption whole, and the editors stay over the value
// column beside it.
TEST_F(RefreshPage, NoCaptionIsCutAndTheEditorsFollowTheCaptionColumn)
{
    Run([this](CPropertySheet &) {
        const int captionWidth = TwipsToPixels(Grid()->ColWidth(0));
        const QFontMetrics metrics(Grid()->font());
        for (int row = 0; row < Page::RowCount; ++row)
            EXPECT_LT(metrics.horizontalAdvance(Grid()->TextMatrix(row, 0)), captionWidth) << row;
        EXPECT_GE(captionWidth, TwipsToPixels(3200));
        EXPECT_EQ(Grid()->geometry().left() + captionWidth, Edit(IDC_REFRESH_FLASH_INTERRUPT)->geometry().left());
    });
}

TEST_F(RefreshPage, MinuteFieldsTakeDigitsOnlyTypedOrPasted)
{
    Run([this](CPropertySheet &) {
        QLineEdit *interval = Edit(IDC_REFRESH_FLASH_INTERVAL);
        interval->setFocus();
        interval->selectAll();
        QTest::keyClicks(interval, "a1b2");
        EXPECT_EQ(12, m_page.GetValue(Page::FlashInterval));
        QTest::keyClicks(interval, "345");
        EXPECT_EQ("1234", interval->text().toStdString()) << "four characters at most";

        QLineEdit *refresh = Edit(IDC_REFRESH_INTERVAL);
        refresh->clear();
        QApplication::clipboard()->setText("-5x7");
        refresh->paste();
        EXPECT_EQ("57", refresh->text().toStdString());
        EXPECT_EQ(57, m_page.GetValue(Page::RefreshInterval)) << "never a negative interval";
        refresh->clear();
        EXPECT_EQ(0, m_page.GetValue(Page::RefreshInterval));
        QTest::keyClicks(refresh, "5");
        qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(IDC_REFRESH_FLASH))->click();
    });
    unsigned char aurf = 9, flyn = 9;
    int values[11] = {};
    m_page.GetData(&aurf, &values[0], &flyn, &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                   &values[7], &values[8], &values[9], &values[10]);
    EXPECT_EQ(1, aurf);
    EXPECT_EQ(1, flyn);
    EXPECT_EQ(5, values[0]);
    EXPECT_EQ(1234, values[1]);
}

TEST_F(RefreshPage, TheColourButtonFollowsTheColourCellsAndBlackIsStoredAsOne)
{
    m_colors->PlanColor(RGB(0, 0, 0));
    m_colors->PlanCancel();
    Run([this](CPropertySheet &) {
        QWidget *button = m_page.GetDlgItemWidget(IDC_REFRESH_COLOR);
        EXPECT_TRUE(button->isHidden());
        GoTo(3, 0);
        EXPECT_TRUE(button->isHidden()) << "a caption cell";
        GoTo(3, 1);
        EXPECT_TRUE(button->isHidden()) << "a minute row";
        GoTo(Page::TimescaleColor, 1);
        EXPECT_FALSE(button->isHidden());
        qobject_cast<QAbstractButton *>(button)->click();
        EXPECT_EQ(0xC0C0C2u, m_colors->LastInitial());
        EXPECT_EQ(1, m_page.GetValue(Page::TimescaleColor));
        GoTo(Page::ScheduleAreaColor, 1);
        qobject_cast<QAbstractButton *>(button)->click();
        EXPECT_EQ(0xC0C0C3, m_page.GetValue(Page::ScheduleAreaColor)) << "Cancel changes nothing";
        GoTo(2, 0);
        EXPECT_TRUE(button->isHidden());
    });
    EXPECT_EQ(2, m_colors->Count());
}

TEST_F(RefreshPage, APageNeverShownReturnsWhatItWasGiven)
{
    unsigned char aurf = 0, flyn = 9;
    int values[11] = {};
    m_page.GetData(&aurf, &values[0], &flyn, &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                   &values[7], &values[8], &values[9], &values[10]);
    EXPECT_EQ(1, aurf);
    EXPECT_EQ(0, flyn);
    const int expected[11] = {15, 2, 30, 45, 60, 90, 0x808080, 0xC0C0C0, 0xC0C0C1, 0xC0C0C2, 0xC0C0C3};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(expected[i], values[i]) << i;
}

} // namespace
