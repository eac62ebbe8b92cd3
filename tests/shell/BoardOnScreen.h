#pragma once

// The main frame on the small demo company shown as a top-level window, for the tests of what
// a dispatcher meets on a real screen (offscreen, and on a virtual X display).

#include "board/CPlandoraView.h"
#include "platform/gantt/GanttControl.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Runs the event loop until done() holds or a generous limit passes; the X server delivers
// pointer moves and timers asynchronously. The answer is done()'s.
inline bool EventuallyTrue(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QTest::qWait(20);
    return done();
}

// The main frame with both views on the small demo company (SQLite), shown as a top-level
// window of the size given.
class BoardOnScreen : public DemoBoardTest
{
protected:
    // Each test shows the frame itself.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenDocument()); }
    std::string Engine() const override { return "sqlite"; }
    void AdjustDocument() override
    {
        m_doc.m_settings.flyn = 0;
        m_doc.m_settings.aurf = 0;
        m_doc.m_settings.tobe = "00";
        m_doc.m_erpHost = "erp-production-01.example.com";
        m_doc.m_company = 100;
    }

    // The frame as the start-up leaves it (orders by engineer), shown at size.
    CMainFrame &Show(QSize size)
    {
        StartBoard();
        QMainWindow *window = m_frame->GetMainWindow();
        window->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        m_frame->EqualizeRows();
        QApplication::processEvents();
        return *m_frame;
    }

    GanttControl *Control() { return Chart().m_chart.GetControl(); }
    QAbstractScrollArea *List() { return static_cast<QAbstractScrollArea *>(Queue().GetListCtrl().GetWidget()); }
    // The order numbers of the queue rows, top to bottom.
    std::vector<std::string> QueueOrders()
    {
        std::vector<std::string> orders;
        for (int row = 0; row < Queue().GetItemCount(); ++row)
            orders.push_back(Queue().GetListCtrl().GetItemText(row, 2).Str());
        return orders;
    }
};
