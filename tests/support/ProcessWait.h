#pragma once

namespace TestProcess {

// Waits until a killed process holds no open files any more, also while nobody has reaped it:
// a killed process may need a while on a busy machine before it is scheduled to die, and its
// other threads keep its sockets open after the main thread has become a zombie. Answers
// false when the process still lives after about ten seconds.
bool WaitUntilEnded(int pid);

} // namespace TestProcess
