#pragma once

#include "platform/afx/CString.h"

// The board's seven clipboard formats, one per kind of record and view:
// "LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABOR", "LMT 2.1 ABO",
// "LMT 2.1 PABC", "LMT 2.1 PABO". Registering them again changes nothing.
void RegisterClipboardFormats();
// The id of a registered format, 0 when it is not registered.
unsigned ClipboardFormatId(const CString &name);
