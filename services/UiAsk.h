#pragma once

#include "platform/afx/CString.h"

// Asks the planner from a worker thread: the box shows on the user-interface thread,
// owned by the main window so that it stays in front of it, and non-modal, so that the
// main window stays usable; titled and styled as ShowMessage does (kind chooses the icon,
// buttons are MB_ flags). The worker waits for the answer. Once the user interface shuts
// down it answers at once, without showing anything: IDNO when the box has a No button,
// IDCANCEL when it has Cancel, else IDOK. On the user-interface thread itself the box
// shows as ShowMessage shows it.
int UiAsk(CString text, int kind, unsigned buttons);
// The same with the text of a string-table entry.
int UiAskId(int stringId, int kind, unsigned buttons);

// The answer given during shutdown.
int UiAskShutdownAnswer(unsigned buttons);
