#pragma once

#include "platform/afx/CString.h"

// Kinds of user messages; each shows its own icon. Any other kind shows none.
enum MessageKind : int {
    MessageKindError = 0,       // stop icon
    MessageKindWarning = 1,     // exclamation icon
    MessageKindInformation = 2, // information icon
    MessageKindQuestion = 3,    // question icon
};

// A task-modal message box without owner window, titled with the application title,
// showing text without its trailing white space, with the caller's button flags (MB_OK,
// MB_YESNO ...) and the icon of kind. Answers the pressed button (IDOK, IDYES, IDNO ...).
// Any thread may call it; the box always shows on the user-interface thread.
int ShowMessage(CString text, int kind, unsigned buttons);
// The same with the text of a string-table entry.
int ShowMessageId(int stringId, int kind, unsigned buttons);
