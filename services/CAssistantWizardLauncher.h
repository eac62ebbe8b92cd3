#pragma once

// Starts the wizard program with an argument vector (no shell) and waits for
// it to end. The wait can be given up through a cancel flag (the board is
// closing): the wizard is then ended too, asked first and killed when it does
// not go within TerminateGrace, so that no proposal it shows can still be
// accepted and written after the board that asked for it has gone.

#include "platform/afx/CString.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

class CAssistantWizardLauncher
{
public:
    static constexpr int NotStarted = -1;
    // Outcomes that are no exit code of the wizard.
    static constexpr int Crashed = -2;   // ended by a signal
    static constexpr int Abandoned = -3; // the wait was given up and the wizard ended

    // How long a wizard asked to end may take before it is killed.
    static constexpr std::chrono::milliseconds TerminateGrace{2000};

    // -1 when the program could not be started, otherwise its exit code (or
    // Crashed, Abandoned).
    static int Run(const CString &program, const std::vector<std::string> &arguments,
                   const std::atomic<bool> *cancelFlag);
};
