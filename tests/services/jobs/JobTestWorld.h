#pragma once

// A planning board on a test database with the ERP stand-in serving it, for the
// assistant jobs: the chart of a planning board view with the rows of E1 and E2, a
// queue of order numbers and activity lines, a progress window that records its texts
// (and presses Cancel when told), and the messages shown.

#include "board/CPlandoraView.h"
#include "board/IBoardFrame.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CBusyGuard.h"
#include "services/jobs/CAssistantJobApply.h"
#include "services/jobs/CDocumentJobData.h"
#include "services/jobs/IAssistantJobProgress.h"
#include "tests/board/FakeQueueList.h"
#include "tests/erp/ErpStandInFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Records the steps; presses Cancel at the step of that number (0 the opening, -1 never).
class JobProgress : public IAssistantJobProgress
{
public:
    JobProgress(std::vector<std::string> &texts, int cancelAt) : m_texts(texts), m_cancelAt(cancelAt) {}
    void Begin(const CString &text) override { Record(text); }
    void Step(const CString &text) override { Record(text); }
    bool IsCancelled() override { return m_cancelAt >= 0 && static_cast<int>(m_texts.size()) > m_cancelAt; }

private:
    void Record(const CString &text) { m_texts.push_back(text.Str()); }
    std::vector<std::string> &m_texts;
    int m_cancelAt;
};

class JobBoardFrame : public IBoardFrame
{
public:
    ViewMode GetViewMode() const override { return viewMode; }
    bool IsPlannedProgress() const override { return false; }
    CString GetActivitiesByOrderOrder() const override { return CString(); }
    CBusyCount &GetBusyCount() override { return busy; }
    int GetTimescaleMode() const override { return 1; }
    int GetCopyMark() const override { return 0; }
    void SetCopyMark(int) override {}
    int GetCutMark() const override { return 0; }
    void SetCutMark(int) override {}
    void SetPlannedProgress(bool) override {}
    int GetFlashCycle() const override { return 0; }
    void SetFlashCycle(int) override {}
    CView *GetActiveView() const override { return board; }
    CView *GetQueuePane() const override { return nullptr; }
    CPlandoraView *GetBoardView() const override { return board; }

    ViewMode viewMode = ViewMode::OrdersByEngineer;
    CBusyCount busy;
    CPlandoraView *board = nullptr;
};

class JobTestWorld : public ErpStandInFixture
{
public:
    // False (with a test failure) when the world cannot be made.
    bool Open(const std::string &engine);
    void Close();

    // Rows E1 and E2 for a view mode, empty lists and queue.
    void Reset(ViewMode mode);
    // The stored order or activity line on the chart, its bar on the row.
    int PlaceOrder(const char *orno, int row);
    int PlaceActivity(const char *orno, int acln, int asln, const char *engineer, int row);
    // The stored order or activity in the document's queue list and as the queue's last row.
    void QueueOrder(const char *orno);
    void QueueActivity(const char *orno, int acln);
    // Bars showing the order (on a row, or anywhere with -1).
    int Bars(const char *orno, int row = -1);
    std::string Count(const std::string &sql) { return Value("SELECT COUNT(*) FROM " + sql); }
    // Every column of the first row the query answers, by column name ("" for NULL).
    std::map<std::string, std::string> Row(const std::string &sql);

    // The job as its command captures it.
    AssistantJob Job(int code, const char *orno, int acln = 0, int asln = 0, const char *engineer = "") const;
    static AssistantProposal Proposal(const char *engineer, const char *orno = "", int acln = 0);
    // Applies with the world's chart, queue, progress, message list and status texts.
    CAssistantJobApply::Outcome Apply(const AssistantJob &job, const AssistantProposal &proposal, int cancelAt = -1);

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    JobBoardFrame frame;
    CPlandoraView view;
    FakeQueueList queue;
    std::vector<std::string> steps;
    std::vector<int> messages;
    std::vector<std::string> statuses;
    int busyDuringMessage = 0;
};
