#pragma once

// One scheduling-assistant command as a value: everything the worker needs to put its
// question to the assistant and everything the user-interface thread needs to find the
// affected bar and queue row again when the proposal comes back. Captured by the command
// handler, so two commands given back to back each carry their own job code and keys.

#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "services/CAssistantContext.h"

struct AssistantJob
{
    enum Code : int {
        EngineerForBar = 0,      // Schedule New Engineer on a bar of the planning board
        OrderForRow = 1,         // Schedule New Order (Activity) on an engineer row
        EngineerForQueueRow = 2, // Schedule New Engineer on the first selected queue row
        GlobalOrders = 3,        // Global Schedule - Service Orders
        GlobalActivities = 4,    // Global Schedule - Activities
    };

    int code = EngineerForBar;
    // The view mode in force when the command was given; the proposal is written as that
    // mode reads it, and shown only while the frame is still in that mode.
    ViewMode viewMode = ViewMode::OrdersByEngineer;
    // The assistant kind asked (1 to 6), 0 when the job has nothing to ask in the mode.
    int kind = 0;

    // Keys of the selected bar, of the first selected queue row, or of the current row.
    CString orderNumber;
    int activityLine = 0;
    int assignmentLine = 0;
    // The engineer of the bar's row (job 0) or of the current row (job 1).
    CString engineer;
    // Start of the planning window put to the assistant.
    COleDateTime windowStart;

    // Login values, dialect and assistant settings, copied on the user-interface thread.
    CAssistantContext context;

    // The number the job registry gave the job (0 before it is registered).
    long id = 0;
};

// The assistant kind a job asks in a view mode; 0 when the job does nothing there.
int AssistantKindForJob(int code, ViewMode viewMode);
