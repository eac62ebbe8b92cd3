#pragma once

// What a test (or a demo) asks the assistant stand-in to do, read from the
// file that PLANDORA_ASSISTANT_SCENARIO names; without it the stand-in
// computes its own proposal and the wizard ends with 0. The engine reads the
// file again at every Initialize, the wizard at its start, so one engine
// process can serve several scenarios in a row.
//
// One "key = value" a line, "#" starts a comment:
//   answer = <line>       a line of the engine's answer, as it is (repeatable;
//                         "\r" and "\t" escapes allowed); "answer =" alone is
//                         an empty line. Any answer line replaces the
//                         computed proposal.
//   endless = 1           the result object never stops handing out pieces
//   piece-size = <n>      largest piece (default: what GetText asks for)
//   hang = <call>         the engine does not answer that call for
//   hang-ms = <n>         n milliseconds (default 3000)
//   crash = <call>        the engine process ends at that call
//                         (calls: Initialize, GetParameters, Apply, GetResult, GetText)
//   exit = <n>            the wizard's exit code (default 0)
//   wizard-crash = 1      the wizard ends by a signal
//   wizard-hang-ms = <n>  the wizard stays open that long before it proposes
//   commit = 0            the wizard proposes but writes nothing, even when accepted
//   assignment-line = <n> the assignment line of the bar the planner asked on: an
//                         activity's proposal goes onto that line (and is refused when
//                         the line is gone or the proposed engineer holds another line of
//                         the activity); without it, onto the engineer's own line or the
//                         activity's only one, and refused when no line tells which
//   now = <seconds>       the wizard's clock (seconds since 1970, UTC): what it writes is
//                         stamped at that instant, as the board under a held clock stamps

#include <string>
#include <vector>

struct AssistantScenario
{
    static constexpr char FileVariable[] = "PLANDORA_ASSISTANT_SCENARIO";

    std::vector<std::string> answerLines;
    bool endless = false;
    int pieceSize = 0;
    std::string hangCall;
    int hangMs = 3000;
    std::string crashCall;
    int exitCode = 0;
    bool wizardCrash = false;
    int wizardHangMs = 0;
    bool commit = true;
    int assignmentLine = 0;
    // Below zero: the system's time.
    long long now = -1;

    // The scenario of the file the variable names; the default one when it is
    // not set. False with a reason when the file cannot be read or holds an
    // unknown key.
    static bool Load(AssistantScenario &scenario, std::string &error);
};
