#pragma once

#include "document/CPlandoraDoc.h"
#include "platform/ui/CBusyGuard.h"
#include "queue/CListCtrlView.h"
#include "queue/IQueueFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TestDatabase;

// The main frame as the queue sees it, set by the test.
class FakeQueueFrame : public IQueueFrame, public IBusyFrame
{
public:
    void ApplySettingsToFrame() override { ++applications; }
    ViewMode GetViewMode() const override { return viewMode; }
    // Counts the handlers that took the busy count.
    CBusyCount &GetBusyCount() override
    {
        ++busySets;
        return busy;
    }
    int IsQueueFlashingActive() const override { return flashing; }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    CBusyCount busy;
    int busySets = 0;
    int flashing = 0;
    int applications = 0;
};

// A current directory of its own (the database error log lands there), removed afterwards.
class QueueTempDir
{
public:
    QueueTempDir();
    ~QueueTempDir();

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// A queue view on an offscreen list with a document that did no start-up and a fake
// frame; Berlin time. The duration unit is "h".
class QueueTest : public ::testing::Test
{
protected:
    QueueTest();
    ~QueueTest() override;
    void SetUp() override;

    // Connects the document to a fresh SQLite database with the demo company and loads
    // the queue lists of view mode 0 (orders) or 2 (activities).
    void ConnectDemo();
    void LoadQueueOrders();
    void LoadQueueActivities();

    // Sets the view mode in the frame and sets up the matching columns.
    void SetupMode(ViewMode viewMode);

    CListCtrl &List() { return view.GetListCtrl(); }
    CString Text(int row, int column) { return List().GetItemText(row, column); }
    std::vector<CString> Column(int column);

    std::unique_ptr<QueueTempDir> dir;
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    FakeQueueFrame frame;
    CListCtrlView view;
    std::unique_ptr<TestDatabase> database;
};

COleDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
COleDateTime InvalidDate();
CServiceOrder MakeOrder(const char *number, int status = 5);
CServiceActivity MakeActivity(const char *number, int line, int status = 5);
// A colour-map text of (key, colour) entries.
CString ColorMap(const std::vector<std::pair<const char *, int>> &entries);
