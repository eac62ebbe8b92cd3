#pragma once

// What the scheduling assistant proposed for one job: the order and activity line (jobs
// for an engineer row) or the engineer (jobs for a bar or queue row), with the planned
// times. Fields the kind does not return keep the job's own values.

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

struct AssistantProposal
{
    CString orderNumber;
    int activityLine = 0;
    CString engineer;
    COleDateTime plannedStart;
    COleDateTime plannedFinish;
};
