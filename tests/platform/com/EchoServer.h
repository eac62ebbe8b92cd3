#pragma once

// The test program's own local server, "Test.Echo": the test binary started
// with "--automation-socket" serves it.
//   1 Echo(value)    answers its argument
//   2 Sleep(ms)      answers after the time
//   3 Die()          ends the process without answering
//   4 ProcessId      property get
//   5 Fail()         raises an error
//   6 Value          property get and put

#include <memory>

class AutomationObject;

std::shared_ptr<AutomationObject> CreateEchoObject();
int RunEchoServer(int argc, char **argv);
