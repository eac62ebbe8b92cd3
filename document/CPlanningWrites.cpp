#include "document/CPlanningWrites.h"

#include "db/planning/CDataAccess.h"
#include "res/Resource.h"
#include "platform/ui/WindowConstants.h"
#include "appui/ShowMessage.h"

#include <utility>

WriteOutcome CPlanningWrites::Count(bool done)
{
    if (done)
        return WriteOutcome::Done;
    ++m_refused;
    return WriteOutcome::Refused;
}

WriteOutcome CPlanningWrites::WriteOrder(const CServiceOrder &order)
{
    return Count(m_data.Update(order) != 0);
}

WriteOutcome CPlanningWrites::WriteInterruption(const CServiceOrder &order, int interrupted)
{
    return Count(m_data.UpdateInterrupt(order, interrupted) != 0);
}

WriteOutcome CPlanningWrites::WriteActivity(const CServiceActivity &activity)
{
    return Count(m_data.Update(activity) != 0);
}

WriteOutcome CPlanningWrites::WriteActivityKeepingLines(const CServiceActivity &activity)
{
    return Count(m_data.Update(activity, ActivityLines::Kept) != 0);
}

WriteOutcome CPlanningWrites::WriteActivityTimes(const CServiceActivity &activity)
{
    return Count(m_data.GetAndUpdate(activity, ActivityLines::Kept) != 0);
}

WriteOutcome CPlanningWrites::WritePlanned(const CSpcPlan &plan)
{
    return Count(m_data.Update(plan) != 0);
}

WriteOutcome CPlanningWrites::WriteAssignmentLine(const CServiceActivity &line)
{
    return Count(m_data.GetAndUpdateAssignments(line) != 0);
}

WriteOutcome CPlanningWrites::WriteEngineerLine(const CAssignmentLine &line)
{
    return Count(m_data.GetAndUpdate(line) != 0);
}

WriteOutcome CPlanningWrites::DeleteAssignmentLine(const CServiceActivity &line)
{
    return Count(m_data.Delete(line));
}

WriteOutcome CPlanningWrites::DeleteAssignmentLines(const CString &orderNumber, int activityLine)
{
    return Count(m_data.DeleteAllAssignments(orderNumber, activityLine));
}

WriteOutcome CPlanningWrites::DeleteEngineerLines(const CString &orderNumber, int activityLine,
                                                  const CString &engineer)
{
    if (activityLine > 0)
        return Count(m_data.DeleteEngineer(orderNumber, activityLine, engineer) != 0);
    // The database layer's activity line 0 takes the engineer's lines of every activity of
    // the order as well, which the ERP keeps: the engineer's lines of the order as a whole
    // (activity line 0) go one by one, by their keys.
    CServiceActivity line;
    line.orno = orderNumber;
    line.acln = 0;
    bool deleted = true;
    for (int asln = 0; deleted && m_data.GetEngineerAssignent(line, engineer, &asln) == 1 && asln != line.asln;) {
        line.asln = asln;
        deleted = m_data.Delete(line);
    }
    return Count(deleted);
}

CRefusedWriteNotice::CRefusedWriteNotice(CPlanningWrites &writes, Teller tell)
    : m_writes(writes), m_refusedAtOpen(writes.GetRefusedCount()), m_tell(std::move(tell))
{
    ++m_writes.m_openNotices;
}

CRefusedWriteNotice::~CRefusedWriteNotice()
{
    if (--m_writes.m_openNotices > 0 || !AnyRefused())
        return;
    if (m_tell) {
        m_tell();
        return;
    }
    ShowMessageId(IDS_CHANGE_NOT_STORED, MessageKindWarning, MB_OK);
}
