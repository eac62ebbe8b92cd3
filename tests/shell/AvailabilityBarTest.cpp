// The availability bar: the types in list order, their "^" list, the date pickers and
// their handlers, and the frame's refresh-window check.
#include "BarTestSupport.h"

#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/LanguageStrings.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Checks(const CCheckComboBox &combo)
{
    std::vector<int> checks;
    for (int item = 0; item < combo.GetCount(); ++item)
        checks.push_back(combo.GetCheck(item));
    return checks;
}

COleDateTime Day(int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    const int year = month == 12 ? 2023 : 2024;
    return COleDateTime(year, month, day, hour, minute, second);
}

COleDateTime PickerValue(CDateTimeCtrl &picker)
{
    COleDateTime value;
    EXPECT_TRUE(picker.GetTime(value));
    return value;
}

class AvailabilityBarTest : public BarTest
{
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        FillReferenceLists(m_doc);
        ASSERT_TRUE(m_bar.Create(&m_host, IDD_AVAILABILITY_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        m_bar.SetDocument(&m_doc);
    }

    CAvailabilityBar m_bar;
};

TEST_F(AvailabilityBarTest, TypesKeepTheListOrderAndTheirChecksFollowTheSettings)
{
    m_doc.m_settings.avse = "^ABS^WORK^GONE";
    m_bar.ShowAvailabilityTypes();
    EXPECT_EQ(m_bar.IsReady(), 1);
    CCheckComboBox &combo = m_bar.GetTypeCombo();
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetLBText(0), CString("[WORK] - Type WORK"));
    EXPECT_EQ(combo.GetLBText(1), CString("[HOLI] - Type HOLI"));
    EXPECT_EQ(combo.GetLBText(2), CString("[ABS] - Type ABS"));
    EXPECT_EQ(Checks(combo), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(m_bar.GetDlgItemText(IDC_AVAILABILITY_LABEL), CString("Availability Types"));
    EXPECT_FALSE(combo.GetWidget()->isHidden());
    auto *box = qobject_cast<QComboBox *>(combo.GetWidget());
    EXPECT_EQ(box->view()->minimumWidth(), 18 * 8); // "[WORK] - Type WORK"
    // The unknown code stays until the close-up.
    EXPECT_EQ(m_doc.m_settings.avse, CString("^ABS^WORK^GONE"));

    m_doc.m_reloadPending = 0;
    combo.SetCheck(1);
    CWnd::NotifyParent(combo.GetWidget(), CBN_CLOSEUP);
    EXPECT_EQ(m_doc.m_settings.avse, CString("^WORK^HOLI^ABS"));
    EXPECT_EQ(m_doc.m_reloadPending, 1);
    CUserSettings stored;
    stored.seco = "DEMO";
    ASSERT_EQ(m_doc.m_settingsList.FindSettings(stored), 1);
    EXPECT_EQ(stored.avse, m_doc.m_settings.avse);

    for (int item = 0; item < 3; ++item)
        combo.SetCheck(item, false);
    m_bar.OnCloseUpAvailabilityTypes();
    EXPECT_EQ(m_doc.m_settings.avse, CString(""));

    m_bar.HideAvailabilityTypes();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_TRUE(combo.GetWidget()->isHidden());
    EXPECT_EQ(m_bar.GetDlgItemText(IDC_AVAILABILITY_LABEL), CString(""));
    // The pickers stay in every view.
    EXPECT_FALSE(m_bar.GetFromPicker().GetWidget()->isHidden());
    EXPECT_FALSE(m_bar.GetToPicker().GetWidget()->isHidden());
}

TEST_F(AvailabilityBarTest, TheDateRangeIsWholeDays)
{
    EXPECT_EQ(m_bar.SetDateRange(Day(3, 5, 14, 30), Day(3, 5, 9, 15)), 1);
    EXPECT_EQ(PickerValue(m_bar.GetFromPicker()), Day(3, 5, 14, 30));
    COleDateTime from;
    COleDateTime to;
    m_bar.GetDateRange(&from, &to);
    EXPECT_EQ(from, Day(3, 5, 0, 0, 0));
    EXPECT_EQ(to, Day(3, 5, 23, 59, 59));
}

TEST_F(AvailabilityBarTest, ADateChangeKeepsTheDayAndLeavesTheWindowAlone)
{
    m_doc.m_refreshFrom = Day(1, 1);
    m_bar.GetFromPicker().SetTime(Day(4, 7, 16, 45));
    CWnd::NotifyParent(m_bar.GetFromPicker().GetWidget(), DTN_DATETIMECHANGE);
    EXPECT_EQ(m_bar.m_lastFrom, Day(4, 7));
    m_bar.GetToPicker().SetTime(Day(4, 9, 8, 5));
    CWnd::NotifyParent(m_bar.GetToPicker().GetWidget(), DTN_DATETIMECHANGE);
    EXPECT_EQ(m_bar.m_lastTo, Day(4, 9));
    EXPECT_EQ(m_doc.m_refreshFrom, Day(1, 1));
}

TEST_F(AvailabilityBarTest, ClosingTheToCalendarBeforeFromPutsToBackWithAMessage)
{
    struct Case
    {
        COleDateTime from;
        COleDateTime to;
        COleDateTime toAfter;
        int messages;
    };
    const Case cases[] = {
        {Day(2, 10), Day(2, 20), Day(2, 20), 0},
        {Day(2, 10, 8), Day(2, 10, 8), Day(2, 10, 8), 0},
        {Day(2, 10, 8), Day(2, 10, 7), Day(2, 10, 8), 1},
        {Day(2, 10), Day(1, 25), Day(2, 10), 1},
    };
    for (const Case &c : cases) {
        m_boxes->Clear();
        m_bar.SetDateRange(c.from, c.to);
        CWnd::NotifyParent(m_bar.GetToPicker().GetWidget(), DTN_CLOSEUP);
        EXPECT_EQ(PickerValue(m_bar.GetToPicker()), c.toAfter) << c.to.Format("%Y-%m-%d %H").GetString();
        ASSERT_EQ(m_boxes->Count(), c.messages);
        if (c.messages) {
            EXPECT_EQ(m_boxes->Last().request.text, CString("To date cannot be less than From date."));
            EXPECT_EQ(m_boxes->Last().request.Buttons(), MB_OK);
        }
    }
}

// Pickers and horizon x the get-latest flag -> the document's window, the pickers, the
// messages and the answer. The horizon runs from 1 January 10:30 to 31 January 10:29:59.
TEST(RefreshWindow, IsClampedToTheHorizonAndPutInOrder)
{
    auto boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(boxes);
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    CMainFrame frame;
    ASSERT_TRUE(frame.CreateFrame(&doc, false, false));
    doc.m_settings.pbst = Day(1, 1, 10, 30);
    doc.m_settings.pbet = Day(1, 31, 10, 29, 59);
    const CString fromMessage("The From date cannot be earlier than the Start Date. Please refer to the User Settings.");
    const CString toMessage("The To date cannot be later than the End Date. Please refer to the User Settings.");

    struct Case
    {
        const char *name;
        COleDateTime fromPicker, toPicker;
        int getLatest;
        COleDateTime from, to;                 // the document's window afterwards
        COleDateTime fromShown, toShown;       // the pickers afterwards
        std::vector<CString> messages;
        int answer;
    };
    const Case cases[] = {
        {"inside", Day(1, 10), Day(1, 20), 0, Day(1, 10), Day(1, 20, 23, 59, 59), Day(1, 10), Day(1, 20), {}, 1},
        {"one day", Day(1, 15, 9), Day(1, 15, 18), 1, Day(1, 15), Day(1, 15, 23, 59, 59), Day(1, 15, 9),
         Day(1, 15, 18), {}, 1},
        {"from before start", Day(12, 20), Day(1, 20), 0, Day(1, 1, 10, 30), Day(1, 20, 23, 59, 59),
         Day(1, 1, 10, 30), Day(1, 20), {}, 1},
        {"from before start, get latest", Day(12, 20), Day(1, 20), 1, Day(1, 1, 10, 30), Day(1, 20, 23, 59, 59),
         Day(1, 1, 10, 30), Day(1, 20), {fromMessage}, 1},
        {"to after end, get latest", Day(1, 10), Day(2, 10), 1, Day(1, 10), Day(1, 31, 10, 29, 59), Day(1, 10),
         Day(1, 31, 10, 29, 59), {toMessage}, 1},
        {"both outside, get latest", Day(12, 20), Day(2, 10), 1, Day(1, 1, 10, 30), Day(1, 31, 10, 29, 59),
         Day(1, 1, 10, 30), Day(1, 31, 10, 29, 59), {fromMessage, toMessage}, 1},
        // The pickers hold days: the horizon's first and last day are inside it, and the
        // window keeps to the horizon's hours without a word.
        {"on the horizon's first and last day, get latest", Day(1, 1), Day(1, 31), 1, Day(1, 1, 10, 30),
         Day(1, 31, 10, 29, 59), Day(1, 1), Day(1, 31), {}, 1},
        {"corrected before, get latest", Day(1, 1, 10, 30), Day(1, 31, 10, 29, 59), 1, Day(1, 1, 10, 30),
         Day(1, 31, 10, 29, 59), Day(1, 1, 10, 30), Day(1, 31, 10, 29, 59), {}, 1},
        {"typed before from onto the first day", Day(1, 5), Day(1, 1), 1, Day(1, 1, 10, 30),
         Day(1, 5, 23, 59, 59), Day(1, 5), Day(1, 1), {}, 1},
        {"to typed before from", Day(1, 20), Day(1, 10), 0, Day(1, 10), Day(1, 20, 23, 59, 59), Day(1, 20),
         Day(1, 10), {}, 1},
        {"wholly after the horizon", Day(2, 10), Day(2, 5), 0, Day(1, 31), Day(2, 10, 23, 59, 59), Day(2, 10),
         Day(1, 31, 10, 29, 59), {}, 0},
        {"wholly before the horizon", Day(12, 10), Day(12, 5), 0, Day(12, 5), Day(1, 1, 23, 59, 59),
         Day(1, 1, 10, 30), Day(12, 5), {}, 0},
    };
    for (const Case &c : cases) {
        boxes->Clear();
        doc.m_getLatest = c.getLatest;
        frame.GetAvailabilityBar().SetDateRange(c.fromPicker, c.toPicker);
        EXPECT_EQ(frame.CheckRefreshWindow(), c.answer) << c.name;
        EXPECT_EQ(doc.m_refreshFrom, c.from) << c.name;
        EXPECT_EQ(doc.m_refreshTo, c.to) << c.name;
        EXPECT_EQ(PickerValue(frame.GetAvailabilityBar().GetFromPicker()), c.fromShown) << c.name;
        EXPECT_EQ(PickerValue(frame.GetAvailabilityBar().GetToPicker()), c.toShown) << c.name;
        std::vector<CString> shown;
        for (const auto &box : boxes->Requests())
            shown.push_back(box.request.text);
        EXPECT_EQ(shown, c.messages) << c.name;
    }

    // The two messages are the language's texts, as a language library gives them.
    {
        const LanguageStringsScope german(
            {{IDS_FROM_BEFORE_HORIZON, "Von liegt vor dem Start."}, {IDS_TO_AFTER_HORIZON, "Bis liegt nach dem Ende."}});
        boxes->Clear();
        doc.m_getLatest = 1;
        frame.GetAvailabilityBar().SetDateRange(Day(12, 20), Day(2, 10));
        frame.CheckRefreshWindow();
    }
    std::vector<CString> shown;
    for (const auto &box : boxes->Requests())
        shown.push_back(box.request.text);
    EXPECT_EQ(shown, (std::vector<CString>{"Von liegt vor dem Start.", "Bis liegt nach dem Ende."}));
    CMessageBoxService::Install(nullptr);
}

} // namespace
