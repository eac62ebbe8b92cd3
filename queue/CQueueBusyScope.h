#pragma once

#include "queue/IQueueFrame.h"

// Holds the frame's busy flag for one queue handler and gives it back its earlier value on
// every way out, so a handler that runs inside another (a menu command, a drop that runs
// a board operation) never clears the outer one's flag. Without a frame it does nothing.
class CQueueBusyScope
{
public:
    explicit CQueueBusyScope(IQueueFrame *frame) : m_frame(frame), m_saved(frame ? frame->GetBusyFlag() : 0)
    {
        if (m_frame)
            m_frame->SetBusyFlag(1);
    }
    ~CQueueBusyScope()
    {
        if (m_frame)
            m_frame->SetBusyFlag(m_saved);
    }

    CQueueBusyScope(const CQueueBusyScope &) = delete;
    CQueueBusyScope &operator=(const CQueueBusyScope &) = delete;

private:
    IQueueFrame *m_frame;
    int m_saved;
};
