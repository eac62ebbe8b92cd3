#pragma once

#include "services/ISyncReporter.h"

#include <functional>

// Reports a synchronisation through the user-interface thread: the status text goes to the
// sink there (posted, so it shows at once and never from the worker), the messages are
// non-modal boxes in front of the main window (UiAsk) the worker waits on. After shutdown both are no-ops (questions
// answer No).
class SyncUiReporter : public ISyncReporter
{
public:
    // Runs on the user-interface thread with each new status text.
    using StatusSink = std::function<void(const CString &text)>;

    explicit SyncUiReporter(StatusSink sink) : m_sink(std::move(sink)) {}

    void SetStatus(const CString &text) override;
    int ShowId(int stringId, int kind, unsigned buttons) override;
    int ShowText(const CString &text, int kind, unsigned buttons) override;

private:
    StatusSink m_sink;
};
