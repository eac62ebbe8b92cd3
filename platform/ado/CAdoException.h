#pragma once

#include "platform/afx/CString.h"

#include <stdexcept>
#include <string>

// The one failure type of the database layer. It carries the five-character SQLSTATE of
// the driver (or of this layer for its own checks) and the driver's message; what() and
// Description() give "SQLSTATE: message", the text the error log records.
class CAdoException : public std::runtime_error
{
public:
    CAdoException(std::string sqlState, std::string message);

    const CString &SqlState() const { return m_sqlState; }
    const CString &Message() const { return m_message; }
    // "SQLSTATE: message"
    CString Description() const { return CString(what()); }

private:
    CString m_sqlState;
    CString m_message;
};
