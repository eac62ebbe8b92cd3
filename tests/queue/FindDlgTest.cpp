// The Find dialog: the queue search, the keys by view mode, the chart first, the queue row
// found and shown, the messages, and "Order Activities".
#include "QueueCommandsFixture.h"

#include "model/ViewMode.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CFindDlg.h"
#include "res/Resource.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows given as (order number, activity line).
using Rows = std::vector<std::pair<std::string, std::string>>;

int Search(const Rows &rows, const char *key1, const char *key2)
{
    return CFindDlg::FindQueueRow(
        static_cast<int>(rows.size()),
        [&rows](int row, int column) {
            return CString(column == 2 ? rows[row].first.c_str() : rows[row].second.c_str());
        },
        key1, key2);
}

TEST(FindQueueSearch, ExactHitThenTheFirstRowAtOrAfterTheKeys)
{
    // Display order, not sorted: the search walks it as it stands.
    const Rows rows = {{"SO300", "10"}, {"SO100", "20"}, {"SO200", "10"}, {"SO200", "30"}, {"SO100", "10"}};
    struct Case
    {
        const char *key1;
        const char *key2;
        int row;
    };
    const Case cases[] = {
        {"SO100", "", 1},   // exact hit, the first of the order
        {"SO150", "", 0},   // no exact hit: the first row not below the key in display order
        {"SO9", "", -1},    // nothing at or after it
        {"SO1", "", 0},     // a prefix
        {"SO100", "10", 4}, // exact order and line
        {"SO200", "30", 3},
        {"SO200", "25", 3}, // fallback: first row with order >= and line >= (SO300/10 fails the line)
        {"SO250", "15", -1},
        {"SO100", "010", 4}, // lines compare as integers
        {"", "", -1},        // an empty key 1 finds nothing
        {"", "10", -1},
        {"so100", "", -1},   // the dialog upper-cases; the search itself compares bytes
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.row, Search(rows, c.key1, c.key2)) << c.key1 << " / " << c.key2;
}

TEST(FindQueueSearch, NotFoundMessageByViewMode)
{
    const int expected[] = {IDS_ORDER_NOT_FOUND,   IDS_ORDER_NOT_FOUND,   IDS_ACTIVITY_NOT_FOUND, IDS_ACTIVITY_NOT_FOUND,
                            IDS_PLANNED_NOT_FOUND, IDS_PLANNED_NOT_FOUND, IDS_ACTIVITY_NOT_FOUND};
    for (ViewMode mode : kAllViewModes)
        EXPECT_EQ(expected[ToStored(mode)], CFindDlg::NotFoundMessage(mode)) << mode;
}

// A frame with a chart that finds what it is told and the queue view of the fixture.
class FindFrame : public QueueCommandsFrame
{
public:
    int LocateOnChart(const CString &key1, const CString &key2, const CString &key3) override
    {
        m_located.push_back(key1.Str() + "|" + key2.Str() + "|" + key3.Str());
        return m_chartHas == key1 ? 1 : 0;
    }
    CListCtrlView *GetQueueListView() const override
    {
        ++m_queueAsked;
        return m_queue;
    }
    void ActivateQueueView() override { ++m_activated; }
    void RunFindRequest(const CString &order, int lookupInQueue) override
    {
        m_requests.push_back(order.Str() + "|" + std::to_string(lookupInQueue));
    }

    CString m_chartHas;
    CListCtrlView *m_queue = nullptr;
    std::vector<std::string> m_located;
    mutable int m_queueAsked = 0;
    int m_activated = 0;
    std::vector<std::string> m_requests;
};

class FindDialog : public QueueCommandsFixture
{
protected:
    void SetUp() override
    {
        m_app.m_pMainWnd = &m_findFrame;
        m_view.SetFrame(&m_findFrame);
        m_view.SetDocument(&m_doc);
        ASSERT_TRUE(m_view.Create(nullptr, 0, QRect(0, 0, 600, 120)));
        m_view.OnInitialUpdate();
        m_view.GetWidget()->show();
        QApplication::processEvents();
        CListCtrl &list = m_view.GetListCtrl();
        for (int column = list.GetColumnCount(); column < 5; ++column)
            list.InsertColumn(column, "C", 0, 80);
        for (int k = 0; k < 30; ++k)
            AddRow(CString(("SO" + std::to_string(100 + k)).c_str()), 10);
        m_findFrame.m_queue = &m_view;
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dialog.SetFrame(&m_findFrame);
    }
    void TearDown() override
    {
        CMessageBoxService::Install(nullptr);
        QueueCommandsFixture::TearDown();
    }

    void Tick(CFindDlg &d)
    {
        auto *box = qobject_cast<QCheckBox *>(d.GetDlgItemWidget(IDC_FIND_SEARCH_QUEUE));
        box->click();
    }
    int Run(const std::function<void(CFindDlg &)> &whileOpen) { return RunModal<CFindDlg>(m_dialog, whileOpen); }

    FindFrame m_findFrame;
    CFindDlg m_dialog;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(FindDialog, KeysLimitsAndVisibilityByViewMode)
{
    struct Case
    {
        ViewMode mode;
        const char *label1;
        int limit1;
        bool key2, key3, queueBox, orderActivities;
    };
    const Case cases[] = {
        {ViewMode::OrdersByEngineer, "Service Order", 9, false, false, true, true},  {ViewMode::OrdersByConfiguration, "Service Order", 9, false, false, false, false},
        {ViewMode::ActivitiesByEngineer, "Order Number", 9, true, false, true, true},    {ViewMode::ActivitiesByObject, "Order Number", 9, true, false, false, false},
        {ViewMode::ActivitiesByOrder, "Order Number", 9, true, false, true, false},   {ViewMode::PlannedActivitiesByConfiguration, "Configuration", 8, true, true, false, false},
        {ViewMode::PlannedActivitiesByObject, "Configuration", 8, true, true, false, false},
    };
    for (const Case &c : cases) {
        m_findFrame.m_viewMode = c.mode;
        Run([&c](CFindDlg &d) {
            EXPECT_EQ(c.label1, d.m_key1Label.GetWindowText().Str()) << c.mode;
            EXPECT_EQ(c.limit1, LineEdit(d, IDC_FIND_KEY1)->maxLength()) << c.mode;
            EXPECT_EQ(c.key2, d.m_key2.IsWindowVisible()) << c.mode;
            EXPECT_EQ(c.key3, d.m_key3.IsWindowVisible()) << c.mode;
            EXPECT_EQ(c.queueBox, d.m_searchQueueBox.IsWindowVisible()) << c.mode;
            EXPECT_EQ(c.orderActivities, d.m_orderActivities.IsWindowVisible()) << c.mode;
            if (c.mode == ViewMode::PlannedActivitiesByConfiguration) {
                EXPECT_EQ("Reference Activity", d.m_key2Label.GetWindowText().Str());
                EXPECT_EQ(8, LineEdit(d, IDC_FIND_KEY2)->maxLength());
                EXPECT_EQ(4, LineEdit(d, IDC_FIND_KEY3)->maxLength());
            }
            if (c.mode == ViewMode::ActivitiesByEngineer) {
                EXPECT_EQ(3, LineEdit(d, IDC_FIND_KEY2)->maxLength());
            }
            // Every opening starts empty and unticked.
            EXPECT_TRUE(d.m_key1.GetWindowText().IsEmpty());
            EXPECT_EQ(0, d.m_searchQueue);
            d.m_key1.SetWindowText("typed");
            if (d.m_searchQueueBox.IsWindowVisible())
                qobject_cast<QCheckBox *>(d.GetDlgItemWidget(IDC_FIND_SEARCH_QUEUE))->click();
        });
    }
}

TEST_F(FindDialog, TheChartFirstThenTheTickedQueueWithTheRowShownAndSelected)
{
    m_findFrame.m_viewMode = ViewMode::OrdersByEngineer;
    m_findFrame.m_chartHas = "SO105";
    EXPECT_EQ(IDOK, Run([](CFindDlg &d) {
                  d.m_key1.SetWindowText("so105");
                  Press(d, IDOK);
              }));
    EXPECT_EQ((std::vector<std::string>{"SO105||"}), m_findFrame.m_located);
    EXPECT_EQ(0, m_findFrame.m_queueAsked) << "found on the chart";

    // Only in the queue: found there with the tick, the row second from the top.
    EXPECT_EQ(IDOK, Run([this](CFindDlg &d) {
                  d.m_key1.SetWindowText("so120");
                  Tick(d);
                  EXPECT_EQ(1, d.m_searchQueue);
                  Press(d, IDOK);
              }));
    EXPECT_EQ(1, m_findFrame.m_activated);
    EXPECT_EQ(20, List().GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(19, List().GetTopIndex());
    EXPECT_TRUE(m_boxes->Requests().empty());

    // Without the tick: not found, the dialog stays open.
    EXPECT_EQ(IDABORT, Run([](CFindDlg &d) {
                  d.m_key1.SetWindowText("SO120");
                  Press(d, IDOK);
              }));
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Service Order was not found.", m_boxes->Last().request.text.Str());
}

TEST_F(FindDialog, ViewModeOneNeverSearchesTheQueue)
{
    m_findFrame.m_viewMode = ViewMode::OrdersByConfiguration;
    EXPECT_EQ(IDABORT, Run([](CFindDlg &d) {
                  d.m_key1.SetWindowText("SO120");
                  d.m_searchQueue = 1; // even with the flag forced
                  Press(d, IDOK);
              }));
    EXPECT_EQ(0, m_findFrame.m_queueAsked);
    EXPECT_EQ("Service Order was not found.", m_boxes->Last().request.text.Str());

    m_findFrame.m_viewMode = ViewMode::ActivitiesByEngineer;
    Run([](CFindDlg &d) {
        d.m_key1.SetWindowText("SO999");
        d.m_key2.SetWindowText("10");
        d.m_searchQueue = 1;
        Press(d, IDOK);
    });
    EXPECT_EQ(1, m_findFrame.m_queueAsked);
    EXPECT_EQ("Activity was not found.", m_boxes->Last().request.text.Str());
}

TEST_F(FindDialog, OrderActivitiesSendsTheFindRequestUpperCased)
{
    m_findFrame.m_viewMode = ViewMode::OrdersByEngineer;
    EXPECT_EQ(IDOK, Run([this](CFindDlg &d) {
                  d.m_key1.SetWindowText("so120");
                  Tick(d);
                  Press(d, IDC_FIND_ORDER_ACTIVITIES);
              }));
    EXPECT_EQ((std::vector<std::string>{"SO120|1"}), m_findFrame.m_requests);
    Run([](CFindDlg &d) {
        d.m_key1.SetWindowText("so121");
        Press(d, IDC_FIND_ORDER_ACTIVITIES);
    });
    EXPECT_EQ("SO121|0", m_findFrame.m_requests.back());
}

} // namespace
