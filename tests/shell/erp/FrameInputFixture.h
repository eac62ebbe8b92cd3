#pragma once

// The main frame shown on the screen with the ERP stand-in in its own process, driven by
// real input only (FrameInputDriver): the fixture of the input-level tests. Parameter: the
// engine.

#include "ErpCommandsFixture.h"
#include "FrameInputDriver.h"

#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "res/Resource.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QSplitter>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class FrameInput : public ErpCommandsFixture
{
protected:
    void SetUp() override
    {
        ErpCommandsFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_boxes->SetDefaultAnswer(IDYES);
        // Appointments are offered for orders under planning method 10.
        m_doc.m_planningMethod = 10;
        Input().Show();
        ASSERT_EQ(Input().FrameMenu(ID_VIEW_ORDERS_BY_ENGINEER), FrameInputDriver::Pick::Chosen);
        ClearScreenLog();
    }

    // The chart gets most of the window, as a planner gives it with the splitter: rows of
    // several engineers on the screen.
    void GiveTheChartRoom()
    {
        QSplitter *splitter = m_frame->GetMainWindow()->findChild<QSplitter *>();
        ASSERT_TRUE(splitter);
        splitter->setSizes({800, 150});
        QCoreApplication::processEvents();
    }

    // The view mode through its menu item.
    void SwitchTo(ViewMode mode)
    {
        static const int commands[] = {ID_VIEW_ORDERS_BY_ENGINEER,       ID_VIEW_ORDERS_BY_CONFIGURATION,
                                       ID_VIEW_ACTIVITIES_BY_ENGINEER,   ID_VIEW_ACTIVITIES_BY_OBJECT,
                                       ID_VIEW_PLANNED_BY_CONFIGURATION, ID_VIEW_PLANNED_BY_OBJECT};
        if (HasObjectRows(mode) && m_doc.m_settings.cfse.IsEmpty())
            m_doc.m_settings.cfse = Value("SELECT ccfg FROM tssoc210 WHERE ccfg <> '' GROUP BY ccfg "
                                          "ORDER BY COUNT(*) DESC, ccfg").c_str();
        ASSERT_EQ(Input().FrameMenu(commands[ToStored(mode)]), FrameInputDriver::Pick::Chosen);
        ASSERT_EQ(m_frame->m_viewMode, mode);
        ClearScreenLog();
    }

    void Execute(const std::string &sql) { m_database->Execute(sql); }

    CServiceOrder OrderOfBar(int bar)
    {
        CServiceOrder order;
        Gantt().GetOrderFromBar(bar, order);
        return order;
    }
    std::string RowOrder(int row) { return Trimmed(Queue().GetListCtrl().GetItemText(row, 2)); }
    std::string BarOrder(int bar) { return Trimmed(Gantt().GetBlockUser1(bar)); }
    long RowStatus(int row) { return Count("SELECT osta FROM tssoc200 WHERE orno = '" + RowOrder(row) + "'"); }

    // A bar on the screen whose order passes test.
    int VisibleBar(const std::function<bool(const CServiceOrder &)> &test)
    {
        return FindBar([&](int bar) { return Input().BarPoint(bar) && test(OrderOfBar(bar)); });
    }
    int QueueRow(const std::function<bool(int row)> &test)
    {
        for (int row = 0; row < std::min(40, Queue().GetItemCount()); ++row) {
            if (test(row))
                return row;
        }
        return -1;
    }

    // Every call the stand-in was asked since the log was cleared, one a line.
    std::vector<std::string> CallLines()
    {
        std::vector<std::string> lines;
        std::istringstream log(CallLog());
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }
    // The calls of function since the log was cleared.
    std::vector<std::string> CallsOf(const std::string &function)
    {
        std::vector<std::string> calls;
        for (const std::string &line : CallLines()) {
            if (line.find("." + function + "(") != std::string::npos)
                calls.push_back(line);
        }
        return calls;
    }
    bool Asked(const std::string &function, const std::string &orno)
    {
        for (const std::string &call : CallsOf(function)) {
            if (call.find("\"" + orno) != std::string::npos)
                return true;
        }
        return false;
    }
    std::optional<CClipboardRecord> Clipboard()
    {
        const auto bytes = m_frame->GetClipboardFile();
        return bytes ? CClipboardRecord::Load(*bytes) : std::nullopt;
    }

    // The row the cases place their items on: a week on the screen, and the engineer of the
    // first bar shown there, whose item of a case lies today from 8 to 12 (m_start, m_finish).
    void ChoosePlacingRow()
    {
        Input().Keys(QKeySequence("Ctrl+W"));
        ASSERT_EQ(m_frame->m_timescaleMode, 1);
        const int shown = FindBar([&](int bar) { return Input().BarPoint(bar).has_value(); });
        ASSERT_GE(shown, 0);
        m_engineer = Value("SELECT emno FROM tssoc200 WHERE orno = '" + BarOrder(shown) + "'");
        ASSERT_NE(m_engineer, "");
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const COleDateTime start(now.GetYear(), now.GetMonth(), now.GetDay(), 8, 0, 0);
        m_start = DateText(start);
        m_finish = DateText(start + COleDateTimeSpan(0, 4, 0, 0));
    }
    // Clears the placing row: what it held moves out of the horizon.
    void ClearEngineerRow()
    {
        const std::string away = "pstm = '2001-01-01 08:00:00', pftm = '2001-01-01 09:00:00', astm = NULL, aftm = NULL";
        Execute("UPDATE tssoc200 SET " + away + " WHERE emno = '" + m_engineer + "'");
        Execute("UPDATE tssoc206 SET " + away + " WHERE emno = '" + m_engineer + "'");
    }
    std::string m_engineer, m_start, m_finish;

    FrameInputDriver &Input()
    {
        if (!m_driver)
            m_driver = std::make_unique<FrameInputDriver>(*m_frame);
        return *m_driver;
    }
    std::unique_ptr<FrameInputDriver> m_driver;
};

