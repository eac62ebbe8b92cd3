#include "platform/ui/CDialog.h"
#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CResources.h"
#include "platform/ui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnitsTest, UnitsArePartsOfTheAverageCharacterWidthAndHeight)
{
    const struct
    {
        int baseWidth, baseHeight;
        CDlgRect units;
        QRect pixels;
    } cases[] = {
        {4, 8, {1, 2, 3, 4}, QRect(1, 2, 3, 4)},
        {7, 14, {7, 6, 172, 10}, QRect(12, 11, 301, 18)}, // halves round up
        {8, 16, {4, 8, 100, 12}, QRect(8, 16, 200, 24)},
        {10, 19, {0, 0, 1, 1}, QRect(0, 0, 3, 2)},
        {7, 14, {-4, -8, 0, 0}, QRect(-7, -14, 0, 0)},
    };
    for (const auto &c : cases) {
        const DialogUnits units(c.baseWidth, c.baseHeight);
        EXPECT_EQ(units.ToPixels(c.units), c.pixels) << c.baseWidth << "x" << c.baseHeight;
    }
    EXPECT_EQ(DialogUnits(7, 14).ToPixels(CDlgSize{186, 58}), QSize(326, 102));
}

TEST(DialogUnitsTest, UnitsFollowTheFont)
{
    QFont small = QApplication::font();
    small.setPointSize(9);
    QFont large = small;
    large.setPointSize(18);
    const DialogUnits smallUnits(small);
    const DialogUnits largeUnits(large);
    EXPECT_EQ(smallUnits.BaseHeight(), QFontMetrics(small).height());
    EXPECT_GT(largeUnits.BaseWidth(), smallUnits.BaseWidth());
    EXPECT_GT(largeUnits.BaseHeight(), smallUnits.BaseHeight());
    // Roughly the width of an average letter.
    const int letters = QFontMetrics(small).horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_NEAR(smallUnits.BaseWidth(), letters / 26.0, 1.0);
}

// A template with texts about as long as the program's, sized as a designer would for
// the usual font.
CDialogTemplate TextTemplate()
{
    CDialogTemplate dialog;
    dialog.id = 9600;
    dialog.size = {200, 60};
    dialog.controls = {
        {IDC_STATIC, ControlKind::Static, {7, 7, 186, 9}, "Reading the engineers' calendars for the week"},
        {IDC_STATIC, ControlKind::Static, {7, 20, 60, 9}, "Service order:"},
        {9601, ControlKind::Edit, {70, 18, 123, 12}},
        {IDCANCEL, ControlKind::PushButton, {143, 40, 50, 14}, "Cancel"},
    };
    return dialog;
}

TEST(DialogUnitsTest, StaticTextsStayWhollyVisibleAtEveryFontSize)
{
    const CDialogTemplate dialog = TextTemplate();
    int previousWidth = 0;
    int firstWidth = 0;
    for (const int pointSize : {8, 9, 12, 16, 24}) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QWidget window;
        window.setFont(font);
        window.resize(dialog.PixelSize(font));
        dialog.CreateControls(&window);
        const QFontMetrics metrics(font);
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        ASSERT_EQ(labels.size(), 2);
        for (const QLabel *label : labels) {
            EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << pointSize << " pt: " << label->text().toStdString();
            EXPECT_GE(label->height(), metrics.height()) << pointSize << " pt";
        }
        for (const QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(window.rect().contains(child->geometry())) << pointSize << " pt";
        EXPECT_GE(labels.front()->width(), previousWidth) << "the text grows with the font";
        previousWidth = labels.front()->width();
        if (firstWidth == 0)
            firstWidth = previousWidth;
    }
    EXPECT_GT(previousWidth, 2 * firstWidth) << "24 pt against 8 pt";
}

TEST(DialogUnitsTest, DialogWindowTakesTheTemplateSizeInItsFont)
{
    CResources::Instance().RegisterDialog(TextTemplate());
    const QFont original = QApplication::font();
    QSize previous;
    for (const int pointSize : {9, 16}) {
        QFont font = original;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        CDialog dialog(9600);
        ASSERT_TRUE(dialog.Create(9600));
        EXPECT_EQ(dialog.GetWidget()->size(), DialogUnits(font).ToPixels(CDlgSize{200, 60})) << pointSize;
        const QList<QLabel *> labels = dialog.GetWidget()->findChildren<QLabel *>();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front()->geometry(), dialog.MapDialogRect(CDlgRect{7, 7, 186, 9}));
        EXPECT_NE(dialog.GetWidget()->size(), previous);
        previous = dialog.GetWidget()->size();
        dialog.DestroyWindow();
    }
    QApplication::setFont(original);
}

} // namespace
