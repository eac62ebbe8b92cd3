#pragma once

// The ERP and database calls the assistant jobs make while they apply a proposal, on
// the user-interface thread. The document's ERP session and connection serve them; the
// benchmark of the apply step leaves them out.

#include "platform/afx/CString.h"

class CServiceActivity;
class CServiceOrder;

class IAssistantJobData
{
public:
    virtual ~IAssistantJobData() = default;

    // ERP read-back into the planning tables (1 when written whole).
    virtual int RefreshOrder(const CServiceOrder &order) = 0;
    virtual int SyncActivities(const CServiceOrder &order) = 0;
    virtual int SyncAssignments(const CServiceOrder &order) = 0;
    virtual int SyncEngineers(const CServiceOrder &order) = 0;
    // The activity's full record text from the ERP; false when the call failed or the
    // answer is not the record of that activity (the activity is then unchanged).
    virtual bool ReadActivityFromErp(CServiceActivity &activity) = 0;

    // Planning-table reads and writes.
    virtual int GetOrder(CServiceOrder &order) = 0;
    virtual int LoadAssignedOrder(CServiceOrder &order) = 0;
    virtual int LoadActivity(CServiceActivity &activity) = 0;
    // The number (asln) of the engineer's own assignment line of the activity; of its first
    // line when the engineer holds none (1 when a line was found).
    virtual int LoadAssignmentLine(CServiceActivity &activity, const CString &engineer) = 0;
    // The engineer and the planned and actual times of the activity's assignment line
    // (asln) as stored: what a bar of that line shows.
    virtual int LoadLineFields(CServiceActivity &activity) = 0;
    virtual int UpdateOrder(const CServiceOrder &order) = 0;
    virtual int UpdateActivity(const CServiceActivity &activity) = 0;
};
