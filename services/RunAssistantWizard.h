#pragma once

// The two operations the assistant jobs call. Both block the calling worker
// thread while the wizard is open; the user-interface thread stays free.

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "services/CAssistantContext.h"

// Assistant kinds.
enum AssistantKind : int {
    AssistantKindActivityEngineer = 1, // "FBEA": engineer for an activity
    AssistantKindOrderEngineer = 2,    // "FBEH": engineer for an order
    AssistantKindEngineerActivity = 3, // "FBOA": activity for an engineer
    AssistantKindEngineerOrder = 4,    // "FBOH": order for an engineer
    AssistantKindGlobalOrders = 5,     // "GLOBALH"
    AssistantKindGlobalActivities = 6, // "GLOBALA"
};

// Runs the wizard and waits until the planner closes it. With prepare 1 the
// engine is created and filled first (the global schedules). 1 when the
// wizard ran and ended with exit code 0, else 0 (after its message).
int RunAssistantWizard(const CAssistantContext &context, int prepare, int kind);

// Puts one question to the engine, runs the wizard and reads the proposal.
// 1 when at least one usable answer line was found: the outputs the kind
// returns then hold the values of the last such line; the others keep theirs.
// 0 otherwise (after its message when something failed, or when cancelled).
int ScheduleWithAssistant(const CAssistantContext &context, CString &orderNumber, int &activityLine,
                          CString &engineer, COleDateTime &plannedStart, COleDateTime &plannedFinish, int kind,
                          const COleDateTime &windowStart);

// "^C1^C2 " -> "C1;C2;" (trailing blanks of each code cut); empty for an empty list.
CString CaretListToSemicolonList(const CString &codeList);
