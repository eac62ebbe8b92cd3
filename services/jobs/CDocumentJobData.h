#pragma once

// The assistant jobs' ERP and database calls through the document's ERP session and
// database-access object (user-interface thread).

#include "services/jobs/IAssistantJobData.h"

class CPlandoraDoc;

class CDocumentJobData : public IAssistantJobData
{
public:
    explicit CDocumentJobData(CPlandoraDoc &doc) : m_doc(doc) {}

    int RefreshOrder(const CServiceOrder &order) override;
    int SyncActivities(const CServiceOrder &order) override;
    int SyncAssignments(const CServiceOrder &order) override;
    int SyncEngineers(const CServiceOrder &order) override;
    bool ReadActivityFromErp(CServiceActivity &activity) override;
    int GetOrder(CServiceOrder &order) override;
    int LoadAssignedOrder(CServiceOrder &order) override;
    int LoadActivity(CServiceActivity &activity) override;
    int LoadAssignmentLine(CServiceActivity &activity, const CString &engineer) override;
    int LoadLineFields(CServiceActivity &activity) override;
    int UpdateOrder(const CServiceOrder &order) override;
    int UpdateActivity(const CServiceActivity &activity) override;

private:
    CPlandoraDoc &m_doc;
};
