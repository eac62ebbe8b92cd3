#pragma once

#include "platform/ado/CAdoConnection.h"

#include <cstdio>
#include <memory>
#include <string>

// The statements' part of the program's timing mode: with the environment variable
// PLANDORA_TIMING_STATEMENTS naming a file, every statement the program sends to a driver
// appends a line to it: the wall and the CPU milliseconds (of the thread that sent it) from
// sending it to its last row read, the rows of its result, and its text (blanks and line
// breaks each as one blank). The lines of one
// open or command come together in the order they ran, so a slow statement, or one that grows
// faster than the company, shows beside the others.
class StatementTiming
{
public:
    static constexpr const char *kEnvironmentVariable = "PLANDORA_TIMING_STATEMENTS";

    // The timing named by the environment, started; null when the variable is not set or the
    // file cannot be opened (a message on stderr says so).
    static std::unique_ptr<StatementTiming> StartFromEnvironment();

    explicit StatementTiming(std::FILE *output);
    ~StatementTiming();
    StatementTiming(const StatementTiming &) = delete;
    StatementTiming &operator=(const StatementTiming &) = delete;

    // One statement's line as the file gets it, without its line end.
    static std::string Line(const std::string &sql, const CAdoConnection::StatementTime &time);

private:
    std::FILE *m_output;
};
