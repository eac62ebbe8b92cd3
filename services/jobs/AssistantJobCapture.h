#pragma once

// Captures an assistant command's job on the user-interface thread: the keys of the
// selected bar, the current engineer row or the first selected queue row, the window
// start, and the login values, dialect and assistant settings of the document.

#include "services/jobs/AssistantJob.h"

class CGanttChart;
class CPlandoraDoc;

namespace AssistantJobCapture {

// The login values, dialect and assistant settings of the document.
CAssistantContext ContextOf(CPlandoraDoc &doc);

// Job 0 on the selected bar (false when there is none or the mode has no such job).
bool ForBar(AssistantJob &job, const CGanttChart &chart, int selectedBar, ViewMode viewMode,
            const COleDateTime &clickTime);
// Job 1 on the current engineer row.
bool ForRow(AssistantJob &job, const CGanttChart &chart, int currentRow, ViewMode viewMode,
            const COleDateTime &clickTime);
// Job 2 on the first selected queue row's order number and activity line.
bool ForQueueRow(AssistantJob &job, const CString &orderNumber, int activityLine, ViewMode viewMode,
                 const COleDateTime &now);
// Jobs 3 and 4, in every view mode.
void ForGlobalSchedule(AssistantJob &job, int code, ViewMode viewMode);

} // namespace AssistantJobCapture
