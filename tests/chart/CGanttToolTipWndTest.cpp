#include "chart/CGanttToolTipWnd.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

CToolTipLines Lines(int count, int longest)
{
    CToolTipLines content;
    content.m_lineCount = count;
    for (int i = 0; i < count; ++i)
        content.m_lines.push_back(CString(std::string(static_cast<std::size_t>(i == 0 ? longest : 3), 'x')));
    content.m_textColor = 0x000000;
    content.m_backColor = 0x00FFFF; // yellow
    return content;
}

class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create(nullptr, 0, QRect(0, 0, 400, 300), true));
        tip.SetOwner(&owner);
    }

    CWnd owner;
    CGanttToolTipWnd tip;
};

TEST_F(ToolTipTest, ThreeLinesOfTwentyCharactersMake51By160)
{
    tip.MeasureText(Lines(3, 20));
    EXPECT_EQ(51, tip.GetBoxHeight());
    EXPECT_EQ(160, tip.GetBoxWidth());
    tip.MeasureText(Lines(1, 3)); // 10 + 22.5: the fraction dropped
    EXPECT_EQ(32, tip.GetBoxWidth());
}

TEST_F(ToolTipTest, PlacementInsideTheOwner)
{
    struct Case
    {
        int x, y;
        int lines, longest;
        QRect box;
        int lineHeight;
    } cases[] = {
        {10, 10, 3, 20, QRect(10, 10, 160, 51), 14},     // room right and below
        {300, 10, 3, 20, QRect(140, 10, 160, 51), 14},   // opens to the left of the point
        {100, 10, 3, 60, QRect(1, 10, 460, 51), 14},     // no room either side: the left edge plus 1
        {10, 280, 3, 20, QRect(10, 237, 160, 51), 14},   // ends 12 above the bottom
        {10, 50, 30, 20, QRect(10, 1, 150, 342), 12},    // taller than the owner: compact
    };
    for (const Case &c : cases) {
        tip.MeasureText(Lines(c.lines, c.longest));
        QRect box;
        tip.CalcPosition(c.x, c.y, box);
        EXPECT_EQ(c.box, box) << c.x << "," << c.y;
        EXPECT_EQ(c.lineHeight, tip.GetLineHeight());
    }
}

TEST_F(ToolTipTest, ShowPaintsTheBoxAndHideTakesItAway)
{
    tip.Show(20, 20, Lines(3, 20), "Arial");
    ASSERT_TRUE(tip.IsShown());
    QWidget *widget = owner.GetWidget();
    const QImage image = widget->grab().toImage();
    EXPECT_EQ(QColor(255, 255, 0), image.pixelColor(100, 50)); // filled with the back colour
    EXPECT_NE(QColor(255, 255, 0), image.pixelColor(5, 5));
    tip.Hide(20, 20);
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(0, tip.GetBoxHeight());
    EXPECT_NE(QColor(255, 255, 0), widget->grab().toImage().pixelColor(100, 50));
    tip.Hide(20, 20); // nothing shown: nothing happens
    EXPECT_EQ(0, tip.GetBoxWidth());
}

TEST_F(ToolTipTest, TheBoxIsNeverNarrowerThanItsLinesAsPainted)
{
    // Wide letters in both layouts: the character count alone would cut them off.
    const struct
    {
        int lines;
        int lineHeight;
    } cases[] = {{3, 14}, {30, 12}};
    for (const auto &c : cases) {
        CToolTipLines content = Lines(c.lines, 0);
        content.m_lines[0] = CString(std::string(20, 'W'));
        tip.Show(10, 10, content, "Arial");
        ASSERT_TRUE(tip.IsShown());
        ASSERT_EQ(c.lineHeight, tip.GetLineHeight());
        QFont font("Arial");
        font.setPixelSize(c.lineHeight);
        const int painted = QFontMetrics(font).horizontalAdvance(QString(20, QChar('W')));
        EXPECT_GE(tip.GetBoxWidth(), painted + 16) << c.lines << " lines";
        tip.Hide(10, 10);
    }
}

TEST_F(ToolTipTest, ContentWithoutLinesPaintsNothing)
{
    tip.Show(20, 20, Lines(0, 0), "Arial");
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(0, tip.GetBoxHeight());
}

TEST_F(ToolTipTest, TheBoxLetsTheMouseThrough)
{
    tip.Show(20, 20, Lines(3, 20), "Arial");
    const QList<QWidget *> children = owner.GetWidget()->findChildren<QWidget *>();
    ASSERT_EQ(1, children.size());
    EXPECT_TRUE(children.front()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
