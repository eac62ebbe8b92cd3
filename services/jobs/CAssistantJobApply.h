#pragma once

// Applies a scheduling-assistant proposal to the database, the document's lists, the
// chart and the queue. User-interface thread only: it runs from the closure the job's
// worker posts once the wizard has been closed.
//
// The affected bar, engineer row and queue row are found again by their keys, since the
// chart and the queue may have been reloaded while the wizard was open; when one is gone
// the screen step is left out (the database keeps what was written). The same holds when
// the frame has changed its view mode meanwhile: the proposal is written as the mode of
// its command reads it, and only the chart, the queue and the document's lists of the
// new mode are left alone. The status bar then says that the change is not shown. The progress
// window's Cancel is asked before the first write: a cancelled proposal is dropped and
// nothing is written. Once written, the steps run to the end so that the database and
// the screen agree.

#include "board/CChangeEntry.h"
#include "res/Resource.h"
#include "services/jobs/AssistantJob.h"
#include "services/jobs/AssistantProposal.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CBusyCount;
class CGanttChart;
class CPlandoraDoc;
class CServiceActivity;
class CServiceOrder;
class IAssistantJobData;
class IAssistantJobProgress;
class IQueueList;

class CAssistantJobApply
{
public:
    enum class Outcome {
        Applied,       // written and shown
        NotVisible,    // written; the proposed engineer has no row (message 59580)
        ScreenSkipped, // written; the bar or row of the job is no longer on the screen, or
                       // the frame shows another view mode (status 59766)
        Ended,         // the proposal does not fit; nothing changed
        Cancelled,     // Cancel before the write; nothing changed
        NotStored,     // the database refused the write (the not-stored notice); the screen unchanged
    };

    using ProgressFactory = std::function<std::unique_ptr<IAssistantJobProgress>()>;
    using MessageShower = std::function<void(int stringId)>;
    using StatusShower = std::function<void(const CString &text)>;

    CAssistantJobApply(CPlandoraDoc &doc, IAssistantJobData &data, CBusyCount &busy);
    ~CAssistantJobApply();
    CAssistantJobApply(const CAssistantJobApply &) = delete;
    CAssistantJobApply &operator=(const CAssistantJobApply &) = delete;

    // The chart of the planning board view (null: no screen step on the chart), the
    // queue (null: no queue step), and the view mode in force now.
    void SetChart(CGanttChart *chart) { m_chart = chart; }
    void SetQueue(IQueueList *queue) { m_queue = queue; }
    void SetViewModeSource(std::function<ViewMode()> source) { m_viewMode = std::move(source); }
    // The progress window (by default the program's progress window over the main window).
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // How a message of the string table is shown (by default a warning box with OK).
    void SetMessageShower(MessageShower shower) { m_showMessage = std::move(shower); }
    // Where the outcome the planner would otherwise not see goes (the frame's status bar):
    // the note of a change not shown, or an empty text when the job leaves no note.
    void SetStatusShower(StatusShower shower) { m_showStatus = std::move(shower); }

    // Runs the job's steps for the proposal; jobs 3 and 4 have none.
    Outcome Apply(const AssistantJob &job, const AssistantProposal &proposal);

    // The notice that a change could not be stored and Reload All Data shows what is.
    static constexpr int NotStoredMessage = IDS_CHANGE_NOT_STORED;
    // The status text of a proposal that was written but is not shown.
    static constexpr int NotShownStatus = IDS_PROPOSAL_NOT_SHOWN;

private:
    // The job's steps for an order (orders by engineer) or an activity (the other modes).
    template <class Record>
    Outcome RunJob(const AssistantJob &job, const AssistantProposal &proposal);
    template <class Record>
    Outcome EngineerForBar(const AssistantJob &job, const AssistantProposal &proposal);
    template <class Record>
    Outcome ItemForEngineerRow(const AssistantJob &job, const AssistantProposal &proposal);
    template <class Record>
    Outcome EngineerForQueueItem(const AssistantJob &job, const AssistantProposal &proposal);

    // How each job reads and writes an order and an activity, side by side. An outcome
    // ends the job there; none goes on with the screen steps.
    using Stop = std::optional<Outcome>;
    // The steps every job takes before the screen: the progress window opened (Cancel ends
    // the job before anything is written), the job's record read and written, the screen
    // step announced, and the view mode checked.
    Stop Prepare(const AssistantJob &job, const std::function<Stop()> &readAndWrite);
    Stop StoreForBar(const AssistantJob &job, const AssistantProposal &proposal, CServiceOrder &order);
    Stop StoreForBar(const AssistantJob &job, const AssistantProposal &proposal, CServiceActivity &activity);
    Stop ReadForRow(const AssistantJob &job, const AssistantProposal &proposal, CServiceOrder &order);
    Stop ReadForRow(const AssistantJob &job, const AssistantProposal &proposal, CServiceActivity &activity);
    Stop ReadForQueueRow(const AssistantJob &job, const AssistantProposal &proposal, CServiceOrder &order);
    Stop ReadForQueueRow(const AssistantJob &job, const AssistantProposal &proposal, CServiceActivity &activity);
    // The job's bar on the row: the order's, or the bar of the job's assignment line.
    int FindBar(int row, const AssistantJob &job, const CServiceOrder &order) const;
    int FindBar(int row, const AssistantJob &job, const CServiceActivity &activity) const;

    // Opens the progress window with "Updating..."; false (window closed) when the
    // planner cancelled before anything was written.
    bool BeginSteps();
    void Step(int textId);
    void EndSteps();
    void ShowEngineerNotShown();
    // The not-stored notice, once for an apply in which the database refused a write (its
    // own or a read-back's).
    void ShowNotStored();
    int FindEngineerRow(const CString &engineer) const;
    // The order's activities, assignment lines and engineer lines read back after a change
    // of the order.
    void ReadBackOrder(const CServiceOrder &key);
    // False when the frame has left the view mode the job was given in: the chart, the
    // queue and the document's lists then hold another mode's items.
    bool ScreenShowsMode(const AssistantJob &job) const;
    void Show(ChangeItemKind kind, const std::vector<ChangeShown> &changes, CChangeContext &context);

    CPlandoraDoc &m_doc;
    IAssistantJobData &m_data;
    CBusyCount &m_busy;
    CGanttChart *m_chart = nullptr;
    IQueueList *m_queue = nullptr;
    std::function<ViewMode()> m_viewMode;
    ProgressFactory m_progressFactory;
    MessageShower m_showMessage;
    StatusShower m_showStatus;
    std::unique_ptr<IAssistantJobProgress> m_progress;
};
