#pragma once

// Holds a busy flag set for one scope and gives it back its earlier value on every path
// out, so a command that runs inside another (a modal loop, a nested command) never
// clears the outer one's flag.
class CBusyGuard
{
public:
    explicit CBusyGuard(int &flag) : m_flag(flag), m_saved(flag) { m_flag = 1; }
    ~CBusyGuard() { m_flag = m_saved; }

    CBusyGuard(const CBusyGuard &) = delete;
    CBusyGuard &operator=(const CBusyGuard &) = delete;

private:
    int &m_flag;
    int m_saved;
};
