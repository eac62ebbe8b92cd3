#pragma once

// Starts the wizard program with an argument vector (no shell) and waits for
// it to end. The wait can be given up through a cancel flag: the wizard is
// then left running (it belongs to the planner, who closes it), and its exit
// is collected in the background so that it leaves no zombie behind.

#include "platform/afx/CString.h"

#include <atomic>
#include <string>
#include <vector>

class CAssistantWizardLauncher
{
public:
    static constexpr int NotStarted = -1;
    // Outcomes that are no exit code of the wizard.
    static constexpr int Crashed = -2;   // ended by a signal
    static constexpr int Abandoned = -3; // the wait was given up

    // -1 when the program could not be started, otherwise its exit code (or
    // Crashed, Abandoned).
    static int Run(const CString &program, const std::vector<std::string> &arguments,
                   const std::atomic<bool> *cancelFlag);
};
