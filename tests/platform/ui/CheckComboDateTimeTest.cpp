#include "platform/afx/CLocaleDateFormat.h"
#include "platform/ui/CCheckComboBox.h"
#include "platform/ui/CCheckComboWidget.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CDialogTemplate.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window that records the notifications of its controls.
class Recorder : public CWnd
{
public:
    bool OnNotify(int id, int code) override
    {
        m_seen.emplace_back(id, code);
        return true;
    }
    int Count(int id, int code) const { return static_cast<int>(std::count(m_seen.begin(), m_seen.end(), std::make_pair(id, code))); }
    std::vector<std::pair<int, int>> m_seen;
};

void SendFocusOut(QWidget *widget, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(widget, &event);
}

class CheckComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Create(nullptr, 0, QRect(0, 0, 400, 300)));
        ASSERT_TRUE(m_combo.Create(&m_host, 1024, QRect(10, 10, 150, 24)));
        for (const char *text : {"North", "South", "East"})
            m_combo.AddString(text);
    }
    Recorder m_host;
    CCheckComboBox m_combo;
};

TEST_F(CheckComboTest, ChecksBySetAndGetByIndex)
{
    EXPECT_EQ(m_combo.GetCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(m_combo.GetCheck(index), 0);
    EXPECT_EQ(m_combo.SetCheck(2, true), 0);
    EXPECT_EQ(m_combo.SetCheck(0), 0);
    EXPECT_EQ(m_combo.GetCheck(2), 1);
    EXPECT_EQ(m_combo.GetCheckedText(), CString("North, East"));
    EXPECT_EQ(m_combo.SetCheck(0, false), 0);
    EXPECT_EQ(m_combo.GetCheck(0), 0);
    EXPECT_EQ(m_combo.SetCheck(3), CB_ERR);
    EXPECT_EQ(m_combo.GetCheck(-1), CB_ERR);
    // Items keep their order; a later item starts unchecked.
    m_combo.InsertString(0, "Centre");
    EXPECT_EQ(m_combo.GetCheck(0), 0);
    EXPECT_EQ(m_combo.GetCheck(3), 1);
    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCheck(0), CB_ERR);

    EXPECT_EQ(m_combo.SetDroppedWidth(300), 300);
    EXPECT_EQ(m_combo.GetDroppedWidth(), 300);
    EXPECT_EQ(m_combo.SetDroppedWidth(10), 150); // never narrower than the box
}

TEST_F(CheckComboTest, ClickInTheOpenListTogglesAndCloseUpIsReportedOnce)
{
    m_host.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.GetWidget()));
    auto *combo = static_cast<CCheckComboWidget *>(m_combo.GetWidget());
    combo->showPopup();
    EXPECT_EQ(m_host.Count(1024, CBN_DROPDOWN), 1);
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->isVisible());
    const QRect second = list->visualRect(combo->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_combo.GetCheck(1), 1);
    EXPECT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_combo.GetCheck(1), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(m_host.Count(1024, CBN_CLOSEUP), 0);

    combo->hidePopup();
    EXPECT_EQ(m_host.Count(1024, CBN_CLOSEUP), 1);
    combo->hidePopup();
    EXPECT_EQ(m_host.Count(1024, CBN_CLOSEUP), 1);
    EXPECT_EQ(m_combo.GetCheckedText(), CString("South"));
}

TEST_F(CheckComboTest, FocusLossIsReportedButNotTheOpeningOfTheList)
{
    SendFocusOut(m_combo.GetWidget(), Qt::PopupFocusReason);
    EXPECT_EQ(m_host.Count(1024, CBN_KILLFOCUS), 0);
    SendFocusOut(m_combo.GetWidget(), Qt::TabFocusReason);
    EXPECT_EQ(m_host.Count(1024, CBN_KILLFOCUS), 1);
}

TEST(TemplateFocusTest, TemplateControlsReportFocusLossOnce)
{
    CCheckComboBox::RegisterControlClass();
    CDialogTemplate form;
    form.controls = {
        {1024, ControlKind::Custom, CDlgRect{0, 0, 57, 14}, "", kCheckComboBoxClassName},
        {1191, ControlKind::ComboBox, CDlgRect{0, 18, 57, 14}},
        {1228, ControlKind::DateTimePicker, CDlgRect{0, 36, 57, 14}},
    };
    Recorder host;
    ASSERT_TRUE(host.Create(nullptr));
    form.CreateControls(host.GetWidget());
    QWidget *checkCombo = host.GetDlgItemWidget(1024);
    ASSERT_NE(dynamic_cast<CCheckComboWidget *>(checkCombo), nullptr);
    ASSERT_NE(qobject_cast<QDateTimeEdit *>(host.GetDlgItemWidget(1228)), nullptr);
    EXPECT_TRUE(qobject_cast<QDateTimeEdit *>(host.GetDlgItemWidget(1228))->calendarPopup());

    struct Case
    {
        int id;
        int code;
    };
    for (const Case &c : {Case{1024, CBN_KILLFOCUS}, Case{1191, CBN_KILLFOCUS}, Case{1228, DTN_KILLFOCUS}}) {
        SendFocusOut(host.GetDlgItemWidget(c.id), Qt::PopupFocusReason);
        EXPECT_EQ(host.Count(c.id, c.code), 0) << c.id;
        SendFocusOut(host.GetDlgItemWidget(c.id), Qt::MouseFocusReason);
        EXPECT_EQ(host.Count(c.id, c.code), 1) << c.id;
    }
    EXPECT_EQ(host.m_seen.size(), 3u);

    CCheckComboBox bound;
    bound.Attach(checkCombo);
    bound.AddString("one");
    EXPECT_EQ(bound.SetCheck(0), 0);
    EXPECT_EQ(bound.GetCheck(0), 1);
    bound.Detach();
}

class DateTimeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Create(nullptr, 0, QRect(0, 0, 400, 300)));
        ASSERT_TRUE(m_picker.Create(&m_host, 1229, QRect(10, 10, 150, 24)));
    }
    Recorder m_host;
    CDateTimeCtrl m_picker;
};

TEST_F(DateTimeCtrlTest, SetAndGetTimeKeepDateAndTimeWithoutNotifying)
{
    const COleDateTime value(2025, 2, 28, 17, 45, 30);
    ASSERT_TRUE(m_picker.SetTime(value));
    COleDateTime read;
    ASSERT_TRUE(m_picker.GetTime(read));
    EXPECT_EQ(read, value);
    EXPECT_TRUE(read.IsValid());
    EXPECT_EQ(m_host.Count(1229, DTN_DATETIMECHANGE), 0);

    EXPECT_FALSE(m_picker.SetTime(COleDateTime::Null()));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(m_picker.SetTime(invalid));
    ASSERT_TRUE(m_picker.GetTime(read));
    EXPECT_EQ(read, value);

    // The shown text is the date alone, with a four-digit year.
    const QString text = qobject_cast<QDateTimeEdit *>(m_picker.GetWidget())->text();
    EXPECT_TRUE(text.contains("2025")) << text.toStdString();
    EXPECT_FALSE(text.contains("17")) << text.toStdString();

    CDateTimeCtrl none;
    EXPECT_FALSE(none.GetTime(read));
    EXPECT_FALSE(none.SetTime(value));
}

TEST_F(DateTimeCtrlTest, UserChangesAndTheCalendarAreReported)
{
    ASSERT_TRUE(m_picker.SetTime(COleDateTime(2025, 3, 10, 8, 0, 0)));
    m_host.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.GetWidget()));
    auto *edit = qobject_cast<QDateTimeEdit *>(m_picker.GetWidget());
    edit->setFocus();
    // Typing: the day goes up by one.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(m_host.Count(1229, DTN_DATETIMECHANGE), 1);

    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, edit->height() / 2)); // the arrow
    QCalendarWidget *calendar = edit->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(m_host.Count(1229, DTN_DROPDOWN), 1);
    calendar->setSelectedDate(QDate(2025, 3, 20));
    emit calendar->activated(QDate(2025, 3, 20));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(m_host.Count(1229, DTN_CLOSEUP), 1);
    EXPECT_GE(m_host.Count(1229, DTN_DATETIMECHANGE), 2);
    COleDateTime read;
    ASSERT_TRUE(m_picker.GetTime(read));
    EXPECT_EQ(read, COleDateTime(2025, 3, 20, 8, 0, 0));
}

} // namespace

// The picker shows a date as the queue, the tooltips and the error log write it: the user's
// date format, whatever Qt's own idea of the locale's short date is.
TEST_F(DateTimeCtrlTest, ShowsTheDateInTheFormatOfEveryOtherDate)
{
    const COleDateTime value(2026, 12, 8, 0, 0, 0);
    for (const char *locale : {"C", "de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}) {
        ScopedLocale scoped(locale);
        ASSERT_TRUE(scoped.ok()) << locale;
        CDateTimeCtrl picker;
        ASSERT_TRUE(picker.Create(&m_host, 1228, QRect(10, 40, 150, 24)));
        ASSERT_TRUE(picker.SetTime(value));
        const QString shown = qobject_cast<QDateTimeEdit *>(picker.GetWidget())->text();
        EXPECT_EQ(shown.toStdString(), CLocaleDateFormat::Current().FormatDate(value).Str()) << locale;
    }
}
