#pragma once

#include "platform/afx/CString.h"

class CPlandoraDoc;
class CSheetMain;

// Edits the user settings of one settings code in the "User Settings" sheet: mode 10
// shows all six pages (View or Modify User Settings), mode 20 the three colour pages
// (Colors).
class CSettingsEditor
{
public:
    static constexpr int AllPages = 10;
    static constexpr int ColourPages = 20;
    // EditSettings' answers.
    static constexpr int Saved = 1;
    static constexpr int NotSaved = 2;

    virtual ~CSettingsEditor() = default;

    // Runs the sheet modally on the stored record of seco (mode 20: of the document's
    // current code when saving). Answers 1 when the sheet was closed with OK, which it only
    // is once the record is stored and is the document's current settings; 2 after Cancel
    // (settings an Apply stored stay stored), for a mode other than 10 and 20 and without
    // a document. reserved is not used.
    int EditSettings(CString seco, int mode, int reserved, CPlandoraDoc *doc);

    // The sheet while EditSettings runs it, else null.
    CSheetMain *GetSheet() const { return m_pSheet; }

private:
    CSheetMain *m_pSheet = nullptr;
};
