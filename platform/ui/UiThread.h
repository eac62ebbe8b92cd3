#pragma once

#include <functional>

// The user-interface thread is the thread of the QApplication. Widgets are touched only
// there; other threads hand their user-interface work over with RunOnUiThread.

// True on the application's thread, and also when no application object exists (then
// there is no other thread to hand work to).
bool IsUiThread();

// Runs work on the user-interface thread and returns when it has run: at once on that
// thread, otherwise as a blocking queued call. The UI thread must not itself wait for the
// calling thread meanwhile (it has to keep its event loop running).
void RunOnUiThread(const std::function<void()> &work);
