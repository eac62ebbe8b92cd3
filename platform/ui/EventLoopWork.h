#pragma once

class QEvent;
class QObject;

// Whether an event that the event loop delivers is work the program has still to do (a
// posted event or call, a zero-time timer, input, an answer on a socket, painting) rather
// than a timer that merely came due (a poll, a blink). The event loop announces that it is
// about to wait before each round, even when such work is already queued, so "idle" is: it
// was about to wait, and no work followed. User-interface thread only.
bool IsEventLoopWork(QObject *receiver, const QEvent *event);
