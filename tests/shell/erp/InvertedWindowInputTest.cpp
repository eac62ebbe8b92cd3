// A date window that ends before it starts, entered with the keyboard on the real frame: the
// planning horizon of User Settings (Alt+Enter) and the window of the Capacity Calculator
// (its menu item). Each is refused with a message that names the dates: nothing is stored
// and no ERP function is asked, the dialog stays open with the dates as the planner left
// them, and the focus is on the date he changed.

#include "FrameInputFixture.h"

#include "dialogs/CCapacityCalculatorDlg.h"
#include "dialogs/CSheetMain.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

class InvertedWindowInput : public FrameInput
{
protected:
    // The keys or the menu item that open a modal dialog of type Dialog; whileOpen acts on it
    // once it shows, as the active window. Returns when the dialog has closed.
    template<class Dialog>
    void WhileOpen(const std::function<void()> &open, const std::function<void(Dialog &)> &whileOpen)
    {
        bool opened = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = modal ? dynamic_cast<Dialog *>(CWnd::FromWidget(modal)) : nullptr;
            if (!dialog)
                return;
            watch.stop();
            opened = true;
            QApplication::setActiveWindow(modal);
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            whileOpen(*dialog);
        });
        watch.start();
        open();
        watch.stop();
        EXPECT_TRUE(opened) << "the dialog did not open";
    }

    static QDateTimeEdit *Picker(CWnd &window, int id)
    {
        return qobject_cast<QDateTimeEdit *>(window.GetDlgItemWidget(id));
    }
    // The picker's year stepped once with the arrow key, as the planner does it: a click on
    // the picker's text, Tab on to its year, the key.
    static void StepYear(QDateTimeEdit *picker, Qt::Key key)
    {
        ASSERT_TRUE(picker && picker->isVisible());
        // The desktop gives the click to the widget under the pointer: the picker's text field.
        const QPoint point(8, picker->height() / 2);
        QWidget *target = picker->childAt(point) ? picker->childAt(point) : picker;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(picker, point));
        for (int tab = 0; tab < 3 && picker->currentSection() != QDateTimeEdit::YearSection; ++tab)
            QTest::keyClick(picker, Qt::Key_Tab);
        ASSERT_EQ(picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(picker, key);
    }
    static void Click(CWnd &window, int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(window.GetDlgItemWidget(id));
        ASSERT_TRUE(button) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests())
            texts.push_back(shown.request.text.Str());
        return texts;
    }
    // Every row of the settings tables, each column as the database holds it.
    std::string SettingsRows()
    {
        std::string text;
        for (const char *table : {"tslmt001", "tslmt002", "tslmt003"}) {
            for (CAdoRecordsetPtr rows = m_database->Query(std::string("SELECT * FROM ") + table + " ORDER BY seco");
                 !rows->IsEOF(); rows->MoveNext()) {
                text += table;
                for (int column = 0; column < rows->GetFieldCount(); ++column)
                    text += " " + rows->GetFieldName(column).Str() + "="
                            + (rows->IsNull(column) ? std::string("NULL") : rows->GetText(column).Str());
                text += "\n";
            }
        }
        return text;
    }
};

TEST_P(InvertedWindowInput, UserSettingsRefusesAHorizonThatEndsBeforeItStarts)
{
    const char *const message = "End Date cannot be less than Start Date.";
    struct Case
    {
        const char *name;
        int picker;   // the date the planner steps a year with the arrow key
        Qt::Key key;
        int tabBefore; // the page (tab index) he is on when he confirms
        int button;
    };
    const int refreshPage = 4;
    const Case cases[] = {
        {"Start Date stepped past the End Date, OK", IDC_GENERAL_START_DATE, Qt::Key_Up, 0, IDOK},
        {"End Date stepped before the Start Date, OK on the Refresh page", IDC_GENERAL_END_DATE, Qt::Key_Down,
         refreshPage, IDOK},
        {"Start Date stepped past the End Date, Apply", IDC_GENERAL_START_DATE, Qt::Key_Up, 0, ID_APPLY_NOW},
    };
    const std::string stored = SettingsRows();
    ASSERT_NE(stored.find("DEMO"), std::string::npos);
    const CUserSettings before = m_doc.m_settings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes->Clear();
        bool stayedOpen = false, onGeneralPage = false, focusOnPicker = false;
        QDate entered, shown;
        WhileOpen<CSheetMain>([&] { Input().Keys(QKeySequence("Alt+Return")); }, [&](CSheetMain &sheet) {
            QDateTimeEdit *picker = Picker(sheet.m_pageSetting, c.picker);
            ASSERT_NO_FATAL_FAILURE(StepYear(picker, c.key));
            entered = picker->date();
            ASSERT_LT(Picker(sheet.m_pageSetting, IDC_GENERAL_END_DATE)->date(),
                      Picker(sheet.m_pageSetting, IDC_GENERAL_START_DATE)->date());
            if (c.tabBefore) {
                QTabBar *tabs = sheet.GetWidget()->window()->findChild<QTabBar *>();
                ASSERT_TRUE(tabs);
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.tabBefore).center());
                ASSERT_EQ(sheet.GetActiveIndex(), c.tabBefore);
            }
            Click(sheet, c.button);
            stayedOpen = sheet.IsWindow() && sheet.GetWidget()->window()->isVisible();
            onGeneralPage = sheet.GetActivePage() == &sheet.m_pageSetting;
            focusOnPicker = QApplication::focusWidget() == picker;
            shown = picker->date();
            Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{message}) << "and no question to refresh the data";
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(onGeneralPage);
        EXPECT_TRUE(focusOnPicker);
        EXPECT_EQ(shown, entered) << "the date as the planner left it";
        EXPECT_EQ(SettingsRows(), stored);
        EXPECT_EQ(m_doc.m_settings.pbst, before.pbst);
        EXPECT_EQ(m_doc.m_settings.pbet, before.pbet);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

TEST_P(InvertedWindowInput, CapacityCalculatorRefusesAWindowThatEndsBeforeItStarts)
{
    const char *const message = "The To date cannot be earlier than the From date.";
    const int figures[] = {IDC_CAPACITY_AVAILABLE,   IDC_CAPACITY_ORDER_WORK,  IDC_CAPACITY_ORDER_TRAVEL,
                           IDC_CAPACITY_ORDER_TOTAL, IDC_CAPACITY_PLAN_WORK,   IDC_CAPACITY_PLAN_TRAVEL,
                           IDC_CAPACITY_PLAN_TOTAL,  IDC_CAPACITY_REQUIRED_TOTAL};
    struct Case
    {
        const char *name;
        int picker; // the date stepped a year with the arrow key; 0: none
        Qt::Key key;
        int endDaysAgo; // 0: the horizon's end as stored; otherwise it lies that many days back
        int button;
        int focused;
    };
    const Case cases[] = {
        {"From stepped past To, Calculate", IDC_CAPACITY_START, Qt::Key_Up, 0, IDC_CAPACITY_CALCULATE,
         IDC_CAPACITY_START},
        {"To stepped before From, Calculate Weekly", IDC_CAPACITY_END, Qt::Key_Down, 0,
         IDC_CAPACITY_CALCULATE_WEEKLY, IDC_CAPACITY_END},
        {"a horizon that ended last week, Calculate", 0, Qt::Key_unknown, 7, IDC_CAPACITY_CALCULATE, IDC_CAPACITY_END},
    };
    const COleDateTime horizonEnd = m_doc.m_settings.pbet;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes->Clear();
        m_doc.m_settings.pbet = c.endDaysAgo ? COleDateTime::GetCurrentTime() - COleDateTimeSpan(c.endDaysAgo, 0, 0, 0)
                                             : horizonEnd;
        bool stayedOpen = false, focused = false, typesShown = true;
        std::vector<std::string> calls, shownFigures;
        QDate from, to;
        QDate enteredFrom, enteredTo;
        WhileOpen<CCapacityCalculatorDlg>([&] { ASSERT_EQ(Input().FrameMenu(ID_CAPACITY_CALCULATOR),
                                                          FrameInputDriver::Pick::Chosen); },
                                          [&](CCapacityCalculatorDlg &dialog) {
            if (c.picker)
                ASSERT_NO_FATAL_FAILURE(StepYear(Picker(dialog, c.picker), c.key));
            enteredFrom = Picker(dialog, IDC_CAPACITY_START)->date();
            enteredTo = Picker(dialog, IDC_CAPACITY_END)->date();
            ASSERT_LT(enteredTo, enteredFrom);
            ClearScreenLog();
            Click(dialog, c.button);
            calls = CallLines();
            stayedOpen = dialog.IsWindow() && dialog.GetWidget()->isVisible();
            focused = QApplication::focusWidget() == Picker(dialog, c.focused);
            from = Picker(dialog, IDC_CAPACITY_START)->date();
            to = Picker(dialog, IDC_CAPACITY_END)->date();
            for (int id : figures)
                shownFigures.push_back(dialog.GetDlgItemText(id).Str());
            typesShown = !dialog.GetDlgItemWidget(IDC_CAPACITY_TYPES)->isHidden();
            Click(dialog, IDOK); // Close
        });
        EXPECT_EQ(Boxes(), std::vector<std::string>{message});
        EXPECT_EQ(calls, std::vector<std::string>{}) << "no ERP function is asked";
        EXPECT_EQ(shownFigures, std::vector<std::string>(std::size(figures))) << "no 0.00 figures";
        EXPECT_FALSE(typesShown);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(focused);
        EXPECT_EQ(from, enteredFrom);
        EXPECT_EQ(to, enteredTo);
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, InvertedWindowInput, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
