#pragma once

// Texts of the string table that the model's conversions show (status names,
// "Yes" and "No"). The model does not own the string table: the application
// installs a loader for the language resources at start-up; until then, and for
// an id the loader does not know (it answers empty text), the built-in English
// text is used.

#include "platform/afx/CString.h"

using ResourceTextLoader = CString (*)(unsigned int id);

void SetResourceTextLoader(ResourceTextLoader loader);
CString LoadResourceText(unsigned int id, const char *englishText);
