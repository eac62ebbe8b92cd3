#pragma once

// The board on a fresh small demo company, as the tests of the main frame start it: the
// company made around today (so the presets' clock and the data agree), a document connected
// to it with the DEMO settings, and the main frame with both views. The pieces serve tests
// that start in their own way; DemoBoardTest puts them together for one board, DemoBoardsTest
// for several boards on one database.

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A fresh demo company on the engine, made around today; null (with a test failure) when the
// database cannot be made.
std::unique_ptr<TestDatabase> CreateDemoCompany(const std::string &engine);

// Connects the document to the database with the DEMO settings, lets adjust change the
// document (its settings) before the master data are read, then reads them. Fails the test
// when the database does not answer.
void OpenDemoDocument(CPlandoraDoc &doc, const TestDatabase &database,
                      const std::function<void(CPlandoraDoc &)> &adjust = {});

// Both views of a created frame started as the program's start-up does: the chart's initial
// update, and the queue's, which fills it and applies the settings' timescale and view mode;
// without queueUpdate the queue only learns its frame, and the chart keeps its own timescale.
void StartViews(CMainFrame &frame, bool queueUpdate = true);

// The ERP stand-in (the program at standIn, as its own process) serves the database as the
// ERP: it reads the connection from a file in the runtime folder only the user can read.
void ServeByErpStandIn(const TestDatabase &database, const std::string &standIn);

// Scripted message boxes, a temporary current folder and the demo company. Parameter: the
// engine.
class DemoCompanyTest : public ::testing::TestWithParam<std::string>
{
protected:
    void TearDown() override;

    void MakeCompany(const std::string &engine);

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
};

// One board on the demo company as the start-up leaves it.
class DemoBoardTest : public DemoCompanyTest
{
protected:
    // The document opened and the board started.
    void SetUp() override;
    void TearDown() override;

    // The engine of the company: the test's parameter.
    virtual std::string Engine() const { return GetParam(); }
    // Changes to the document (its settings) before its master data are read.
    virtual void AdjustDocument() {}

    // The company made and the document opened on it.
    void OpenDocument();
    // The main frame (frame, or a plain one) created on the document, as a further view when
    // child, with both views started (see StartViews).
    void StartBoard(std::unique_ptr<CMainFrame> frame = nullptr, bool child = false, bool queueUpdate = true);

    CPlandoraView &Chart() { return *m_frame->GetChartView(); }
    CListCtrlView &Queue() { return *m_frame->GetQueueView(); }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
};

// One of several boards on the same database: its own document and main window.
struct DemoBoard
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> frame;

    CPlandoraView &Chart() { return *frame->GetChartView(); }
    CListCtrlView &Queue() { return *frame->GetQueueView(); }
};

// Boards on one demo company that share a clock the test moves on, a minute a step, ahead
// of the real one so the first loads' real stamps lie before it. The test holds its boards
// and opens each; it closes them in its TearDown before this one's.
class DemoBoardsTest : public DemoCompanyTest
{
protected:
    // The company and the clock.
    void SetUp() override;

    // The board connected with the DEMO settings (no refresh timer, no flashing) on the
    // shared clock, its frame created on it, the chart started and the queue told its frame.
    void Open(DemoBoard &board);
    // The view mode loaded on a board, its last load stamped on the shared clock.
    void Load(DemoBoard &board, ViewMode mode = ViewMode::OrdersByEngineer);

    COleDateTime Now() const;
    void Step(int seconds = 60) { *m_now += seconds; }

    std::shared_ptr<std::int64_t> m_now;
};
