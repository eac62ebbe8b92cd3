#include "platform/ui/CDialog.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Restores the application font however the test ends.
class FontGuard
{
public:
    FontGuard() : m_font(QApplication::font()) {}
    ~FontGuard() { QApplication::setFont(m_font); }
    const QFont &Original() const { return m_font; }

private:
    QFont m_font;
};

// Every text of the window shows in full, and every control lies inside the window.
void ExpectTextsVisible(const QWidget *window, const std::string &where)
{
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(window->rect().contains(child->geometry())) << where << ": a control sticks out";
        const QFontMetrics metrics(child->font());
        QString text;
        int room = child->width();
        const int frame = 8; // around the text of a button or a group's title
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            text = label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            text = button->text();
            room -= frame;
        } else if (const auto *group = qobject_cast<const QGroupBox *>(child)) {
            text = group->title();
            room -= frame;
        }
        if (text.trimmed().isEmpty())
            continue;
        EXPECT_GE(room, metrics.horizontalAdvance(text)) << where << ": \"" << text.toStdString() << "\" is cut";
        EXPECT_GE(child->height(), metrics.height()) << where << ": \"" << text.toStdString() << "\" is cut";
    }
}

TEST(DialogTemplatesTest, EveryTemplateShowsItsTextsAtTwoFontSizes)
{
    const std::vector<int> ids = CResources::Instance().GetDialogIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_NE(std::find(ids.begin(), ids.end(), IDD_PROGRESS), ids.end());
    FontGuard guard;
    for (const int pointSize : {9, 15}) {
        QFont font = guard.Original();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        for (const int id : ids) {
            CDialog dialog;
            ASSERT_TRUE(dialog.Create(id)) << id;
            ExpectTextsVisible(dialog.GetWidget(), "dialog " + std::to_string(id) + " at " + std::to_string(pointSize) + " pt");
            dialog.DestroyWindow();
        }
    }
}

TEST(DialogTemplatesTest, ProgressWindowGrowsWithItsFont)
{
    FontGuard guard;
    QSize sizes[2];
    int i = 0;
    for (const int pointSize : {9, 15}) {
        QFont font = guard.Original();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        CDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_PROGRESS));
        // A status as long as the program's own ones still fits.
        dialog.SetDlgItemText(IDC_PROGRESS_STATUS, "Loading the engineers' calendar blocks");
        ExpectTextsVisible(dialog.GetWidget(), std::to_string(pointSize) + " pt");
        sizes[i++] = dialog.GetWidget()->size();
        dialog.DestroyWindow();
    }
    EXPECT_GT(sizes[1].width(), sizes[0].width() * 3 / 2);
    EXPECT_GT(sizes[1].height(), sizes[0].height() * 3 / 2);
}

} // namespace
