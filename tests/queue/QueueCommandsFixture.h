#pragma once

#include "document/CPlandoraDoc.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "queue/CListCtrlView.h"
#include "queue/IQueueFrame.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

// A main window that records what the queue asks of it.
class QueueCommandsFrame : public CFrameWnd, public IQueueFrame, public IBusyFrame
{
public:
    void ApplySettingsToFrame() override {}
    ViewMode GetViewMode() const override { return m_viewMode; }
    int IsQueueFlashingActive() const override { return 0; }

    CBusyCount &GetBusyCount() override { return m_busy; }
    void ExecuteAction(int code) override { m_actions.push_back({code, m_busy.Get()}); }
    bool ClipboardHoldsFormat(const CString &formatName) const override
    {
        return m_clipboard.count(formatName.GetString()) != 0;
    }
    bool IsPasteAvailable() const override { return m_pasteAvailable; }
    void RunChartViewCommand(int id) override { m_chartCommands.push_back(id); }
    bool IsChartRowShown() const override { return m_chartShown; }
    bool IsQueueRowShown() const override { return m_queueShown; }
    int GetTimescaleMode() const override { return m_timescale; }
    int GetSnapMinutes() const override { return m_snapMinutes; }
    QWidget *GetChartControl() const override { return m_chart; }
    COleDateTime GetChartTimeAtPoint(int x, int y) const override
    {
        m_datePoints.push_back({x, y});
        return m_chartTime;
    }
    void SetStatusPaneText(int pane, const CString &text) override
    {
        m_paneTexts.push_back({pane, text});
        m_paneBusy = m_busy.Get();
    }
    void DropQueueRowOnGantt(int screenX, int screenY) override
    {
        m_drops.push_back({screenX, screenY});
        m_dropBusy = m_busy.Get();
    }

    ViewMode m_viewMode = ViewMode::OrdersByEngineer;
    CBusyCount m_busy;
    std::set<std::string> m_clipboard;
    bool m_pasteAvailable = false;
    bool m_chartShown = true;
    bool m_queueShown = true;
    int m_timescale = 0;
    int m_snapMinutes = 15;
    QWidget *m_chart = nullptr;
    COleDateTime m_chartTime;

    // (code, busy flag during the call)
    std::vector<std::pair<int, int>> m_actions;
    std::vector<int> m_chartCommands;
    mutable std::vector<std::pair<int, int>> m_datePoints;
    std::vector<std::pair<int, CString>> m_paneTexts;
    int m_paneBusy = 0;
    std::vector<std::pair<int, int>> m_drops;
    int m_dropBusy = 0;
};

// A queue view in a fake main window, with the document's lists at hand and five columns:
// 0 swatch, 1 Flash image, 2 order number, 3 activity line, 4 a yes/no text with image.
class QueueCommandsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.m_pMainWnd = &m_frame;
        m_view.SetDocument(&m_doc);
        ASSERT_TRUE(m_view.Create(nullptr, 0, QRect(0, 0, 600, 300)));
        m_view.OnInitialUpdate();
        CListCtrl &list = m_view.GetListCtrl();
        if (list.GetColumnCount() == 0) {
            for (int column = 0; column < 5; ++column)
                list.InsertColumn(column, CString("C") + CString(std::to_string(column).c_str()), 0, 80);
        }
    }
    void TearDown() override
    {
        m_view.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }

    CListCtrl &List() { return m_view.GetListCtrl(); }

    // Appends a row with order number orno and activity line acln in the key columns.
    int AddRow(const CString &orno, int acln = 0)
    {
        CListCtrl &list = List();
        const int row = list.InsertItem(list.GetItemCount(), "", -1);
        list.SetItemText(row, 2, orno);
        list.SetItemText(row, 3, CString(std::to_string(acln).c_str()));
        return row;
    }

    void Select(int row)
    {
        List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    CWinApp m_app;
    QueueCommandsFrame m_frame;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CListCtrlView m_view;
};
