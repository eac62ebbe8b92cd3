#pragma once

// Thrown when the start-up must end the process at once (a refused login, a missing
// configuration, Cancel in a start-up dialog). It unwinds to main(), which returns the
// exit code; nothing of the half-built document is stored on the way.
class CStartupExit
{
public:
    explicit CStartupExit(int exitCode) : m_exitCode(exitCode) {}
    int ExitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};
