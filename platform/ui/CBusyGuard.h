#pragma once

// The main window's busy state: a count of the commands, control events and gestures
// running now, nested or not. Timer ticks that arrive while it is above 0 are dropped,
// so nothing renumbers bars or reloads lists under a running operation.
class CBusyCount
{
public:
    int Get() const { return m_count; }
    bool IsBusy() const { return m_count > 0; }
    explicit operator bool() const { return IsBusy(); }

private:
    friend class CBusyGuard;
    int m_count = 0;
};

// Holds the busy count raised for one scope and lowers it on every path out. A guard
// taken inside another (a modal loop, a nested command, an update pass) only adds its
// own level, so it can never release the outer one's. A guard on no count holds nothing.
class CBusyGuard
{
public:
    explicit CBusyGuard(CBusyCount &count) : m_count(&count) { ++m_count->m_count; }
    explicit CBusyGuard(CBusyCount *count) : m_count(count)
    {
        if (m_count)
            ++m_count->m_count;
    }
    ~CBusyGuard()
    {
        if (m_count)
            --m_count->m_count;
    }

    CBusyGuard(const CBusyGuard &) = delete;
    CBusyGuard &operator=(const CBusyGuard &) = delete;

private:
    CBusyCount *m_count;
};

// What a view needs of its main window to take the busy state. The board and the queue
// find it as the application's main window.
class IBusyFrame
{
public:
    virtual ~IBusyFrame() = default;
    virtual CBusyCount &GetBusyCount() = 0;
};
