#pragma once

// Registers the board's seven clipboard formats, one per kind of record and view:
// "LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABOR", "LMT 2.1 ABO",
// "LMT 2.1 PABC", "LMT 2.1 PABO". Registering them again changes nothing.
void RegisterClipboardFormats();
