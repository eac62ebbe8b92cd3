#pragma once

// The main frame with both views on the demo company, its document connected to the
// database and to the ERP stand-in, which runs as its own process on the same database
// (the ERP's tables are the planning tables). Parameter: the engine, or the engine and a
// case of a table (see EngineCases).

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A text as the tests compare it: without blanks at either end.
inline std::string Trimmed(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

// The cases of a table, each run as a test of its own on every engine, so that a case that
// stops does not hide the others: the parameters "<engine> <case>", the case as the table
// names it.
std::vector<std::string> EngineCases(const std::vector<std::string> &cases);
// The test's name of such a parameter: the engine, then the case's words run together
// ("sqlite move of an order: refused" gives "sqlite_MoveOfAnOrderRefused").
struct EngineCaseName
{
    std::string operator()(const ::testing::TestParamInfo<std::string> &info) const;
};

class ErpCommandsFixture : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // True: the document connects its ERP session by the program's own start-up step, which
    // shows a lost connection in the program's box. False (the default): the session is
    // connected directly and a lost connection is only recorded in m_messages.
    virtual bool ConnectsErpAsTheProgramDoes() const { return false; }
    // The engine of the test database: the parameter's first word.
    virtual std::string Engine() const { return GetParam().substr(0, GetParam().find(' ')); }
    // The table's case the test runs: the parameter after the engine ("" for none).
    std::string Case() const
    {
        const std::size_t blank = GetParam().find(' ');
        return blank == std::string::npos ? std::string() : GetParam().substr(blank + 1);
    }

    CPlandoraView &Chart() { return *m_frame->GetChartView(); }
    CListCtrlView &Queue() { return *m_frame->GetQueueView(); }
    CGanttChart &Gantt() { return Chart().m_chart; }

    void Mode(ViewMode mode);
    // Selects a bar (or none with -1) and makes the chart the active view.
    void SelectBar(int bar);
    // Selects one queue row (none with -1) and makes the queue the active view.
    void SelectRow(int row);
    void NoActiveView();
    // The first bar whose item passes the test; -1 when none.
    int FindBar(const std::function<bool(int bar)> &test);
    int FindRow(const std::function<bool(int row)> &test);
    // The chart control's own signals of a move of the bar onto the row, an hour later: for a
    // bar the window does not show, where a drag by the mouse cannot reach it.
    void MoveBarBySignals(int bar, int row);
    // Runs a command of the frame as the menus do.
    void Run(int command);
    std::vector<std::string> ScreenLines();
    long Count(const std::string &sql);
    // Date text for the stand-in's edit and SQL: "YYYY-MM-DD HH:MM:SS".
    static std::string DateText(const COleDateTime &date);

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
};
