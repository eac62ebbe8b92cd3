#include "services/jobs/CDocumentJobData.h"

#include "document/CPlandoraDoc.h"
#include "model/CodeLookup.h"

int CDocumentJobData::RefreshOrder(const CServiceOrder &order)
{
    return m_doc.RefreshOrderFromErp(order);
}

int CDocumentJobData::SyncActivities(const CServiceOrder &order)
{
    return m_doc.SyncOrderActivitiesFromErp(order);
}

int CDocumentJobData::SyncAssignments(const CServiceOrder &order)
{
    return m_doc.SyncOrderAssignmentsFromErp(order);
}

int CDocumentJobData::SyncEngineers(const CServiceOrder &order)
{
    return m_doc.SyncEngineerDetailsFromErp(order);
}

bool CDocumentJobData::ReadActivityFromErp(CServiceActivity &activity)
{
    CString text;
    CString answer = m_doc.m_erpSession.GetFullActivityDetails(activity, &text);
    answer.Trim();
    if (answer != "0" || text.IsEmpty())
        return false;
    CServiceActivity read = activity;
    bool readable = true;
    read.FromString(text, &readable);
    // An answer for another record (or one cut short), or with a duration that is no decimal
    // number, is no answer for this activity.
    if (!readable || WithoutTrailingBlanks(read.orno) != WithoutTrailingBlanks(activity.orno) || read.acln != activity.acln)
        return false;
    activity = read;
    return true;
}

int CDocumentJobData::GetOrder(CServiceOrder &order)
{
    return m_doc.m_dataAccess.GetOrder(order);
}

int CDocumentJobData::LoadAssignedOrder(CServiceOrder &order)
{
    return m_doc.m_dataAccess.LoadAssignedOrder(order);
}

int CDocumentJobData::LoadActivity(CServiceActivity &activity)
{
    return m_doc.m_dataAccess.LoadActivity(&activity);
}

int CDocumentJobData::LoadAssignmentLine(CServiceActivity &activity, const CString &engineer)
{
    // An activity may hold lines of several engineers: the bar on an engineer's row is that
    // engineer's line, never another's that the database happens to answer first.
    int line = 0;
    if (!WithoutTrailingBlanks(engineer).IsEmpty()
        && m_doc.m_dataAccess.GetEngineerAssignent(activity, engineer, &line) == 1) {
        activity.asln = line;
        return 1;
    }
    return m_doc.m_dataAccess.LoadAssignmentLine(&activity);
}

int CDocumentJobData::LoadLineFields(CServiceActivity &activity)
{
    return activity.asln > 0 ? m_doc.m_dataAccess.GetRemainingActyFields(&activity, 1) : 0;
}

int CDocumentJobData::UpdateOrder(const CServiceOrder &order)
{
    return m_doc.m_writes.WriteOrder(order) == WriteOutcome::Done ? 1 : 0;
}

int CDocumentJobData::UpdateActivity(const CServiceActivity &activity)
{
    return m_doc.m_writes.WriteActivity(activity) == WriteOutcome::Done ? 1 : 0;
}
