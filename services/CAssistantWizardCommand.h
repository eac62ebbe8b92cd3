#pragma once

// The wizard's command line: the program path in the assistant folder and
// its arguments, " /SCHTYPE:<code>" and " /SERVERNAME:<machine>". The joined
// text is the form the wizard documents; the program is started with the
// parts as separate arguments (no shell ever reads them), so a machine name
// holding blanks or shell characters stays one argument.

#include "platform/afx/CString.h"

#include <string>
#include <vector>

class CAssistantWizardCommand
{
public:
    // The wizard code of an assistant kind; empty outside 1-6.
    static CString WizardCode(int kind);
    // zefpath, a "/" unless it ends in one, and the program name (string 59574).
    static CString ProgramPath(const CString &zefpath);

    CAssistantWizardCommand(int kind, const CString &zefEngineMachine);

    // " /SCHTYPE:FBEA /SERVERNAME:host": each part begins with a blank.
    CString GetArgumentText() const;
    // The parts without their leading blank, one argument each.
    const std::vector<std::string> &GetArguments() const { return m_arguments; }

private:
    std::vector<std::string> m_arguments;
};
