// The assistant jobs' worker: what it asks the assistant for each job and view mode, what
// it hands back, and that each job runs with its own code and keys.

#include "services/RunAssistantWizard.h"
#include "model/ViewMode.h"
#include "services/jobs/AssistantJob.h"
#include "services/jobs/CZEFThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Asked
{
    int kind = 0;
    std::string orno;
    int acln = 0;
    std::string engineer;
};

// An assistant that records each question and proposes engineer "P" (or order "PO" line 7
// for the kinds that look for work), answering found.
struct RecordingAssistant
{
    std::mutex mutex;
    std::vector<Asked> asked;
    std::vector<std::pair<int, int>> wizards; // prepare, kind
    int found = 1;

    CZEFThread::Assistant Make()
    {
        CZEFThread::Assistant assistant;
        assistant.schedule = [this](const CAssistantContext &, CString &orno, int &acln, CString &engineer,
                                    COleDateTime &start, COleDateTime &finish, int kind, const COleDateTime &) {
            {
                std::lock_guard lock(mutex);
                asked.push_back({kind, orno.Str(), acln, engineer.Str()});
            }
            if (found != 1)
                return found;
            if (kind == AssistantKindEngineerActivity || kind == AssistantKindEngineerOrder) {
                orno = "PO";
                acln = kind == AssistantKindEngineerActivity ? 7 : acln;
            } else {
                engineer = "P";
            }
            start = COleDateTime(2024, 1, 8, 10, 0, 0);
            finish = COleDateTime(2024, 1, 8, 12, 0, 0);
            return 1;
        };
        assistant.wizard = [this](const CAssistantContext &, int prepare, int kind) {
            std::lock_guard lock(mutex);
            wizards.emplace_back(prepare, kind);
            return 1;
        };
        return assistant;
    }
};

AssistantJob MakeJob(int code, ViewMode viewMode)
{
    AssistantJob job;
    job.code = code;
    job.viewMode = viewMode;
    job.kind = AssistantKindForJob(code, viewMode);
    job.orderNumber = "SO1";
    job.activityLine = viewMode == ViewMode::OrdersByEngineer ? 0 : 2;
    job.engineer = "E1";
    return job;
}

} // namespace

TEST(JobRunnerTest, EachJobAsksItsKindInEachViewMode)
{
    struct Case
    {
        int code;
        ViewMode mode;
        int kind; // 0: nothing asked
    };
    const Case cases[] = {
        {0, ViewMode::OrdersByEngineer, 2}, {0, ViewMode::ActivitiesByEngineer, 1}, {0, ViewMode::ActivitiesByOrder, 1}, {0, ViewMode::OrdersByConfiguration, 0}, {0, ViewMode::ActivitiesByObject, 0}, {0, ViewMode::PlannedActivitiesByConfiguration, 0}, {0, ViewMode::PlannedActivitiesByObject, 0},
        {1, ViewMode::OrdersByEngineer, 4}, {1, ViewMode::ActivitiesByEngineer, 3}, {1, ViewMode::ActivitiesByOrder, 3}, {1, ViewMode::OrdersByConfiguration, 0}, {1, ViewMode::PlannedActivitiesByObject, 0},
        {2, ViewMode::OrdersByEngineer, 2}, {2, ViewMode::ActivitiesByEngineer, 1}, {2, ViewMode::ActivitiesByOrder, 1}, {2, ViewMode::ActivitiesByObject, 0},
        {3, ViewMode::OrdersByEngineer, 5}, {3, ViewMode::PlannedActivitiesByConfiguration, 5}, {4, ViewMode::OrdersByConfiguration, 6}, {4, ViewMode::ActivitiesByOrder, 6},
    };
    for (const Case &c : cases) {
        RecordingAssistant assistant;
        const AssistantJob job = MakeJob(c.code, c.mode);
        EXPECT_EQ(c.kind, job.kind) << c.code << " in " << c.mode;
        const std::optional<AssistantProposal> proposal = CZEFThread::RunAssistant(job, assistant.Make());
        const bool global = c.code >= 3;
        EXPECT_EQ(!global && c.kind != 0, proposal.has_value()) << c.code << " in " << c.mode;
        EXPECT_EQ(global || c.kind == 0 ? 0u : 1u, assistant.asked.size()) << c.code << " in " << c.mode;
        if (global) {
            ASSERT_EQ(1u, assistant.wizards.size());
            EXPECT_EQ(std::make_pair(1, c.kind), assistant.wizards[0]) << "the global schedules prepare the engine";
        } else {
            EXPECT_TRUE(assistant.wizards.empty());
        }
    }
}

// The kind's outputs come back; the others keep the job's own keys.
TEST(JobRunnerTest, TheProposalKeepsTheKeysTheKindDoesNotReturn)
{
    RecordingAssistant assistant;
    std::optional<AssistantProposal> proposal = CZEFThread::RunAssistant(MakeJob(2, ViewMode::ActivitiesByEngineer), assistant.Make());
    ASSERT_TRUE(proposal);
    EXPECT_EQ(CString("SO1"), proposal->orderNumber);
    EXPECT_EQ(2, proposal->activityLine);
    EXPECT_EQ(CString("P"), proposal->engineer);
    EXPECT_EQ(COleDateTime(2024, 1, 8, 10, 0, 0), proposal->plannedStart);

    proposal = CZEFThread::RunAssistant(MakeJob(1, ViewMode::ActivitiesByEngineer), assistant.Make());
    ASSERT_TRUE(proposal);
    EXPECT_EQ(CString("PO"), proposal->orderNumber);
    EXPECT_EQ(7, proposal->activityLine);
    EXPECT_EQ(CString("E1"), proposal->engineer);
}

// Nothing found, or a job cancelled (the registry at exit) while the wizard was open:
// nothing is handed back.
TEST(JobRunnerTest, NothingFoundOrCancelledHandsNothingBack)
{
    RecordingAssistant assistant;
    assistant.found = 0;
    int delivered = 0;
    const auto deliver = [&](const AssistantJob &, const AssistantProposal &) { ++delivered; };
    CZEFThread::Run(MakeJob(0, ViewMode::OrdersByEngineer), assistant.Make(), deliver);
    EXPECT_EQ(0, delivered);

    assistant.found = 1;
    AssistantJob job = MakeJob(0, ViewMode::OrdersByEngineer);
    job.context.cancelFlag = std::make_shared<std::atomic<bool>>(true);
    CZEFThread::Run(job, assistant.Make(), deliver);
    EXPECT_EQ(0, delivered);

    job.context.cancelFlag->store(false);
    CZEFThread::Run(job, assistant.Make(), deliver);
    EXPECT_EQ(1, delivered);
}

// Two commands given back to back: the first job's wizard is still open when the second
// starts. Each worker asks for, and hands back, its own job, whatever the other one is.
TEST(JobRunnerTest, TwoJobsStartedBackToBackRunTheirOwn)
{
    std::mutex mutex;
    std::condition_variable cv;
    bool secondAsked = false;
    std::vector<std::pair<int, std::string>> delivered; // job code, order asked
    std::vector<int> kindsAsked;

    CZEFThread::Assistant assistant;
    assistant.schedule = [&](const CAssistantContext &, CString &orno, int &, CString &engineer, COleDateTime &,
                             COleDateTime &, int kind, const COleDateTime &) {
        std::unique_lock lock(mutex);
        kindsAsked.push_back(kind);
        if (kind == AssistantKindOrderEngineer) {
            // The first job's wizard stays open until the second job has delivered, so
            // the order of delivery does not depend on which thread wakes first.
            cv.wait(lock, [&] { return secondAsked && !delivered.empty(); });
        } else {
            secondAsked = true;
            cv.notify_all();
        }
        engineer = "P";
        orno = orno.IsEmpty() ? CString("PO") : orno;
        return 1;
    };
    const auto deliver = [&](const AssistantJob &job, const AssistantProposal &proposal) {
        std::lock_guard lock(mutex);
        delivered.emplace_back(job.code, proposal.orderNumber.Str());
        cv.notify_all();
    };

    AssistantJob first = MakeJob(AssistantJob::EngineerForQueueRow, ViewMode::OrdersByEngineer);
    first.orderNumber = "SO6";
    AssistantJob second = MakeJob(AssistantJob::OrderForRow, ViewMode::ActivitiesByEngineer);
    second.orderNumber = "";
    std::thread one([&] { CZEFThread::Run(first, assistant, deliver); });
    std::thread two([&] { CZEFThread::Run(second, assistant, deliver); });
    one.join();
    two.join();

    ASSERT_EQ(2u, delivered.size());
    EXPECT_EQ(std::make_pair(int(AssistantJob::OrderForRow), std::string("PO")), delivered[0]);
    EXPECT_EQ(std::make_pair(int(AssistantJob::EngineerForQueueRow), std::string("SO6")), delivered[1]);
    std::sort(kindsAsked.begin(), kindsAsked.end());
    EXPECT_EQ((std::vector<int>{AssistantKindOrderEngineer, AssistantKindEngineerActivity}), kindsAsked);
}
