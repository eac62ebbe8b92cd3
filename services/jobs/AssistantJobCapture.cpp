#include "services/jobs/AssistantJobCapture.h"

#include "document/CPlandoraDoc.h"
#include "chart/CGanttChart.h"
#include "model/CServiceEmployee.h"
#include "model/CodeLookup.h"
#include "model/ViewMode.h"

namespace AssistantJobCapture {

CAssistantContext ContextOf(CPlandoraDoc &doc)
{
    CAssistantContext context;
    context.login = doc.m_login;
    context.password = doc.m_password;
    context.dataSource = doc.m_dataSource;
    context.database = doc.m_database;
    context.dialect = doc.m_dataAccess.GetDialect();
    context.zefEngineMachine = doc.m_settings.zefEngineMachine;
    context.zefpath = doc.m_settings.zefpath;
    context.scse = doc.m_settings.scse;
    context.sase = doc.m_settings.sase;
    return context;
}

bool ForBar(AssistantJob &job, const CGanttChart &chart, int selectedBar, ViewMode viewMode, const COleDateTime &clickTime)
{
    job.code = AssistantJob::EngineerForBar;
    job.viewMode = viewMode;
    job.kind = AssistantKindForJob(job.code, viewMode);
    if (job.kind == 0 || selectedBar < 0 || selectedBar >= chart.GetBlockCount())
        return false;
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(chart.GetBlockRow(selectedBar), engineer);
    job.engineer = WithoutTrailingBlanks(engineer.emno);
    if (viewMode == ViewMode::OrdersByEngineer) {
        CServiceOrder order;
        chart.GetOrderFromBar(selectedBar, order);
        job.orderNumber = order.orno;
        job.activityLine = 0;
        job.assignmentLine = 0;
    } else {
        CServiceActivity activity;
        chart.GetActivityFromBar(selectedBar, activity);
        job.orderNumber = activity.orno;
        job.activityLine = activity.acln;
        job.assignmentLine = activity.asln;
    }
    job.windowStart = clickTime;
    return !job.orderNumber.IsEmpty();
}

bool ForRow(AssistantJob &job, const CGanttChart &chart, int currentRow, ViewMode viewMode, const COleDateTime &clickTime)
{
    job.code = AssistantJob::OrderForRow;
    job.viewMode = viewMode;
    job.kind = AssistantKindForJob(job.code, viewMode);
    if (job.kind == 0 || currentRow < 0 || currentRow >= chart.GetRowCount())
        return false;
    CServiceEmployee engineer;
    chart.GetEngineerFromRow(currentRow, engineer);
    job.engineer = WithoutTrailingBlanks(engineer.emno);
    job.windowStart = clickTime;
    return !job.engineer.IsEmpty();
}

bool ForQueueRow(AssistantJob &job, const CString &orderNumber, int activityLine, ViewMode viewMode,
                 const COleDateTime &now)
{
    job.code = AssistantJob::EngineerForQueueRow;
    job.viewMode = viewMode;
    job.kind = AssistantKindForJob(job.code, viewMode);
    if (job.kind == 0 || orderNumber.IsEmpty())
        return false;
    job.orderNumber = orderNumber;
    job.activityLine = viewMode == ViewMode::OrdersByEngineer ? 0 : activityLine;
    job.windowStart = now;
    return true;
}

void ForGlobalSchedule(AssistantJob &job, int code, ViewMode viewMode)
{
    job.code = code;
    job.viewMode = viewMode;
    job.kind = AssistantKindForJob(code, viewMode);
}

} // namespace AssistantJobCapture
