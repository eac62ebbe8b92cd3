#pragma once

// Shows the wait cursor for the life of the object (nesting allowed); Restore puts it
// back again after something (a message box) changed it meanwhile.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();

    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;

    void Restore();

private:
    bool m_active = false;
};
